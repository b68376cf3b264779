#pragma once
// How the 25 rows of a screen are shown on a terminal of 24: one row is
// folded onto its neighbour. The row chosen is one that holds no text, so
// every text stays on the screen; only where every row holds some is a row
// laid over a neighbour whose text leaves its columns free. Pure.

#include "console/screen_memory.h"

namespace host {

struct RowFold {
  int folded = 0;  // the screen row (from 1) shown on its neighbour's; 0: none
  int onto = 0;    // that neighbour, folded - 1 or folded + 1
  bool operator==(const RowFold&) const = default;
};

// The fold for a screen shown on 24 rows.
RowFold ChooseRowFold(const console::ScreenMemory& screen);

// The terminal row (from 0) of a screen row (from 1) under the fold.
int FoldedRowIndex(int row, const RowFold& fold);

}  // namespace host
