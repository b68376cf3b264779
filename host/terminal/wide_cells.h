#pragma once
// A character cell that takes two terminal columns (the 40-column screen).

#include <cstdint>
#include <utility>

#include "host/terminal/terminal_frame.h"

namespace host {

// The Unicode character of a CP437 code (code 0 is a blank).
char32_t UnicodeOf(std::uint8_t code);

// What the two terminal columns of a wide cell show: a letter and a blank,
// but a glyph that reaches the cell's right edge (blocks, shades, the right
// arm of a box line) goes on in the second column, so that bars and frames
// stay unbroken.
std::pair<char32_t, char32_t> WideCellCharacters(std::uint8_t code);

// A screen character in the colours of cell at this place of the frame: in
// one terminal column, or, wide, over two.
void PutCharacter(TerminalFrame& frame, int row, int column, TerminalCell cell, std::uint8_t code, bool wide);

}  // namespace host
