#pragma once
// How a cell's PC colours are shown on a terminal of a given colour depth.
// Pure: the terminal writer only hands the result to the library.

#include "host/terminal/terminal_frame.h"

namespace host {

enum class ColourDepth {
  Monochrome,  // no colours: bold, reverse and blink only
  Eight,       // eight colours: bright foregrounds as bold
  Sixteen,     // the terminal's own sixteen colours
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

// The terminal's colour number of a PC colour: the PC numbers blue 1 and red
// 4, the terminal's red 1 and blue 4.
int TerminalColourOf(int pcColour);

CellStyle StyleOf(const TerminalCell& cell, ColourDepth depth);

}  // namespace host
