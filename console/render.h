#pragma once
// Turns screen memory into RGB pixels: shared by the window, the PNG shots and
// the tests, so all of them show the same picture.

#include <cstdint>
#include <vector>

#include "console/screen_memory.h"

namespace console {

struct RenderOptions {
  bool blinkVisible = true;  // blinking text in its visible phase
  bool noBlink = false;      // show bright backgrounds instead of blinking
};

struct Picture {
  int widthPx = 0;   // 320 (40 columns, graphics) or 640 (80 columns)
  int heightPx = 0;  // 200
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row-major
};

// The standard 16-colour RGBI palette (00/55/AA/FF; colour 6 is #AA5500).
std::uint32_t PaletteRgb(int colour);
// The PC colour a graphics colour number 0-3 shows with this background and
// palette set: 0 is the background; set 0 gives green, red, brown to 1-3 and
// set 1 cyan, magenta, white.
int GraphicsColour(int number, int background, int paletteSet);
// The colour a graphics colour number 0-3 shows with this background and set.
std::uint32_t GraphicsRgb(int colourNumber, int background, int paletteSet);

Picture RenderScreen(const ScreenMemory& screen, const RenderOptions& options = {});

// Whether the picture changes with the blink phase: the line-entry cursor is
// shown, or (unless noBlink) a blinking cell is on a text screen.
bool ChangesWithBlink(const ScreenMemory& screen, bool noBlink);

// The colour around the picture: the border colour of a text screen, the
// background colour of the graphics screen.
std::uint32_t BorderRgb(const ScreenMemory& screen);

}  // namespace console
