#include "game/screens.h"

namespace game {

// Placeholder until registration is built: one player.
Screen PlayerRegistration(Console& console, GameState& state) {
  state.playerCount = 1;
  state.players[0].name = "Airhead";
  for (Player& player : state.players) player.title = "Zero...";
  console.SetGraphicsMode();
  return Screen::AfterRegistration;
}

}  // namespace game
