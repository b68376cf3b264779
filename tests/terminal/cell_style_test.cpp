#include "host/terminal/cell_style.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(CellStyle, TheDepthFollowsWhatTheTerminalOffers) {
  EXPECT_EQ(DepthOf(false, 0, false), ColourDepth::Monochrome);
  EXPECT_EQ(DepthOf(true, 2, false), ColourDepth::Monochrome);
  EXPECT_EQ(DepthOf(true, 8, false), ColourDepth::Eight);
  EXPECT_EQ(DepthOf(true, 16, false), ColourDepth::Sixteen);
  EXPECT_EQ(DepthOf(true, 256, false), ColourDepth::Sixteen);
  EXPECT_EQ(DepthOf(true, 0x1000000, true), ColourDepth::Direct);
  EXPECT_EQ(DepthOf(true, 256, true), ColourDepth::Sixteen);
}

TEST(CellStyle, PcColoursBecomeTheTerminalsOwn) {
  // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 white;
  // terminal: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(TerminalColourOf(colour), expected[colour]) << colour;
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
      {"monochrome: light on dark", yellowOnBlueBlinking, ColourDepth::Monochrome, {-1, -1, true, false, true}},
      {"monochrome: dark on light reversed", blackOnCyan, ColourDepth::Monochrome, {-1, -1, false, true, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(StyleOf(c.cell, c.depth), c.expected) << c.name;
}

}  // namespace
}  // namespace host
