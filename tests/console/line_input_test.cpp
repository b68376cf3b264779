#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/errors.h"
#include "console/fake_host.h"

namespace console {
namespace {

class LineInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetTextMode(40);
    host.EndWhenIdle();  // a test that asks for more keys than it typed ends at once
  }
  std::string Row(int row) const { return RowText(console.Screen(), row); }
  // The row's text without the blanks at its end.
  std::string Shown(int row) const {
    std::string text = Row(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  int RedoCount() const {
    int count = 0;
    for (int row = 1; row <= 25; ++row) count += Shown(row) == "Redo from start";
    return count;
  }

  FakeHost host;
  Console console{host};
};

TEST_F(LineInputTest, PromptEchoAndTrimmedEntry) {
  console.Locate(10);
  host.TypeText("  two words  \r");
  EXPECT_EQ(console.InputLine("  Your name"), "two words");
  EXPECT_EQ(Shown(10), "  Your name?   two words");
  EXPECT_EQ(console.CursorRow(), 11);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(LineInputTest, EmptyPromptShowsOnlyTheQuestionMark) {
  host.TypeText("   \r");
  EXPECT_EQ(console.InputLine(""), "");
  EXPECT_EQ(Shown(1), "?");
  EXPECT_EQ(Row(1).substr(0, 2), "? ");
}

TEST_F(LineInputTest, EntriesThatAreAskedAgain) {
  const struct {
    const char* name;
    bool number;
    const char* keys;
    const char* line;  // InputLine's result
    float value;       // InputNumber's result
    int redos;
  } cases[] = {
      {"comma in a line", false, "Paris, France\rParis\r", "Paris", 0, 1},
      {"two commas", false, ",\r,,\rok\r", "ok", 0, 2},
      {"number", true, "42\r", "", 42, 0},
      {"empty number", true, "\r", "", 0, 0},
      {"blanks around a number", true, "  -1.5 \r", "", -1.5f, 0},
      {"exponent", true, "2E3\r", "", 2000, 0},
      {"letters", true, "abc\rseven\r7\r", "", 7, 2},
      {"number and more", true, "12abc\r3\r", "", 3, 1},
      {"two numbers", true, "1,2\r5\r", "", 5, 1},
      {"blank inside", true, "1 2\r12\r", "", 12, 1},
      {"only a point", true, ".\r0.5\r", "", 0.5f, 1},
  };
  for (const auto& c : cases) {
    console.SetTextMode(40);
    host.TypeText(c.keys);
    if (c.number) {
      EXPECT_EQ(console.InputNumber("Value"), c.value) << c.name;
    } else {
      EXPECT_EQ(console.InputLine("Value"), c.line) << c.name;
    }
    EXPECT_EQ(RedoCount(), c.redos) << c.name;
    EXPECT_TRUE(host.keys.empty()) << c.name;
  }
}

TEST_F(LineInputTest, RedoFromStartStandsOnItsOwnLineAndThePromptFollows) {
  // As in the setup menu: the answer is typed over the old value at row 5.
  console.Locate(5, 32);
  host.TypeText("x\r3\r");
  EXPECT_EQ(console.InputNumber(""), 3);
  EXPECT_EQ(Row(5).substr(31), "? x      ");
  EXPECT_EQ(Shown(6), "Redo from start");
  EXPECT_EQ(Shown(7), "? 3");
  EXPECT_EQ(console.CursorRow(), 8);
}

TEST_F(LineInputTest, BackspaceRemovesAndErases) {
  host.Type({"a", "b", "x", "\b", "c", "\r"});
  EXPECT_EQ(console.InputLine("Q"), "abc");
  EXPECT_EQ(Shown(1), "Q? abc");
}

TEST_F(LineInputTest, BackspaceOnAnEmptyEntryLeavesThePrompt) {
  host.Type({"\b", "\b", "x", "\b", "\b", "y", "\r"});
  EXPECT_EQ(console.InputLine("Q"), "y");
  EXPECT_EQ(Shown(1), "Q? y");
}

TEST_F(LineInputTest, BackspaceAcrossAWrap) {
  // The prompt and "? " fill columns 1-38; the entry runs on into row 2.
  host.Type({"a", "b", "c", "d", "\b", "\b", "\b", "Z", "\r"});
  EXPECT_EQ(console.InputLine(std::string(36, '.')), "aZ");
  EXPECT_EQ(Row(1), std::string(36, '.') + "? aZ");
  EXPECT_EQ(Shown(2), "");
  EXPECT_EQ(console.CursorRow(), 2);
}

TEST_F(LineInputTest, BackspaceAfterTheEntryScrolledTheScreen) {
  console.Locate(24, 1);
  host.TypeText(std::string(38, 'a') + "bc\b\b\by\r");
  EXPECT_EQ(console.InputLine(""), std::string(37, 'a') + "y");
  EXPECT_EQ(Row(23), "? " + std::string(37, 'a') + "y");
  EXPECT_EQ(Shown(24), "");
}

TEST_F(LineInputTest, OtherKeysAreIgnored) {
  host.Type({"a", "\x1b", "\t", std::string("\0\x48", 2), std::string("\0\x3b", 2), "\x01", "b", "\r"});
  EXPECT_EQ(console.InputLine(""), "ab");
  EXPECT_EQ(Shown(1), "? ab");
}

TEST_F(LineInputTest, LongEntriesAreKeptUpTo255Characters) {
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('a' + i % 26);
  console.SetTextMode(80);
  host.TypeText(typed + "\r");
  EXPECT_EQ(console.InputLine(""), typed.substr(0, 255));
}

TEST_F(LineInputTest, LongPromptWrapsBeforeTheQuestionMark) {
  // As in the answer entry: 76 characters from row 15, column 1.
  const std::string prompt = " Answer is too long." + std::string(21, ' ') + "Please hang up and try again.(Y, n)";
  console.Locate(15, 1);
  host.TypeText("y\r");
  EXPECT_EQ(console.InputLine(prompt), "y");
  EXPECT_EQ(Shown(16), " Please hang up and try again.(Y, n)? y");
}

TEST_F(LineInputTest, CursorShownOnlyWhileEditing) {
  host.TypeText("ok\r");
  console.InputLine("");
  EXPECT_TRUE(host.lastScreen.cursorVisible);
  EXPECT_FALSE(console.Screen().cursorVisible);
}

TEST_F(LineInputTest, ArmedQuitKeyWorksAtAPrompt) {
  console.ArmQuitKey();
  host.Type({"a", std::string("\0\x44", 2), "b", "\r"});
  EXPECT_THROW(console.InputLine("Name"), QuitRequest);
  EXPECT_FALSE(console.Screen().cursorVisible);
}

TEST_F(LineInputTest, HeldQuitKeyAtAPromptIsRememberedAndNotTyped) {
  console.HoldQuitKey();
  host.Type({"a", std::string("\0\x44", 2), "b", "\r"});
  EXPECT_EQ(console.InputLine(""), "ab");
  EXPECT_EQ(console.QuitKey(), QuitKeyState::HeldWithPress);
}

TEST_F(LineInputTest, GraphicsScreenEntryGoesIntoTheTextGrid) {
  console.SetGraphicsMode();
  console.Locate(23, 1);
  host.TypeText("hi\r");
  EXPECT_EQ(console.InputLine(""), "hi");
  EXPECT_EQ(Shown(23), "? hi");
}

}  // namespace
}  // namespace console
