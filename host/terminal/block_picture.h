#pragma once
// The 320 x 200 graphics screen as block characters: each terminal cell
// shows 2 x 2 blocks in two of the palette's colours.

#include <vector>

#include "console/screen_memory.h"
#include "host/terminal/terminal_frame.h"

namespace host {

struct FrameArea {
  int top = 0;
  int left = 0;
  int rows = 0;
  int columns = 0;
};

// The quadrant character of four blocks, bit 0 the top left, 1 top right,
// 2 bottom left, 3 bottom right.
char32_t QuadrantCharacter(int blocks);

// Draws the picture into the area of the frame, its columns evenly spread
// over the picture's width; terminal row i of the area shows the pixel rows
// from rowEdgesPx[i] to rowEdgesPx[i + 1] (area.rows + 1 edges).
void DrawBlockPicture(const console::ScreenMemory& screen, const FrameArea& area,
                      const std::vector<double>& rowEdgesPx, BlockGlyphs glyphs, TerminalFrame& frame);

}  // namespace host
