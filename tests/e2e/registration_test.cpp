// Registering the players through the headless runner: the screen and its
// hint, the count and its refusals, the names and their prompts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using e2e::Dump;
using e2e::RunOptions;
using e2e::RunScript;

RunOptions Basic() {
  RunOptions options;
  options.fixture = "basic";
  return options;
}

std::string Padded(const std::string& text) { return text + std::string(40 - text.size(), ' '); }

const std::string kCountPrompt = "  Number of players (1 - 4)? ";
const std::string kHint = "   To Exit from game board press \"E\"";

// The fresh registration screen: black on blue, the count asked on row 10
// in white, the hint on row 23 with its E blinking red.
void ExpectFreshScreen(const Dump& dump) {
  ASSERT_EQ(dump.mode, "text40");
  EXPECT_EQ(dump.cursorRow, 10);
  EXPECT_EQ(dump.cursorColumn, 30);
  for (int row = 1; row <= 25; ++row) {
    const std::string text = row == 10 ? Padded(kCountPrompt) : row == 23 ? Padded(kHint) : Padded("");
    EXPECT_EQ(dump.Row(row), text) << row;
    for (int column = 1; column <= 40; ++column) {
      std::string attribute = "10";
      if (row == 10 && column <= 29) attribute = "17";
      if (row == 23 && column == 35) attribute = "94";
      EXPECT_EQ(dump.Attribute(row, column), attribute) << row << "," << column;
    }
  }
}

TEST(Registration, AsksTheCountUnderTheBlinkingHint) {
  auto result = RunScript("keys x\ndump count\n", Basic());
  ExpectFreshScreen(result.Find("count"));
}

TEST(Registration, ACountOutOfRangeDrawsTheWholeScreenAgain) {
  for (const char* count : {"5", "-2", "0.5", "4.5", "99999"}) {
    SCOPED_TRACE(count);
    auto result = RunScript(std::string("keys x\nline ") + count + "\ndump again\n", Basic());
    ExpectFreshScreen(result.Find("again"));
  }
}

TEST(Registration, ACountThatIsNoNumberIsAskedAgainOnTheNextRow) {
  auto result = RunScript("keys x\nline two\ndump redo\n", Basic());
  const Dump& redo = result.Find("redo");
  EXPECT_EQ(redo.Row(10), Padded(kCountPrompt + "two"));
  EXPECT_EQ(redo.Row(11), Padded("Redo from start"));
  EXPECT_EQ(redo.Row(12), Padded(kCountPrompt));
  EXPECT_EQ(redo.Row(23), Padded(kHint));
}

// How many names each count entry asks for: the prompts shown before the
// last name is entered, and the graphics screen once it is.
TEST(Registration, TheCountDecidesHowManyNamesAreAsked) {
  struct Case {
    const char* count;
    int players;
  };
  const Case cases[] = {{"", 1}, {"0", 1}, {"1", 1}, {"2.5", 2}, {"3", 3}, {"4", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("count \"") + c.count + "\"");
    std::string script = std::string("keys x\nline ") + c.count + "\n";
    for (int i = 1; i < c.players; ++i) script += "line Al\n";
    script += "dump last\nline Al\ndump after\n";
    auto result = RunScript(script, Basic());
    const Dump& last = result.Find("last");
    for (int i = 1; i <= c.players; ++i) {
      const std::string prompt = "  Name of Player Number  " + std::to_string(i) + " ? ";
      EXPECT_EQ(last.Row(10 + i), Padded(i < c.players ? prompt + "Al" : prompt)) << i;
    }
    EXPECT_EQ(last.Row(11 + c.players), Padded(""));
    EXPECT_EQ(last.cursorRow, 10 + c.players);
    EXPECT_EQ(last.cursorColumn, 30);
    // The prompts are white on blue like the count.
    EXPECT_EQ(last.Attribute(10 + c.players, 3), "17");
    EXPECT_EQ(result.Find("after").mode, "graphics");
  }
}

TEST(Registration, ANameWithACommaIsAskedAgainWithoutItsLabel) {
  auto result = RunScript("keys x\nline 1\nline Smith, John\ndump redo\nline Smith\ndump after\n", Basic());
  const Dump& redo = result.Find("redo");
  EXPECT_EQ(redo.Row(11), Padded("  Name of Player Number  1 ? Smith, John"));
  EXPECT_EQ(redo.Row(12), Padded("Redo from start"));
  EXPECT_EQ(redo.Row(13), Padded("? "));
  EXPECT_EQ(redo.cursorRow, 13);
  EXPECT_EQ(redo.cursorColumn, 3);
  EXPECT_EQ(result.Find("after").mode, "graphics");
}

// The names as the standings after the first answer list them: one wrong
// answer to the first cell shows every player's name.
std::vector<std::string> RegisteredNames(const std::vector<std::string>& entries) {
  std::string script = "keys x\nline " + std::to_string(entries.size()) + "\n";
  for (const std::string& entry : entries) script += "line " + entry + "\n";
  script += "keys a1\nkeys zzz.\ndump standings\n";
  auto result = RunScript(script, Basic());
  const Dump& standings = result.Find("standings");
  EXPECT_EQ(standings.Row(12).substr(0, 27), "  Name      Score      Stan");
  std::vector<std::string> names;
  for (size_t k = 0; k < entries.size(); ++k) {
    const std::string& row = standings.Row(16 + 2 * static_cast<int>(k));
    // The name from column 3 up to the score column's blank and 0.
    size_t end = row.find(" 0 ", 2);
    std::string name = end == std::string::npos ? row : row.substr(2, end - 2);
    names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
  }
  return names;
}

TEST(Registration, PlayersAreNamedByTheNamingRule) {
  struct Case {
    std::vector<std::string> entries;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{"", "", "", ""}, {"Airhead", "Chump", "Klutz..", "Airhead2??"}},
      {{"", "Bob", ""}, {"Airhead", "Bob", "Chump"}},
      {{"mcDONALD", "alexandrina-louise", "2fast", "   zed   "}, {"Mcdonald", "Alexandrin", "2fast", "Zed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.entries));
    EXPECT_EQ(RegisteredNames(c.entries), c.names);
  }
}

}  // namespace
