// The shared renderer: palette, glyphs, attributes, blinking, the cursor and
// the graphics colours.

#include <gtest/gtest.h>

#include "console/font.h"
#include "console/render.h"

namespace {

using console::MakeAttribute;
using console::PaletteRgb;
using console::Picture;
using console::RenderOptions;
using console::RenderScreen;
using console::ScreenMemory;
using console::ScreenMode;

std::uint32_t At(const Picture& picture, int xPx, int yPx) { return picture.rgb[yPx * picture.widthPx + xPx]; }

// Whether the 8 x 8 cell at row, column shows exactly the glyph in fg on bg.
::testing::AssertionResult ShowsGlyph(const Picture& picture, int row, int column, std::uint8_t code,
                                      std::uint32_t fg, std::uint32_t bg) {
  const auto& glyph = console::Glyph(code);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = glyph[y] & (0x80 >> x);
      const std::uint32_t got = At(picture, (column - 1) * 8 + x, (row - 1) * 8 + y);
      if (got != (lit ? fg : bg)) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << got;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Render, TheSixteenColours) {
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(PaletteRgb(colour), expected[colour]) << colour;
}

TEST(Render, GraphicsColourNumbersAsPcColours) {
  EXPECT_EQ(console::GraphicsColour(0, 9, 0), 9);  // the background
  const int sets[2][3] = {{2, 4, 6}, {3, 5, 7}};
  for (int set = 0; set < 2; ++set) {
    for (int number = 1; number <= 3; ++number) {
      EXPECT_EQ(console::GraphicsColour(number, 1, set), sets[set][number - 1]) << number << " " << set;
    }
  }
}

TEST(Render, GraphicsPaletteSets) {
  const struct {
    int number, background, set;
    std::uint32_t rgb;
  } cases[] = {
      {0, 0, 1, 0x000000}, {0, 9, 0, 0x5555FF}, {0, 14, 1, 0xFFFF55},
      {1, 0, 0, 0x00AA00}, {2, 0, 0, 0xAA0000}, {3, 0, 0, 0xAA5500},  // green, red, brown
      {1, 0, 1, 0x00AAAA}, {2, 0, 1, 0xAA00AA}, {3, 0, 1, 0xAAAAAA},  // cyan, magenta, white
  };
  for (const auto& c : cases) {
    EXPECT_EQ(console::GraphicsRgb(c.number, c.background, c.set), c.rgb) << c.number << " " << c.set;
    ScreenMemory screen;
    screen.mode = ScreenMode::Graphics;
    screen.graphicsBackground = static_cast<std::uint8_t>(c.background);
    screen.paletteSet = static_cast<std::uint8_t>(c.set);
    screen.Pixel(17, 33) = static_cast<std::uint8_t>(c.number);
    const Picture picture = RenderScreen(screen);
    ASSERT_EQ(picture.widthPx, 320);
    ASSERT_EQ(picture.heightPx, 200);
    EXPECT_EQ(At(picture, 17, 33), c.rgb);
  }
}

TEST(Render, TextCellsShowTheirGlyphInTheirColours) {
  for (ScreenMode mode : {ScreenMode::Text40, ScreenMode::Text80}) {
    ScreenMemory screen;
    screen.mode = mode;
    const int last = screen.Columns();
    screen.At(1, 1) = {'A', MakeAttribute(15, 1, false)};
    screen.At(25, last) = {176, MakeAttribute(6, 7, false)};
    screen.At(12, 20) = {16, MakeAttribute(14, 0, false)};
    const Picture picture = RenderScreen(screen);
    EXPECT_EQ(picture.widthPx, last * 8);
    EXPECT_EQ(picture.heightPx, 200);
    EXPECT_TRUE(ShowsGlyph(picture, 1, 1, 'A', 0xFFFFFF, 0x0000AA));
    EXPECT_TRUE(ShowsGlyph(picture, 25, last, 176, 0xAA5500, 0xAAAAAA));
    EXPECT_TRUE(ShowsGlyph(picture, 12, 20, 16, 0xFFFF55, 0x000000));
    EXPECT_TRUE(ShowsGlyph(picture, 2, 2, ' ', 0xAAAAAA, 0x000000));
  }
}

TEST(Render, BlinkingCells) {
  ScreenMemory screen;
  screen.At(3, 4) = {'X', MakeAttribute(4, 1, true)};
  // Visible phase: the glyph; invisible phase: the background alone.
  EXPECT_TRUE(ShowsGlyph(RenderScreen(screen, {.blinkVisible = true}), 3, 4, 'X', 0xAA0000, 0x0000AA));
  EXPECT_TRUE(ShowsGlyph(RenderScreen(screen, {.blinkVisible = false}), 3, 4, ' ', 0xAA0000, 0x0000AA));
  // Without blinking the blink bit brightens the background, in both phases.
  for (bool phase : {true, false}) {
    const Picture picture = RenderScreen(screen, {.blinkVisible = phase, .noBlink = true});
    EXPECT_TRUE(ShowsGlyph(picture, 3, 4, 'X', 0xAA0000, 0x5555FF)) << phase;
  }
}

TEST(Render, CursorIsAnUnderlineInTheCellsForeground) {
  ScreenMemory screen;
  screen.At(5, 6) = {' ', MakeAttribute(14, 1, false)};
  screen.cursorRow = 5;
  screen.cursorColumn = 6;
  screen.cursorVisible = true;
  const Picture shown = RenderScreen(screen, {.blinkVisible = true});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(At(shown, 5 * 8 + x, 4 * 8 + y), y >= 6 ? 0xFFFF55u : 0x0000AAu) << x << "," << y;
    }
  }
  EXPECT_TRUE(ShowsGlyph(RenderScreen(screen, {.blinkVisible = false}), 5, 6, ' ', 0xFFFF55, 0x0000AA));
  screen.cursorVisible = false;
  EXPECT_TRUE(ShowsGlyph(RenderScreen(screen), 5, 6, ' ', 0xFFFF55, 0x0000AA));
}

}  // namespace
