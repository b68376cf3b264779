#include "console/text_ops.h"
#include "game/screens.h"

namespace game {

// Placeholder until the board is built: the dispatch of the key loop only.
Screen BoardScreen(Console& console, GameState& state) {
  console.ClearScreen();
  if (state.board.categoryColumn[0] == 0 || state.board.categoryName[0].empty() ||
      state.board.categoryColumn[1] == 0 || state.board.categoryColumn[2] == 0)
    return Screen::FullLoad;
  for (;;) {
    std::string key = console::LowerCase(console.WaitForKey());
    if (key == "+") return Screen::FileChooser;
    if (key == "e") return Screen::ScoresMenu;
  }
}

Screen NewBoard(Console&, GameState& state) {
  state.board.pickCount = 0;
  state.board.nextQuestion = {0, 4, 8};
  state.boardRedrawPending = false;
  state.highScoreTable = HighScoreTable{};
  return Screen::AssembleBoard;
}

}  // namespace game
