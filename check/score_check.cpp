#include <cmath>

#include "check/checks.h"
#include "bank/question_records.h"
#include "check/text_checks.h"
#include "console/item_reader.h"
#include "console/number_text.h"
#include "console/text_ops.h"
#include "game/high_score_table.h"
#include "game/score_file.h"

namespace check {

namespace {

// A value as the game writes it: a number times the factor, within range.
bool StoredValue(std::string_view text, int lowest, int highest) {
  if (text.empty() || console::NumberLength(text) != text.size()) return false;
  const double value = console::NumberValue(text);
  const double stored = value / game::kNameFactor;
  return std::floor(stored) == stored && stored >= lowest && stored <= highest;
}

// What the game does with damage: it leaves it out, and keeps the old file
// before it writes the high scores again.
constexpr const char* kDamageOutcome =
    "the game leaves it out, and keeps the file as it is in score.dat.damaged before it next writes the high "
    "scores; delete the damaged records";

void ReportDamage(Findings& findings, const game::ScoreDamage& damage, const std::vector<int>& recordLines) {
  const int line = recordLines.at(static_cast<std::size_t>(damage.firstRecord));
  std::string what;
  switch (damage.kind) {
    case game::ScoreDamage::Kind::BadLength:
      what = "the record's name length is not a whole number from 1 to " + std::to_string(game::kLongestStoredName) +
             ", so the game cannot have written it: ";
      break;
    case game::ScoreDamage::Kind::LengthChanged:
      what = "the entry that starts here changes its name length on line " +
             std::to_string(recordLines.at(static_cast<std::size_t>(damage.firstRecord + damage.recordCount))) +
             ", so it is damaged: ";
      break;
    case game::ScoreDamage::Kind::CutShort:
      what = "the entry that starts here ends in a text without its closing double quote, so the file was cut "
             "short inside it: ";
      break;
    case game::ScoreDamage::Kind::EndInsideEntry:
      what = "the file ends inside the entry that starts here, before its score: ";
      break;
  }
  findings.Error(game::kScoreFile, line, what + kDamageOutcome);
}

}  // namespace

void CheckScoreFile(const FolderFiles& folder, Findings& findings) {
  const FileBytes file = folder.Read(game::kScoreFile);
  if (!file.bytes) {
    findings.Error(game::kScoreFile, 0,
                   std::string("the high-score file ") + UnreadableFile(folder, game::kScoreFile, file.error) +
                       ", so the game cannot start: it shows the high scores while the questions load, and " +
                       GameStops(file.error) + "; create an empty score.dat");
    return;
  }

  // Read as the scores screen reads it: the end is tested before each
  // record of three items.
  console::ItemReader reader(*file.bytes);
  game::EntryReader entries;
  std::vector<int> recordLines;  // the line of each record read
  int shown = 0;
  bool entryFlagged = false;  // the entry being read was told of a wrong value
  for (;;) {
    if (reader.AtEnd() || !game::ReadsAnotherEntry(shown)) break;
    const int lineBefore = reader.Line();
    std::optional<bank::NumberItem> length = bank::ReadNumberItem(reader);
    if (!length) {
      findings.Error(game::kScoreFile, lineBefore,
                     std::string("only blanks or empty lines follow the last record, so the game reads past the end and ") +
                         StopsWith(console::FileErrorKind::InputPastEndOfFile) + " on the scores screen; delete them");
      return;
    }
    std::optional<bank::TextItem> title = bank::ReadTextItem(reader);
    std::optional<bank::TextItem> value = title ? bank::ReadTextItem(reader) : std::nullopt;
    if (!value) {
      findings.Error(game::kScoreFile, length->line,
                     "the record is cut short: a record holds a name length, a title and a value, so " +
                         GameStops(console::FileErrorKind::InputPastEndOfFile) +
                         " on the scores screen; delete the damaged entry (an empty score.dat is valid)");
      return;
    }
    recordLines.push_back(length->line);
    const game::EntryReader::Result read =
        entries.Take(length->value, title->text, value->text, value->closedByEnd);
    for (const game::ScoreDamage& damage : read.damage) ReportDamage(findings, damage, recordLines);
    // A value that is none the game writes is told once an entry; a record
    // already told as damage is not told again.
    // A bad name length is damage that ends at this record too.
    bool currentDamaged = false;
    for (const game::ScoreDamage& damage : read.damage) {
      if (damage.firstRecord + damage.recordCount == static_cast<int>(recordLines.size())) currentDamaged = true;
      entryFlagged = false;
    }
    if (!currentDamaged && !entryFlagged) {
      const bool sound = length->plain && (read.entry ? StoredValue(value->text, game::kLowestScore, game::kHighestScore)
                                                      : StoredValue(value->text, 1, 255));
      if (!sound) {
        entryFlagged = true;
        findings.Warning(game::kScoreFile, length->line,
                         "the record " + Excerpt(value->text) + " holds no value the game writes (a name length, "
                         "then a character code or score times " + std::to_string(game::kNameFactor) +
                             "), so the entry shows a wrong name or score; the file was damaged or written by "
                             "another program: delete the entry");
      }
    }
    if (read.entry) {
      ++shown;
      entryFlagged = false;
    }
  }
  if (std::optional<game::ScoreDamage> damage = entries.Finish()) ReportDamage(findings, *damage, recordLines);
}

}  // namespace check
