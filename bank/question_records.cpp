#include "bank/question_records.h"

#include <algorithm>

#include "bank/question_bank.h"
#include "console/number_text.h"

namespace bank {

std::optional<NumberItem> ReadNumberItem(console::ItemReader& reader) {
  NumberItem item;
  item.line = reader.NextItemLine();
  console::ItemReader asText = reader;
  std::optional<float> value = reader.ReadNumber();
  if (!value) return std::nullopt;
  item.value = *value;
  item.written = asText.ReadText().value_or(std::string());
  // A quoted number reads as 0 however it looks inside its quotes, and an
  // unquoted item stops being read as a number at the first character that
  // cannot go on with one.
  const bool numberWritten = !item.written.empty() && console::NumberLength(item.written) == item.written.size();
  item.plain = numberWritten && console::NumberValue(item.written) == item.value;
  item.quoted = numberWritten && !item.plain;
  return item;
}

std::optional<TextItem> ReadTextItem(console::ItemReader& reader) {
  TextItem item;
  item.line = reader.NextItemLine();
  std::optional<std::string> text = reader.ReadText();
  if (!text) return std::nullopt;
  item.text = std::move(*text);
  item.passedOver = std::string(reader.PassedOver());
  item.closedByEnd = reader.TextClosedByEnd();
  return item;
}

RecordFile ReadRecords(console::ItemReader reader) {
  RecordFile file;
  for (;;) {
    const int lineBefore = reader.Line();
    std::optional<NumberItem> number = ReadNumberItem(reader);
    if (!number) {
      file.end = file.records.empty() ? FileEnd::Empty : FileEnd::LooseEnd;
      file.endLine = file.records.empty() ? 0 : lineBefore;
      return file;
    }
    std::optional<TextItem> text = ReadTextItem(reader);
    if (!text) {
      file.end = FileEnd::CutShort;
      file.endLine = number->line;
      return file;
    }
    file.records.push_back(Record{std::move(*number), std::move(*text)});
    // The end is tested after each record, as the loader does.
    if (reader.AtEnd()) return file;
  }
}

RecordFile ReadRecords(std::string_view bytes) { return ReadRecords(console::ItemReader(bytes)); }

bool EndsCutShort(const RecordFile& file) {
  return file.end == FileEnd::CutShort || (!file.records.empty() && file.records.back().text.closedByEnd);
}

std::vector<QuestionRecords> GroupQuestions(const std::vector<Record>& records) {
  std::vector<QuestionRecords> questions;
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (k > 0 && records[k].number.value == records[k - 1].number.value) {
      ++questions.back().count;
    } else {
      questions.push_back(QuestionRecords{k, 1});
    }
  }
  return questions;
}

int PlaceOf(int position) { return std::clamp(position, 1, kMaxQuestions); }

int UsableQuestionCount(int questionPlaces, int answerPlaces) {
  // Mended: a question without an answer record of its own would be dealt
  // with whatever answer its place last held; it is not dealt at all.
  return std::min(questionPlaces, answerPlaces);
}

}  // namespace bank
