#include "game/screens.h"

namespace game {

// The quit action: the credits on the 80-column screen, then the end.
Screen QuitAction(Console& console, GameState&) {
  console.DisarmQuitKey();
  console.SetTextMode(80);
  console.ClearScreen();
  console.Locate(3);
  console.SetColor(7, 0);
  console.PrintText("Quizzardly - the trivia quiz for one to four players at one keyboard.",
                    console::End::Newline);
  console.PrintText("Questions, answers and pictures made for this game by its own team.",
                    console::End::Newline);
  console.PrintText("Thanks for playing. Come back soon and bring your friends!", console::End::Newline);
  return Screen::End;
}

}  // namespace game
