// The title picture: the letters of the name, each outlined and filled
// inside its outline, the four closing dots, and the key wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/screens.h"
#include "game/title_lettering.h"
#include "tests/console/fake_host.h"
#include "tests/game/play_support.h"

namespace game {
namespace {

using console::ScreenMemory;

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetGraphicsMode();
    console.SetColor(1);
  }
  const ScreenMemory& Screen() const { return console.Screen(); }

  console::FakeHost host;
  console::Console console{host};
};

struct Box {
  int left = 320, top = 200, right = -1, bottom = -1;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

TEST_F(TitleTest, LettersSpellTheNameThenTheDots) {
  std::string name;
  for (const TitleLetter& letter : TitleLetters()) name += letter.name;
  EXPECT_EQ(name, "Quizzardly....");
}

TEST_F(TitleTest, EachFillStaysInsideItsLetter) {
  for (const TitleLetter& letter : TitleLetters()) {
    const ScreenMemory before = Screen();
    DrawTitleLetter(console, letter);
    Box outline;
    int filled = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const int now = Screen().Pixel(x, y);
        if (now == before.Pixel(x, y)) continue;
        if (now == 2) outline.Add(x, y);
        if (now == 1) ++filled;
      }
    EXPECT_GT(filled, 0) << letter.name;
    // Every new cyan pixel lies within the letter's own outline.
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (Screen().Pixel(x, y) == 1 && before.Pixel(x, y) != 1) {
          ASSERT_TRUE(outline.Contains(x, y)) << letter.name << " at " << x << "," << y;
        }
      }
    }
  }
  // No cyan pixel touches the blue ground: every fill is closed in magenta.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      if (Screen().Pixel(x, y) != 1) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= 320 || ny < 0 || ny >= 200) continue;
        ASSERT_NE(Screen().Pixel(nx, ny), 0) << "cyan at " << x << "," << y << " touches the ground";
      }
    }
}

TEST_F(TitleTest, PictureKeepsToItsAreaInTwoColours) {
  DrawTitleLettering(console);
  Box drawn;
  int outline = 0, inside = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const int colour = Screen().Pixel(x, y);
      if (colour == 0) continue;
      drawn.Add(x, y);
      EXPECT_NE(colour, 3) << x << "," << y;
      (colour == 2 ? outline : inside) += 1;
    }
  EXPECT_GE(drawn.left, 25);
  EXPECT_LE(drawn.right, 264);
  EXPECT_GE(drawn.top, 30);
  EXPECT_LE(drawn.bottom, 166);
  EXPECT_GT(inside, outline);  // letters are filled, not just drawn
  // The picture carries no text.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console::RowText(Screen(), row), std::string(40, ' ')) << row;
}

TEST_F(TitleTest, FourClosingDotsOnOneLine) {
  DrawTitleLettering(console);
  for (int x : {215, 225, 235, 245}) {
    EXPECT_EQ(Screen().Pixel(x, 164), 1) << x;
    EXPECT_EQ(Screen().Pixel(x + 2, 164), 2) << x;
    EXPECT_EQ(Screen().Pixel(x - 2, 164), 2) << x;
    EXPECT_EQ(Screen().Pixel(x + 4, 164), 0) << x;
    EXPECT_EQ(test::CountPixels(Screen(), 1, x - 2, 162, x + 2, 166), 5) << x;
  }
}

TEST_F(TitleTest, WaitsForAnyKeyUnlessQuickRestart) {
  for (std::string key : {std::string("x"), std::string("\r"), std::string("\x1b"), std::string("\0\x48", 2)}) {
    console::FakeHost keyHost;
    console::Console keyConsole{keyHost};
    keyConsole.SetGraphicsMode();
    GameState state;
    keyHost.Type({key, "next"});
    EXPECT_EQ(TitleScreen(keyConsole, state), Screen::Registration);
    ASSERT_EQ(keyHost.keys.size(), 1u);  // exactly one key taken
  }
  console::FakeHost quickHost;
  console::Console quickConsole{quickHost};
  quickConsole.SetGraphicsMode();
  GameState state;
  state.quickRestart = true;
  quickHost.EndWhenIdle();  // a key wait would end the run
  EXPECT_EQ(TitleScreen(quickConsole, state), Screen::Registration);
  EXPECT_GT(test::CountPixels(quickConsole.Screen(), 1, 0, 0, 319, 199), 0);
}

}  // namespace
}  // namespace game
