// Composes the terminal frame: the text screens cell for cell, the graphics
// screen as blocks with its text grid written over it, each centred, or the
// message asking for a bigger terminal.

#include <algorithm>
#include <string>
#include <vector>

#include "console/render.h"
#include "host/terminal/block_picture.h"
#include "host/terminal/terminal_frame.h"
#include "host/terminal/wide_cells.h"

namespace host {

namespace {

constexpr int kGraphicsTextColumns = 40;
constexpr int kTextColour = 3;  // text on the graphics screen is colour 3

TerminalFrame BlankFrame(int rows, int columns, std::uint8_t background) {
  TerminalFrame frame;
  frame.rows = rows;
  frame.columns = columns;
  TerminalCell blank;
  blank.foreground = background;
  blank.background = background;
  frame.cells.assign(static_cast<std::size_t>(rows * columns), blank);
  return frame;
}

void PutText(TerminalFrame& frame, int row, const std::string& text) {
  const int length = std::min(static_cast<int>(text.size()), frame.columns);
  const int left = (frame.columns - length) / 2;
  for (int i = 0; i < length; ++i) frame.At(row, left + i).character = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
}

TerminalFrame TooSmallFrame(int rows, int columns) {
  TerminalFrame frame = BlankFrame(rows, columns, 0);
  for (TerminalCell& cell : frame.cells) cell.foreground = 7;
  frame.tooSmall = true;
  const std::vector<std::string> lines = {
      "Quizzardly needs a terminal",
      "of at least " + std::to_string(kTerminalColumnsNeeded) + " x " + std::to_string(kTerminalRowsNeeded) + ";",
      "this one is " + std::to_string(columns) + " x " + std::to_string(rows) + ".",
      "Make it bigger to go on.",
  };
  const int shown = std::min(rows, static_cast<int>(lines.size()));
  const int top = (rows - shown) / 2;
  for (int i = 0; i < shown; ++i) PutText(frame, top + i, lines[static_cast<std::size_t>(i)]);
  return frame;
}

// A screen character in its cell's colours at this place: in one terminal
// column, or, wide, over two.
void PutCharacter(TerminalFrame& frame, int row, int column, TerminalCell cell, std::uint8_t code, bool wide) {
  if (!wide) {
    cell.character = UnicodeOf(code);
    frame.At(row, column) = cell;
    return;
  }
  const auto [first, second] = WideCellCharacters(code);
  cell.character = first;
  frame.At(row, column) = cell;
  cell.character = second;
  frame.At(row, column + 1) = cell;
}

TerminalCell CellOf(const console::Cell& screenCell, const FrameOptions& options) {
  TerminalCell cell;
  cell.foreground = static_cast<std::uint8_t>(screenCell.attribute & 0x0F);
  cell.background = static_cast<std::uint8_t>((screenCell.attribute >> 4) & 0x07);
  cell.blink = (screenCell.attribute & 0x80) != 0;
  if (cell.blink && options.noBlink) {
    cell.blink = false;
    cell.background = static_cast<std::uint8_t>(cell.background + 8);
  }
  return cell;
}

void DrawTextScreen(const console::ScreenMemory& screen, const FrameOptions& options, TerminalFrame& frame) {
  const int width = screen.Columns();
  const int cellColumns = kTerminalColumnsNeeded / width;
  const int top = (frame.rows - kTerminalRowsNeeded) / 2;
  const int left = (frame.columns - kTerminalColumnsNeeded) / 2;
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= width; ++column) {
      const console::Cell& screenCell = screen.At(row, column);
      PutCharacter(frame, top + row - 1, left + (column - 1) * cellColumns, CellOf(screenCell, options),
                   screenCell.character, cellColumns != 1);
    }
  }
  if (screen.cursorVisible) {
    frame.cursor = TerminalPosition{top + screen.cursorRow - 1, left + (screen.cursorColumn - 1) * cellColumns};
  }
}

// The largest area of 80 x 25 proportions that fits.
FrameArea GraphicsArea(int rows, int columns) {
  const double scale = std::min(static_cast<double>(columns) / kTerminalColumnsNeeded,
                                static_cast<double>(rows) / kTerminalRowsNeeded);
  FrameArea area;
  area.columns = std::min(columns, static_cast<int>(kTerminalColumnsNeeded * scale));
  area.rows = std::min(rows, static_cast<int>(kTerminalRowsNeeded * scale));
  area.top = (rows - area.rows) / 2;
  area.left = (columns - area.columns) / 2;
  return area;
}

// The terminal cells of one cell of the text grid.
FrameArea TextCellArea(const FrameArea& area, int row, int column) {
  FrameArea cell;
  cell.top = area.top + (row - 1) * area.rows / console::kRows;
  cell.rows = area.top + row * area.rows / console::kRows - cell.top;
  cell.left = area.left + (column - 1) * area.columns / kGraphicsTextColumns;
  cell.columns = area.left + column * area.columns / kGraphicsTextColumns - cell.left;
  return cell;
}

// Where a character of the text grid is written in its cells: the middle.
TerminalPosition TextPosition(const FrameArea& cell) {
  return TerminalPosition{cell.top + (cell.rows - 1) / 2, cell.left + (cell.columns - 1) / 2};
}

void DrawGraphicsScreen(const console::ScreenMemory& screen, TerminalFrame& frame) {
  const FrameArea area = GraphicsArea(frame.rows, frame.columns);
  DrawBlockPicture(screen, area, frame);
  TerminalCell paper;
  paper.background = static_cast<std::uint8_t>(screen.graphicsBackground & 15);
  paper.foreground = paper.background;
  const auto ink = static_cast<std::uint8_t>(
      console::GraphicsColour(kTextColour, screen.graphicsBackground, screen.paletteSet));
  // The text grid over the picture, as text: its glyphs are in the pixels
  // too, but blocks this size could not show them readably.
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= kGraphicsTextColumns; ++column) {
      const std::uint8_t code = screen.At(row, column).character;
      if (code == ' ' || code == 0) continue;
      const FrameArea cell = TextCellArea(area, row, column);
      for (int y = 0; y < cell.rows; ++y) {
        for (int x = 0; x < cell.columns; ++x) frame.At(cell.top + y, cell.left + x) = paper;
      }
      const TerminalPosition at = TextPosition(cell);
      TerminalCell text = paper;
      text.foreground = ink;
      PutCharacter(frame, at.row, at.column, text, code, cell.columns == 2);
    }
  }
  if (screen.cursorVisible && screen.cursorRow >= 1 && screen.cursorRow <= console::kRows &&
      screen.cursorColumn >= 1 && screen.cursorColumn <= kGraphicsTextColumns) {
    frame.cursor = TextPosition(TextCellArea(area, screen.cursorRow, screen.cursorColumn));
  }
}

}  // namespace

TerminalFrame ComposeFrame(const console::ScreenMemory& screen, int rows, int columns, const FrameOptions& options) {
  if (rows < kTerminalRowsNeeded || columns < kTerminalColumnsNeeded) return TooSmallFrame(std::max(rows, 0), std::max(columns, 0));
  const bool graphics = screen.mode == console::ScreenMode::Graphics;
  // Around the screen, its border colour (on the graphics screen the
  // background), as a monitor shows it.
  const auto border = static_cast<std::uint8_t>((graphics ? screen.graphicsBackground : screen.borderColour) & 15);
  TerminalFrame frame = BlankFrame(rows, columns, border);
  if (graphics) {
    DrawGraphicsScreen(screen, frame);
  } else {
    DrawTextScreen(screen, options, frame);
  }
  return frame;
}

}  // namespace host
