/*
 * Loads settings and catalogue, then deals a board from them and hands over to the board screen.
 */
#include "bank/board_assembly.h"
#include "game/screens.h"

namespace game {

Screen FullLoad(Console& console, GameState& state) {
  // Settings come first because loading the catalogue reads them.
  bank::LoadSettings(console, state.settings);
  bank::LoadCatalogue(console, state.settings, state.catalogue);
  return Screen::AssembleBoard;
}

Screen AssembleBoardStep(Console& console, GameState& state) {
  bank::AssembleBoard(console, state.settings, state.catalogue, state.questionBank, state.board,
                      state.firstBoard);
  return Screen::Board;
}

}  // namespace game
