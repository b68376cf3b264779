#pragma once
// The window's icon for the title bar and task switcher: the font's Q in the
// title's colours, cyan outlined in magenta on blue.

#include "console/render.h"

namespace host {

// A 48 x 48 picture (0xRRGGBB).
console::Picture WindowIcon();

}  // namespace host
