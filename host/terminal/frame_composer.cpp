// Composes the terminal frame: the text screens cell for cell, the graphics
// screen as blocks with its text grid written over it, each centred, or the
// message asking for a bigger terminal.

#include <algorithm>
#include <string>
#include <vector>

#include "host/terminal/block_picture.h"
#include "host/terminal/graphics_text.h"
#include "host/terminal/row_fold.h"
#include "host/terminal/terminal_frame.h"
#include "host/terminal/wide_cells.h"

namespace host {

namespace {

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
      "Make it bigger to go on,",
      "or leave with F10 or Ctrl+C.",
  };
  const int shown = std::min(rows, static_cast<int>(lines.size()));
  const int top = (rows - shown) / 2;
  for (int i = 0; i < shown; ++i) PutText(frame, top + i, lines[static_cast<std::size_t>(i)]);
  return frame;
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
  // 25 rows or more: the screen as it is, centred; 24: a row folded.
  const bool folded = frame.rows < console::kRows;
  const RowFold fold = folded ? ChooseRowFold(screen) : RowFold{};
  const int top = folded ? 0 : (frame.rows - console::kRows) / 2;
  const int left = (frame.columns - kTerminalColumnsNeeded) / 2;
  auto drawRow = [&](int row, bool charactersOnly) {
    for (int column = 1; column <= width; ++column) {
      const console::Cell& screenCell = screen.At(row, column);
      if (charactersOnly && console::IsBlankCharacter(screenCell.character)) continue;
      PutCharacter(frame, top + FoldedRowIndex(row, fold), left + (column - 1) * cellColumns,
                   CellOf(screenCell, options), screenCell.character, cellColumns != 1);
    }
  };
  for (int row = 1; row <= console::kRows; ++row) {
    if (row != fold.folded) drawRow(row, false);
  }
  // The folded row's characters over its neighbour's, where it has any.
  if (fold.folded != 0) drawRow(fold.folded, true);
  if (screen.cursorVisible) {
    frame.cursor = TerminalPosition{top + FoldedRowIndex(screen.cursorRow, fold),
                                    left + (screen.cursorColumn - 1) * cellColumns};
  }
}

void DrawGraphicsScreen(const console::ScreenMemory& screen, const FrameOptions& options, TerminalFrame& frame) {
  const GraphicsLayout layout = LayOutGraphics(screen, frame.rows, frame.columns);
  // The picture without the text grid's glyphs, which are written as text.
  console::ScreenMemory picture = screen;
  EraseTextCells(layout, picture);
  DrawBlockPicture(picture, layout.area, layout.rowEdgesPx, options.glyphs, frame);
  WriteGraphicsText(screen, layout, frame);
}

}  // namespace

TerminalFrame ComposeFrame(const console::ScreenMemory& screen, int rows, int columns, const FrameOptions& options) {
  if (rows < kTerminalRowsNeeded || columns < kTerminalColumnsNeeded) {
    return TooSmallFrame(std::max(rows, 0), std::max(columns, 0));
  }
  const bool graphics = screen.mode == console::ScreenMode::Graphics;
  // Around the screen, its border colour (on the graphics screen the
  // background), as a monitor shows it.
  const auto border = static_cast<std::uint8_t>((graphics ? screen.graphicsBackground : screen.borderColour) & 15);
  TerminalFrame frame = BlankFrame(rows, columns, border);
  if (graphics) {
    DrawGraphicsScreen(screen, options, frame);
  } else {
    DrawTextScreen(screen, options, frame);
  }
  return frame;
}

}  // namespace host
