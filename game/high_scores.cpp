#include "game/high_scores.h"

namespace game {

// Placeholders until the high scores are built: score.dat is opened as the
// game will, so a missing file already ends the run.
void ShowScoreTable(console::Console& console, GameState&) {
  console.HoldQuitKey();
  console.OpenRead("score.dat");
  console.CloseFile();
}

void UpdateScoreTable(console::Console&, GameState& state) { state.gameHasWinner = false; }

}  // namespace game
