#pragma once
// How a cell's PC colours are shown on a terminal of a given colour depth.
// Pure: the terminal writer only hands the result to the library.

#include <utility>

#include "host/terminal/terminal_frame.h"

namespace host {

enum class ColourDepth {
  Monochrome,  // no colours: bold, reverse and blink only
  Eight,       // eight colours: bright foregrounds as bold
  Sixteen,     // the terminal's own sixteen colours, low-contrast pairs mended
  Indexed256,  // 256 colours: the fixed colours of 16-255 nearest the palette
  Direct,      // any RGB: the exact palette
};

struct CellStyle {
  int foreground = -1;  // a terminal colour number, 0xRRGGBB with Direct; -1 the terminal's default
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellStyle&) const = default;
};

// The depth of a terminal with this many colours; direct when it takes RGB.
ColourDepth DepthOf(bool hasColours, int colourCount, bool takesRgb);

// The index among the 256 colours' fixed ones (the 6 x 6 x 6 cube and the
// grey ramp, 16-255, which themes leave alone) nearest a PC colour.
int Nearest256Of(int pcColour);

// The terminal colours of a PC pair on sixteen colours: each the terminal's
// own, but where that pair reads worse than on the PC and hardly at all
// (brown, which terminals show as a bright yellow, on cyan or green; light
// colours on light grey), the stand-ins that read best: brown as red, light
// grey as dark grey.
std::pair<int, int> SixteenColourPair(int pcForeground, int pcBackground);

// The terminal's colour number of a PC colour: the PC numbers blue 1 and red
// 4, the terminal's red 1 and blue 4.
int TerminalColourOf(int pcColour);

CellStyle StyleOf(const TerminalCell& cell, ColourDepth depth);

}  // namespace host
