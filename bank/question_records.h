#pragma once
// The records of question and answer files, read in one place for the
// loader, the editor, the checker and the CSV code: a number and a text
// each, read with the game's item reader in the game's order (a number, a
// text, then the end test), with the lines they stand on. Consecutive
// question records of equal number are the lines of one question; answers
// pair with questions by position.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/item_reader.h"

namespace bank {

// The number item as the game reads it, and the item as written.
struct NumberItem {
  float value = 0;
  std::string written;  // the item read as a text instead
  int line = 0;
  // True when the item is a number and nothing else, so it reads as written.
  bool plain = false;
  // A number between double quotes: it reads as 0, but the record is whole.
  bool quoted = false;
};

// Reads the next item as a number, noting how it was written; nullopt when
// no item is left.
std::optional<NumberItem> ReadNumberItem(console::ItemReader& reader);

struct TextItem {
  std::string text;
  int line = 0;
  std::string passedOver;  // bytes passed over after its closing double quote
  bool closedByEnd = false;  // a quoted text that only the end of the file closed
};

std::optional<TextItem> ReadTextItem(console::ItemReader& reader);

struct Record {
  NumberItem number;
  TextItem text;
};

// How the file ended for the game's loader.
enum class FileEnd {
  Complete,  // the end came right after a record
  Empty,     // no item at all: "Input past end of file" at once
  CutShort,  // a number without its text: "Input past end of file"
  LooseEnd,  // only blanks and line ends after the last record: the end test
             // fails, and the next read finds nothing
};

struct RecordFile {
  std::vector<Record> records;
  FileEnd end = FileEnd::Complete;
  int endLine = 0;  // CutShort: the number's line; LooseEnd: the line after the last record
};

// Reads records from where the reader stands to the end of its data.
RecordFile ReadRecords(console::ItemReader reader);
RecordFile ReadRecords(std::string_view bytes);

// The file's last record is cut short: a number without its text would take
// the next appended record's number for its text, and a text the end of the
// file closes would take the appended records in.
bool EndsCutShort(const RecordFile& file);

// One question of a question file: a run of consecutive records of equal
// number (the first record of a file always starts one).
struct QuestionRecords {
  std::size_t first = 0;  // index of its first record
  std::size_t count = 0;  // its records, lines past the third included
};

// The questions of the records in file order, every one of them (past 150 too).
std::vector<QuestionRecords> GroupQuestions(const std::vector<Record>& records);

// The bank place (1-150) of the question or answer at a 1-based position:
// past 150 each further one takes place 150 again.
int PlaceOf(int position);

// How many questions of a category can be dealt: those with an answer
// record of their own.
int UsableQuestionCount(int questionPlaces, int answerPlaces);

}  // namespace bank
