#include <map>

#include "bank/board.h"
#include "bank/catalogue.h"
#include "bank/file_stem.h"
#include "bank/question_bank.h"
#include "check/checks.h"
#include "bank/question_records.h"
#include "check/text_checks.h"
#include "console/item_file.h"
#include "console/text_ops.h"
#include "console/item_reader.h"

namespace check {

namespace {

constexpr std::size_t kStemCharacters = 8;

void CheckName(Findings& findings, const std::string& file, const bank::TextItem& item) {
  const std::string& name = item.text;
  if (!CheckTextItem(findings, file, item, TextUse::Named)) return;
  if (name.empty()) {
    findings.Error(file, item.line,
                   "an empty name: the board shows no heading for it and the game looks for the files .qst "
                   "and .ans; remove it or write the name");
    return;
  }
  if (name.size() > bank::kLongestCentredName) {
    findings.Warning(file, item.line,
                     "the name " + Excerpt(name) + " has " + std::to_string(name.size()) +
                         " characters, and the board centres names of at most " +
                         std::to_string(bank::kLongestCentredName) +
                         " over their column (this one runs on to the right); shorten it");
  }
  const std::string start = name.substr(0, kStemCharacters);
  const std::size_t mark = start.find_first_of(".?");
  if (mark != std::string::npos) {
    findings.Warning(file, item.line,
                     "the name " + Excerpt(name) + " has " + Quoted(start.substr(mark, 1)) +
                         " within its first 8 characters, so the file names carry it (" +
                         FileNameShown(bank::QuestionFileName(name)) + "); leave \".\" and \"?\" out of names");
  }
  if (!console::IsPlainFileName(bank::QuestionFileName(name))) {
    findings.Error(file, item.line,
                   "the name " + Excerpt(name) + " gives the file names " +
                       FileNameShown(bank::QuestionFileName(name)) + " and " +
                       FileNameShown(bank::AnswerFileName(name)) +
                       ", which are no plain file names of the folder, so " + GameStops(console::FileErrorKind::BadFileName) +
                       " when the category is drawn; leave \"/\" and \"\\\" out of the first 8 characters");
  }
}

}  // namespace

std::vector<NamedFile> CheckCatalogue(const FolderFiles& folder, Findings& findings, const std::string& file) {
  std::vector<NamedFile> names;
  const FileBytes bytes = folder.Read(file);
  if (!bytes.bytes) return names;  // reported with the settings

  // Read as the game reads it: the end is tested after each name, and names
  // past the cap are never read.
  console::ItemReader reader(*bytes.bytes);
  std::vector<bank::TextItem> items;
  for (;;) {
    if (static_cast<int>(items.size()) >= bank::kMaxCatalogueEntries) {
      const int line = reader.NextItemLine();
      if (reader.ReadText()) {
        findings.Warning(file, line,
                         "the catalogue holds more than " + std::to_string(bank::kMaxCatalogueEntries) +
                             " names, and the game never reads the names from here on; move them to another bank");
      }
      break;
    }
    const int lineBefore = reader.Line();
    std::optional<bank::TextItem> item = bank::ReadTextItem(reader);
    if (!item) {
      if (items.empty()) {
        findings.Error(file, 0,
                       "the catalogue is empty, so " + GameStops(console::FileErrorKind::InputPastEndOfFile) +
                           "; write one category name a line");
      } else {
        findings.Error(file, lineBefore,
                       "only blanks or empty lines follow the last name, so the game reads past the end and " +
                           StopsWith(console::FileErrorKind::InputPastEndOfFile) + "; delete them");
      }
      break;
    }
    items.push_back(std::move(*item));
    if (reader.AtEnd()) break;
  }

  std::map<std::string, const bank::TextItem*> nameOfStem;
  for (const bank::TextItem& item : items) {
    CheckName(findings, file, item);
    names.push_back(NamedFile{item.text, item.line});
    if (item.text.empty()) continue;
    const std::string stem = bank::FileStem(item.text);
    auto [earlier, isNew] = nameOfStem.emplace(stem, &item);
    if (isNew) continue;
    const bank::TextItem& first = *earlier->second;
    const std::string shared = FileNameShown(stem + ".qst") + " and " + FileNameShown(stem + ".ans");
    if (first.text == item.text) {
      findings.Error(file, item.line,
                     "the name " + Excerpt(item.text) + " is also on line " + std::to_string(first.line) +
                         ": both entries use " + shared + ", and a board may show the category twice; remove one");
    } else {
      findings.Error(file, item.line,
                     "the names " + Excerpt(item.text) + " and " + Excerpt(first.text) + " (line " +
                         std::to_string(first.line) + ") both give the file stem " + Quoted(stem) +
                         ", so they share " + shared + "; make their first 8 characters differ");
    }
  }

  if (!items.empty() && static_cast<int>(items.size()) < bank::kFewestCatalogueEntries) {
    findings.Error(file, 0,
                   "the catalogue holds only " + std::to_string(items.size()) + (items.size() == 1 ? " name" : " names") +
                       ", and a board needs " + std::to_string(bank::kFewestCatalogueEntries) +
                       " different categories, so the game stops (\"Catalogue " + Unquoted(file) +
                       " is too small!!\"); add names");
  }
  return names;
}

}  // namespace check
