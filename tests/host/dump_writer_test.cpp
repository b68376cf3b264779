// The dump and pixels formats, exactly as testers and tools read them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/screen_memory.h"
#include "host/headless/dump_writer.h"

namespace {

using console::MakeAttribute;
using console::ScreenMemory;
using console::ScreenMode;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void Put(ScreenMemory& screen, int row, int column, const std::string& text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.At(row, column + static_cast<int>(i)) = {static_cast<std::uint8_t>(text[i]), attribute};
  }
}

TEST(DumpWriter, TextScreenRowsAndAttributes) {
  ScreenMemory screen;
  screen.mode = ScreenMode::Text40;
  screen.cursorRow = 10;
  screen.cursorColumn = 31;
  Put(screen, 1, 1, "Hi", MakeAttribute(15, 1, false));
  Put(screen, 2, 40, "\x10", MakeAttribute(4, 1, true));
  Put(screen, 25, 1, "\xB0\x00", MakeAttribute(7, 0, false));
  std::ostringstream out;
  host::WriteDump(out, screen, "board");
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "=== board: text40 cursor 10,31");
  EXPECT_EQ(lines[1], " 1|Hi" + std::string(38, ' ') + "|");
  EXPECT_EQ(lines[2], " 2|" + std::string(39, ' ') + "\xE2\x96\xBA|");  // code 16 as U+25BA
  EXPECT_EQ(lines[25], "25|\xE2\x96\x91" + std::string(39, ' ') + "|");  // code 176 as U+2591, code 0 a blank
  EXPECT_EQ(lines[26], "--- attributes");
  std::string first = " 1|1F1F";
  for (int column = 3; column <= 40; ++column) first += "07";
  EXPECT_EQ(lines[27], first + "|");
  EXPECT_EQ(lines[28].substr(3 + 39 * 2), "94|");  // blinking red on blue
  EXPECT_EQ(lines[51].substr(0, 3), "25|");
  EXPECT_EQ(lines[51].size(), 3u + 80 + 1);
}

TEST(DumpWriter, EightyColumnsAreAllWritten) {
  ScreenMemory screen;
  screen.mode = ScreenMode::Text80;
  Put(screen, 3, 80, "Z", 0x07);
  std::ostringstream out;
  host::WriteDump(out, screen, "7");
  const auto lines = Lines(out.str());
  EXPECT_EQ(lines[0], "=== 7: text80 cursor 1,1");
  EXPECT_EQ(lines[3], " 3|" + std::string(79, ' ') + "Z|");
  EXPECT_EQ(lines[29].size(), 3u + 160 + 1);
}

TEST(DumpWriter, GraphicsScreenShowsItsTextGridAndColours) {
  ScreenMemory screen;
  screen.mode = ScreenMode::Graphics;
  screen.graphicsBackground = 3;
  screen.paletteSet = 0;
  screen.cursorRow = 24;
  screen.cursorColumn = 5;
  Put(screen, 25, 1, "A", 0x07);
  std::ostringstream out;
  host::WriteDump(out, screen, "pic");
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 26u);  // no attributes block
  EXPECT_EQ(lines[0], "=== pic: graphics cursor 24,5 background 3 palette 0");
  EXPECT_EQ(lines[25], "25|A" + std::string(39, ' ') + "|");
}

TEST(DumpWriter, PixelsOfTheGraphicsScreen) {
  ScreenMemory screen;
  screen.mode = ScreenMode::Graphics;
  screen.graphicsBackground = 1;
  screen.paletteSet = 1;
  screen.Pixel(0, 0) = 3;
  screen.Pixel(319, 199) = 2;
  screen.Pixel(5, 100) = 1;
  std::ostringstream out;
  host::WritePixels(out, screen, "ring");
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 201u);
  EXPECT_EQ(lines[0], "=== ring: pixels graphics background 1 palette 1");
  EXPECT_EQ(lines[1], "3" + std::string(319, '0'));
  EXPECT_EQ(lines[101], "000001" + std::string(314, '0'));
  EXPECT_EQ(lines[200], std::string(319, '0') + "2");
}

TEST(DumpWriter, PixelsOfATextScreenIsTheHeaderAlone) {
  for (auto [mode, name] : {std::pair{ScreenMode::Text40, "text40"}, std::pair{ScreenMode::Text80, "text80"}}) {
    ScreenMemory screen;
    screen.mode = mode;
    std::ostringstream out;
    host::WritePixels(out, screen, "3");
    EXPECT_EQ(out.str(), std::string("=== 3: pixels ") + name + "\n");
  }
}

}  // namespace
