#pragma once
// The dump and pixels formats of the headless runner.

#include <ostream>
#include <string_view>

#include "console/screen_memory.h"

namespace host {

// "=== LABEL: text40 cursor R,C", 25 rows " 1|...|" of the screen's
// characters as UTF-8, "--- attributes" and 25 rows of two hex digits a
// cell. On the graphics screen the header adds "background B palette P",
// the rows are its text grid and there is no attributes block.
void WriteDump(std::ostream& out, const console::ScreenMemory& screen, std::string_view label);

// On the graphics screen "=== LABEL: pixels graphics background B palette P"
// and 200 rows of 320 digits 0-3; on a text screen the header
// "=== LABEL: pixels text40" (or text80) alone.
void WritePixels(std::ostream& out, const console::ScreenMemory& screen, std::string_view label);

}  // namespace host
