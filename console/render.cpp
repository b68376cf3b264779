/*
 * Paints screen memory into a freshly sized RGB picture. RenderScreen sets the dimensions and
 * allocates the pixels first, then hands over to the text or the graphics painter, which write by
 * index and rely on that size. Both painters get their colours through PaletteRgb, and both draw
 * the cursor as a two-pixel underline in the visible blink phase. ChangesWithBlink must follow the
 * same blink rules as the painters, or a caller relying on it could miss a change.
 */
#include "console/render.h"

#include "console/font.h"

namespace console {

namespace {

constexpr int kGlyphPx = 8;

// Colour numbers 1-3 of the two graphics palette sets.
constexpr int kPaletteSets[2][3] = {
    {2, 4, 6},  // green, red, brown
    {3, 5, 7},  // cyan, magenta, white
};

void RenderText(const ScreenMemory& screen, const RenderOptions& options, Picture& picture) {
  const int columns = screen.Columns();
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = screen.At(row, column);
      const int foreground = cell.attribute & 0x0F;
      // Only three bits hold the background, because the top bit means blink. With noBlink that
      // bit adds 8: attribute 0x94 then shows background 9, bright blue, instead of blinking.
      int background = (cell.attribute >> 4) & 0x07;
      const bool blink = (cell.attribute & 0x80) != 0;
      bool showGlyph = true;
      if (blink) {
        if (options.noBlink) {
          background += 8;  // the blink bit selects a bright background instead
        } else if (!options.blinkVisible) {
          showGlyph = false;  // the invisible phase shows the background only
        }
      }
      const std::uint32_t foregroundRgb = PaletteRgb(foreground);
      const std::uint32_t backgroundRgb = PaletteRgb(background);
      // The cursor follows the blink phase even with noBlink, which affects only cell attributes.
      const bool cursorHere = screen.cursorVisible && options.blinkVisible && row == screen.cursorRow &&
                              column == screen.cursorColumn;
      const std::array<std::uint8_t, 8>& glyph = Glyph(cell.character);
      for (int y = 0; y < kGlyphPx; ++y) {
        const bool underline = cursorHere && y >= kGlyphPx - 2;
        // Rows and columns count from 1. Row 2, column 3 on a 640-pixel picture starts at 8 * 640
        // + 16 = 5136.
        std::uint32_t* out = &picture.rgb[((row - 1) * kGlyphPx + y) * picture.widthPx + (column - 1) * kGlyphPx];
        for (int x = 0; x < kGlyphPx; ++x) {
          // The top bit of a glyph byte is its leftmost pixel.
          const bool lit = underline || (showGlyph && (glyph[y] & (0x80 >> x)) != 0);
          out[x] = lit ? foregroundRgb : backgroundRgb;
        }
      }
    }
  }
}

void RenderGraphics(const ScreenMemory& screen, const RenderOptions& options, Picture& picture) {
  // The four colours are worked out once here, so the pixel loop is a table lookup; the mask there
  // keeps the index within the table.
  std::uint32_t colours[4];
  for (int number = 0; number < 4; ++number) {
    colours[number] = GraphicsRgb(number, screen.graphicsBackground, screen.paletteSet);
  }
  for (int i = 0; i < kGraphicsWidthPx * kGraphicsHeightPx; ++i) {
    picture.rgb[i] = colours[screen.pixels[i] & 3];
  }
  // The cursor of a line entry on the graphics screen: an underline in colour 3.
  if (screen.cursorVisible && options.blinkVisible && screen.cursorRow >= 1 && screen.cursorRow <= kRows &&
      screen.cursorColumn >= 1 && screen.cursorColumn <= 40) {
    // The range check above keeps these writes inside the picture: column 40 ends at pixel 320. It
    // uses 40 columns, the text grid of the graphics screen.
    for (int y = kGlyphPx - 2; y < kGlyphPx; ++y) {
      std::uint32_t* out =
          &picture.rgb[((screen.cursorRow - 1) * kGlyphPx + y) * picture.widthPx + (screen.cursorColumn - 1) * kGlyphPx];
      for (int x = 0; x < kGlyphPx; ++x) out[x] = colours[3];
    }
  }
}

}  // namespace

std::uint32_t PaletteRgb(int colour) {
  colour &= 15;
  if (colour == 6) return 0xAA5500;  // brown: the dark yellow has its green halved
  // Bit 3 lifts all three channels by 0x55, so colour 4 is 0xAA0000 and colour 12 is 0xFF5555.
  const std::uint32_t low = (colour & 8) ? 0x55 : 0x00;
  const std::uint32_t high = low + 0xAA;
  const std::uint32_t red = (colour & 4) ? high : low;
  const std::uint32_t green = (colour & 2) ? high : low;
  const std::uint32_t blue = (colour & 1) ? high : low;
  return (red << 16) | (green << 8) | blue;
}

// The number and the set are masked to stay inside the table. The background is returned as given;
// PaletteRgb masks it later.
int GraphicsColour(int number, int background, int paletteSet) {
  number &= 3;
  if (number == 0) return background;
  return kPaletteSets[paletteSet & 1][number - 1];
}

std::uint32_t GraphicsRgb(int colourNumber, int background, int paletteSet) {
  return PaletteRgb(GraphicsColour(colourNumber, background, paletteSet));
}

Picture RenderScreen(const ScreenMemory& screen, const RenderOptions& options) {
  Picture picture;
  picture.widthPx = screen.mode == ScreenMode::Graphics ? kGraphicsWidthPx : screen.Columns() * kGlyphPx;
  picture.heightPx = kRows * kGlyphPx;
  picture.rgb.assign(static_cast<std::size_t>(picture.widthPx) * picture.heightPx, 0);
  if (screen.mode == ScreenMode::Graphics) {
    RenderGraphics(screen, options, picture);
  } else {
    RenderText(screen, options, picture);
  }
  return picture;
}

// The cursor is tested first because it blinks in both modes and regardless of noBlink. Attributes
// matter only on text screens, so the cell scan is skipped for graphics.
bool ChangesWithBlink(const ScreenMemory& screen, bool noBlink) {
  if (screen.cursorVisible) return true;
  if (screen.mode == ScreenMode::Graphics || noBlink) return false;
  const int columns = screen.Columns();
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      if (screen.At(row, column).attribute & 0x80) return true;
    }
  }
  return false;
}

std::uint32_t BorderRgb(const ScreenMemory& screen) {
  return PaletteRgb(screen.mode == ScreenMode::Graphics ? screen.graphicsBackground : screen.borderColour);
}

}  // namespace console
