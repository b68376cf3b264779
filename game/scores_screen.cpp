#include "game/high_scores.h"
#include "game/screens.h"

namespace game {

namespace {

// The scores screen as it opens: the quit key held for the whole stay, the
// 40-column screen, the menu on row 25, and the tables as stored.
void DrawScoresScreen(Console& console, GameState& state) {
  console.HoldQuitKey();
  console.SetTextMode(40);
  console.ClearScreen();
  console.SetColor(7);
  console.Locate(25);
  if (state.firstPass) {
    console.PrintText("Loading Questions Please stand by...", console::End::Newline);
  } else {
    console.SetColor(4);
    console.PrintText("        C");
    console.SetColor(7);
    console.PrintText("ontinue, ");
    console.SetColor(4);
    console.PrintText("N");
    console.SetColor(7);
    console.PrintText("ew game, ");
    console.SetColor(4);
    console.PrintText("E");
    console.SetColor(7);
    console.PrintText("xit ", console::End::Newline);
  }
  ShowScoreTable(console, state);
}

}  // namespace

Screen ScoresLoading(Console& console, GameState& state) {
  DrawScoresScreen(console, state);
  state.firstPass = false;
  return Screen::FullLoad;
}

Screen ScoresMenu(Console& console, GameState& state) {
  DrawScoresScreen(console, state);
  UpdateScoreTable(console, state);
  std::string key = console.WaitForKey();
  if (key == "n" || key == "N") return Screen::Restart;
  if (key == "c" || key == "C") return Screen::NewBoard;
  return Screen::Quit;
}

}  // namespace game
