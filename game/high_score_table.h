#pragma once
// The high scores and winners as read from score.dat.

#include <string>
#include <vector>

namespace game {

inline constexpr const char* kScoreFile = "score.dat";

// The scores screen shows 10 high scores and 8 winners. Its count of shown
// entries jumps from 10 to 12 at the winners, and reading stops past 19.
inline constexpr int kHighScoreEntries = 10;
inline constexpr int kWinnerEntries = 8;
inline constexpr int kFirstWinnerCount = 12;
inline constexpr int kLastShownCount = kFirstWinnerCount + kWinnerEntries - 1;

// Before each entry the scores screen reads: past the tenth high score the
// count of shown entries jumps to the winners panel. Whether the screen
// reads another entry, with the count moved on.
inline bool ReadsAnotherEntry(int& shown) {
  if (shown == kHighScoreEntries) shown = kFirstWinnerCount;
  return shown <= kLastShownCount;
}

struct ScoreEntry {
  std::string name;
  int score = 0;
  std::string title;
  bool operator==(const ScoreEntry&) const = default;
};

struct HighScoreTable {
  std::vector<ScoreEntry> highScores;  // up to 10, highest first
  std::vector<ScoreEntry> winners;     // up to 8, highest first
  // The file held records the game cannot have written; they were left out.
  bool damaged = false;
};

}  // namespace game
