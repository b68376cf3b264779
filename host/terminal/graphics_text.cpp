#include "host/terminal/graphics_text.h"

#include <algorithm>

#include "console/render.h"
#include "host/terminal/wide_cells.h"

namespace host {

namespace {

constexpr int kTextColour = 3;  // text on the graphics screen is colour 3
constexpr int kCellPx = 8;
constexpr int kCharacterColumns = 2;  // terminal columns a character takes

// The largest area of 80 x 25 proportions that fits; on 24 rows all 80
// columns, the picture a little squeezed.
FrameArea PictureArea(int rows, int columns) {
  const double scale = std::min(static_cast<double>(columns) / kTerminalColumnsNeeded,
                                static_cast<double>(rows) / console::kRows);
  FrameArea area;
  area.columns = std::min(columns, std::max(kTerminalColumnsNeeded, static_cast<int>(kTerminalColumnsNeeded * scale)));
  area.rows = std::min(rows, std::max(kTerminalRowsNeeded, static_cast<int>(console::kRows * scale)));
  area.top = (rows - area.rows) / 2;
  area.left = (columns - area.columns) / 2;
  return area;
}

std::vector<TextRun> RunsOf(const console::ScreenMemory& screen) {
  std::vector<TextRun> runs;
  for (int row = 1; row <= console::kRows; ++row) {
    TextRun run;
    for (int column = 1; column <= kGraphicsTextColumns; ++column) {
      if (console::IsBlankCharacter(screen.At(row, column).character)) continue;
      if (run.row != 0 && column - run.last <= 2) {
        run.last = column;
        continue;
      }
      if (run.row != 0) runs.push_back(run);
      run = TextRun{row, column, column};
    }
    if (run.row != 0) runs.push_back(run);
  }
  return runs;
}

// The terminal columns [left, right) of text columns first to last.
std::pair<int, int> ColumnsOf(const FrameArea& area, int first, int last) {
  return {area.left + (first - 1) * area.columns / kGraphicsTextColumns,
          area.left + last * area.columns / kGraphicsTextColumns};
}

// Where the run's first character is written.
int RunStart(const FrameArea& area, const TextRun& run) {
  const auto [left, right] = ColumnsOf(area, run.first, run.last);
  const int width = kCharacterColumns * (run.last - run.first + 1);
  return left + std::max(0, right - left - width) / 2;
}

int TextRowOf(const GraphicsLayout& layout, int row) {
  return layout.bandTop[static_cast<std::size_t>(row)] + (layout.bandRows[static_cast<std::size_t>(row)] - 1) / 2;
}

}  // namespace

GraphicsLayout LayOutGraphics(const console::ScreenMemory& screen, int rows, int columns) {
  GraphicsLayout layout;
  layout.area = PictureArea(rows, columns);
  const FrameArea& area = layout.area;
  if (area.rows < console::kRows) {
    // Each text row a terminal row, the folded one sharing its neighbour's.
    layout.fold = ChooseRowFold(screen);
    layout.rowEdgesPx.assign(static_cast<std::size_t>(area.rows) + 1, 0);
    for (int row = 1; row <= console::kRows; ++row) {
      const int index = FoldedRowIndex(row, layout.fold);
      layout.bandTop[static_cast<std::size_t>(row)] = area.top + index;
      layout.bandRows[static_cast<std::size_t>(row)] = 1;
      // Rows in order: the folded pair's terminal row ends with the lower one.
      layout.rowEdgesPx[static_cast<std::size_t>(index) + 1] = row * kCellPx;
    }
  } else {
    for (int index = 0; index <= area.rows; ++index) {
      layout.rowEdgesPx.push_back(static_cast<double>(index) * console::kGraphicsHeightPx / area.rows);
    }
    for (int row = 1; row <= console::kRows; ++row) {
      const int top = area.top + (row - 1) * area.rows / console::kRows;
      layout.bandTop[static_cast<std::size_t>(row)] = top;
      layout.bandRows[static_cast<std::size_t>(row)] = area.top + row * area.rows / console::kRows - top;
    }
  }
  layout.runs = RunsOf(screen);
  return layout;
}

void EraseTextCells(const GraphicsLayout& layout, console::ScreenMemory& picture) {
  for (const TextRun& run : layout.runs) {
    for (int y = (run.row - 1) * kCellPx; y < run.row * kCellPx; ++y) {
      for (int x = (run.first - 1) * kCellPx; x < run.last * kCellPx; ++x) picture.Pixel(x, y) = 0;
    }
  }
}

void WriteGraphicsText(const console::ScreenMemory& screen, const GraphicsLayout& layout, TerminalFrame& frame) {
  TerminalCell paper;
  paper.background = static_cast<std::uint8_t>(screen.graphicsBackground & 15);
  paper.foreground = paper.background;
  TerminalCell text = paper;
  text.foreground = static_cast<std::uint8_t>(
      console::GraphicsColour(kTextColour, screen.graphicsBackground, screen.paletteSet));
  for (const TextRun& run : layout.runs) {
    const auto [left, right] = ColumnsOf(layout.area, run.first, run.last);
    const auto band = static_cast<std::size_t>(run.row);
    for (int y = layout.bandTop[band]; y < layout.bandTop[band] + layout.bandRows[band]; ++y) {
      for (int x = left; x < right; ++x) frame.At(y, x) = paper;
    }
    const int row = TextRowOf(layout, run.row);
    const int start = RunStart(layout.area, run);
    for (int column = run.first; column <= run.last; ++column) {
      const std::uint8_t code = screen.At(run.row, column).character;
      if (console::IsBlankCharacter(code)) continue;
      PutCharacter(frame, row, start + kCharacterColumns * (column - run.first), text, code, true);
    }
  }
  if (!screen.cursorVisible || screen.cursorRow < 1 || screen.cursorRow > console::kRows ||
      screen.cursorColumn < 1 || screen.cursorColumn > kGraphicsTextColumns) {
    return;
  }
  // In a run, or just after one (where a line entry types next): its place
  // among the run's characters; elsewhere the middle of its cell.
  const int row = TextRowOf(layout, screen.cursorRow);
  for (const TextRun& run : layout.runs) {
    if (run.row == screen.cursorRow && screen.cursorColumn >= run.first && screen.cursorColumn <= run.last + 1) {
      const int column = RunStart(layout.area, run) + kCharacterColumns * (screen.cursorColumn - run.first);
      frame.cursor = TerminalPosition{row, std::min(column, frame.columns - 1)};
      return;
    }
  }
  const auto [left, right] = ColumnsOf(layout.area, screen.cursorColumn, screen.cursorColumn);
  frame.cursor = TerminalPosition{row, left + std::max(0, right - left - kCharacterColumns) / 2};
}

}  // namespace host
