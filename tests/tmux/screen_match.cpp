#include "tmux/screen_match.h"

#include <cstdlib>
#include <vector>

namespace tmux {

namespace {

// The panes' terminal (tmux-256color) has 256 colours: each PC colour is
// the fixed colour of 16-255 nearest it.
constexpr int kTerminalColours[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

bool IsBlock(const std::string& character) {
  // U+2580-U+259F: E2 96 80 - E2 96 9F
  return character.size() == 3 && static_cast<unsigned char>(character[0]) == 0xE2 &&
         static_cast<unsigned char>(character[1]) == 0x96 && static_cast<unsigned char>(character[2]) >= 0x80 &&
         static_cast<unsigned char>(character[2]) <= 0x9F;
}

bool IsBlockOrBlank(const std::string& character) { return character == " " || IsBlock(character); }

std::string Where(int row, int column) { return std::to_string(row) + "," + std::to_string(column); }

// Compares one screen; with colours false only the characters.
std::string Compare(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options, bool colours) {
  std::string differences;
  const bool graphics = dump.mode == "graphics";
  const int width = dump.mode == "text80" ? 80 : 40;
  const int cellColumns = 80 / width;
  for (int row = 1; row <= 25; ++row) {
    if (options.skippedRows.count(row) || row == options.foldedRow) continue;
    const std::vector<std::string> characters = SplitUtf8(dump.Row(row));
    for (int column = 1; column <= width && column <= static_cast<int>(characters.size()); ++column) {
      if (options.skippedCells.count({row, column})) continue;
      const std::string& expected = characters[static_cast<std::size_t>(column - 1)];
      const int paneRow = options.top + row - 1 - (options.foldedRow != 0 && row > options.foldedRow ? 1 : 0);
      const int paneColumn = options.left + (column - 1) * cellColumns;
      const CapturedCell& cell = capture.At(paneRow, paneColumn);
      if (graphics && expected == " ") {
        if (!IsBlockOrBlank(cell.character)) {
          differences += Where(row, column) + ": '" + cell.character + "' where the text grid is blank\n";
        }
        continue;
      }
      if (cell.character != expected) {
        differences += Where(row, column) + ": '" + cell.character + "', not '" + expected + "'\n";
        continue;
      }
      if (!colours) continue;
      int foreground = 0;
      int background = 0;
      bool blink = false;
      if (graphics) {
        foreground = dump.palette == 0 ? 6 : 7;
        background = dump.background & 15;
      } else {
        const int attribute = std::strtol(dump.Attribute(row, column).c_str(), nullptr, 16);
        foreground = attribute & 15;
        background = (attribute >> 4) & 7;
        blink = (attribute & 0x80) != 0;
      }
      for (int part = 0; part < cellColumns; ++part) {
        const CapturedCell& shown = capture.At(paneRow, paneColumn + part);
        if (shown.foreground != kTerminalColours[foreground] && !(part == 1 && shown.character == " ")) {
          differences += Where(row, column) + ": foreground " + std::to_string(shown.foreground) + ", not " +
                         std::to_string(kTerminalColours[foreground]) + "\n";
        }
        if (shown.background != kTerminalColours[background]) {
          differences += Where(row, column) + ": background " + std::to_string(shown.background) + ", not " +
                         std::to_string(kTerminalColours[background]) + "\n";
        }
        if (shown.blink != blink) differences += Where(row, column) + ": blink " + (shown.blink ? "on" : "off") + "\n";
      }
    }
  }
  return differences;
}

}  // namespace

std::string Differences(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options) {
  // The first few tell what is wrong.
  constexpr int kShown = 12;
  const std::string all = Compare(capture, dump, options, true);
  std::size_t end = 0;
  for (int line = 0; line < kShown && end != std::string::npos; ++line) {
    end = all.find('\n', end == 0 ? 0 : end + 1);
  }
  return end == std::string::npos ? all : all.substr(0, end + 1) + "...\n";
}

bool TextMatches(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options) {
  return Compare(capture, dump, options, false).empty();
}

bool Shows(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options) {
  return Compare(capture, dump, options, true).empty();
}

int BlockCount(const Capture& capture) {
  int count = 0;
  for (const auto& row : capture.rows) {
    for (const CapturedCell& cell : row) count += IsBlock(cell.character) ? 1 : 0;
  }
  return count;
}

int TerminalColour(int pcColour) { return kTerminalColours[pcColour & 15]; }

}  // namespace tmux
