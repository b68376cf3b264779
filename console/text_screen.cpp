// Text and graphics screens: modes, colours, the cursor and printing.

#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "console/font.h"
#include "console/number_text.h"

namespace console {

namespace {

constexpr int kScrollRows = 24;  // rows 1-24 scroll; row 25 stays
constexpr int kCellPx = 8;

}  // namespace

void Console::SetTextMode(int columns) {
  screen_.mode = columns == 80 ? ScreenMode::Text80 : ScreenMode::Text40;
  foreground_ = 7;
  background_ = 0;
  screen_.borderColour = 0;
  screen_.pixels.fill(0);
  screen_.cursorVisible = false;
  ClearScreen();
}

void Console::SetGraphicsMode() {
  screen_.mode = ScreenMode::Graphics;
  foreground_ = 7;
  background_ = 0;
  screen_.graphicsBackground = 0;
  screen_.paletteSet = 1;
  screen_.cursorVisible = false;
  drawing_ = DrawingState{};
  ClearScreen();
}

void Console::ClearScreen() {
  if (screen_.mode == ScreenMode::Graphics) {
    screen_.pixels.fill(0);
    screen_.cells.fill(Cell{});
  } else {
    screen_.cells.fill(Cell{' ', CurrentAttribute()});
  }
  screen_.cursorRow = 1;
  screen_.cursorColumn = 1;
  wrapPending_ = false;
}

void Console::Locate(int row) { Locate(row, screen_.cursorColumn); }

void Console::Locate(int row, int column) {
  screen_.cursorRow = std::clamp(row, 1, kRows);
  screen_.cursorColumn = std::clamp(column, 1, screen_.Columns());
  wrapPending_ = false;
}

void Console::SetColor(int foreground) {
  if (screen_.mode == ScreenMode::Graphics) {
    screen_.graphicsBackground = static_cast<std::uint8_t>(std::clamp(foreground, 0, 15));
  } else {
    foreground_ = std::clamp(foreground, 0, 31);
  }
}

void Console::SetColor(int foreground, int background) {
  if (screen_.mode == ScreenMode::Graphics) {
    // On the graphics screen the pair is (background colour, palette number).
    screen_.graphicsBackground = static_cast<std::uint8_t>(std::clamp(foreground, 0, 15));
    screen_.paletteSet = background % 2 != 0 ? 1 : 0;
    return;
  }
  foreground_ = std::clamp(foreground, 0, 31);
  background_ = std::clamp(background, 0, 15);
  // A bright background shows as its dark half; its value goes to the border.
  if (background_ >= 8) screen_.borderColour = static_cast<std::uint8_t>(background_);
}

void Console::PrintText(std::string_view text, End end) { PrintItem(text, end); }

void Console::PrintNumber(float value, End end) { PrintItem(NumberText(value) + " ", end); }

void Console::PrintItem(std::string_view text, End end) {
  if (!text.empty()) {
    ResolvePendingWrap();
    int columnsLeft = screen_.Columns() - screen_.cursorColumn + 1;
    if (static_cast<int>(text.size()) > columnsLeft && screen_.cursorColumn != 1) AdvanceRow();
    for (char c : text) PutCharacter(static_cast<std::uint8_t>(c));
  }
  if (end == End::Newline) {
    // A pending wrap is the row advance of the newline.
    if (wrapPending_) {
      ResolvePendingWrap();
    } else {
      AdvanceRow();
    }
  }
}

void Console::PutCharacter(std::uint8_t code) {
  ResolvePendingWrap();
  WriteCell(screen_.cursorRow, screen_.cursorColumn, code);
  if (screen_.cursorColumn < screen_.Columns()) {
    ++screen_.cursorColumn;
    return;
  }
  // Deferred wrap: a full row moves on only when something more is written,
  // so a row-long item with a newline advances once and the last cell of
  // row 24 can be filled without scrolling.
  wrapPending_ = true;
  if (screen_.cursorRow < kScrollRows) {
    ++screen_.cursorRow;
    screen_.cursorColumn = 1;
  }
}

// On rows 1-23 the shown cursor already stands on the next row; on rows 24
// and 25 it waits at the last column and the advance is made here.
void Console::ResolvePendingWrap() {
  if (!wrapPending_) return;
  wrapPending_ = false;
  if (screen_.cursorColumn != 1) AdvanceRow();
}

void Console::AdvanceRow() {
  wrapPending_ = false;
  screen_.cursorColumn = 1;
  if (screen_.cursorRow < kScrollRows) {
    ++screen_.cursorRow;
  } else if (screen_.cursorRow == kScrollRows) {
    ScrollUp();
  }
  // Row 25 is outside the scrolling window: the cursor stays on it.
}

void Console::ScrollUp() {
  const Cell blank = screen_.mode == ScreenMode::Graphics ? Cell{} : Cell{' ', CurrentAttribute()};
  for (int row = 1; row < kScrollRows; ++row)
    for (int column = 1; column <= kMaxColumns; ++column) screen_.At(row, column) = screen_.At(row + 1, column);
  for (int column = 1; column <= kMaxColumns; ++column) screen_.At(kScrollRows, column) = blank;

  if (screen_.mode == ScreenMode::Graphics) {
    std::uint8_t* pixels = screen_.pixels.data();
    const std::size_t rowBytes = kGraphicsWidthPx * kCellPx;
    std::memmove(pixels, pixels + rowBytes, rowBytes * (kScrollRows - 1));
    std::memset(pixels + rowBytes * (kScrollRows - 1), 0, rowBytes);
  }
}

void Console::WriteCell(int row, int column, std::uint8_t code) {
  if (screen_.mode == ScreenMode::Graphics) {
    screen_.At(row, column).character = code;
    DrawGlyph(row, column, code);
  } else {
    screen_.At(row, column) = Cell{code, CurrentAttribute()};
  }
}

void Console::EraseLastCharacter() {
  int row = screen_.cursorRow;
  int column = screen_.cursorColumn;
  const int width = screen_.Columns();
  if (wrapPending_ && column != 1) {
    // rows 24-25: the last character is under the cursor
  } else if (column > 1) {
    --column;
  } else if (row == kRows) {
    column = width;  // output on row 25 wraps onto row 25 itself
  } else if (row > 1) {
    --row;
    column = width;
  } else {
    return;
  }
  wrapPending_ = false;
  WriteCell(row, column, ' ');
  screen_.cursorRow = row;
  screen_.cursorColumn = column;
}

void Console::DrawGlyph(int row, int column, std::uint8_t code) {
  const auto& glyph = Glyph(code);
  const int leftPx = (column - 1) * kCellPx;
  const int topPx = (row - 1) * kCellPx;
  for (int y = 0; y < kCellPx; ++y)
    for (int x = 0; x < kCellPx; ++x)
      screen_.Pixel(leftPx + x, topPx + y) = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1 ? 3 : 0;
}

std::uint8_t Console::CurrentAttribute() const {
  return MakeAttribute(foreground_ & 15, background_ & 7, foreground_ >= 16);
}

}  // namespace console
