/*
 * Writes the screen memory to a stream as text, either as a grid of characters with the attributes
 * of a text screen, or as one digit for each pixel of the graphics screen. Both forms build their
 * header from the same helpers, so mode and colours read alike in each. Nothing is kept between
 * calls and the screen is only read.
 */
#include "host/headless/dump_writer.h"

#include <string>

#include "console/cp437.h"

namespace host {

namespace {

using console::ScreenMemory;
using console::ScreenMode;

std::string ModeName(const ScreenMemory& screen) {
  switch (screen.mode) {
    case ScreenMode::Text40: return "text40";
    case ScreenMode::Text80: return "text80";
    case ScreenMode::Graphics: return "graphics";
  }
  // Reached only by a mode value outside the enum, which is then named as text40.
  return "text40";
}

std::string GraphicsColours(const ScreenMemory& screen) {
  // The masks keep the background to 0-15 and the palette to 0 or 1, whatever else the stored
  // values hold.
  return "background " + std::to_string(screen.graphicsBackground & 15) + " palette " +
         std::to_string(screen.paletteSet & 1);
}

std::string RowNumber(int row) {
  std::string number = std::to_string(row);
  // Row 7 becomes " 7", so the bars of all rows line up.
  return number.size() < 2 ? " " + number : number;
}

}  // namespace

void WriteDump(std::ostream& out, const ScreenMemory& screen, std::string_view label) {
  const bool graphics = screen.mode == ScreenMode::Graphics;
  const int columns = screen.Columns();
  out << "=== " << label << ": " << ModeName(screen) << " cursor " << screen.cursorRow << ',' << screen.cursorColumn;
  if (graphics) out << ' ' << GraphicsColours(screen);
  out << '\n';
  for (int row = 1; row <= console::kRows; ++row) {
    std::string line = RowNumber(row) + '|';
    // One character can take several bytes in UTF-8, so lines of equal width may differ in length.
    for (int column = 1; column <= columns; ++column) line += console::Cp437ToUtf8(screen.At(row, column).character);
    out << line << "|\n";
  }
  if (graphics) return;
  static constexpr char kHex[] = "0123456789ABCDEF";
  out << "--- attributes\n";
  for (int row = 1; row <= console::kRows; ++row) {
    std::string line = RowNumber(row) + '|';
    for (int column = 1; column <= columns; ++column) {
      const std::uint8_t attribute = screen.At(row, column).attribute;
      // High half first: attribute 31 is written as 1F.
      line += kHex[attribute >> 4];
      line += kHex[attribute & 15];
    }
    out << line << "|\n";
  }
}

void WritePixels(std::ostream& out, const ScreenMemory& screen, std::string_view label) {
  out << "=== " << label << ": pixels " << ModeName(screen);
  if (screen.mode != ScreenMode::Graphics) {
    out << '\n';
    return;
  }
  out << ' ' << GraphicsColours(screen) << '\n';
  // One buffer serves every row: the loop overwrites the digits and the newline in the last place
  // stays.
  std::string line(console::kGraphicsWidthPx + 1, '\n');
  for (int yPx = 0; yPx < console::kGraphicsHeightPx; ++yPx) {
    for (int xPx = 0; xPx < console::kGraphicsWidthPx; ++xPx) {
      line[xPx] = static_cast<char>('0' + (screen.Pixel(xPx, yPx) & 3));
    }
    out << line;
  }
}

}  // namespace host
