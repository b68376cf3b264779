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
// accepts.
inline constexpr int kLongestStoredName = 255;

inline constexpr int kLowestScore = -32768;
inline constexpr int kHighestScore = 32767;

using ScoreRecord = std::vector<console::Item>;

// The n + 1 records of one entry, as written by WriteItems.
std::vector<ScoreRecord> EntryRecords(const ScoreEntry& entry);

// Damaged values are read as defined ones: a code outside 1-255 as the
// nearest of them, a score beyond the 16-bit range as its nearest end.
int StoredCharacterCode(std::string_view valueText);
int StoredScore(std::string_view valueText);

// The name length of a record as the game writes it: a whole number from 1
// to kLongestStoredName; nullopt for any other value.
std::optional<int> StoredNameLength(float value);

// Records that the game cannot have written, and that it leaves out.
struct ScoreDamage {
  enum class Kind {
    BadLength,       // the record's name length is not a whole number 1-255
    LengthChanged,   // a record within the entry has another name length
    CutShort,        // the entry's last text was closed by the end of the file
    EndInsideEntry,  // the file ends before the entry's score record, or inside a record
    PastEndMark,     // records follow an end-of-file mark, which the reader honours
    BeyondKept,      // entries follow the last one the scores screen reads
  };
  Kind kind = Kind::BadLength;
  int firstRecord = 0;  // 0-based, counted over the whole file
  int recordCount = 0;
  int line = 0;         // 1-based, where it starts; set by ReadScoreFile
};

// Collects the records of one entry after another. An entry is kept only
// when all its records are as the game writes them; damaged records are
// told and left out, and reading goes on with the next record that can
// start an entry.
class EntryReader {
 public:
  struct Result {
    std::optional<ScoreEntry> entry;   // when this record completed an intact entry
    std::vector<ScoreDamage> damage;   // found with this record
  };
  // Takes the three items of one record; textCutShort: its last text was
  // closed by the end of the file.
  Result Take(float nameLength, std::string_view title, std::string_view valueText, bool textCutShort = false);
  // At the end of the file: the entry left unfinished, if any. recordCut:
  // the file ended inside a record (before its three items), which then
  // belongs to the damage too.
  std::optional<ScoreDamage> Finish(bool recordCut = false);

 private:
  void Start(float nameLength, std::string_view valueText, std::vector<ScoreDamage>& damage);
  void CloseEntry();

  int taken_ = 0;       // records so far
  int firstRecord_ = 0;  // of the entry being read
  int length_ = 0;      // its name length; 0 when no entry is open
  bool cutShort_ = false;
  std::string name_;    // its characters so far, one per record
};

}  // namespace game
