// The terminal frame composed from screen memory: text screens cell for
// cell, the graphics screen in blocks with its text readable, centring, and
// the message for a terminal too small.

#include <gtest/gtest.h>

#include <string>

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
  } sizes[] = {{24, 80}, {25, 79}, {10, 40}, {3, 20}, {0, 0}};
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
  EXPECT_NE(all.find(U"of at least 80 x 25;"), std::u32string::npos);
  EXPECT_NE(all.find(U"this one is 60 x 20."), std::u32string::npos);
  EXPECT_NE(all.find(U"Make it bigger to go on."), std::u32string::npos);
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
  // Twice the size: each text cell is 4 x 2 terminal cells, the character
  // in their middle, and the picture has four times the blocks.
  frame = ComposeFrame(screen, 50, 160);
  EXPECT_EQ(frame.At(4, 17).character, U'B');
  EXPECT_EQ(frame.At(4, 21).character, U'2');
  EXPECT_EQ(frame.At(5, 16), (TerminalCell{U' ', 1, 1, false}));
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

}  // namespace
}  // namespace host
