#pragma once
// The screen memory exactly as the game sees it. The console writes it; the
// hosts, the renderer, dumps and shots only read it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace console {

enum class ScreenMode { Text40, Text80, Graphics };

inline constexpr int kRows = 25;
inline constexpr int kMaxColumns = 80;
inline constexpr int kGraphicsWidthPx = 320;
inline constexpr int kGraphicsHeightPx = 200;

// Attribute byte in the PC layout: bits 0-3 foreground, bits 4-6 background,
// bit 7 blink. White on blue is 0x17, blinking red on blue is 0x94.
inline constexpr std::uint8_t MakeAttribute(int foreground, int background, bool blink) {
  return static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4) | (blink ? 0x80 : 0));
}

struct Cell {
  std::uint8_t character = ' ';  // code page 437
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};
// Two bytes and nothing between them, so cells compared as bytes are
// compared cell by cell.
static_assert(sizeof(Cell) == 2);

// A character that shows nothing: a blank, or the NUL of a cell never written.
inline constexpr bool IsBlankCharacter(std::uint8_t character) { return character == ' ' || character == 0; }

// Whether two byte runs hold the same bytes, compared eight at a time: the
// web build's memcmp goes byte by byte, ten times slower there.
inline bool SameBytes(const void* a, const void* b, std::size_t count) {
  const auto* left = static_cast<const unsigned char*>(a);
  const auto* right = static_cast<const unsigned char*>(b);
  std::size_t at = 0;
  for (; at + 8 <= count; at += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, left + at, 8);
    std::memcpy(&y, right + at, 8);
    if (x != y) return false;
  }
  for (; at < count; ++at) {
    if (left[at] != right[at]) return false;
  }
  return true;
}

struct ScreenMemory {
  ScreenMode mode = ScreenMode::Text40;
  // Text screens: 25 rows of Columns() cells, row-major with a stride of
  // kMaxColumns. On the graphics screen this is the 40 x 25 text grid of what
  // was printed (character only; attributes are not used there).
  std::array<Cell, kRows * kMaxColumns> cells{};
  std::uint8_t borderColour = 0;  // 0-15, text screens
  // Graphics screen: colour numbers 0-3, row-major, 320 per row.
  std::array<std::uint8_t, kGraphicsWidthPx * kGraphicsHeightPx> pixels{};
  std::uint8_t graphicsBackground = 0;  // 0-15, shown for colour 0
  std::uint8_t paletteSet = 1;          // 0: green/red/brown, 1: cyan/magenta/white
  int cursorRow = 1;                    // 1-25
  int cursorColumn = 1;                 // 1-Columns()
  bool cursorVisible = false;           // shown while a line is being entered

  int Columns() const { return mode == ScreenMode::Text80 ? 80 : 40; }
  Cell& At(int row, int column) { return cells[(row - 1) * kMaxColumns + (column - 1)]; }
  const Cell& At(int row, int column) const { return cells[(row - 1) * kMaxColumns + (column - 1)]; }
  std::uint8_t& Pixel(int xPx, int yPx) { return pixels[yPx * kGraphicsWidthPx + xPx]; }
  std::uint8_t Pixel(int xPx, int yPx) const { return pixels[yPx * kGraphicsWidthPx + xPx]; }
  // Every field, the two arrays compared as bytes: the web host compares
  // the screen with the one shown at every wake of a waiting game.
  bool operator==(const ScreenMemory& other) const {
    // Binds the nine fields, so a field added fails to compile here until
    // it is compared too.
    [[maybe_unused]] const auto& [m, c, b, p, g, s, r, col, v] = other;
    return mode == other.mode && borderColour == other.borderColour &&
           graphicsBackground == other.graphicsBackground && paletteSet == other.paletteSet &&
           cursorRow == other.cursorRow && cursorColumn == other.cursorColumn &&
           cursorVisible == other.cursorVisible &&
           SameBytes(pixels.data(), other.pixels.data(), sizeof pixels) &&
           SameBytes(cells.data(), other.cells.data(), sizeof cells);
  }
};

}  // namespace console
