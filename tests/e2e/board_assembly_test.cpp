// Dealing the board through the headless runner: which categories come up,
// where their names stand, which questions are dealt, and what a new board
// keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using e2e::RunOptions;
using e2e::RunScript;

// From launch to the first board with one player named Bob.
const std::string kToBoard =
    "keys x\n"
    "line 1\n"
    "line Bob\n";

// The questions of the categories in the bank-names fixture.
const std::map<std::string, std::vector<std::string>> kQuestions{
    {"Arts",
     {"Who painted the Mona Lisa?", "Which colour do blue and yellow make?", "What is a sculptor's block of stone?",
      "Which tool spreads oil paint?"}},
    {"Music",
     {"How many strings has a violin?", "Which instrument has 88 keys?", "Who wrote the Moonlight Sonata?",
      "How many players are in a duet?"}},
    {"Literature", {"Who wrote Hamlet?", "Who wrote Moby Dick?", "Who wrote Emma?", "Who wrote The Odyssey?"}},
};

// Eight names leave 8 * 7 * 6 = 336 ordered draws of three, so two boards drawn apart seldom
// match. A name added here also needs its length in the table of CheckedNames.
const std::vector<std::string> kAllNames{"Arts", "Music", "Literature", "Mathematics", "Famous Singers",
                                         "Sea", "Poetry", "Chemistry"};

std::string Catalogue(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + "\r\n";
  return text;
}

// The argument becomes the second field, so "N" gives 60,"N","","","","","N","cat.dat" and a line
// end. The last field is the name under which Bank writes the catalogue, and the two must agree.
std::string Setup(const std::string& newBoardNewCategories) {
  return "60,\"" + newBoardNewCategories + "\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n";
}

// The files are written after the fixture has been copied, so this cat.dat and setup.dat replace
// any that the fixture brings. The clock is fixed by default, which keeps the draw the same from
// run to run.
RunOptions Bank(const std::vector<std::string>& names, const std::string& newBoard = "Y",
                const std::string& clock = "12:00:00") {
  RunOptions options;
  options.fixture = "bank-names";
  options.files["cat.dat"] = Catalogue(names);
  options.files["setup.dat"] = Setup(newBoard);
  options.clock = clock;
  return options;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // A blank row has no first character to cut from, so it is answered here, before the subtraction
  // below could use npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The category names on row 3 of a board, by the column each starts at.
std::map<int, std::string> NamesOnBoard(const e2e::Dump& board, const std::vector<std::string>& catalogue) {
  std::map<int, std::string> names;
  const std::string& row = board.Row(3);
  for (const auto& name : catalogue) {
    // The search resumes one character after each hit, so a name that stands on the row twice is
    // recorded twice. A hit counts when a blank or the end of the row is on both sides, which
    // keeps a name from matching inside a longer word.
    for (size_t at = row.find(name); at != std::string::npos; at = row.find(name, at + 1)) {
      const bool startsWord = at == 0 || row[at - 1] == ' ';
      const bool endsWord = at + name.size() == row.size() || row[at + name.size()] == ' ';
      // The offset counts bytes from 0 and columns count from 1. The two agree as long as the
      // characters before the name take one byte each in UTF-8.
      if (startsWord && endsWord) names[static_cast<int>(at) + 1] = name;
    }
  }
  return names;
}

// The names of categories A, B and C, checked for the column each starts at.
std::vector<std::string> CheckedNames(const e2e::Dump& board, const std::vector<std::string>& catalogue) {
  EXPECT_EQ(board.mode, "graphics");
  std::vector<std::string> inOrder;
  for (const auto& [column, name] : NamesOnBoard(board, catalogue)) inOrder.push_back(name);
  EXPECT_EQ(inOrder.size(), 3u) << "row 3: " << board.Row(3);
  // The start column falls by one for every two characters up to length 11; 14 characters start at
  // column 3 as well. A name whose length is missing here makes at() throw, which fails the test.
  const std::map<int, int> columnOfAByLength{{3, 7},  {4, 7},  {5, 6},  {6, 6},  {7, 5},
                                             {8, 5},  {9, 4},  {10, 4}, {11, 3}, {14, 3}};
  for (const auto& [column, name] : NamesOnBoard(board, catalogue)) {
    // The map is sorted by column, so the position in inOrder is the category, counted from 0. A
    // name that came up twice would get its first position both times, and its second column would
    // then fail the check.
    const int category = static_cast<int>(std::find(inOrder.begin(), inOrder.end(), name) - inOrder.begin());
    // Categories are 12 columns apart: "Music" has 5 characters and starts at 6 in category A, 18
    // in B and 30 in C.
    EXPECT_EQ(column, columnOfAByLength.at(static_cast<int>(name.size())) + 12 * category)
        << name << " in category " << category + 1 << ", row 3: " << board.Row(3);
  }
  // The checks above do not stop the test, so the list may hold fewer than three names; callers
  // that index it assert its size first.
  return inOrder;
}

// Picks the four cells of one column, answering each question wrong, with a
// dump of each question labelled <prefix><row>.
std::string PlayColumn(char column, const std::string& prefix) {
  // For column 'a' and prefix "a" the first round picks cell a1 and dumps the question as "a1".
  // The prefix has to differ between columns played in one run, because Find returns the first
  // dump with a label.
  std::string script;
  for (char row = '1'; row <= '4'; ++row) {
    script += std::string("keys ") + column + row + "\n";
    script += "dump " + prefix + row + "\n";
    script += "keys zz.\n";  // a wrong answer
    script += "keys z\n";    // back to the board
  }
  return script;
}

std::set<std::string> QuestionsShown(const e2e::RunResult& result, const std::string& prefix) {
  // Row 6 of each dump holds the question. As a set, a question dealt twice leaves fewer than four
  // entries, so comparing it with four different questions also proves that none was repeated.
  std::set<std::string> shown;
  for (char row = '1'; row <= '4'; ++row) shown.insert(Trimmed(result.Find(prefix + row).Row(6)));
  return shown;
}

TEST(BoardAssembly, ACatalogueOfThreeNamesAlwaysGivesThoseThree) {
  const std::vector<std::string> names{"Arts", "Music", "Literature"};
  // Collects the draws in board order, while the check inside the loop compares them as sets and
  // ignores the order. More than one entry at the end shows that the clock changes the order.
  std::set<std::vector<std::string>> orders;
  for (const char* clock : {"08:00:00", "09:13:27", "12:00:00", "17:45:03", "23:59:50"}) {
    auto result = RunScript(kToBoard + "dump board\n", Bank(names, "Y", clock));
    const auto shown = CheckedNames(result.Find("board"), names);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), std::set<std::string>(names.begin(), names.end()))
        << "clock " << clock;
    orders.insert(shown);
  }
  EXPECT_GT(orders.size(), 1u) << "the order of the three changes with the clock";
}

TEST(BoardAssembly, EachNameStartsAtTheColumnThatCentresIt) {
  // Names of 4, 5 and 10 characters; 11, 3 and 6; 14, 3 and 4. Each set is
  // the whole catalogue, so every name is on the board, in some column.
  const std::vector<std::vector<std::string>> catalogues{
      {"Arts", "Music", "Literature"}, {"Mathematics", "Sea", "Poetry"}, {"Famous Singers", "Sea", "Arts"}};
  // The checks are made inside CheckedNames, so its result is not needed. Several clocks are run
  // because the order changes with the clock, which lets a name be measured in different columns.
  for (const auto& names : catalogues) {
    for (const char* clock : {"08:00:00", "10:30:00", "15:15:15"}) {
      auto result = RunScript(kToBoard + "dump board\n", Bank(names, "Y", clock));
      CheckedNames(result.Find("board"), names);
    }
  }
}

TEST(BoardAssembly, ACategoryOfExactlyFourQuestionsPutsAllFourOnTheBoard) {
  const std::vector<std::string> names{"Arts", "Music", "Literature"};
  // One script deals the board and plays both columns, so the dumped questions belong to the
  // categories read from the "board" dump.
  auto result = RunScript(kToBoard + "dump board\n" + PlayColumn('a', "a") + PlayColumn('c', "c"), Bank(names));
  const auto shown = CheckedNames(result.Find("board"), names);
  ASSERT_EQ(shown.size(), 3u);
  const auto& columnA = kQuestions.at(shown[0]);
  const auto& columnC = kQuestions.at(shown[2]);
  EXPECT_EQ(QuestionsShown(result, "a"), std::set<std::string>(columnA.begin(), columnA.end()));
  EXPECT_EQ(QuestionsShown(result, "c"), std::set<std::string>(columnC.begin(), columnC.end()));
}

TEST(BoardAssembly, WithNTheNextBoardKeepsTheCategoriesAndLoadsNoFiles) {
  // Between the boards the editor adds a fifth question to Arts. The second
  // board is dealt from the four questions in memory, so all four old ones
  // come up and the new one does not.
  const std::vector<std::string> names{"Arts", "Music", "Literature"};
  const std::string addQuestion =
      "keys +\n"
      "line arts\n"
      "line Which painter cut off his own ear?\n"
      "line\n"
      "line Van Gogh\n"
      "line +\n";
  auto result = RunScript(kToBoard + "dump first\n" + addQuestion + "keys e\nkeys c\ndump second\n" +
                              PlayColumn('a', "a") + PlayColumn('b', "b") + PlayColumn('c', "c"),
                          Bank(names, "N"));
  // Without this check the test could pass merely because the question never reached the file. The
  // file can still be read after the run because the result keeps the folder until it is
  // destroyed.
  ASSERT_NE(result.ReadFile("Arts.qst").find("Which painter cut off his own ear?"), std::string::npos)
      << "the editor should have added the question";
  const auto first = CheckedNames(result.Find("first"), names);
  const auto second = CheckedNames(result.Find("second"), names);
  EXPECT_EQ(second, first);
  ASSERT_EQ(second.size(), 3u);
  for (int category = 0; category < 3; ++category) {
    // Category 0 gives "a", 1 gives "b" and 2 gives "c", the prefixes handed to PlayColumn in the
    // script above.
    const std::string prefix(1, static_cast<char>('a' + category));
    const auto& questions = kQuestions.at(second[static_cast<size_t>(category)]);
    EXPECT_EQ(QuestionsShown(result, prefix), std::set<std::string>(questions.begin(), questions.end()))
        << second[static_cast<size_t>(category)];
  }
}

TEST(BoardAssembly, AnyOtherSettingDrawsNewCategoriesForTheNextBoard) {
  // A lower-case "n" and an empty field are among the settings that draw anew; the upper-case "N"
  // is the one that keeps the categories.
  for (const char* setting : {"n", "Y", ""}) {
    auto result = RunScript(kToBoard + "dump first\nkeys e\nkeys c\ndump second\n", Bank(kAllNames, setting));
    const auto first = CheckedNames(result.Find("first"), kAllNames);
    const auto second = CheckedNames(result.Find("second"), kAllNames);
    EXPECT_NE(second, first) << "setting \"" << setting << "\"";
  }
  // The same script with "N" is the counterpart: it shows that the differences found above come
  // from the setting and not from the steps between the boards.
  auto kept = RunScript(kToBoard + "dump first\nkeys e\nkeys c\ndump second\n", Bank(kAllNames, "N"));
  EXPECT_EQ(CheckedNames(kept.Find("second"), kAllNames), CheckedNames(kept.Find("first"), kAllNames));
}

TEST(BoardAssembly, TheSameRunGivesTheSameBoard) {
  const std::string script = kToBoard + "dump board\n" + PlayColumn('b', "b") + "keys e\nkeys c\ndump next\n";
  auto first = RunScript(script, Bank(kAllNames, "Y", "14:21:09"));
  auto again = RunScript(script, Bank(kAllNames, "Y", "14:21:09"));
  // Standard output carries the dumps, so equal text means equal screens at each dump, including
  // the second board's.
  EXPECT_EQ(again.stdoutText, first.stdoutText);
  EXPECT_EQ(again.soundLog, first.soundLog);
  EXPECT_EQ(again.exitStatus, first.exitStatus);
  // One second later on the clock is enough to give another draw.
  auto later = RunScript(script, Bank(kAllNames, "Y", "14:21:10"));
  EXPECT_NE(later.stdoutText, first.stdoutText) << "the draw follows the clock";
}

// The rows of a screen that hold text, without their trailing blanks.
std::vector<std::string> TextRows(const e2e::Dump& dump) {
  std::vector<std::string> rows;
  for (const auto& row : dump.rows) {
    // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the text comes out
    // empty and the row is left out.
    std::string text = row.substr(0, row.find_last_not_of(' ') + 1);
    if (!Trimmed(text).empty()) rows.push_back(text);
  }
  return rows;
}

// True when the lines stand on consecutive rows of the screen.
bool ShowsLines(const e2e::Dump& dump, const std::vector<std::string>& lines) {
  const auto rows = TextRows(dump);
  // Blank rows are already gone, so lines with blank rows between them also match. Leading blanks
  // are kept, so a line matches when it starts in column 1 and fills the row's whole text.
  return std::search(rows.begin(), rows.end(), lines.begin(), lines.end()) != rows.end();
}

TEST(BoardAssembly, AShortQuestionFileEndsTheRunAfterItsMessages) {
  auto result = RunScript(kToBoard, Bank({"Arts", "Quiz A", "Music"}));
  EXPECT_EQ(result.exitStatus, 1) << result.stderrText;
  // The script asks for no dump, so Last is the one the runner writes as the run ends, with the
  // messages still on the screen.
  EXPECT_TRUE(ShowsLines(result.Last(), {"Question file Quiz A is too small!!", "Check the file(s) listed!!!"}))
      << result.stdoutText;
}

TEST(BoardAssembly, ACatalogueOfFewerThanThreeNamesEndsTheRunAfterAMessage) {
  // The type written on the first list lets the compiler deduce the element type; the second list
  // is then converted to it.
  for (const std::vector<std::string>& names : {std::vector<std::string>{"Arts"}, {"Arts", "Music"}}) {
    auto result = RunScript(kToBoard, Bank(names));
    EXPECT_EQ(result.exitStatus, 1) << names.size() << " names " << result.stderrText;
    EXPECT_TRUE(ShowsLines(result.Last(), {"Catalogue cat.dat is too small!!", "Check the file(s) listed!!!"}))
        << result.stdoutText;
  }
}

}  // namespace
