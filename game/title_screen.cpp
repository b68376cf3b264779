#include "game/screens.h"

namespace game {

// Placeholder until the title picture is built: the key wait only.
Screen TitleScreen(Console& console, GameState& state) {
  if (state.quickRestart) return Screen::Registration;
  console.WaitForKey();
  return Screen::Registration;
}

}  // namespace game
