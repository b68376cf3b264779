#include "csv/bank_contents.h"

#include "bank/catalogue.h"
#include "bank/question_bank.h"
#include "bank/settings.h"
#include "bank/question_records.h"
#include "console/item_file.h"
#include "console/item_reader.h"

namespace csv {

namespace {

std::optional<std::string> ReadFile(const check::FolderFiles& folder, const std::string& name, const std::string& what,
                                    std::string& error) {
  check::FileBytes file = folder.Read(name);
  if (!file.bytes) error = what + " " + name + " cannot be read: " + console::FileErrorText(file.error);
  return std::move(file.bytes);
}

// The questions of one category, placed as the loader places them.
std::optional<BankCategory> ReadCategory(const check::FolderFiles& folder, const std::string& name,
                                         std::string& error) {
  const std::string what = "the files of \"" + name + "\":";
  std::optional<std::string> questionBytes = ReadFile(folder, bank::QuestionFileName(name), what, error);
  if (!questionBytes) return std::nullopt;
  std::optional<std::string> answerBytes = ReadFile(folder, bank::AnswerFileName(name), what, error);
  if (!answerBytes) return std::nullopt;

  BankCategory category;
  category.name = name;
  category.questionBytes = std::move(*questionBytes);
  category.answerBytes = std::move(*answerBytes);
  const bank::RecordFile questions = bank::ReadRecords(category.questionBytes);
  const std::vector<bank::QuestionRecords> grouped = bank::GroupQuestions(questions.records);
  for (std::size_t k = 0; k < grouped.size(); ++k) {
    const std::size_t place = static_cast<std::size_t>(bank::PlaceOf(static_cast<int>(k) + 1));
    if (category.questions.size() < place) category.questions.emplace_back();
    BankQuestion& question = category.questions[place - 1];
    question = BankQuestion{};
    for (std::size_t line = 0; line < grouped[k].count && line < question.lines.size(); ++line)
      question.lines[line] = questions.records[grouped[k].first + line].text.text;
  }
  if (!questions.records.empty()) category.lastNumber = questions.records.back().number.value;
  const bank::RecordFile answers = bank::ReadRecords(category.answerBytes);
  for (std::size_t k = 0; k < answers.records.size(); ++k) {
    const int place = bank::PlaceOf(static_cast<int>(k) + 1);
    if (place <= static_cast<int>(category.questions.size()))
      category.questions[static_cast<std::size_t>(place - 1)].answer = answers.records[k].text.text;
  }
  return category;
}

}  // namespace

std::optional<BankContents> ReadBankContents(const check::FolderFiles& folder, std::string& error, bool orNewBank) {
  const bank::Settings newSettings = bank::NewBankSettings();
  if (orNewBank && !folder.HoldsAnyCase(bank::kSettingsFile) && !folder.HoldsAnyCase(newSettings.catalogueFile)) {
    BankContents contents;
    contents.catalogueFile = newSettings.catalogueFile;
    contents.newSettings = console::FormatRecord(bank::SettingsItems(newSettings));
    return contents;
  }
  const std::optional<std::string> settings = ReadFile(folder, bank::kSettingsFile, "the settings file", error);
  if (!settings) return std::nullopt;
  BankContents contents;
  console::ItemReader settingsReader(*settings);
  for (int item = 1; item <= bank::kCatalogueItemOfSettings; ++item) {
    std::optional<std::string> text = settingsReader.ReadText();
    if (!text) {
      error = "setup.dat names no catalogue file (its eighth item); write one, for example cat.dat";
      return std::nullopt;
    }
    if (item == bank::kCatalogueItemOfSettings) contents.catalogueFile = *text;
  }
  std::optional<std::string> catalogue = ReadFile(folder, contents.catalogueFile, "the catalogue", error);
  if (!catalogue) return std::nullopt;
  contents.catalogueBytes = std::move(*catalogue);

  console::ItemReader names(contents.catalogueBytes);
  while (!names.AtEnd()) {
    const std::optional<std::string> name = names.ReadText();
    if (!name) break;
    // The game reads the first 144 names; the rest are only counted.
    if (++contents.catalogueNames > bank::kMaxCatalogueEntries) continue;
    std::optional<BankCategory> category = ReadCategory(folder, *name, error);
    if (!category) return std::nullopt;
    contents.categories.push_back(std::move(*category));
  }
  return contents;
}

}  // namespace csv
