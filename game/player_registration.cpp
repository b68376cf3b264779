#include <cmath>

#include "game/player_names.h"
#include "game/screens.h"

namespace game {

namespace {

// The screen and its hint on row 23, with the E blinking red between quotes.
void DrawRegistrationScreen(Console& console) {
  console.SetTextMode(40);
  console.SetColor(0, 1);
  console.ClearScreen();
  console.Locate(23);
  console.PrintText("   To Exit from game board press ");
  console.PrintText("\"");
  console.SetColor(20);
  console.PrintText("E");
  console.SetColor(0);
  console.PrintText("\"", console::End::Newline);
}

// Asks until the count is 1-4; an empty entry or 0 means one player, and any
// other count out of range draws the whole screen again.
int AskPlayerCount(Console& console) {
  for (;;) {
    DrawRegistrationScreen(console);
    console.SetColor(7, 1);
    console.Locate(10);
    float count = console.InputNumber("  Number of players (1 - 4)");
    if (count == 0) count = 1;
    if (!(count >= 1 && count <= 4)) continue;
    // A count with a fraction (2.5) keeps its whole part: the same players
    // are asked for as before, and the turn order needs a whole count.
    return static_cast<int>(std::floor(count));
  }
}

}  // namespace

Screen PlayerRegistration(Console& console, GameState& state) {
  state.playerCount = AskPlayerCount(console);
  DefaultNameCounter counter;
  for (int i = 1; i <= state.playerCount; ++i) {
    console.PrintText("  Name of Player Number ");
    console.PrintNumber(static_cast<float>(i));
    std::string entry = console.InputLine("");
    state.players[static_cast<size_t>(i - 1)].name = RegisteredName(entry, counter);
  }
  console.SetGraphicsMode();
  for (Player& player : state.players) player.title = "Zero...";
  return Screen::AfterRegistration;
}

}  // namespace game
