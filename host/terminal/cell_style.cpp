#include "host/terminal/cell_style.h"

#include "console/render.h"

namespace host {

namespace {

// Perceived brightness of a PC colour, 0-255.
int BrightnessOf(int pcColour) {
  const std::uint32_t rgb = console::PaletteRgb(pcColour);
  const int red = static_cast<int>((rgb >> 16) & 0xFF);
  const int green = static_cast<int>((rgb >> 8) & 0xFF);
  const int blue = static_cast<int>(rgb & 0xFF);
  return (299 * red + 587 * green + 114 * blue) / 1000;
}

}  // namespace

ColourDepth DepthOf(bool hasColours, int colourCount, bool takesRgb) {
  if (!hasColours || colourCount < 8) return ColourDepth::Monochrome;
  if (takesRgb && colourCount >= 0x1000000) return ColourDepth::Direct;
  if (colourCount >= 16) return ColourDepth::Sixteen;
  return ColourDepth::Eight;
}

int TerminalColourOf(int pcColour) {
  pcColour &= 15;
  return (pcColour & 0x0A) | ((pcColour & 1) << 2) | ((pcColour & 4) >> 2);
}

CellStyle StyleOf(const TerminalCell& cell, ColourDepth depth) {
  CellStyle style;
  style.blink = cell.blink;
  switch (depth) {
    case ColourDepth::Direct:
      style.foreground = static_cast<int>(console::PaletteRgb(cell.foreground));
      style.background = static_cast<int>(console::PaletteRgb(cell.background));
      break;
    case ColourDepth::Sixteen:
      style.foreground = TerminalColourOf(cell.foreground);
      style.background = TerminalColourOf(cell.background);
      break;
    case ColourDepth::Eight:
      style.foreground = TerminalColourOf(cell.foreground & 7);
      style.background = TerminalColourOf(cell.background & 7);
      style.bold = cell.foreground >= 8;
      break;
    case ColourDepth::Monochrome:
      // Light on dark as the terminal's own text, dark on light reversed;
      // bright colours bold.
      style.reverse = BrightnessOf(cell.foreground) < BrightnessOf(cell.background);
      style.bold = (style.reverse ? cell.background : cell.foreground) >= 8;
      break;
  }
  return style;
}

}  // namespace host
