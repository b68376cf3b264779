#include <cmath>

#include "check/checks.h"
#include "check/record_reader.h"
#include "check/text_checks.h"
#include "console/item_reader.h"
#include "console/number_text.h"
#include "console/text_ops.h"
#include "game/score_file.h"

namespace check {

namespace {

// The scores screen shows 10 high scores and 8 winners; its count of shown
// entries jumps from 10 to 12 and reading stops past 19.
constexpr int kHighScoreEntries = 10;
constexpr int kWinnersStart = 12;
constexpr int kLastShownEntry = 19;

// A value as the game writes it: a number times the factor, within range.
bool StoredValue(std::string_view text, int lowest, int highest) {
  if (text.empty() || console::NumberLength(text) != text.size()) return false;
  const double value = console::NumberValue(text);
  const double stored = value / game::kNameFactor;
  return std::floor(stored) == stored && stored >= lowest && stored <= highest;
}

}  // namespace

void CheckScoreFile(const FolderFiles& folder, Findings& findings) {
  const FileBytes file = folder.Read(kScoreFile);
  if (!file.bytes) {
    findings.Error(kScoreFile, 0,
                   std::string("the high-score file ") + UnreadableFile(folder, kScoreFile, file.errorText) +
                       ", so the game cannot start: it shows the high scores while the questions load, and " +
                       GameStops(file.errorText) + "; create an empty score.dat");
    return;
  }

  // Read as the scores screen reads it: the end is tested before each
  // record of three items.
  console::ItemReader reader(*file.bytes);
  game::EntryReader entries;
  int shown = 0;
  int entryLine = 0;       // line of the first record of the entry being read
  int recordInEntry = 0;
  bool entryDamaged = false;
  for (;;) {
    if (shown == kHighScoreEntries) shown = kWinnersStart;
    if (reader.AtEnd() || shown > kLastShownEntry) break;
    const int lineBefore = reader.Line();
    std::optional<NumberItem> length = ReadNumberItem(reader);
    if (!length) {
      findings.Error(kScoreFile, lineBefore,
                     "only blanks or empty lines follow the last record, so the game reads past the end and "
                     "stops with \"Input past end of file\" on the scores screen; delete them");
      return;
    }
    std::optional<TextItem> title = ReadTextItem(reader);
    std::optional<TextItem> value = title ? ReadTextItem(reader) : std::nullopt;
    if (!value) {
      findings.Error(kScoreFile, length->line,
                     "the record is cut short: a record holds a name length, a title and a value, so " +
                         GameStops("Input past end of file") +
                         " on the scores screen; delete the damaged entry (an empty score.dat is valid)");
      return;
    }
    if (recordInEntry == 0) {
      entryLine = length->line;
      entryDamaged = false;
    }
    ++recordInEntry;
    const bool nameRecord = recordInEntry <= game::StoredNameLength(length->value);
    const bool sound = length->plain &&
                       (nameRecord ? StoredValue(value->text, 1, 255)
                                   : StoredValue(value->text, game::kLowestScore, game::kHighestScore));
    if (!sound && !entryDamaged) {
      entryDamaged = true;
      findings.Warning(kScoreFile, length->line,
                       "the record " + Excerpt(value->text) + " holds no value the game writes (a name length, then "
                       "a character code or score times " + std::to_string(game::kNameFactor) +
                           "), so the entry shows a wrong name or score; the file was damaged or written by "
                           "another program: delete the entry");
    }
    if (entries.Take(length->value, title->text, value->text)) {
      ++shown;
      recordInEntry = 0;
    }
  }
  if (recordInEntry > 0) {
    findings.Warning(kScoreFile, entryLine,
                     "the file ends inside the entry that starts here, and the game leaves that entry out; "
                     "delete it");
  }
}

}  // namespace check
