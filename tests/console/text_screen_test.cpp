#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/font.h"
#include "console/fake_host.h"

namespace console {
namespace {

class TextScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { console.SetTextMode(40); }

  std::string Row(int row) const { return RowText(console.Screen(), row); }
  // The row's text without the blanks at its end.
  std::string Shown(int row) const {
    std::string text = Row(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  char At(int row, int column) const { return static_cast<char>(console.Screen().At(row, column).character); }
  std::uint8_t AttributeAt(int row, int column) const { return console.Screen().At(row, column).attribute; }
  // Writes "row N" at the start of each of rows 1-25.
  void LabelRows() {
    for (int row = 1; row <= 25; ++row) {
      console.Locate(row, 1);
      console.PrintText("row " + std::to_string(row));
    }
  }
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(console.CursorRow(), row);
    EXPECT_EQ(console.CursorColumn(), column);
  }

  FakeHost host;
  Console console{host};
};

TEST_F(TextScreenTest, SetTextModeStartsClean) {
  console.SetColor(30, 12);
  console.Locate(7, 9);
  console.PrintText("left over");
  console.SetTextMode(80);
  const ScreenMemory& screen = console.Screen();
  EXPECT_EQ(screen.mode, ScreenMode::Text80);
  EXPECT_EQ(screen.Columns(), 80);
  EXPECT_EQ(screen.borderColour, 0);
  ExpectCursor(1, 1);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(screen.At(row, column), (Cell{' ', 0x07}));
  console.PrintText("x");
  EXPECT_EQ(AttributeAt(1, 1), 0x07);
}

TEST_F(TextScreenTest, PrintNumberWritesNumberTextAndOneBlank) {
  const struct {
    float value;
    const char* shown;
  } cases[] = {{5, " 5 "}, {-3, "-3 "}, {0.5f, " .5 "}, {150, " 150 "}};
  for (const auto& c : cases) {
    console.ClearScreen();
    console.PrintNumber(c.value);
    EXPECT_EQ(Row(1).substr(0, 6), (std::string(c.shown) + "      ").substr(0, 6)) << c.value;
    ExpectCursor(1, 1 + static_cast<int>(std::string(c.shown).size()));
  }
}

TEST_F(TextScreenTest, ItemThatDoesNotFitStartsOnTheNextRow) {
  const struct {
    int startColumn;
    int length;
    int expectedRow;
    int expectedColumn;
  } cases[] = {
      {5, 39, 2, 1},   // more than the 36 columns left
      {1, 39, 1, 1},   // at column 1 no advance is made
      {2, 39, 1, 2},   // exactly the 39 columns left
      {3, 39, 2, 1},
      {1, 50, 1, 1},   // longer than a row: written from column 1 and wrapped
      {30, 50, 2, 1},
  };
  for (const auto& c : cases) {
    console.ClearScreen();
    console.Locate(1, c.startColumn);
    console.PrintText(std::string(static_cast<std::size_t>(c.length), 'x'));
    std::string row1 = Row(1);
    int firstColumn = c.expectedRow == 1 ? static_cast<int>(row1.find('x')) + 1 : static_cast<int>(Row(2).find('x')) + 1;
    EXPECT_EQ(firstColumn, c.expectedColumn) << "from column " << c.startColumn << ", " << c.length << " characters";
    if (c.expectedRow == 2) {
      EXPECT_EQ(row1, std::string(40, ' ')) << "from column " << c.startColumn;
    }
  }
}

TEST_F(TextScreenTest, LongItemWrapsAtTheRowEnd) {
  std::string text;
  for (int i = 0; i < 90; ++i) text += static_cast<char>('a' + i % 26);
  console.Locate(15, 1);
  console.PrintText(text);
  EXPECT_EQ(Row(15), text.substr(0, 40));
  EXPECT_EQ(Row(16), text.substr(40, 40));
  EXPECT_EQ(Row(17), text.substr(80) + std::string(30, ' '));
  ExpectCursor(17, 11);
}

TEST_F(TextScreenTest, FullRowThenNewlineAdvancesOnce) {
  console.PrintText(std::string(40, '='), End::Newline);
  ExpectCursor(2, 1);
  console.PrintText("next");
  EXPECT_EQ(Row(2).substr(0, 4), "next");
  EXPECT_EQ(Row(3), std::string(40, ' '));
}

TEST_F(TextScreenTest, FullRowShowsTheCursorWhereTheNextCharacterGoes) {
  console.Locate(3, 31);
  console.PrintText("0123456789");
  ExpectCursor(4, 1);
  console.PrintText("x");
  EXPECT_EQ(At(4, 1), 'x');
  ExpectCursor(4, 2);
}

TEST_F(TextScreenTest, FillingTheLastCellOfRow24DoesNotScrollUntilMoreIsWritten) {
  LabelRows();
  console.Locate(24, 40);
  console.PrintText("Z");
  EXPECT_EQ(Row(1).substr(0, 5), "row 1");
  EXPECT_EQ(At(24, 40), 'Z');
  ExpectCursor(24, 40);
  console.PrintText("Q");
  EXPECT_EQ(Row(1).substr(0, 5), "row 2");
  EXPECT_EQ(At(23, 40), 'Z');
  EXPECT_EQ(Row(24), "Q" + std::string(39, ' '));
  EXPECT_EQ(Row(25).substr(0, 6), "row 25");
  ExpectCursor(24, 2);
}

TEST_F(TextScreenTest, NewlineOnRow24ScrollsRows1To24) {
  LabelRows();
  console.SetColor(7, 1);
  console.Locate(24, 1);
  console.PrintText("last", End::Newline);
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(Shown(row), "row " + std::to_string(row + 1));
  EXPECT_EQ(Shown(23), "last24");  // "last" over "row 24", moved up
  EXPECT_EQ(Row(24), std::string(40, ' '));
  for (int column = 1; column <= 40; ++column) EXPECT_EQ(AttributeAt(24, column), 0x17);
  EXPECT_EQ(Row(25).substr(0, 6), "row 25");
  ExpectCursor(24, 1);
}

TEST_F(TextScreenTest, Row25NeverScrolls) {
  LabelRows();
  std::string before[25];
  for (int row = 1; row <= 24; ++row) before[row] = Row(row);
  console.Locate(25);
  console.PrintText("Loading Questions Please stand by...", End::Newline);
  ExpectCursor(25, 1);
  console.PrintText(std::string(45, '#'), End::Newline);  // runs past the row end
  ExpectCursor(25, 1);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(Row(row), before[row]) << "row " << row;
  EXPECT_EQ(Row(25), std::string(40, '#'));
}

TEST_F(TextScreenTest, LocateClampsToTheScreen) {
  const struct {
    int columns;
    int row;
    int column;
    int expectedRow;
    int expectedColumn;
  } cases[] = {
      {40, 0, 0, 1, 1},   {40, 30, 90, 25, 40}, {40, -5, 41, 1, 40},
      {80, 10, 80, 10, 80}, {80, 26, 81, 25, 80}, {40, 12, 3, 12, 3},
  };
  for (const auto& c : cases) {
    console.SetTextMode(c.columns);
    console.Locate(c.row, c.column);
    EXPECT_EQ(console.CursorRow(), c.expectedRow) << c.row << "," << c.column;
    EXPECT_EQ(console.CursorColumn(), c.expectedColumn) << c.row << "," << c.column;
  }
  console.SetTextMode(40);
  console.Locate(4, 17);
  console.Locate(9);
  ExpectCursor(9, 17);
}

TEST_F(TextScreenTest, ColoursGiveAttributesAndBorder) {
  const struct {
    int foreground;
    int background;  // -1: omitted, keeping the blue set first
    std::uint8_t attribute;
    std::uint8_t border;
  } cases[] = {
      {7, 8, 0x07, 8},     // white on black; the bright background goes to the border
      {0, 1, 0x10, 0},     // black on blue
      {20, -1, 0x94, 0},   // blinking red on blue
      {14, -1, 0x1E, 0},
      {15, 4, 0x4F, 0},
      {31, 15, 0xFF, 15},
      {4, 9, 0x14, 9},
      {99, -7, 0x8F, 0},   // out of range: clamped to 31 on 0
  };
  for (const auto& c : cases) {
    console.SetTextMode(40);
    console.SetColor(7, 1);
    if (c.background < -1) {
      console.SetColor(c.foreground, c.background);
    } else if (c.background < 0) {
      console.SetColor(c.foreground);
    } else {
      console.SetColor(c.foreground, c.background);
    }
    console.PrintText("A");
    EXPECT_EQ(AttributeAt(1, 1), c.attribute) << c.foreground << "," << c.background;
    EXPECT_EQ(console.Screen().borderColour, c.border) << c.foreground << "," << c.background;
  }
}

TEST_F(TextScreenTest, ClearScreenUsesTheCurrentColours) {
  console.PrintText("text");
  console.SetColor(0, 1);
  console.Locate(9, 9);
  console.ClearScreen();
  ExpectCursor(1, 1);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 40; ++column) ASSERT_EQ(console.Screen().At(row, column), (Cell{' ', 0x10}));
}

// ---- the graphics screen ----

class GraphicsTextTest : public TextScreenTest {
 protected:
  void SetUp() override { console.SetGraphicsMode(); }

  // The pixels of one text cell as 64 colour numbers.
  std::string CellPixels(int row, int column) const {
    std::string pixels;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) pixels += static_cast<char>('0' + console.Screen().Pixel((column - 1) * 8 + x, (row - 1) * 8 + y));
    return pixels;
  }
  static std::string GlyphPixels(char character) {
    std::string pixels;
    for (std::uint8_t bits : Glyph(static_cast<std::uint8_t>(character)))
      for (int x = 0; x < 8; ++x) pixels += (bits >> (7 - x)) & 1 ? '3' : '0';
    return pixels;
  }
};

TEST_F(GraphicsTextTest, SetGraphicsModeStartsClean) {
  console.SetColor(3, 2);
  console.PrintText("abc");
  console.MutableScreen().Pixel(100, 100) = 2;
  console.SetGraphicsMode();
  const ScreenMemory& screen = console.Screen();
  EXPECT_EQ(screen.mode, ScreenMode::Graphics);
  EXPECT_EQ(screen.graphicsBackground, 0);
  EXPECT_EQ(screen.paletteSet, 1);
  ExpectCursor(1, 1);
  for (std::uint8_t pixel : screen.pixels) ASSERT_EQ(pixel, 0);
  EXPECT_EQ(Row(1), std::string(40, ' '));
}

TEST_F(GraphicsTextTest, ColourPairIsBackgroundAndPalette) {
  const struct {
    int first;
    int second;  // -1: omitted
    int background;
    int paletteSet;
  } steps[] = {{3, 2, 3, 0}, {1, -1, 1, 0}, {4, 1, 4, 1}, {1, 7, 1, 1}, {0, 4, 0, 0}, {15, -1, 15, 0}};
  for (const auto& s : steps) {
    if (s.second < 0) {
      console.SetColor(s.first);
    } else {
      console.SetColor(s.first, s.second);
    }
    EXPECT_EQ(console.Screen().graphicsBackground, s.background) << s.first << "," << s.second;
    EXPECT_EQ(console.Screen().paletteSet, s.paletteSet) << s.first << "," << s.second;
  }
}

TEST_F(GraphicsTextTest, PrintedCharacterRewritesItsWholeCell) {
  ScreenMemory& screen = console.MutableScreen();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) screen.Pixel(x, y) = 2;
  console.PrintText("A ");
  EXPECT_EQ(At(1, 1), 'A');
  EXPECT_EQ(CellPixels(1, 1), GlyphPixels('A'));
  EXPECT_EQ(CellPixels(1, 2), std::string(64, '0'));
  EXPECT_EQ(console.Screen().Pixel(16, 0), 0);  // the next cell is untouched
  EXPECT_NE(GlyphPixels('A'), std::string(64, '0'));
}

TEST_F(GraphicsTextTest, ScrollMovesPixelsAndGridButNotRow25) {
  ScreenMemory& screen = console.MutableScreen();
  console.Locate(2, 1);
  console.PrintText("X");
  console.Locate(25, 1);
  console.PrintText("S");
  screen.Pixel(200, 8 * 23 + 3) = 1;  // in text row 24
  console.Locate(24, 1);
  console.PrintText("", End::Newline);
  EXPECT_EQ(At(1, 1), 'X');
  EXPECT_EQ(CellPixels(1, 1), GlyphPixels('X'));
  EXPECT_EQ(CellPixels(2, 1), std::string(64, '0'));
  EXPECT_EQ(console.Screen().Pixel(200, 8 * 22 + 3), 1);
  for (int y = 8 * 23; y < 8 * 24; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(console.Screen().Pixel(x, y), 0);
  EXPECT_EQ(At(25, 1), 'S');
  EXPECT_EQ(CellPixels(25, 1), GlyphPixels('S'));
  ExpectCursor(24, 1);
}

TEST_F(GraphicsTextTest, ClearScreenClearsPixelsAndGrid) {
  console.PrintText("hello");
  console.MutableScreen().Pixel(319, 199) = 3;
  console.SetColor(1, 0);
  console.ClearScreen();
  for (std::uint8_t pixel : console.Screen().pixels) ASSERT_EQ(pixel, 0);
  EXPECT_EQ(Row(1), std::string(40, ' '));
  EXPECT_EQ(console.Screen().graphicsBackground, 1);
  ExpectCursor(1, 1);
}

}  // namespace
}  // namespace console
