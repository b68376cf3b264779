#pragma once
// The records of score.dat: an entry is one record per character of its name
// and one for its score, each carrying the name's length and the title, with
// every character code and the score stored times kNameFactor.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "game/high_score_table.h"

namespace game {

// Every character code (0-255) and every 16-bit score times this factor stays
// within 7 significant digits (|32768 x 137| < 9,999,999), so it comes back
// exactly through the console number form.
inline constexpr int kNameFactor = 137;

// The longest name kept in the file, as long as the longest line the console
// accepts; a damaged length is read as at most this.
inline constexpr int kLongestStoredName = 255;

inline constexpr int kLowestScore = -32768;
inline constexpr int kHighestScore = 32767;

using ScoreRecord = std::vector<console::Item>;

// The n + 1 records of one entry, as written by WriteItems.
std::vector<ScoreRecord> EntryRecords(const ScoreEntry& entry);

// Damaged values are read as defined ones: a length outside 0-255 as the
// nearest of them, a code outside 1-255 as the nearest of them, a score
// beyond the 16-bit range as its nearest end.
int StoredNameLength(float value);
int StoredCharacterCode(std::string_view valueText);
int StoredScore(std::string_view valueText);

// Collects the records of one entry after another.
class EntryReader {
 public:
  // Takes the three items of one record; gives the entry when this record
  // was its last.
  std::optional<ScoreEntry> Take(float nameLength, std::string_view title, std::string_view valueText);

 private:
  int record_ = 0;
  std::string name_;
};

}  // namespace game
