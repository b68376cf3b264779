#include "game/screens.h"

namespace game {

Screen StartSequence(Console& console, GameState& state) {
  console.SetGraphicsMode();
  state.firstBoard = true;
  console.ArmQuitKey();
  console.SetColor(1);
  state.currentPlayer = 1;
  return Screen::Title;
}

Screen AfterRegistration(Console& console, GameState& state) {
  if (state.firstPass) {
    console.HoldQuitKey();
    return Screen::ScoresLoading;
  }
  // No board is dealt after a restart: the board screen starts the full load.
  return Screen::Board;
}

namespace {

// Clears the whole game state; any open file is dropped with it.
void ClearGameState(Console& console, GameState& state) {
  console.AbandonFile();
  state = GameState{};
}

}  // namespace

Screen Restart(Console& console, GameState& state) {
  ClearGameState(console, state);
  return Screen::Start;
}

Screen QuickRestart(Console& console, GameState& state) {
  ClearGameState(console, state);
  console.ClearScreen();
  state.quickRestart = true;
  console.SetGraphicsMode();
  return Screen::Start;
}

}  // namespace game
