#pragma once
// score.dat: reading, showing, merging and writing the high scores and winners.

#include "console/console.h"
#include "game/game_state.h"

namespace game {

// Draws the headings and shaded rows, then reads score.dat and shows both
// lists, filling state.highScoreTable.
void ShowScoreTable(console::Console& console, GameState& state);

// Merges the players (and the winner, when gameHasWinner) into the lists,
// writes score.dat and shows the lists again over the first showing.
void UpdateScoreTable(console::Console& console, GameState& state);

}  // namespace game
