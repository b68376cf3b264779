#include "console/screen_memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace console {
namespace {

TEST(ScreenMemoryTest, EqualScreensCompareEqual) {
  ScreenMemory a;
  a.At(3, 5) = Cell{'Q', 0x1E};
  a.Pixel(10, 20) = 2;
  const ScreenMemory b = a;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
}

TEST(ScreenMemoryTest, EveryFieldTellsScreensApart) {
  const std::vector<std::function<void(ScreenMemory&)>> changes = {
      [](ScreenMemory& s) { s.mode = ScreenMode::Graphics; },
      [](ScreenMemory& s) { s.At(1, 1).character = 'A'; },
      [](ScreenMemory& s) { s.At(25, 80).attribute = 0x17; },
      [](ScreenMemory& s) { s.borderColour = 1; },
      [](ScreenMemory& s) { s.Pixel(0, 0) = 1; },
      [](ScreenMemory& s) { s.Pixel(kGraphicsWidthPx - 1, kGraphicsHeightPx - 1) = 3; },
      [](ScreenMemory& s) { s.graphicsBackground = 4; },
      [](ScreenMemory& s) { s.paletteSet = 0; },
      [](ScreenMemory& s) { s.cursorRow = 2; },
      [](ScreenMemory& s) { s.cursorColumn = 2; },
      [](ScreenMemory& s) { s.cursorVisible = true; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const ScreenMemory before;
    ScreenMemory after;
    changes[i](after);
    EXPECT_FALSE(after == before) << "change " << i;
    EXPECT_TRUE(after != before) << "change " << i;
  }
}

}  // namespace
}  // namespace console
