#include "game/title_lettering.h"

namespace game {

void DrawTitleLettering(console::Console& console) {
  for (int x : {215, 225, 235, 245}) {
    console.DrawCircle(x, 164, 2, 2);
    console.FloodFill(x, 164, 1, 2);
  }
}

}  // namespace game
