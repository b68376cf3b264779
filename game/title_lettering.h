#pragma once
// The name of the game in large outlined letters on the graphics screen.

#include "console/console.h"

namespace game {

// Each letter is outlined in colour 2 and filled with colour 1 before the
// next; four dots close the picture.
void DrawTitleLettering(console::Console& console);

}  // namespace game
