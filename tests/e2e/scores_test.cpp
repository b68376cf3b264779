// The high scores and winners on the scores screen, through the headless
// runner: the panels as drawn, score.dat as read and written, damaged and
// missing files.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using e2e::Dump;
using e2e::RunOptions;
using e2e::RunScript;

std::string FixtureFile(const std::string& path) {
  std::ifstream in(std::string(QUIZZARDLY_FIXTURES) + "/" + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The basic bank with ten high scores and eight winners.
RunOptions FullTables() {
  RunOptions options;
  options.fixture = "basic";
  options.files["score.dat"] = FixtureFile("scores-full/score.dat");
  return options;
}

const std::string kToBoard = "keys x\nline 1\nline bob\n";
// Two right answers, each typed at once: 60 points and the title Ameboe.
const std::string kSixtyPoints = "keys a1\nkeys charlie.\nkeys {Enter}\nkeys b1\nkeys alpha.\nkeys {Enter}\n";

// Name at column 1, score at 15, title at 28.
std::string EntryRow(const std::string& name, const std::string& score, const std::string& title) {
  std::string row(40, ' ');
  row.replace(0, name.size(), name);
  row.replace(14, score.size(), score);
  row.replace(27, title.size(), title);
  return row;
}

struct Entry {
  std::string name;
  std::string score;
  std::string title;
};

const std::vector<Entry> kStoredHighScores = {
    {"Ann", " 7700", "Tough Enough"}, {"Bob", " 2000", "On the Track!"}, {"Cy", " 1200", "Brain Surgeon"},
    {"Dee", " 850", "Jerk"},          {"Eve", " 600", "out to lunch"},   {"Fay", " 350", "Lost???"},
    {"Gus", " 150", "Plankton"},      {"Hal", " 100", "Worm"},           {"Ivy", " 60", "Ameboe"},
    {"Jo", " 25", "Zero..."},
};
const std::vector<Entry> kStoredWinners = {
    {"Kim", " 5400", "Blue Blood"}, {"Lou", " 3500", "Did You Peek?"}, {"Max", " 2400", "Lethal"},
    {"Ned", " 1300", "Clever"},     {"Oz", " 900", "Nerd"},             {"Pat", " 500", "Dweeb"},
    {"Quin", " 300", "Pin Head"},   {"Roy", " 200", "Schmuck"},
};

const std::string kShade = [] {
  std::string row;
  for (int column = 1; column <= 40; ++column) row += "\u2591";
  return row;
}();

// Rows 1 to lastRow of the scores screen, text and attributes, for these lists.
void ExpectPanels(const Dump& dump, const std::vector<Entry>& highScores, const std::vector<Entry>& winners,
                  int lastRow = 24) {
  ASSERT_EQ(dump.mode, "text40");
  std::vector<std::string> rows(25, std::string(40, ' '));
  rows[1] = std::string(15, ' ') + "High Scores" + std::string(14, ' ');
  rows[2] = kShade;
  rows[13] = std::string(17, ' ') + "Winners" + std::string(16, ' ');
  rows[14] = kShade;
  for (size_t k = 0; k < highScores.size(); ++k)
    rows[3 + k] = EntryRow(highScores[k].name, highScores[k].score, highScores[k].title);
  for (size_t k = 0; k < winners.size(); ++k)
    rows[15 + k] = EntryRow(winners[k].name, winners[k].score, winners[k].title);
  for (int row = 1; row <= lastRow; ++row) {
    EXPECT_EQ(dump.Row(row), rows[static_cast<size_t>(row)]) << "row " << row;
    for (int column = 1; column <= 40; ++column) {
      std::string attribute = "07";
      if ((row == 1 && column >= 16 && column <= 26) || (row == 13 && column >= 18 && column <= 24)) attribute = "0F";
      if (row == 2 || row == 14) attribute = column % 2 == 1 ? "14" : "94";
      EXPECT_EQ(dump.Attribute(row, column), attribute) << "row " << row << ", column " << column;
    }
  }
}

TEST(ScoresScreen, MenuShowsBothListsRowByRow) {
  auto result = RunScript(kToBoard + "keys e\ndump menu\nkeys x\n", FullTables());
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  ExpectPanels(result.Find("menu"), kStoredHighScores, kStoredWinners);
  // A player of 0 adds nothing, and a game without a winner keeps all
  // eight winners: the file is written back as it was.
  EXPECT_EQ(result.ReadFile("score.dat"), FixtureFile("scores-full/score.dat"));
}

TEST(ScoresScreen, LoadingFormShowsTheStoredLists) {
  // The loading screen never waits; a question file too small to play ends
  // the run on it, its messages below the lists. Three winners leave them
  // room (50 records: the ten high scores and three winners).
  RunOptions options = FullTables();
  const std::string full = options.files["score.dat"];
  size_t end = 0;
  for (int line = 0; line < 50; ++line) end = full.find('\n', end) + 1;
  options.files["score.dat"] = full.substr(0, end);
  options.files["Alpha.qst"] = "1,\"only one\"\r\n";
  options.files["Alpha.ans"] = "1,\"alpha\"\r\n";
  auto result = RunScript(kToBoard, options);
  EXPECT_EQ(result.exitStatus, 1);
  ExpectPanels(result.Last(), kStoredHighScores, {kStoredWinners.begin(), kStoredWinners.begin() + 3}, 17);
  EXPECT_EQ(result.Last().Row(25), "Loading Questions Please stand by...    ");
}

TEST(ScoresScreen, APlayerWithPointsIsEnteredAtThePlaceTheScoreEarns) {
  auto result = RunScript("keys x\nline 1\nline mcDONALD\n" + kSixtyPoints + "keys e\ndump menu\nkeys x\n",
                          FullTables());
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  // Ivy's stored 60 stays above the new 60; Jo's 25 drops out.
  std::vector<Entry> highScores(kStoredHighScores.begin(), kStoredHighScores.begin() + 9);
  highScores.push_back({"Mcdonald", " 60", "Ameboe"});
  ExpectPanels(result.Find("menu"), highScores, kStoredWinners);
}

TEST(ScoresScreen, AnEmptyFileGetsTheOnePlayerWithPoints) {
  RunOptions options;
  options.fixture = "basic";
  options.files["score.dat"] = "";
  auto result = RunScript("keys x\nline 2\nline ann\nline bob\n" + kSixtyPoints + "keys e\ndump menu\nkeys x\n",
                          options);
  // Ann answered both (a right answer keeps the turn); Bob has 0.
  ExpectPanels(result.Find("menu"), {{"Ann", " 60", "Ameboe"}}, {});
  const std::string head = "3,\"Ameboe\",\"";
  EXPECT_EQ(result.ReadFile("score.dat"), head + " 8905\"\r\n" + head + " 15070\"\r\n" + head + " 15070\"\r\n" +
                                              head + " 8220\"\r\n");
}

TEST(ScoresScreen, AFurtherGameEndEntersThePlayerAgain) {
  RunOptions options;
  options.fixture = "basic";
  options.files["score.dat"] = "";
  auto result = RunScript("keys x\nline 1\nline ann\n" + kSixtyPoints + "keys e\nkeys c\n" + kSixtyPoints +
                              "keys e\ndump menu\nkeys x\n",
                          options);
  // Entries are never matched by name: the earlier 60 stays.
  ExpectPanels(result.Find("menu"), {{"Ann", " 120", "Worm"}, {"Ann", " 60", "Ameboe"}}, {});
}

TEST(ScoresScreen, AMissingFileEndsTheFirstStartWithTheErrorReport) {
  auto withoutScores = RunScript("keys x\nline 1\nline bob\n", RunOptions{});
  EXPECT_EQ(withoutScores.exitStatus, 1);
  const Dump& report = withoutScores.Last();
  bool found = false, hint = false;
  for (int row = 1; row <= 25; ++row) {
    found = found || report.Row(row).find("File not found") != std::string::npos;
    hint = hint || report.Row(row).find("Hit any key to return to system") != std::string::npos;
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(hint);
  EXPECT_FALSE(withoutScores.HasFile("score.dat"));
}

TEST(ScoresScreen, AFileCutAtAnyByteStartsPlaysAndSavesAndTheCheckerNamesTheDamage) {
  // Al with 90 and Jo with 30: the file as the game writes it.
  const std::string al = "2,\"Nerd\",\" 8905\"\r\n2,\"Nerd\",\" 14796\"\r\n2,\"Nerd\",\" 12330\"\r\n";
  const std::string jo = "2,\"Worm\",\" 10138\"\r\n2,\"Worm\",\" 15207\"\r\n2,\"Worm\",\" 4110\"\r\n";
  const std::string bytes = al + jo;
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::string kept = bytes.substr(0, cut);
    // An entry is whole once its last closing quote is in; its line end is
    // no part of it.
    const bool alWhole = cut >= al.size() - 2, joWhole = cut >= bytes.size() - 2;
    const bool damaged = !(cut == 0 || (alWhole && cut <= al.size()) || joWhole);
    RunOptions options;
    options.fixture = "basic";
    options.files["score.dat"] = kept;
    auto check = e2e::RunArguments({"--check"}, options);
    EXPECT_EQ(check.exitStatus, damaged ? 1 : 0) << check.stdoutText;
    EXPECT_EQ(check.stdoutText.find("score.dat:") != std::string::npos, damaged) << check.stdoutText;
    auto result = RunScript(kToBoard + kSixtyPoints + "keys e\ndump menu\nkeys x\n", options);
    ASSERT_EQ(result.exitStatus, 0) << result.stderrText;
    const Dump& menu = result.Find("menu");
    std::vector<Entry> shown;
    if (alWhole) shown.push_back({"Al", " 90", "Nerd"});
    shown.push_back({"Bob", " 60", "Ameboe"});
    if (joWhole) shown.push_back({"Jo", " 30", "Worm"});
    for (std::size_t k = 0; k < shown.size(); ++k)
      EXPECT_EQ(menu.Row(3 + static_cast<int>(k)), EntryRow(shown[k].name, shown[k].score, shown[k].title));
    EXPECT_EQ(menu.Row(23).starts_with("Damaged file kept: score.dat.damaged"), damaged) << menu.Row(23);
    EXPECT_EQ(result.ReadFile("score.dat.damaged"), damaged ? kept : "");
    EXPECT_NE(result.ReadFile("score.dat").find("\" 8220\""), std::string::npos);  // Bob's 60 saved
  }
}

TEST(ScoresScreen, DamagedValuesAreShownAndWrittenBackAsDefinedOnes) {
  RunOptions options;
  options.fixture = "basic";
  const std::string stored =
      "2,\"Worm\",\" 8905\"\r\n"
      "2,\"Worm\",\"-999999\"\r\n"      // no character: the lowest code
      "2,\"Worm\",\" 9E+30\"\r\n"       // beyond 16 bits: the highest score
      "1E+30,\"Nerd\",\" 8905\"\r\n"    // a length the game never writes: damage
      "1E+30,\"Nerd\",\" 8905\"\r\n";
  options.files["score.dat"] = stored;
  auto result = RunScript(kToBoard + "keys e\ndump menu\nkeys x\n", options);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  // Code 1 shows as the smiling face.
  EXPECT_EQ(result.Find("menu").Row(3), "A\u263A" + EntryRow("", " 32767", "Worm").substr(2));
  EXPECT_EQ(result.ReadFile("score.dat"),
            "2,\"Worm\",\" 8905\"\r\n2,\"Worm\",\" 137\"\r\n2,\"Worm\",\" 4489079\"\r\n");
  EXPECT_EQ(result.ReadFile("score.dat.damaged"), stored);
}

TEST(ScoresScreen, ADamagedFileCostsNoScoreAndIsKeptBesideTheNewOne) {
  // A byte-order mark from a text editor, two nameless records, then Ann
  // with 90 and a last entry cut inside its score.
  const std::string ann = "3,\"Nerd\",\" 8905\"\r\n3,\"Nerd\",\" 15070\"\r\n3,\"Nerd\",\" 15070\"\r\n"
                          "3,\"Nerd\",\" 12330\"\r\n";
  const std::string stored = "\xEF\xBB\xBF" "0,\"Whiz\",\" 9042\"\r\n0,\"Whiz\",\" 15207\"\r\n" + ann +
                             "3,\"Nerd\",\" 9042\"\r\n3,\"Nerd\",\" 9042\"\r\n3,\"Nerd\",\" 9042\"\r\n3,\"Nerd\",\" 12";
  RunOptions options;
  options.fixture = "basic";
  options.files["score.dat"] = stored;
  auto check = e2e::RunArguments({"--check"}, options);
  EXPECT_EQ(check.exitStatus, 1);
  EXPECT_NE(check.stdoutText.find("score.dat:1: error: the record's name length is not a whole number"),
            std::string::npos) << check.stdoutText;
  EXPECT_NE(check.stdoutText.find("score.dat:7: error: the entry that starts here ends in a text without its "
                                  "closing double quote"),
            std::string::npos) << check.stdoutText;

  auto result = RunScript(kToBoard + "keys e\ndump menu\nkeys x\n", options);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  const Dump& menu = result.Find("menu");
  EXPECT_EQ(menu.Row(3), EntryRow("Ann", " 90", "Nerd"));
  EXPECT_EQ(menu.Row(4), std::string(40, ' '));
  EXPECT_EQ(menu.Row(23), "Damaged file kept: score.dat.damaged    ");
  EXPECT_EQ(result.ReadFile("score.dat"), ann);
  EXPECT_EQ(result.ReadFile("score.dat.damaged"), stored);
}

}  // namespace
