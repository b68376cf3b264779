#pragma once
// Merging the players of a game that ended into the high scores and winners.

#include <optional>
#include <vector>

#include "game/high_score_table.h"

namespace game {

// What a game end adds: its players in player order, and its winner when
// it had one.
struct GameResults {
  std::vector<ScoreEntry> players;
  std::optional<ScoreEntry> winner;
};

// The stored lists with the game merged in, each ranked highest first with
// equal scores in their order (stored entries before the players, the new
// winner before the stored ones), cut to 10 high scores and 8 winners, and
// without entries below 1.
HighScoreTable MergeGame(const HighScoreTable& stored, const GameResults& results);

}  // namespace game
