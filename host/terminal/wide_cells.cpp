#include "host/terminal/wide_cells.h"

#include "console/cp437.h"

namespace host {

namespace {

constexpr char32_t kBlank = U' ';
constexpr char32_t kFullBlock = U'\u2588';
constexpr char32_t kSingleHorizontal = U'\u2500';
constexpr char32_t kDoubleHorizontal = U'\u2550';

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

char32_t UnicodeOf(std::uint8_t code) { return console::Cp437ToUnicode(code); }

std::pair<char32_t, char32_t> WideCellCharacters(std::uint8_t code) {
  const char32_t character = UnicodeOf(code);
  if (code == 221) return {kFullBlock, kBlank};  // the left half block
  if (code == 222) return {kBlank, kFullBlock};
  return {character, SecondColumn(code, character)};
}

void PutCharacter(TerminalFrame& frame, int row, int column, TerminalCell cell, std::uint8_t code, bool wide) {
  if (!wide) {
    cell.character = UnicodeOf(code);
    frame.At(row, column) = cell;
    return;
  }
  const auto [first, second] = WideCellCharacters(code);
  cell.character = first;
  frame.At(row, column) = cell;
  cell.character = second;
  frame.At(row, column + 1) = cell;
}

}  // namespace host
