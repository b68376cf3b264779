// Which row of a 25-row screen a terminal of 24 folds onto its neighbour.

#include "host/terminal/row_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using console::ScreenMemory;

// Rows as text ('.' a blank) on an 80-column screen, white on black; rows
// after the last given are blank.
ScreenMemory Screen(const std::vector<std::string>& rows) {
  ScreenMemory screen;
  screen.mode = console::ScreenMode::Text80;
  for (auto& cell : screen.cells) cell = console::Cell{' ', 0x07};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] != '.') screen.At(static_cast<int>(row) + 1, static_cast<int>(column) + 1).character =
          static_cast<std::uint8_t>(rows[row][column]);
    }
  }
  return screen;
}

std::vector<std::string> Full(const std::string& text) { return std::vector<std::string>(25, text); }

TEST(RowFold, ARowOfNoTextGoesFirstTheLowestThatLooksLikeItsNeighbour) {
  struct Case {
    const char* what;
    ScreenMemory screen;
    RowFold fold;
  };
  std::vector<Case> cases;
  {
    std::vector<std::string> rows = Full("x");
    rows[24] = ".";
    rows[23] = ".";
    cases.push_back({"two blank rows at the bottom", Screen(rows), {25, 24}});
  }
  {
    std::vector<std::string> rows = Full("x");
    rows[9] = ".";
    cases.push_back({"one blank row amid text: it looks like neither neighbour", Screen(rows), {10, 11}});
  }
  {
    std::vector<std::string> rows = Full("x");
    rows[4] = ".";
    rows[5] = ".";
    rows[20] = ".";
    ScreenMemory screen = Screen(rows);
    // Row 21 is blank but blue: the blank rows 5 and 6 fold unseen.
    for (int column = 1; column <= 80; ++column) screen.At(21, column).attribute = 0x17;
    cases.push_back({"a coloured blank row is kept while a plain one can go", screen, {6, 5}});
  }
  {
    std::vector<std::string> rows = Full("x");
    rows[24] = ".";
    rows[23] = ".";
    ScreenMemory screen = Screen(rows);
    screen.cursorVisible = true;
    screen.cursorRow = 25;
    cases.push_back({"the line being entered is not folded", screen, {24, 25}});
  }
  {
    std::vector<std::string> rows = Full("xx....");
    rows[24] = "....yy";
    cases.push_back({"every row with text: one laid over a row that leaves room", Screen(rows), {25, 24}});
  }
  {
    std::vector<std::string> rows = Full("xx");
    rows[7] = "..yy";
    cases.push_back({"the room may be higher up", Screen(rows), {9, 8}});
  }
  cases.push_back({"nothing fits: the last row over the one above", Screen(Full("x")), {25, 24}});
  for (const Case& c : cases) EXPECT_EQ(ChooseRowFold(c.screen), c.fold) << c.what;
}

TEST(RowFold, RowsBelowTheFoldMoveUpAndTheFoldedOneSharesItsNeighbours) {
  const RowFold down{10, 11};
  const RowFold up{10, 9};
  const struct {
    int row;
    RowFold fold;
    int index;
  } cases[] = {{1, {}, 0}, {25, {}, 24}, {9, down, 8}, {10, down, 9}, {11, down, 9}, {25, down, 23},
               {9, up, 8},  {10, up, 8},  {11, up, 9},  {25, up, 23}};
  for (const auto& c : cases) EXPECT_EQ(FoldedRowIndex(c.row, c.fold), c.index) << c.row << " folding " << c.fold.folded;
}

}  // namespace
}  // namespace host
