#include "console/font.h"

#include "console/font_data.h"

namespace console {

namespace {

using GlyphTable = std::array<std::array<std::uint8_t, 8>, 256>;

// Turns the drawn rows into bit rows at compile time; a row that is not
// eight '#' or '.' stops the build.
consteval GlyphTable BuildGlyphs() {
  GlyphTable table{};
  for (int code = 0; code < 256; ++code) {
    for (int row = 0; row < 8; ++row) {
      const char* text = font_data::kGlyphRows[code][row];
      std::uint8_t bits = 0;
      int length = 0;
      for (; text[length] != '\0'; ++length) {
        if (length >= 8) throw "a font row is longer than eight pixels";
        if (text[length] == '#') {
          bits |= static_cast<std::uint8_t>(0x80 >> length);
        } else if (text[length] != '.') {
          throw "a font row holds a character other than '#' and '.'";
        }
      }
      if (length != 8) throw "a font row is shorter than eight pixels";
      table[code][row] = bits;
    }
  }
  return table;
}

constexpr GlyphTable kGlyphs = BuildGlyphs();

}  // namespace

const std::array<std::uint8_t, 8>& Glyph(std::uint8_t code) { return kGlyphs[code]; }

}  // namespace console
