// The high scores and winners on the scores screen: reading score.dat,
// merging the players of a game, writing the file and showing it again.

#include "game/high_scores.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/errors.h"
#include "game/score_file.h"
#include "game/score_merge.h"
#include "tests/console/fake_host.h"
#include "tests/support/working_folder.h"

namespace game {
namespace {

using test_support::WorkingFolder;

// score.dat as the game writes it, built by hand: the length, the quoted
// title and the quoted number text of code (or score) x 137, per record.
std::string StoredText(const std::vector<ScoreEntry>& entries) {
  auto number = [](int value) {
    std::string digits = std::to_string(value * 137);
    return value < 0 ? digits : " " + digits;
  };
  std::string text;
  for (const ScoreEntry& entry : entries) {
    const std::string head = std::to_string(entry.name.size()) + ",\"" + entry.title + "\",\"";
    for (unsigned char c : entry.name) text += head + number(c) + "\"\r\n";
    text += head + number(entry.score) + "\"\r\n";
  }
  return text;
}

// n entries "<prefix>1".. all with this score.
std::vector<ScoreEntry> Entries(const std::string& prefix, int count, int score, const std::string& title = "Worm") {
  std::vector<ScoreEntry> entries;
  for (int k = 1; k <= count; ++k) entries.push_back({prefix + std::to_string(k), score, title});
  return entries;
}

std::vector<ScoreEntry> Join(std::vector<ScoreEntry> a, const std::vector<ScoreEntry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class HighScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetTextMode(40);
    console.ClearScreen();
  }

  void WriteScoreFile(const std::string& bytes) {
    std::ofstream out("score.dat", std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string ScoreFileBytes() {
    std::ifstream in("score.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void SetPlayers(const std::vector<ScoreEntry>& players) {
    state.playerCount = static_cast<int>(players.size());
    for (size_t k = 0; k < players.size(); ++k) {
      state.players[k].name = players[k].name;
      state.players[k].score = static_cast<std::int16_t>(players[k].score);
      state.players[k].title = players[k].title;
    }
    state.currentPlayer = 1;
  }
  // The screen row as its 40 code page bytes.
  std::string Row(int row) const {
    std::string text;
    for (int column = 1; column <= 40; ++column) text += static_cast<char>(console.Screen().At(row, column).character);
    return text;
  }
  int Attribute(int row, int column) const { return console.Screen().At(row, column).attribute; }
  // Name at column 1, score at 15, title at 28, as one 40-column row.
  static std::string EntryRow(const std::string& name, const std::string& score, const std::string& title) {
    std::string row(40, ' ');
    row.replace(0, name.size(), name);
    row.replace(14, score.size(), score);
    row.replace(27, title.size(), title);
    return row;
  }
  // The first showing, then the end of a game.
  void ShowAndUpdate() {
    ShowScoreTable(console, state);
    UpdateScoreTable(console, state);
  }

  WorkingFolder folder;
  console::FakeHost host;
  console::Console console{host};
  GameState state;
};

TEST_F(HighScoresTest, PanelsHaveTheirHeadingsAndShadedRows) {
  WriteScoreFile("");
  ShowScoreTable(console, state);
  EXPECT_EQ(Row(1), std::string(15, ' ') + "High Scores" + std::string(14, ' '));
  EXPECT_EQ(Row(13), std::string(17, ' ') + "Winners" + std::string(16, ' '));
  for (int column = 1; column <= 40; ++column) {
    EXPECT_EQ(Attribute(1, column), column >= 16 && column <= 26 ? 0x0F : 0x07) << column;
    EXPECT_EQ(Attribute(13, column), column >= 18 && column <= 24 ? 0x0F : 0x07) << column;
    for (int row : {2, 14}) {
      EXPECT_EQ(console.Screen().At(row, column).character, 176) << row << "," << column;
      // Red on blue, every even column blinking.
      EXPECT_EQ(Attribute(row, column), column % 2 == 1 ? 0x14 : 0x94) << row << "," << column;
    }
  }
  for (int row : {3, 12, 15, 22}) EXPECT_EQ(Row(row), std::string(40, ' ')) << row;
  EXPECT_TRUE(state.highScoreTable.highScores.empty());
  EXPECT_TRUE(state.highScoreTable.winners.empty());
  EXPECT_FALSE(console.FileOpen());
}

TEST_F(HighScoresTest, AGameOf150And0OnAnEmptyFileWritesOneEntry) {
  WriteScoreFile("");
  SetPlayers({{"Ann", 150, "Plankton"}, {"Bob", 0, "Zero..."}});
  ShowAndUpdate();
  // Written by hand: 'A' 65, 'n' 110, 'n' 110 and 150, each x 137.
  EXPECT_EQ(ScoreFileBytes(),
            "3,\"Plankton\",\" 8905\"\r\n"
            "3,\"Plankton\",\" 15070\"\r\n"
            "3,\"Plankton\",\" 15070\"\r\n"
            "3,\"Plankton\",\" 20550\"\r\n");
  EXPECT_EQ(Row(3), EntryRow("Ann", " 150", "Plankton"));
  EXPECT_EQ(Row(4), std::string(40, ' '));
  EXPECT_EQ(state.highScoreTable.highScores, (std::vector<ScoreEntry>{{"Ann", 150, "Plankton"}}));
}

TEST_F(HighScoresTest, WrittenFileMatchesAHandMadeOneByteForByte) {
  // One high score and one winner: with fewer than ten high scores the
  // winner is read as a high score too. This game had a winner.
  WriteScoreFile(
      "2,\"Nerd\",\" 10138\"\r\n"     // Jo 900 (J 74, o 111)
      "2,\"Nerd\",\" 15207\"\r\n"
      "2,\"Nerd\",\" 123300\"\r\n"
      "1,\"Worm\",\" 11919\"\r\n"     // W 120
      "1,\"Worm\",\" 16440\"\r\n");
  SetPlayers({{"Al", 1000, "Grape Sucker"}});
  state.gameHasWinner = true;
  ShowAndUpdate();
  EXPECT_EQ(ScoreFileBytes(),
            "2,\"Grape Sucker\",\" 8905\"\r\n"   // Al 1000 (A 65, l 108)
            "2,\"Grape Sucker\",\" 14796\"\r\n"
            "2,\"Grape Sucker\",\" 137000\"\r\n"
            "2,\"Nerd\",\" 10138\"\r\n"
            "2,\"Nerd\",\" 15207\"\r\n"
            "2,\"Nerd\",\" 123300\"\r\n"
            "1,\"Worm\",\" 11919\"\r\n"
            "1,\"Worm\",\" 16440\"\r\n"
            "2,\"Grape Sucker\",\" 8905\"\r\n"   // Al again, the one winner
            "2,\"Grape Sucker\",\" 14796\"\r\n"
            "2,\"Grape Sucker\",\" 137000\"\r\n");
  EXPECT_FALSE(state.gameHasWinner);
}

TEST_F(HighScoresTest, MergingTheGameIntoTheLists) {
  struct Case {
    const char* label;
    std::vector<ScoreEntry> storedHighScores;
    std::vector<ScoreEntry> storedWinners;
    std::vector<ScoreEntry> players;
    int currentPlayer;
    bool gameHasWinner;
    std::vector<ScoreEntry> highScores;
    std::vector<ScoreEntry> winners;
  };
  const ScoreEntry ann{"Ann", 300, "Pin Head"};
  const ScoreEntry bob{"Bob", 300, "Pin Head"};
  const ScoreEntry cy{"Cy", 300, "Pin Head"};
  const ScoreEntry zero{"Zed", 0, "Zero..."};
  const std::vector<ScoreEntry> tenOf300 = Entries("S", 10, 300);
  const std::vector<ScoreEntry> eightWinners = Entries("W", 8, 200);
  const Case cases[] = {
      {"a stored entry stays above a player with its score", tenOf300, {}, {ann}, 1, false, tenOf300, {}},
      {"a better player pushes the tenth out", tenOf300, {}, {{"Ann", 301, "Pin Head"}}, 1, false,
       Join({{"Ann", 301, "Pin Head"}}, Entries("S", 9, 300)), {}},
      {"equal players in player order", {}, {}, {bob, ann, cy}, 1, false, {bob, ann, cy}, {}},
      {"a player of 0 is never written, even with room", {{"Old", 50, "Ameboe"}}, {}, {zero, ann}, 1, false,
       {ann, {"Old", 50, "Ameboe"}}, {}},
      {"entries are never matched by name", {{"Ann", 100, "Worm"}}, {}, {{"Ann", 200, "Schmuck"}}, 1, false,
       {{"Ann", 200, "Schmuck"}, {"Ann", 100, "Worm"}}, {}},
      {"the winner of this game stays above an equal stored winner", {}, {{"Old", 300, "Pin Head"}, {"Low", 10, "Zero..."}},
       {zero, bob}, 2, true, {bob}, {bob, {"Old", 300, "Pin Head"}, {"Low", 10, "Zero..."}}},
      {"a game ended by E adds no winner", {}, {{"Old", 300, "Pin Head"}}, {bob}, 1, false, {bob},
       {{"Old", 300, "Pin Head"}}},
      {"eight stored winners all stay at an update without a winner", {}, eightWinners, {zero}, 1, false, {},
       eightWinners},
      {"a better winner pushes the eighth out", {}, eightWinners, {ann}, 1, true, {ann},
       Join({ann}, Entries("W", 7, 200))},
      {"a winner below eight stored ones is not kept", {}, eightWinners, {{"Ann", 150, "Plankton"}}, 1, true,
       {{"Ann", 150, "Plankton"}}, eightWinners},
      {"a winner of 0 is not kept", {}, {}, {zero}, 1, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A file of fewer than ten high scores cannot hold winners apart (they
    // read as high scores), so the lists are given as if just read.
    GameResults results{c.players, std::nullopt};
    if (c.gameHasWinner) results.winner = c.players.at(static_cast<size_t>(c.currentPlayer - 1));
    const HighScoreTable merged = MergeGame({c.storedHighScores, c.storedWinners}, results);
    EXPECT_EQ(merged.highScores, c.highScores);
    EXPECT_EQ(merged.winners, c.winners);
  }
}

TEST_F(HighScoresTest, SevenHighScoresAndThreeWinnersReadAsTenHighScores) {
  const std::vector<ScoreEntry> seven = Entries("H", 7, 500);
  const std::vector<ScoreEntry> three = Entries("W", 3, 900, "Nerd");
  WriteScoreFile(StoredText(Join(seven, three)));
  ShowScoreTable(console, state);
  EXPECT_EQ(state.highScoreTable.highScores, Join(seven, three));
  EXPECT_TRUE(state.highScoreTable.winners.empty());
  EXPECT_EQ(Row(10), EntryRow("W1", " 900", "Nerd"));
  EXPECT_EQ(Row(12), EntryRow("W3", " 900", "Nerd"));
  EXPECT_EQ(Row(15), std::string(40, ' '));

  // At the next update they are merged into the high scores.
  SetPlayers({{"Ann", 10, "Zero..."}});
  UpdateScoreTable(console, state);
  EXPECT_EQ(state.highScoreTable.highScores, Join(three, seven));
}

TEST_F(HighScoresTest, ReadingStopsAfterTheEighthWinner) {
  const std::vector<ScoreEntry> ten = Entries("H", 10, 500);
  const std::vector<ScoreEntry> nine = Entries("W", 9, 100);
  WriteScoreFile(StoredText(Join(ten, nine)));
  ShowScoreTable(console, state);
  EXPECT_EQ(state.highScoreTable.highScores, ten);
  EXPECT_EQ(state.highScoreTable.winners, Entries("W", 8, 100));
  EXPECT_EQ(Row(12), EntryRow("H10", " 500", "Worm"));
  EXPECT_EQ(Row(15), EntryRow("W1", " 100", "Worm"));
  EXPECT_EQ(Row(22), EntryRow("W8", " 100", "Worm"));
  EXPECT_EQ(Row(23), std::string(40, ' '));
  EXPECT_FALSE(console.FileOpen());

  // The ninth winner is no entry the game keeps: it is damage, kept aside.
  UpdateScoreTable(console, state);
  EXPECT_EQ(ScoreFileBytes(), StoredText(Join(ten, Entries("W", 8, 100))));
  EXPECT_EQ(test_support::ReadFile("score.dat.damaged"), StoredText(Join(ten, nine)));
  EXPECT_EQ(Row(23).substr(0, 36), "Damaged file kept: score.dat.damaged");
}

TEST_F(HighScoresTest, TheSecondShowingClearsWiderAndLeavesUnreachedRows) {
  WriteScoreFile(StoredText(
      {{"Ann", 1200, "Brain Surgeon"}, {"Cy", 60, "Ameboe"}, {"Gone", 0, "Zero..."}, {"Lost", 0, "Zero..."}}));
  SetPlayers({{"Bob", 1500, "Dangerous"}});
  ShowScoreTable(console, state);
  EXPECT_EQ(Row(3), EntryRow("Ann", " 1200", "Brain Surgeon"));
  EXPECT_EQ(Row(6), EntryRow("Lost", " 0", "Zero..."));
  UpdateScoreTable(console, state);
  // 13 blanks clear the whole title column: nothing of "Brain Surgeon" stays.
  EXPECT_EQ(Row(3), EntryRow("Bob", " 1500", "Dangerous"));
  EXPECT_EQ(Row(4), EntryRow("Ann", " 1200", "Brain Surgeon"));
  EXPECT_EQ(Row(5), EntryRow("Cy", " 60", "Ameboe"));
  // The entries of 0 were dropped; a row no entry reaches keeps the first showing.
  EXPECT_EQ(Row(6), EntryRow("Lost", " 0", "Zero..."));
  EXPECT_EQ(state.highScoreTable.highScores.size(), 3u);
}

TEST_F(HighScoresTest, AMissingFileEndsWithFileNotFound) {
  try {
    ShowScoreTable(console, state);
    ADD_FAILURE() << "no error";
  } catch (const console::FileError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
}

TEST_F(HighScoresTest, OddValuesAreWrittenBackAsDefinedOnes) {
  WriteScoreFile(
      "2,\"Worm\",\" 8905\"\r\n"
      "2,\"Worm\",\" 999999999\"\r\n"  // no character: the highest code
      "2,\"Worm\",\" 9E+20\"\r\n");    // beyond 16 bits: the highest score
  SetPlayers({{"Ann", 0, "Zero..."}});
  ShowAndUpdate();
  EXPECT_EQ(ScoreFileBytes(), StoredText({{"A\xFF", 32767, "Worm"}}));
  EXPECT_EQ(Row(3), EntryRow("A\xFF", " 32767", "Worm"));
  EXPECT_FALSE(std::filesystem::exists("score.dat.damaged"));
}

TEST_F(HighScoresTest, DamageIsLeftOutAndTheOldBytesAreKeptBesideTheFile) {
  const std::vector<ScoreEntry> ann = {{"Ann", 90, "Nerd"}};
  const std::string annText = StoredText(ann);
  struct Case {
    const char* label;
    std::string stored;
    bool damaged;
  };
  const Case cases[] = {
      {"a byte-order mark is skipped", "\xEF\xBB\xBF" + annText, false},
      {"nameless records", "0,\"Whiz\",\" 9042\"\r\n0,\"Whiz\",\" 15207\"\r\n" + annText, true},
      {"a negative length", annText + "-4,\"Lost\",\" 13700\"\r\n", true},
      {"a length of 2.5", "2.5,\"Whiz\",\" 8905\"\r\n" + annText, true},
      {"lengths that differ within an entry",
       "2,\"Whiz\",\" 8905\"\r\n1,\"Whiz\",\" 8905\"\r\n" + annText, true},
      {"the file cut inside its last value", annText + "3,\"Nerd\",\" 9042\"\r\n3,\"Nerd\",\" 1", true},
      {"the file ends inside an entry", annText + "3,\"Nerd\",\" 9042\"\r\n", true},
      {"the file ends after a record's title", annText + "3,\"Worm\"\r\n", true},
      {"the file ends after a record's name length", annText + "3\r\n", true},
      {"the file ends inside a second entry's title", annText + "1,\"Worm\",\" 8905\"\r\n1,\"Wo", true},
      {"blank lines after the last record", annText + "\r\n  \r\n", false},
      {"an end-of-file mark as the last byte", annText + "\x1A", false},
      {"an end-of-file mark between entries", annText + "\x1A" + StoredText({{"Bo", 40, "Worm"}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const char* name : {"score.dat.damaged", "score.dat.damaged.2"}) std::filesystem::remove(name);
    WriteScoreFile(c.stored);
    SetPlayers({{"Bob", 0, "Zero..."}});
    console.ClearScreen();
    ShowAndUpdate();
    EXPECT_EQ(ScoreFileBytes(), annText);
    EXPECT_EQ(Row(3), EntryRow("Ann", " 90", "Nerd"));
    EXPECT_EQ(Row(4), std::string(40, ' '));
    EXPECT_EQ(test_support::ReadFile("score.dat.damaged"), c.damaged ? c.stored : "");
    const std::string note = "Damaged file kept: score.dat.damaged";
    EXPECT_EQ(Row(23), c.damaged ? note + std::string(40 - note.size(), ' ') : std::string(40, ' '));
    if (!c.damaged) continue;
    // A later damaged file never goes over the earlier copy.
    WriteScoreFile(c.stored);
    ShowAndUpdate();
    EXPECT_EQ(test_support::ReadFile("score.dat.damaged"), c.stored);
    EXPECT_EQ(test_support::ReadFile("score.dat.damaged.2"), c.stored);
    EXPECT_EQ(Row(23).substr(0, 38), "Damaged file kept: score.dat.damaged.2");
  }
}

TEST_F(HighScoresTest, AFileCutAtAnyByteKeepsItsWholeEntriesAndTheRestAside) {
  const std::vector<ScoreEntry> stored = {{"Al", 90, "Nerd"}, {"Bo", 60, "Worm"}, {"Cy", 30, "Zero..."}};
  const std::string bytes = StoredText(stored);
  // Where each entry's last closing quote and its line end stand.
  std::vector<std::size_t> quoteEnds, lineEnds;
  for (std::size_t k = 1; k <= stored.size(); ++k) {
    lineEnds.push_back(StoredText(std::vector<ScoreEntry>(stored.begin(), stored.begin() + static_cast<long>(k))).size());
    quoteEnds.push_back(lineEnds.back() - 2);
  }
  const ScoreEntry player{"Dee", 10, "Zero..."};
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    std::filesystem::remove("score.dat.damaged");
    const std::string kept = bytes.substr(0, cut);
    std::vector<ScoreEntry> whole;
    std::size_t wholeEnd = 0;
    for (std::size_t k = 0; k < stored.size() && quoteEnds[k] <= cut; ++k) {
      whole.push_back(stored[k]);
      wholeEnd = lineEnds[k];
    }
    const bool damaged = cut > wholeEnd;
    WriteScoreFile(kept);
    state = GameState{};
    SetPlayers({player});
    console.ClearScreen();
    ASSERT_NO_THROW(ShowAndUpdate());
    EXPECT_EQ(ScoreFileBytes(), StoredText(Join(whole, {player})));
    EXPECT_EQ(test_support::ReadFile("score.dat.damaged"), damaged ? kept : "");
    EXPECT_EQ(Row(23).substr(0, 36) == "Damaged file kept: score.dat.damaged", damaged);
  }
}

TEST_F(HighScoresTest, WithEveryCopyNameTakenTheOldestCopyIsReplacedAndTheScoresAreSaved) {
  // The copies are dated an hour ahead (a clock set back since), one of
  // them, .damaged.42, an hour behind: the oldest.
  const auto ahead = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
  auto copyName = [](int k) { return "score.dat.damaged" + (k == 1 ? std::string() : "." + std::to_string(k)); };
  for (int k = 1; k <= 99; ++k) {
    test_support::WriteFile(copyName(k), "copy " + std::to_string(k));
    std::filesystem::last_write_time(copyName(k), k == 42 ? ahead - std::chrono::hours(2) : ahead);
  }
  const std::string ann = StoredText({{"Ann", 90, "Nerd"}});
  // Each new copy is dated after every other, so the next save replaces the
  // next oldest: then the first name, then the second.
  for (int replaced : {42, 1, 2}) {
    SCOPED_TRACE(replaced);
    const std::string damaged = ann + "0,\"Whiz\",\" " + std::to_string(replaced) + "\"\r\n";
    WriteScoreFile(damaged);
    SetPlayers({{"Bob", 30, "Zero..."}});
    console.ClearScreen();
    ASSERT_NO_THROW(ShowAndUpdate());
    EXPECT_EQ(ScoreFileBytes(), StoredText({{"Ann", 90, "Nerd"}, {"Bob", 30, "Zero..."}}));
    EXPECT_EQ(test_support::ReadFile(copyName(replaced)), damaged);
    const std::string note = "Damaged file kept: " + copyName(replaced);
    EXPECT_EQ(Row(23), note + std::string(40 - note.size(), ' '));
    EXPECT_EQ(Row(24), "over the oldest copy (all names in use) ");
  }
  for (int k : {3, 41, 43, 99}) EXPECT_EQ(test_support::ReadFile(copyName(k)), "copy " + std::to_string(k));
}

}  // namespace
}  // namespace game
