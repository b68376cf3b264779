#pragma once
// What the terminal shows: a grid of character cells in PC colours, composed
// from the screen memory for the terminal's size. Pure, so it is tested
// without a terminal.

#include <cstdint>
#include <optional>
#include <vector>

#include "console/screen_memory.h"

namespace host {

struct TerminalCell {
  char32_t character = U' ';
  std::uint8_t foreground = 7;  // PC colour 0-15
  std::uint8_t background = 0;  // PC colour 0-15
  bool blink = false;
  bool operator==(const TerminalCell&) const = default;
};

struct TerminalPosition {
  int row = 0;     // from 0
  int column = 0;  // from 0
  bool operator==(const TerminalPosition&) const = default;
};

struct TerminalFrame {
  int rows = 0;
  int columns = 0;
  std::vector<TerminalCell> cells;  // row-major
  std::optional<TerminalPosition> cursor;
  bool tooSmall = false;  // the frame is the message asking for a bigger terminal

  TerminalCell& At(int row, int column) { return cells[static_cast<std::size_t>(row * columns + column)]; }
  const TerminalCell& At(int row, int column) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
  bool operator==(const TerminalFrame&) const = default;
};

// The block characters the terminal's font has for pictures: the quadrants
// of most fonts, or the half and full blocks alone (the Linux console).
enum class BlockGlyphs { Quadrants, HalfBlocks };

struct FrameOptions {
  bool noBlink = false;  // the blink bit gives a bright background instead
  BlockGlyphs glyphs = BlockGlyphs::Quadrants;
};

// Every screen needs 80 columns: 80 columns as they are, 40 columns as two
// terminal columns a cell, the graphics screen in block characters two
// terminal columns by one row for each 8 x 8 text cell. Its 25 rows take 25
// terminal rows, or 24 with one row folded onto a neighbour (row_fold.h).
inline constexpr int kTerminalColumnsNeeded = 80;
inline constexpr int kTerminalRowsNeeded = console::kRows - 1;

// The screen centred in a terminal of this size; a terminal too small for
// it gets the message asking for a bigger one.
TerminalFrame ComposeFrame(const console::ScreenMemory& screen, int rows, int columns,
                           const FrameOptions& options = {});

}  // namespace host
