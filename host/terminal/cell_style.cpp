#include "host/terminal/cell_style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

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

// The sixteen colours as most terminals show them by default (xterm's), to
// judge how a pair reads there.
constexpr std::array<std::uint32_t, 16> kTerminalDefaults = {
    0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
    0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Relative luminance, as the contrast ratio of two colours is reckoned.
double LuminanceOf(std::uint32_t rgb) {
  const auto channel = [](std::uint32_t value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double ContrastOf(std::uint32_t first, std::uint32_t second) {
  const double a = LuminanceOf(first);
  const double b = LuminanceOf(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Below this a pair hardly reads at all.
constexpr double kIllegibleContrast = 1.6;
constexpr int kPcBrown = 6;
constexpr int kPcLightGrey = 7;
constexpr int kTerminalRed = 1;
constexpr int kTerminalDarkGrey = 8;

// A PC colour's terminal colours: its own first, then its stand-ins.
std::vector<int> CandidatesOf(int pcColour) {
  std::vector<int> candidates = {TerminalColourOf(pcColour)};
  if (pcColour == kPcBrown) candidates.push_back(kTerminalRed);
  if (pcColour == kPcLightGrey) candidates.push_back(kTerminalDarkGrey);
  return candidates;
}

}  // namespace

ColourDepth DepthOf(bool hasColours, int colourCount, bool takesRgb) {
  if (!hasColours || colourCount < 8) return ColourDepth::Monochrome;
  if (takesRgb && colourCount >= 0x1000000) return ColourDepth::Direct;
  if (colourCount >= 256) return ColourDepth::Indexed256;
  if (colourCount >= 16) return ColourDepth::Sixteen;
  return ColourDepth::Eight;
}

int Nearest256Of(int pcColour) {
  const std::uint32_t rgb = console::PaletteRgb(pcColour & 15);
  const int red = static_cast<int>((rgb >> 16) & 0xFF);
  const int green = static_cast<int>((rgb >> 8) & 0xFF);
  const int blue = static_cast<int>(rgb & 0xFF);
  constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};
  int best = 16;
  long bestDistance = -1;
  for (int index = 16; index < 256; ++index) {
    int r, g, b;
    if (index < 232) {
      r = kCubeLevels[(index - 16) / 36];
      g = kCubeLevels[(index - 16) / 6 % 6];
      b = kCubeLevels[(index - 16) % 6];
    } else {
      r = g = b = 8 + 10 * (index - 232);
    }
    const long distance = static_cast<long>(r - red) * (r - red) + static_cast<long>(g - green) * (g - green) +
                          static_cast<long>(b - blue) * (b - blue);
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = index;
    }
  }
  return best;
}

std::pair<int, int> SixteenColourPair(int pcForeground, int pcBackground) {
  pcForeground &= 15;
  pcBackground &= 15;
  std::pair<int, int> pair{TerminalColourOf(pcForeground), TerminalColourOf(pcBackground)};
  if (pcForeground == pcBackground) return pair;
  const double onThePc = ContrastOf(console::PaletteRgb(pcForeground), console::PaletteRgb(pcBackground));
  const double here = ContrastOf(kTerminalDefaults[static_cast<std::size_t>(pair.first)],
                                 kTerminalDefaults[static_cast<std::size_t>(pair.second)]);
  if (here >= kIllegibleContrast || here >= onThePc) return pair;
  double best = here;
  for (const int foreground : CandidatesOf(pcForeground)) {
    for (const int background : CandidatesOf(pcBackground)) {
      const double contrast = ContrastOf(kTerminalDefaults[static_cast<std::size_t>(foreground)],
                                         kTerminalDefaults[static_cast<std::size_t>(background)]);
      if (contrast > best) {
        best = contrast;
        pair = {foreground, background};
      }
    }
  }
  return pair;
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
    case ColourDepth::Indexed256:
      style.foreground = Nearest256Of(cell.foreground);
      style.background = Nearest256Of(cell.background);
      break;
    case ColourDepth::Sixteen:
      std::tie(style.foreground, style.background) = SixteenColourPair(cell.foreground, cell.background);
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
