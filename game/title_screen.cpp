#include "game/screens.h"
#include "game/title_lettering.h"

namespace game {

Screen TitleScreen(Console& console, GameState& state) {
  DrawTitleLettering(console);
  // After the quick restart the picture is shown without waiting; the
  // players then register again.
  if (!state.quickRestart) console.WaitForKey();
  return Screen::Registration;
}

}  // namespace game
