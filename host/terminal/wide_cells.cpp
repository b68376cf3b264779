#include "host/terminal/wide_cells.h"

#include <string>

#include "console/cp437.h"

namespace host {

namespace {

constexpr char32_t kBlank = U' ';
constexpr char32_t kFullBlock = U'\u2588';
constexpr char32_t kSingleHorizontal = U'\u2500';
constexpr char32_t kDoubleHorizontal = U'\u2550';

// UTF-8 of one character to its code point.
char32_t DecodeOne(const std::string& utf8) {
  if (utf8.empty()) return kBlank;
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  const char32_t first = byte(0);
  if (first < 0x80) return first;
  if ((first & 0xE0) == 0xC0 && utf8.size() >= 2) return ((first & 0x1F) << 6) | (byte(1) & 0x3F);
  if ((first & 0xF0) == 0xE0 && utf8.size() >= 3) {
    return ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  }
  if (utf8.size() >= 4) {
    return ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  }
  return kBlank;
}

// The character the second column of a cell shows.
char32_t SecondColumn(std::uint8_t code, char32_t character) {
  switch (code) {
    case 176: case 177: case 178: case 219: case 220: case 223:
      return character;  // shades and blocks fill the whole cell
    case 222:
      return kFullBlock;  // the right half block
    case 192: case 193: case 194: case 195: case 196: case 197: case 199:
    case 208: case 210: case 211: case 214: case 215: case 218:
      return kSingleHorizontal;
    case 198: case 200: case 201: case 202: case 203: case 204: case 205:
    case 206: case 207: case 209: case 212: case 213: case 216:
      return kDoubleHorizontal;
    default:
      return kBlank;
  }
}

}  // namespace

char32_t UnicodeOf(std::uint8_t code) { return DecodeOne(console::Cp437ToUtf8(code)); }

std::pair<char32_t, char32_t> WideCellCharacters(std::uint8_t code) {
  const char32_t character = UnicodeOf(code);
  if (code == 221) return {kFullBlock, kBlank};  // the left half block
  if (code == 222) return {kBlank, kFullBlock};
  return {character, SecondColumn(code, character)};
}

}  // namespace host
