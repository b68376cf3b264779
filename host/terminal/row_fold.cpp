#include "host/terminal/row_fold.h"

namespace host {

namespace {

bool RowIsBlank(const console::ScreenMemory& screen, int row) {
  for (int column = 1; column <= screen.Columns(); ++column) {
    if (!console::IsBlankCharacter(screen.At(row, column).character)) return false;
  }
  return true;
}

// The rows look the same cell for cell: on text screens the colours too, on
// the graphics screen (whose text grid has no colours) the characters.
bool RowsLookAlike(const console::ScreenMemory& screen, int first, int second) {
  if (screen.mode == console::ScreenMode::Graphics) return RowIsBlank(screen, first) && RowIsBlank(screen, second);
  for (int column = 1; column <= screen.Columns(); ++column) {
    if (!(screen.At(first, column) == screen.At(second, column))) return false;
  }
  return true;
}

// No column holds a character on both rows.
bool TextsLeaveEachOtherRoom(const console::ScreenMemory& screen, int first, int second) {
  for (int column = 1; column <= screen.Columns(); ++column) {
    if (!console::IsBlankCharacter(screen.At(first, column).character) &&
        !console::IsBlankCharacter(screen.At(second, column).character))
      return false;
  }
  return true;
}

bool HoldsCursor(const console::ScreenMemory& screen, int row) {
  return screen.cursorVisible && screen.cursorRow == row;
}

}  // namespace

RowFold ChooseRowFold(const console::ScreenMemory& screen) {
  constexpr int kLast = console::kRows;
  // A blank row that looks like its neighbour: folding it changes nothing
  // that shows. The lowest such row, since screens gather their gaps there.
  for (int row = kLast; row >= 1; --row) {
    if (HoldsCursor(screen, row) || !RowIsBlank(screen, row)) continue;
    if (row < kLast && RowsLookAlike(screen, row, row + 1)) return {row, row + 1};
    if (row > 1 && RowsLookAlike(screen, row, row - 1)) return {row, row - 1};
  }
  // A blank row in colours of its own: only its colours are lost.
  for (int row = kLast; row >= 1; --row) {
    if (HoldsCursor(screen, row) || !RowIsBlank(screen, row)) continue;
    return {row, row < kLast ? row + 1 : row - 1};
  }
  // Every row holds text: a row laid over its neighbour where no column
  // holds a character on both.
  for (int row = kLast; row >= 2; --row) {
    if (TextsLeaveEachOtherRoom(screen, row, row - 1)) return {row, row - 1};
  }
  // Nothing fits: the last row over the one above it, its characters first.
  return {kLast, kLast - 1};
}

int FoldedRowIndex(int row, const RowFold& fold) {
  if (fold.folded == 0) return row - 1;
  const int shown = row == fold.folded ? fold.onto : row;
  return shown > fold.folded ? shown - 2 : shown - 1;
}

}  // namespace host
