/*
 * Plays a fanfare, announces the winner and flashes the palette until a key comes, then marks the
 * game as won and opens the scores menu.
 */
#include <string>

#include "game/screens.h"

namespace game {

namespace {

// Each half of the flashing palette while the winner waits for a key.
constexpr double kFlashSeconds = 0.05;

void Fanfare(Console& console) {
  // f is not reset between rounds: 11 rounds of 5 steps take it from 1020 to 2100, so the last
  // tone is 2100 x 5 = 10500.
  int f = 1000;
  for (int x = 5000; x <= 7000; x += 200) {
    console.SoundTone(x, 0.52);
    console.SoundTone(9550, 0.52);
    for (int y = 1; y <= 5; ++y) {
      f += 20;
      console.SoundTone(f * y, 0.25);
    }
  }
}

}  // namespace

Screen WinnerScreen(Console& console, GameState& state) {
  console.ClearScreen();
  console.SetColor(1);
  Fanfare(console);
  console.Locate(10, 12);
  console.PrintText("We Have A Winner!!!!", console::End::Newline);
  for (;;) {
    // The key is tested only after both halves of the flash, so the loop ends on palette 2.
    std::string key = console.ReadKey();
    for (int palette : {1, 2}) {
      console.Pause(kFlashSeconds);
      console.SetColor(1, palette);
    }
    if (!key.empty()) break;
  }
  state.gameHasWinner = true;
  return Screen::ScoresMenu;
}

}  // namespace game
