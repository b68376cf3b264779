#include "game/screens.h"

namespace game {

// Placeholders until the turn outcome is built.
Screen ShowNearMiss(Console&, GameState&) { return Screen::AnswerEntry; }
Screen RightAnswerScreen(Console&, GameState&) { return Screen::AnswerScreen; }
Screen WrongAnswerScreen(Console&, GameState&) { return Screen::AnswerScreen; }
Screen AnswerScreen(Console& console, GameState& state) {
  std::string key = console.WaitForKey();
  if (key == "e" || key == "E") return Screen::ScoresMenu;
  state.boardRedrawPending = true;
  return Screen::Board;
}
Screen WinnerScreen(Console& console, GameState& state) {
  console.WaitForKey();
  state.gameHasWinner = true;
  return Screen::ScoresMenu;
}

}  // namespace game
