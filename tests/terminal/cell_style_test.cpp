#include "host/terminal/cell_style.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(CellStyle, TheDepthFollowsWhatTheTerminalOffers) {
  EXPECT_EQ(DepthOf(false, 0, false), ColourDepth::Monochrome);
  EXPECT_EQ(DepthOf(true, 2, false), ColourDepth::Monochrome);
  EXPECT_EQ(DepthOf(true, 8, false), ColourDepth::Eight);
  EXPECT_EQ(DepthOf(true, 16, false), ColourDepth::Sixteen);
  EXPECT_EQ(DepthOf(true, 88, false), ColourDepth::Sixteen);
  EXPECT_EQ(DepthOf(true, 256, false), ColourDepth::Indexed256);
  EXPECT_EQ(DepthOf(true, 0x1000000, true), ColourDepth::Direct);
  EXPECT_EQ(DepthOf(true, 256, true), ColourDepth::Indexed256);
}

TEST(CellStyle, PcColoursBecomeTheTerminalsOwn) {
  // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 white;
  // terminal: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(TerminalColourOf(colour), expected[colour]) << colour;
}

// On 256 colours each PC colour is the fixed colour nearest it: the cube's
// 0, 95, 135, 175, 215, 255 levels and the greys 8-238.
TEST(CellStyle, TwoHundredFiftySixColoursTakeTheNearestFixedColours) {
  const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(Nearest256Of(colour), expected[colour]) << colour;
}

// Brown is the terminals' bright yellow, which hardly reads on cyan or
// green; pairs that read well keep the terminal's own colours.
TEST(CellStyle, SixteenColoursMendThePairsThatWouldNotRead) {
  const struct {
    const char* name;
    int foreground;
    int background;
    std::pair<int, int> expected;
  } cases[] = {
      {"brown on cyan: the board's grid", 6, 3, {1, 6}},
      {"cyan on brown: the same pair the other way", 3, 6, {6, 1}},
      {"brown on green", 6, 2, {1, 2}},
      {"light grey on brown", 7, 6, {7, 1}},
      {"yellow on light grey", 14, 7, {11, 8}},
      {"brown on black reads: kept", 6, 0, {3, 0}},
      {"white on blue: kept", 15, 1, {15, 4}},
      {"light red on red: no stand-in reads better, kept", 12, 4, {9, 1}},
      {"one colour: kept", 6, 6, {3, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(SixteenColourPair(c.foreground, c.background), c.expected) << c.name;
}

TEST(CellStyle, EachDepthShowsTheCellAsWellAsItCan) {
  const TerminalCell yellowOnBlueBlinking{U'E', 14, 1, true};
  const TerminalCell blackOnCyan{U'x', 0, 3, false};
  const struct {
    const char* name;
    TerminalCell cell;
    ColourDepth depth;
    CellStyle expected;
  } cases[] = {
      {"sixteen", yellowOnBlueBlinking, ColourDepth::Sixteen, {11, 4, false, false, true}},
      {"eight: bright as bold", yellowOnBlueBlinking, ColourDepth::Eight, {3, 4, true, false, true}},
      {"direct: the exact palette", yellowOnBlueBlinking, ColourDepth::Direct, {0xFFFF55, 0x0000AA, false, false, true}},
      {"direct: brown", TerminalCell{U'b', 6, 0, false}, ColourDepth::Direct, {0xAA5500, 0x000000, false, false, false}},
      {"256: brown", TerminalCell{U'b', 6, 3, false}, ColourDepth::Indexed256, {130, 37, false, false, false}},
      {"sixteen: brown on cyan as red", TerminalCell{U'b', 6, 3, false}, ColourDepth::Sixteen, {1, 6, false, false, false}},
      {"monochrome: light on dark", yellowOnBlueBlinking, ColourDepth::Monochrome, {-1, -1, true, false, true}},
      {"monochrome: dark on light reversed", blackOnCyan, ColourDepth::Monochrome, {-1, -1, false, true, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(StyleOf(c.cell, c.depth), c.expected) << c.name;
}

}  // namespace
}  // namespace host
