#include "host/sdl/window_icon.h"

#include "console/font.h"

namespace host {

console::Picture WindowIcon() {
  constexpr int kScale = 5;  // the 8 x 8 glyph at 40 x 40, inside a 48 x 48 square
  constexpr int kSizePx = 48;
  constexpr int kOffsetPx = (kSizePx - 8 * kScale) / 2;
  console::Picture icon{kSizePx, kSizePx, std::vector<std::uint32_t>(kSizePx * kSizePx, console::PaletteRgb(1))};
  const auto& glyph = console::Glyph('Q');
  auto lit = [&](int x, int y) {
    const int column = (x - kOffsetPx) / kScale;
    const int row = (y - kOffsetPx) / kScale;
    if (x < kOffsetPx || y < kOffsetPx || column > 7 || row > 7) return false;
    return (glyph[row] & (0x80 >> column)) != 0;
  };
  for (int y = 0; y < kSizePx; ++y) {
    for (int x = 0; x < kSizePx; ++x) {
      if (lit(x, y)) {
        icon.rgb[y * kSizePx + x] = console::PaletteRgb(3);
        continue;
      }
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (x + dx >= 0 && x + dx < kSizePx && y + dy >= 0 && y + dy < kSizePx && lit(x + dx, y + dy)) {
            icon.rgb[y * kSizePx + x] = console::PaletteRgb(5);
          }
        }
      }
    }
  }
  return icon;
}

}  // namespace host
