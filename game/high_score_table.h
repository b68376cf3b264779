#pragma once
// The high scores and winners as read from score.dat.

#include <string>
#include <vector>

namespace game {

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
