// The program flow through the headless runner: start, scores menu, restart,
// the quit key and the credits.

#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace {

using e2e::RunOptions;
using e2e::RunScript;

// From launch to the first board with one player named Bob.
const std::string kToBoard =
    "keys x\n"        // the title's key wait
    "line 1\n"        // number of players
    "line Bob\n";     // the name

RunOptions Basic() {
  RunOptions options;
  options.fixture = "basic";
  return options;
}

void ExpectCredits(const e2e::Dump& dump) {
  EXPECT_EQ(dump.mode, "text80");
  for (int row = 3; row <= 5; ++row) EXPECT_NE(dump.Row(row).find_first_not_of(' '), std::string::npos) << row;
  for (int row : {1, 2, 6, 24}) EXPECT_EQ(dump.Row(row), std::string(80, ' ')) << row;
}

TEST(Flow, MenuExitShowsTheCreditsAndEndsWithStatusZero) {
  for (const char* key : {"X", "E", "{Enter}"}) {
    auto result = RunScript(kToBoard + "keys e\nkeys " + key + "\n", Basic());
    EXPECT_EQ(result.exitStatus, 0) << key << result.stderrText;
    ExpectCredits(result.Last());
  }
}

TEST(Flow, MenuLineHasRedInitials) {
  auto result = RunScript(kToBoard + "keys e\ndump menu\nkeys x\n", Basic());
  const e2e::Dump& menu = result.Find("menu");
  EXPECT_EQ(menu.mode, "text40");
  EXPECT_EQ(menu.Row(25), "        Continue, New game, Exit        ");
  // The eight blanks are written in red with the C, so they carry its colour.
  for (int column = 1; column <= 40; ++column) {
    bool red = column <= 9 || column == 19 || column == 29;
    EXPECT_EQ(menu.Attribute(25, column), red ? "04" : "07") << column;
  }
}

TEST(Flow, FirstStartShowsTheLoadingLine) {
  // The loading screen never waits for a key; a question file that is too
  // small ends the run right there, so the screen can be read.
  RunOptions options = Basic();
  options.files["Alpha.qst"] = "1,\"only one\"\r\n";
  options.files["Alpha.ans"] = "1,\"alpha\"\r\n";
  auto result = RunScript(kToBoard, options);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.Last().mode, "text40");
  EXPECT_EQ(result.Last().Row(25), "Loading Questions Please stand by...    ");
}

TEST(Flow, NewGameRestartsWithoutTheLoadingScreen) {
  auto result = RunScript(kToBoard +
                              "keys e\n"
                              "keys n\n"
                              "dump title\n"
                              "keys x\n"
                              "line 1\n"
                              "dump registered\n"
                              "line Ann\n"
                              "dump board\n",
                          Basic());
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.Find("title").mode, "graphics");
  EXPECT_EQ(result.Find("registered").mode, "text40");
  // Straight from the names to the board: the loading line never shows.
  EXPECT_EQ(result.Find("board").mode, "graphics");
  for (const auto& dump : result.dumps) EXPECT_EQ(dump.Row(25).find("Loading"), std::string::npos) << dump.label;
}

TEST(Flow, QuitKeyAtTheTitleEndsAtOnce) {
  auto result = RunScript("keys {F10}\n", Basic());
  EXPECT_EQ(result.exitStatus, 0);
  ExpectCredits(result.Last());
}

TEST(Flow, QuitKeyOnTheScoresScreenWaitsForTheNextArming) {
  auto result = RunScript(kToBoard +
                              "keys e\n"
                              "keys {F10}\n"
                              "dump held\n"
                              "keys c\n",
                          Basic());
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  // Still on the menu after the press: it is only remembered.
  EXPECT_EQ(result.Find("held").Row(25), "        Continue, New game, Exit        ");
  ExpectCredits(result.Last());
}

TEST(Flow, ScriptEndingWhileAKeyIsAwaitedGivesStatusThree) {
  auto result = RunScript("", Basic());
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.Last().label, "end");
}

TEST(Flow, ManyRoundsOfBoardScoresAndContinueEndNormally) {
  std::string script = kToBoard;
  for (int round = 0; round < 300; ++round) script += "keys e\nkeys c\n";
  script += "keys e\nkeys x\n";
  auto result = RunScript(script, Basic());
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  ExpectCredits(result.Last());
}

}  // namespace
