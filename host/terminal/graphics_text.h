#pragma once
// Where the graphics screen goes in a terminal of a given size: the area of
// its picture, the terminal rows of each of its 25 text rows, and its text
// grid written as text. The text comes in runs (words and the blanks
// between them), each written two terminal columns a character, as on the
// 40-column screen, and centred where the picture has it, so its letters
// stay together at any size. Pure.

#include <array>
#include <vector>

#include "console/screen_memory.h"
#include "host/terminal/block_picture.h"
#include "host/terminal/row_fold.h"
#include "host/terminal/terminal_frame.h"

namespace host {

inline constexpr int kGraphicsTextColumns = 40;

// Text cells on one row, from the first character to the last, with at
// most one blank between two characters.
struct TextRun {
  int row = 0;  // from 1
  int first = 0;  // columns from 1
  int last = 0;
};

struct GraphicsLayout {
  FrameArea area;                  // the picture
  std::vector<double> rowEdgesPx;  // the pixel rows each terminal row shows (area.rows + 1 edges)
  RowFold fold;                    // on 24 rows
  std::array<int, console::kRows + 1> bandTop{};   // by text row: its first terminal row
  std::array<int, console::kRows + 1> bandRows{};  // and how many
  std::vector<TextRun> runs;
};

// The layout for a terminal of at least 80 x 24.
GraphicsLayout LayOutGraphics(const console::ScreenMemory& screen, int rows, int columns);

// Clears the text runs' cells from the picture to the background, so that
// no piece of a glyph is drawn as blocks around the text.
void EraseTextCells(const GraphicsLayout& layout, console::ScreenMemory& picture);

// Writes the runs over the picture in the text colour on the background,
// and places the cursor.
void WriteGraphicsText(const console::ScreenMemory& screen, const GraphicsLayout& layout, TerminalFrame& frame);

}  // namespace host
