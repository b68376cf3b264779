// The terminal frame composed from screen memory: text screens cell for
// cell, the graphics screen in blocks with its text readable, centring, and
// the message for a terminal too small.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/terminal/block_picture.h"
#include "host/terminal/terminal_frame.h"

namespace host {
namespace {

using console::ScreenMemory;
using console::ScreenMode;

ScreenMemory TextScreen(ScreenMode mode) {
  ScreenMemory screen;
  screen.mode = mode;
  for (auto& cell : screen.cells) cell = console::Cell{' ', console::MakeAttribute(7, 0, false)};
  return screen;
}

std::u32string RowText(const TerminalFrame& frame, int row) {
  std::u32string text;
  for (int column = 0; column < frame.columns; ++column) text += frame.At(row, column).character;
  return text;
}

TEST(FrameComposer, FortyColumnsTakeTwoTerminalColumnsACell) {
  ScreenMemory screen = TextScreen(ScreenMode::Text40);
  screen.At(1, 1) = {'A', console::MakeAttribute(15, 1, false)};
  screen.At(1, 2) = {196, console::MakeAttribute(14, 1, false)};  // a box line goes on unbroken
  screen.At(1, 3) = {221, console::MakeAttribute(4, 0, false)};   // the left half block
  screen.At(2, 40) = {'E', console::MakeAttribute(4, 1, true)};
  const TerminalFrame frame = ComposeFrame(screen, 25, 80);
  ASSERT_FALSE(frame.tooSmall);
  EXPECT_EQ(frame.At(0, 0), (TerminalCell{U'A', 15, 1, false}));
  EXPECT_EQ(frame.At(0, 1), (TerminalCell{U' ', 15, 1, false}));
  EXPECT_EQ(frame.At(0, 2).character, U'\u2500');
  EXPECT_EQ(frame.At(0, 3).character, U'\u2500');
  EXPECT_EQ(frame.At(0, 4).character, U'\u2588');
  EXPECT_EQ(frame.At(0, 5).character, U' ');
  EXPECT_EQ(frame.At(1, 78), (TerminalCell{U'E', 4, 1, true}));
  EXPECT_EQ(frame.At(1, 79), (TerminalCell{U' ', 4, 1, true}));
}

TEST(FrameComposer, EightyColumnsAreCellForCellInCp437) {
  ScreenMemory screen = TextScreen(ScreenMode::Text80);
  screen.At(3, 80) = {16, console::MakeAttribute(14, 4, false)};
  screen.At(25, 1) = {176, console::MakeAttribute(7, 0, false)};
  const TerminalFrame frame = ComposeFrame(screen, 25, 80);
  EXPECT_EQ(frame.At(2, 79), (TerminalCell{U'\u25BA', 14, 4, false}));
  EXPECT_EQ(frame.At(24, 0).character, U'\u2591');
}

TEST(FrameComposer, WithoutBlinkTheBlinkBitGivesABrightBackground) {
  ScreenMemory screen = TextScreen(ScreenMode::Text80);
  screen.At(1, 1) = {'E', console::MakeAttribute(4, 1, true)};
  FrameOptions options;
  options.noBlink = true;
  EXPECT_EQ(ComposeFrame(screen, 25, 80, options).At(0, 0), (TerminalCell{U'E', 4, 9, false}));
}

TEST(FrameComposer, TheScreenIsCentredInTheBorderColour) {
  ScreenMemory screen = TextScreen(ScreenMode::Text80);
  screen.borderColour = 2;
  screen.At(1, 1) = {'X', console::MakeAttribute(7, 0, false)};
  screen.cursorVisible = true;
  screen.cursorRow = 10;
  screen.cursorColumn = 5;
  const TerminalFrame frame = ComposeFrame(screen, 31, 90);
  EXPECT_EQ(frame.At(3, 5).character, U'X');
  EXPECT_EQ(frame.At(0, 0).background, 2);
  EXPECT_EQ(frame.At(30, 89).background, 2);
  ASSERT_TRUE(frame.cursor.has_value());
  EXPECT_EQ(*frame.cursor, (TerminalPosition{12, 9}));
}

TEST(FrameComposer, ATerminalTooSmallGetsTheMessage) {
  const struct {
    int rows;
    int columns;
  } sizes[] = {{23, 80}, {24, 79}, {10, 40}, {3, 20}, {0, 0}};
  for (const auto& size : sizes) {
    const TerminalFrame frame = ComposeFrame(TextScreen(ScreenMode::Text80), size.rows, size.columns);
    EXPECT_TRUE(frame.tooSmall) << size.rows << "x" << size.columns;
    EXPECT_EQ(frame.rows, size.rows);
    EXPECT_EQ(frame.columns, size.columns);
    EXPECT_FALSE(frame.cursor.has_value());
  }
  const TerminalFrame frame = ComposeFrame(TextScreen(ScreenMode::Text40), 20, 60);
  std::u32string all;
  for (int row = 0; row < frame.rows; ++row) all += RowText(frame, row) + U"\n";
  EXPECT_NE(all.find(U"of at least 80 x 24;"), std::u32string::npos);
  EXPECT_NE(all.find(U"this one is 60 x 20."), std::u32string::npos);
  EXPECT_NE(all.find(U"Make it bigger to go on,"), std::u32string::npos);
  EXPECT_NE(all.find(U"or leave with F10 or Ctrl+C."), std::u32string::npos);
}

ScreenMemory GraphicsScreen() {
  ScreenMemory screen;
  screen.mode = ScreenMode::Graphics;
  screen.graphicsBackground = 1;
  screen.paletteSet = 1;
  for (auto& cell : screen.cells) cell = console::Cell{' ', 0x07};
  return screen;
}

TEST(FrameComposer, GraphicsBlocksKeepLinesOfOnePixel) {
  ScreenMemory screen = GraphicsScreen();
  for (int x = 0; x < 320; ++x) screen.Pixel(x, 101) = 3;  // a horizontal line
  for (int y = 0; y < 200; ++y) screen.Pixel(17, y) = 2;   // a vertical one
  const TerminalFrame frame = ComposeFrame(screen, 25, 80);
  // Row 12 of the terminal holds pixel rows 96-103: the line is in its lower half.
  EXPECT_EQ(frame.At(12, 40), (TerminalCell{U'\u2584', 7, 1, false}));
  // Column 4 holds pixel columns 16-19: the line is in its left half.
  EXPECT_EQ(frame.At(3, 4), (TerminalCell{U'\u258C', 5, 1, false}));
  EXPECT_EQ(frame.At(3, 40), (TerminalCell{U' ', 1, 1, false}));
}

TEST(FrameComposer, QuadrantsPickTheTwoColoursThatCoverTheCell) {
  ScreenMemory screen = GraphicsScreen();
  // The terminal cell at row 0, column 0 covers pixels 0-3 x 0-7: top left
  // block colour 2, the rest colour 3.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 4; ++x) screen.Pixel(x, y) = (x < 2 && y < 4) ? 2 : 3;
  }
  const TerminalCell cell = ComposeFrame(screen, 25, 80).At(0, 0);
  EXPECT_EQ(cell.character, QuadrantCharacter(1));
  EXPECT_EQ(cell.foreground, 5);  // magenta
  EXPECT_EQ(cell.background, 7);  // white
}

TEST(FrameComposer, TheTextGridIsWrittenOverThePictureReadably) {
  ScreenMemory screen = GraphicsScreen();
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) screen.Pixel(x, y) = 2;
  screen.At(3, 5).character = 'B';
  screen.At(3, 6).character = '2';
  TerminalFrame frame = ComposeFrame(screen, 25, 80);
  EXPECT_EQ(frame.At(2, 8), (TerminalCell{U'B', 7, 1, false}));
  EXPECT_EQ(frame.At(2, 9), (TerminalCell{U' ', 7, 1, false}));
  EXPECT_EQ(frame.At(2, 10).character, U'2');
  EXPECT_EQ(frame.At(2, 12).background, 5);  // the picture goes on beside the text
  // Twice the size: each text cell is 4 x 2 terminal cells, and "B2" is
  // written together, two columns a character, in the middle of its cells.
  frame = ComposeFrame(screen, 50, 160);
  EXPECT_EQ(frame.At(4, 18).character, U'B');
  EXPECT_EQ(frame.At(4, 20).character, U'2');
  EXPECT_EQ(frame.At(4, 16), (TerminalCell{U' ', 1, 1, false}));
  EXPECT_EQ(frame.At(5, 23), (TerminalCell{U' ', 1, 1, false}));
  EXPECT_EQ(frame.At(5, 24).background, 5);
}

TEST(FrameComposer, ABiggerTerminalShowsThePictureFiner) {
  ScreenMemory screen = GraphicsScreen();
  screen.Pixel(161, 101) = 3;  // one pixel
  // At 80 x 25 a block covers 2 x 4 pixels and a dot of one gives way to the
  // background; at 320 x 100 a cell is one pixel wide and two high.
  EXPECT_EQ(ComposeFrame(screen, 25, 80).At(12, 40), (TerminalCell{U' ', 1, 1, false}));
  const TerminalFrame large = ComposeFrame(screen, 100, 320);
  EXPECT_EQ(large.At(50, 161), (TerminalCell{U'\u2584', 7, 1, false}));
  EXPECT_EQ(large.At(50, 160), (TerminalCell{U' ', 1, 1, false}));
  // Any other size keeps the picture's proportions, centred.
  const TerminalFrame wide = ComposeFrame(screen, 30, 200);
  EXPECT_EQ(wide.At(0, 0).background, 1);
  EXPECT_EQ(wide.At(29, 199).background, 1);
}

// A graphics screen whose only picture is its text's glyphs: the pixels of
// each printed cell, as the console draws them beside the text grid.
ScreenMemory TextOnlyGraphicsScreen(const std::vector<std::pair<int, std::string>>& lines) {
  ScreenMemory screen = GraphicsScreen();
  for (const auto& [row, text] : lines) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int column = 1 + static_cast<int>(i);
      screen.At(row, column).character = static_cast<std::uint8_t>(text[i]);
      if (text[i] == ' ') continue;
      for (int y = 8 * (row - 1); y < 8 * row; ++y) {
        for (int x = 8 * (column - 1); x < 8 * column; ++x) screen.Pixel(x, y) = ((x + y) % 3 == 0) ? 3 : 0;
      }
    }
  }
  return screen;
}

TEST(FrameComposer, AtAnySizeTheTextLeavesNoPiecesOfItsGlyphs) {
  const ScreenMemory screen =
      TextOnlyGraphicsScreen({{2, "           The Question is....          "},
                              {6, "  What colour is a clear sky at noon?   "},
                              {23, "                                   0    "},
                              {25, "\"<\"to backspace and \".\" to enter answer."}});
  const struct {
    int rows;
    int columns;
  } sizes[] = {{25, 80}, {24, 80}, {30, 100}, {40, 120}, {43, 132}, {50, 160}, {61, 211}, {75, 240}};
  for (const auto& size : sizes) {
    const TerminalFrame frame = ComposeFrame(screen, size.rows, size.columns);
    std::u32string text;
    for (int row = 0; row < frame.rows; ++row) {
      for (int column = 0; column < frame.columns; ++column) {
        const TerminalCell& cell = frame.At(row, column);
        EXPECT_TRUE(cell.character < U'\u2580' || cell.character > U'\u259F')
            << size.columns << " x " << size.rows << ": a block at " << row << "," << column;
        EXPECT_EQ(cell.background, 1) << size.columns << " x " << size.rows << " at " << row << "," << column;
        if (cell.character != U' ') text += cell.character;
      }
    }
    // The letters are kept together, two columns each, in reading order.
    bool together = false;
    for (int row = 0; row < frame.rows; ++row) together |= RowText(frame, row).find(U"W h a t   c o l o u r") != std::u32string::npos;
    EXPECT_TRUE(together) << size.columns << " x " << size.rows;
    EXPECT_EQ(text, U"TheQuestionis....Whatcolourisaclearskyatnoon?0\"<\"tobackspaceand\".\"toenteranswer.")
        << size.columns << " x " << size.rows;
  }
}

TEST(FrameComposer, TwentyFourRowsFoldABlankRowAndKeepEveryText) {
  // A text screen with text on every row but 12, which is blank in the
  // colours of row 13.
  ScreenMemory screen = TextScreen(ScreenMode::Text80);
  for (int row = 1; row <= 25; ++row) {
    if (row != 12) screen.At(row, 1) = {static_cast<std::uint8_t>('A' + row - 1), console::MakeAttribute(7, 0, false)};
  }
  screen.cursorVisible = true;
  screen.cursorRow = 25;
  screen.cursorColumn = 3;
  const TerminalFrame frame = ComposeFrame(screen, 24, 80);
  ASSERT_FALSE(frame.tooSmall);
  std::u32string column;
  for (int row = 0; row < 24; ++row) column += frame.At(row, 0).character;
  EXPECT_EQ(column, U"ABCDEFGHIJKMNOPQRSTUVWXY");
  ASSERT_TRUE(frame.cursor.has_value());
  EXPECT_EQ(*frame.cursor, (TerminalPosition{23, 2}));

  // The board's text on the graphics screen: its last row under the rest.
  ScreenMemory board = TextOnlyGraphicsScreen({{1, "Al          Quizzardly"}, {25, "       A           B           C"}});
  const TerminalFrame graphics = ComposeFrame(board, 24, 80);
  EXPECT_EQ(RowText(graphics, 0).find(U"A l "), 0u);
  EXPECT_EQ(RowText(graphics, 0).find(U"Q u i z z a r d l y"), 24u);
  EXPECT_EQ(graphics.At(23, 14).character, U'A');
  EXPECT_EQ(graphics.At(23, 38).character, U'B');
}

TEST(FrameComposer, HalfBlocksAloneForFontsWithoutQuadrants) {
  ScreenMemory screen = GraphicsScreen();
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) screen.Pixel(x, y) = static_cast<std::uint8_t>((x * 7 + y * 3) % 11 < 4 ? 3 : (x + y) % 5 == 0 ? 2 : 0);
  }
  for (int x = 0; x < 320; ++x) screen.Pixel(x, 101) = 3;
  FrameOptions options;
  options.glyphs = BlockGlyphs::HalfBlocks;
  const std::u32string allowed = U" \u2580\u2584\u258C\u2590\u2588";
  for (const auto& [rows, columns] : {std::pair{25, 80}, {24, 80}, {50, 160}, {37, 97}}) {
    const TerminalFrame frame = ComposeFrame(screen, rows, columns, options);
    for (const TerminalCell& cell : frame.cells) {
      EXPECT_NE(allowed.find(cell.character), std::u32string::npos) << static_cast<int>(cell.character);
    }
  }
  // The line one pixel high stays, in the lower half of its row.
  const TerminalFrame frame = ComposeFrame(GraphicsScreen(), 25, 80, options);
  ScreenMemory line = GraphicsScreen();
  for (int x = 0; x < 320; ++x) line.Pixel(x, 101) = 3;
  EXPECT_EQ(ComposeFrame(line, 25, 80, options).At(12, 40), (TerminalCell{U'\u2584', 7, 1, false}));
  EXPECT_EQ(frame.At(12, 40), (TerminalCell{U' ', 1, 1, false}));
}

}  // namespace
}  // namespace host
