#include <cmath>

#include "check/checks.h"
#include "bank/question_records.h"
#include "check/text_checks.h"
#include "console/item_reader.h"
#include "console/number_text.h"
#include "console/text_ops.h"
#include "game/high_score_table.h"
#include "game/score_file.h"
#include "game/score_file_reader.h"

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
    case game::ScoreDamage::Kind::PastEndMark:
      what = "an end-of-file mark (code 26) ends the file here, and records follow it that the game never reads: ";
      break;
    case game::ScoreDamage::Kind::BeyondKept:
      what = "the entries from here on are more than the " + std::to_string(game::kHighScoreEntries) +
             " high scores and " + std::to_string(game::kWinnerEntries) + " winners the game keeps: ";
      break;
  }
  findings.Error(game::kScoreFile, damage.line, what + kDamageOutcome);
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

  // Read as the scores screen reads it; a value that is none the game
  // writes is told once an entry, and a record already told as damage is not
  // told again.
  console::ItemReader reader(*file.bytes);
  bool entryFlagged = false;  // the entry being read was told of a wrong value
  const game::ScoreFileRead read = game::ReadScoreFile(reader, [&](const game::ScoreRecordSeen& seen) {
    console::ItemReader items = seen.atRecord;
    const std::optional<bank::NumberItem> length = bank::ReadNumberItem(items);
    const std::optional<bank::TextItem> title = bank::ReadTextItem(items);
    const std::optional<bank::TextItem> value = bank::ReadTextItem(items);
    bool currentDamaged = false;  // a damage that ends at this record
    for (const game::ScoreDamage& damage : seen.result.damage) {
      if (damage.firstRecord + damage.recordCount == seen.index + 1) currentDamaged = true;
      entryFlagged = false;
    }
    if (!currentDamaged && !entryFlagged) {
      const bool sound =
          length->plain && (seen.result.entry ? StoredValue(value->text, game::kLowestScore, game::kHighestScore)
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
    if (seen.result.entry) entryFlagged = false;
  });
  for (const game::ScoreDamage& damage : read.damage) ReportDamage(findings, damage, read.recordLines);
}

}  // namespace check
