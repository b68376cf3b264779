// The tools behind the board's "+": the file chooser, the setup menu, the
// question editor, the shell and the quick restart.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "console/file_journal.h"
#include "e2e/e2e_support.h"

namespace {

using e2e::RunOptions;
using e2e::RunScript;

const std::string kSetupY = "60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n";

std::string Record(int number, const std::string& text) {
  return std::to_string(number) + ",\"" + text + "\"\r\n";
}

// A bank of categories named as given, each with four one-line questions.
RunOptions Bank(const std::vector<std::string>& names, const std::string& setup = kSetupY) {
  RunOptions options;
  options.files["setup.dat"] = setup;
  options.files["score.dat"] = "";
  std::string catalogue;
  for (const std::string& name : names) {
    catalogue += name + "\r\n";
    std::string questions, answers;
    for (int number = 1; number <= 4; ++number) {
      questions += Record(number, "Question " + std::to_string(number) + " of " + name);
      answers += Record(number, name);
    }
    options.files[name + ".qst"] = questions;
    options.files[name + ".ans"] = answers;
  }
  options.files["cat.dat"] = catalogue;
  return options;
}

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "Cat%02d", i);
    names.push_back(name);
  }
  return names;
}

const std::string kToChooser = "keys x\nline 1\nline Bob\nkeys +\n";

std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

TEST(FileChooser, ListsAPageInThreeColumnsWithTheHints) {
  auto result = RunScript(kToChooser + "dump chooser\n", Bank(Names(48)));
  const e2e::Dump& chooser = result.Find("chooser");
  EXPECT_EQ(chooser.mode, "graphics");
  EXPECT_EQ(chooser.Row(1), Padded("Cat01", 14) + Padded("Cat17", 15) + Padded("Cat33", 11));
  EXPECT_EQ(chooser.Row(16), Padded("Cat16", 14) + Padded("Cat32", 15) + Padded("Cat48", 11));
  EXPECT_EQ(chooser.Row(18), "Spaces and ' marks can be used in       ");
  EXPECT_EQ(chooser.Row(19), Padded("catalogue names, NO (.) or (?) in name", 40));
  EXPECT_EQ(chooser.Row(20), Padded("before the 8th space, 11 spaces maximum", 40));
  EXPECT_EQ(chooser.Row(22), Padded("Enter the File to be edited as shown.", 40));
  EXPECT_EQ(chooser.Row(23), Padded("? ", 40));
  // 48 names fit on one page: no line about more files.
  EXPECT_EQ(chooser.Row(25), std::string(40, ' '));
}

TEST(FileChooser, MoreThanFortyEightNamesPageWithM) {
  auto result = RunScript(kToChooser +
                              "dump page0\n"
                              "line m\n"
                              "dump page1\n"
                              "line M\n"
                              "line m\n"
                              "dump again\n",
                          Bank(Names(49)));
  EXPECT_EQ(result.Find("page0").Row(25), Padded("   Enter \"M\" for more files.", 40));
  EXPECT_EQ(result.Find("page1").Row(1), Padded("Cat49", 40));
  EXPECT_EQ(result.Find("page1").Row(2), std::string(40, ' '));
  EXPECT_EQ(result.Find("again").Row(1), result.Find("page0").Row(1));
}

TEST(FileChooser, UnknownNameBeepsTwiceAndAsksAgain) {
  RunOptions options = Bank({"Alpha", "Bravo", "Charlie"});
  auto result = RunScript(kToChooser + "line Zulu\ndump again\n", options);
  size_t beeps = 0;
  for (size_t at = result.soundLog.find(" beep "); at != std::string::npos; at = result.soundLog.find(" beep ", at + 1))
    ++beeps;
  EXPECT_EQ(beeps, 2u) << result.soundLog;
  EXPECT_EQ(result.Find("again").Row(23), Padded("? ", 40));
}

TEST(FileChooser, EmptyEntryReturnsToTheBoard) {
  auto result = RunScript(kToChooser + "line \ndump board\n", Bank({"Alpha", "Bravo", "Charlie"}));
  const e2e::Dump& board = result.Find("board");
  EXPECT_EQ(board.mode, "graphics");
  EXPECT_EQ(board.Row(1).substr(12, 10), "Quizzardly");
}

TEST(FileChooser, NewRestartsWithoutTheTitleWaitAndRegistersAgain) {
  auto result = RunScript(kToChooser + "line new\ndump registration\n", Bank({"Alpha", "Bravo", "Charlie"}));
  const e2e::Dump& registration = result.Find("registration");
  EXPECT_EQ(registration.mode, "text40");
  EXPECT_EQ(registration.Row(10), Padded("  Number of players (1 - 4)? ", 40));
}

TEST(FileChooser, ShellIsRecordedAndTheBoardIsDrawnAgain) {
  auto result = RunScript(kToChooser + "line SHELL\ndump board\n", Bank({"Alpha", "Bravo", "Charlie"}));
  EXPECT_NE(result.stdoutText.find("=== shell"), std::string::npos);
  EXPECT_EQ(result.Find("board").mode, "graphics");
  EXPECT_EQ(result.Find("board").Row(1).substr(12, 10), "Quizzardly");
}

TEST(SetupMenu, ShowsTheSettingsWithTheirColours) {
  // The clock is written after each poll for a key, so it shows once the
  // menu has waited a moment.
  auto result = RunScript(kToChooser + "line setup\nwait 1\ndump menu\n", Bank({"Alpha", "Bravo", "Charlie"}));
  const e2e::Dump& menu = result.Find("menu");
  EXPECT_EQ(menu.mode, "text80");
  EXPECT_EQ(menu.Row(3).substr(0, 69), Padded("                        Enter letter of set-up to change.", 69));
  EXPECT_TRUE(std::regex_match(menu.Row(3).substr(69, 8), std::regex("12:0[0-9]:[0-5][0-9]"))) << menu.Row(3);
  EXPECT_EQ(menu.Row(5), Padded("A> Timer time currently set to  60 ", 80));
  EXPECT_EQ(menu.Row(6), Padded("B> New Board gets new catagories, current setting is. Y", 80));
  EXPECT_EQ(menu.Row(7), Padded("C> Manual or Automatic catagory selection current setting is. ", 80));
  EXPECT_EQ(menu.Row(8), std::string(80, ' '));
  EXPECT_EQ(menu.Row(9), Padded("E> Music \"ON\" during question load. N", 80));
  EXPECT_EQ(menu.Row(10), Padded("F> Catagory file name cat.dat.", 80));
  EXPECT_EQ(menu.Row(23),
            Padded("    Press \"S\" to save changes, Press \"?\" to return to previous screen", 80));
  EXPECT_EQ(menu.Attribute(3, 25), "09");
  EXPECT_EQ(menu.Attribute(3, 70), "09");
  EXPECT_EQ(menu.Attribute(5, 1), "03");
  EXPECT_EQ(menu.Attribute(10, 1), "03");
  EXPECT_EQ(menu.Attribute(23, 5), "07");
}

TEST(SetupMenu, TogglesAndTimerEntry) {
  auto result = RunScript(kToChooser +
                              "line setup\n"
                              "keys b\n"
                              "dump once\n"
                              "keys b\n"
                              "dump twice\n"
                              "keys a\n"
                              "line 5\n"
                              "keys s\n"
                              "dump saved\n"
                              "keys n\n"
                              "dump redrawn\n",
                          Bank({"Alpha", "Bravo", "Charlie"}));
  EXPECT_EQ(result.Find("once").Row(6).substr(54, 1), "N");
  EXPECT_EQ(result.Find("twice").Row(6).substr(54, 1), "Y");
  // The typed 5 stays on screen until the redraw; the file holds 10.
  EXPECT_EQ(result.Find("saved").Row(5).substr(31, 3), "? 5");
  EXPECT_EQ(result.Find("saved").Row(12), std::string(80, ' '));
  EXPECT_EQ(result.Find("redrawn").Row(5), Padded("A> Timer time currently set to  10 ", 80));
  EXPECT_EQ(result.ReadFile("setup.dat"), "10,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n");
}

TEST(SetupMenu, LeavingWithoutChangesAsksNothing) {
  auto result = RunScript(kToChooser + "line setup\nkeys q\ndump board\n", Bank({"Alpha", "Bravo", "Charlie"}));
  EXPECT_EQ(result.Find("board").mode, "graphics");
  EXPECT_EQ(result.ReadFile("setup.dat"), kSetupY);
}

TEST(SetupMenu, TheSaveQuestionSavesOnEnterAndNotOnN) {
  struct Case {
    std::string answer;
    std::string expectedFile;
  };
  const std::string toggled = "60,\"N\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n";
  for (const Case& c : {Case{"", toggled}, Case{"yes", toggled}, Case{"n", kSetupY}, Case{"N", kSetupY}}) {
    auto result = RunScript(kToChooser +
                                "line setup\n"
                                "keys b\n"
                                "keys q\n"
                                "dump question\n"
                                "line " + c.answer + "\n"
                                "dump board\n",
                            Bank({"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(result.Find("question").Row(16).substr(4, 56),
              "You have made changes. Do you wish to save them (Y, n)? ")
        << c.answer;
    EXPECT_EQ(result.Find("board").mode, "graphics") << c.answer;
    EXPECT_EQ(result.ReadFile("setup.dat"), c.expectedFile) << c.answer;
  }
}

TEST(QuestionEditor, AppendsEachEntryUnderTheNextNumber) {
  RunOptions options = Bank({"Alpha", "Bravo", "Charlie"});
  std::string questions = Record(27, "One") + Record(28, "Two") + Record(29, "Three") + Record(30, "Four");
  options.files["Alpha.qst"] = questions;
  std::string answers = options.files["Alpha.ans"];
  auto result = RunScript(kToChooser +
                              "line alpha\n"
                              "dump question\n"
                              "line First line\n"
                              "line " + std::string(45, 'x') + "\n"
                              "line say \"hi\"\n"
                              "dump refused\n"
                              "line \n"
                              "dump answer\n"
                              "line ?\n"
                              "line \n"
                              "dump next\n"
                              "line +\n"
                              "dump board\n",
                          options);
  const e2e::Dump& question = result.Find("question");
  EXPECT_EQ(question.Row(3), Padded("Question #  31 ", 40));
  EXPECT_EQ(question.Row(4), std::string(40, ' '));
  EXPECT_EQ(question.Row(5), "NO \" or , marks in Files!!              ");
  EXPECT_EQ(question.Row(6), Padded("Alpha.qst", 40));
  EXPECT_EQ(question.Row(8), Padded("Question to ask", 40));
  EXPECT_EQ(question.Row(9), Padded("? ", 40));
  EXPECT_EQ(question.Row(25), Padded("Enter \"?\" for new file \"+\" to Exit", 40));
  EXPECT_NE(result.Find("refused").Row(13).find("No \" marks"), std::string::npos);
  EXPECT_EQ(result.Find("answer").Row(15), Padded("You may use closing ??? .... and !!!!", 40));
  EXPECT_EQ(result.Find("answer").Row(17), Padded("Answer to the question", 40));
  EXPECT_EQ(result.Find("next").Row(3), Padded("Question #  32 ", 40));
  EXPECT_EQ(result.Find("board").mode, "graphics");
  EXPECT_EQ(result.ReadFile("Alpha.qst"),
            questions + Record(31, "First line") + Record(31, std::string(40, 'x')));
  EXPECT_EQ(result.ReadFile("Alpha.ans"), answers + Record(31, "?"));
}

TEST(QuestionEditor, AnAnswerNoPlayerCanTypeIsRefusedAndAskedAgain) {
  RunOptions options = Bank({"Alpha", "Bravo", "Charlie"});
  std::string questions = options.files["Alpha.qst"];
  std::string answers = options.files["Alpha.ans"];
  auto result = RunScript(kToChooser + "line Alpha\nline Caf\u00e9?\nline \nline \u00e9 alpha\ndump refused\n"
                                       "line alpha\nline \nline +\n",
                          options);
  const e2e::Dump& refused = result.Find("refused");
  bool told = false;
  for (int row = 1; row <= 25; ++row)
    told = told || refused.Row(row).starts_with("Players cannot type \u00e9: redo that line.  ");
  EXPECT_TRUE(told);
  EXPECT_EQ(result.ReadFile("Alpha.qst"), questions + Record(5, "Caf\x82?"));
  EXPECT_EQ(result.ReadFile("Alpha.ans"), answers + Record(5, "alpha"));
}

TEST(QuestionEditor, PlusAsTheFirstAnswerLineTakesTheQuestionBackOut) {
  RunOptions options = Bank({"Alpha", "Bravo", "Charlie"});
  std::string questions = options.files["Alpha.qst"];
  std::string answers = options.files["Alpha.ans"];
  auto result = RunScript(kToChooser + "line Alpha\nline Lonely\nline \nline +\ndump board\n", options);
  EXPECT_EQ(result.Find("board").mode, "graphics");
  EXPECT_EQ(result.ReadFile("Alpha.qst"), questions);
  EXPECT_EQ(result.ReadFile("Alpha.ans"), answers);
}

}  // namespace

namespace {

TEST(QuestionEditor, EachLineIsInTheFileAsSoonAsItIsEntered) {
  RunOptions options = Bank({"Alpha", "Bravo", "Charlie"});
  std::string questions = options.files["Alpha.qst"];
  std::string answers = options.files["Alpha.ans"];
  // The run ends while the editor waits for the next answer line: the
  // question and the answer line typed before the end are kept.
  auto result = RunScript(kToChooser + "line Alpha\nline Typed before the end\nline \nline The end\n", options);
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.ReadFile("Alpha.qst"), questions + Record(5, "Typed before the end"));
  EXPECT_EQ(result.ReadFile("Alpha.ans"), answers + Record(5, "The end"));
  // Ended before the first answer line, the question is taken back out.
  result = RunScript(kToChooser + "line Alpha\nline Typed before the end\n", options);
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.ReadFile("Alpha.qst"), questions);
}

}  // namespace

namespace {

// A question whose answer a kill cut off is taken back out by the next start
// of the program, whichever mode it starts in.
TEST(QuestionEditor, AQuestionAKillLeftWithoutItsAnswerIsTakenBackByTheNextStartInAnyMode) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  int status = 0;
  waitpid(gone, &status, 0);
  const struct {
    const char* mode;
    std::vector<std::string> arguments;
  } cases[] = {
      {"the checker", {"--check"}},
      {"the export", {"--export"}},
      {"the import", {"--import", "in.csv", "--dry-run"}},
      {"the game", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    RunOptions options = Bank({"Alpha", "Bravo", "Charlie"});
    const std::string questions = options.files["Alpha.qst"];
    const std::string answers = options.files["Alpha.ans"];
    options.files["Alpha.qst"] = questions + Record(5, "Cut off") + Record(5, "before its answer");
    options.files["in.csv"] = "category,line1,line2,line3,answer\r\nAlpha,Another?,,,another\r\n";
    const console::Journal journal{{{"Alpha.qst", questions}},
                                   std::pair{std::string("Alpha.ans"), static_cast<off_t>(answers.size())}};
    options.files[".Alpha.qst." + std::to_string(gone) + ".journal"] = console::JournalBytes(journal);
    const e2e::RunResult result =
        c.arguments.empty() ? RunScript("keys x\n", options) : e2e::RunArguments(c.arguments, options);
    EXPECT_EQ(result.ReadFile("Alpha.qst"), questions);
    EXPECT_EQ(result.ReadFile("Alpha.ans"), answers);
    EXPECT_FALSE(result.HasFile(".Alpha.qst." + std::to_string(gone) + ".journal"));
    if (c.arguments == std::vector<std::string>{"--check"}) {
      EXPECT_EQ(result.exitStatus, 0) << result.stdoutText;
    }
  }
}

}  // namespace
