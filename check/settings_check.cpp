#include "check/checks.h"
#include "bank/question_records.h"
#include "check/text_checks.h"
#include "bank/settings.h"
#include "bank/timer_rules.h"
#include "console/item_reader.h"
#include "console/number_text.h"
#include "console/text_ops.h"

namespace check {

namespace {

constexpr int kSettingsItems = 8;
constexpr const char* kExampleLine = "60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"";

std::string Number(float value) { return console::Trim(console::NumberText(value)); }

void CheckTimer(Findings& findings, const bank::NumberItem& timer) {
  if (!timer.plain) {
    findings.Warning(bank::kSettingsFile, timer.line,
                     "the answer time " + Excerpt(timer.written) + " is not a plain number, and the game reads it as " +
                         Number(timer.value) + "; write the seconds as digits");
  }
  const float loaded = bank::LoadedTimerSeconds(timer.value);
  if (loaded != timer.value) {
    findings.Warning(bank::kSettingsFile, timer.line,
                     "the answer time " + Number(timer.value) + " is outside 1 to 120, so the game plays " +
                         Number(loaded) + " seconds; write a time from 10 to 120");
    return;
  }
  const float saved = bank::SavedTimerSeconds(loaded);
  if (saved != loaded) {
    findings.Warning(bank::kSettingsFile, timer.line,
                     "the answer time " + Number(loaded) + " is below " + Number(saved) + ": the game plays " +
                         Number(loaded) + " seconds, but saving the settings in the setup menu writes " +
                         Number(saved) + "; write a time from 10 to 120");
  }
}

// Items 2 and 7 are tested against exactly "N" and "Y".
void CheckYesNo(Findings& findings, const bank::TextItem& item, const std::string& what, const std::string& effect) {
  if (item.text.empty() || item.text == "Y" || item.text == "N") return;
  findings.Warning(bank::kSettingsFile, item.line,
                   "the " + what + " setting " + Excerpt(item.text) + " is neither \"Y\" nor \"N\", and " + effect +
                       "; write \"Y\" or \"N\"");
}

}  // namespace

std::optional<NamedFile> CheckSettings(const FolderFiles& folder, Findings& findings) {
  const FileBytes file = folder.Read(bank::kSettingsFile);
  if (!file.bytes) {
    findings.Error(bank::kSettingsFile, 0,
                   std::string("the settings file ") + UnreadableFile(folder, bank::kSettingsFile, file.error) +
                       ", so the game cannot start: " + GameStops(file.error) +
                       "; write it as one line such as " + kExampleLine);
    return std::nullopt;
  }

  console::ItemReader reader(*file.bytes);
  std::optional<bank::NumberItem> timer = bank::ReadNumberItem(reader);
  std::vector<bank::TextItem> texts;
  while (timer && texts.size() < kSettingsItems - 1) {
    std::optional<bank::TextItem> text = bank::ReadTextItem(reader);
    if (!text) break;
    texts.push_back(std::move(*text));
  }
  const int itemsRead = timer ? 1 + static_cast<int>(texts.size()) : 0;
  if (itemsRead < kSettingsItems) {
    // Reported where the items end.
    const int lastLine = texts.empty() ? (timer ? timer->line : 0) : texts.back().line;
    findings.Error(bank::kSettingsFile, lastLine,
                   "the settings file holds " + std::to_string(itemsRead) + " of its " +
                       std::to_string(kSettingsItems) +
                       " items, so " + GameStops(console::FileErrorKind::InputPastEndOfFile) + "; write it as one line such as " +
                       kExampleLine);
    return std::nullopt;
  }

  CheckTimer(findings, *timer);
  for (const bank::TextItem& text : texts) CheckTextItem(findings, bank::kSettingsFile, text, TextUse::Named);
  CheckYesNo(findings, texts[0], "new-board",
             "only \"N\" keeps the categories for a new board, so every board draws new ones");
  CheckYesNo(findings, texts[5], "loading tune", "only \"Y\" plays the tune while the questions load");
  const int extraLine = reader.NextItemLine();
  if (bank::ReadTextItem(reader)) {
    findings.Warning(bank::kSettingsFile, extraLine,
                     "the game reads the first " + std::to_string(kSettingsItems) +
                         " items of the settings file and passes over the rest; remove them");
  }

  const bank::TextItem& catalogue = texts[6];
  if (catalogue.text.empty()) {
    findings.Error(bank::kSettingsFile, catalogue.line,
                   "the catalogue file name (the last item) is empty, so " + GameStops(console::FileErrorKind::BadFileName) +
                       "; write the name of the file that lists the categories, such as \"cat.dat\"");
    return std::nullopt;
  }
  const FileBytes catalogueFile = folder.Read(catalogue.text);
  if (!catalogueFile.bytes) {
    findings.Error(bank::kSettingsFile, catalogue.line,
                   "the catalogue file " + FileNameShown(catalogue.text) + " named here " +
                       UnreadableFile(folder, catalogue.text, catalogueFile.error) + ", so " +
                       GameStops(catalogueFile.error) +
                       " before the first board; correct the name or create the file with one category name a line");
    return std::nullopt;
  }
  return NamedFile{catalogue.text, catalogue.line};
}

}  // namespace check
