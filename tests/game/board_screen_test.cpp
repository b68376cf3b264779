// The board: its drawing, the key loop, the cell fill, the repaint of
// played cells and the clearing of the board before a new one is dealt.

#include <gtest/gtest.h>

#include <string>

#include "console/errors.h"
#include "game/screens.h"
#include "tests/game/play_support.h"

namespace game {
namespace {

using test::CountPixels;
using console::RowText;

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { console.SetGraphicsMode(); }

  // Runs the board until it leaves or waits for a key that never comes.
  Screen Run() {
    host.EndWhenIdle();
    try {
      return BoardScreen(console, state);
    } catch (const console::RunEnd&) {
      return Screen::End;
    }
  }
  const console::ScreenMemory& Shown() const { return console.Screen(); }

  console::FakeHost host;
  console::Console console{host};
  GameState state = test::DealtState();
};

struct Cell {
  std::string code;
  int left, right, top, bottom;  // the inside of the cell in pixels
  int textRow, textColumn;
};

const Cell kCells[] = {
    {"a1", 14, 107, 26, 64, 6, 8},    {"a2", 14, 107, 66, 104, 11, 8},  {"a3", 14, 107, 106, 144, 16, 8},
    {"a4", 14, 107, 146, 184, 21, 8}, {"b1", 109, 203, 26, 64, 6, 20},  {"b2", 109, 203, 66, 104, 11, 20},
    {"b3", 109, 203, 106, 144, 16, 20}, {"b4", 109, 203, 146, 184, 21, 20}, {"c1", 205, 299, 26, 64, 6, 32},
    {"c2", 205, 299, 66, 104, 11, 32}, {"c3", 205, 299, 106, 144, 16, 32}, {"c4", 205, 299, 146, 184, 21, 32},
};

// Red (colour 2) fills exactly the cell and nothing else.
void ExpectOnlyCellRed(const console::ScreenMemory& screen, const Cell& cell) {
  const int width = cell.right - cell.left + 1;
  const int height = cell.bottom - cell.top + 1;
  EXPECT_EQ(CountPixels(screen, 2, cell.left, cell.top, cell.right, cell.bottom), width * height) << cell.code;
  EXPECT_EQ(CountPixels(screen, 2, 0, 0, 319, 199), width * height) << cell.code;
}

TEST_F(BoardTest, DrawsLabelsBannerGridNamesAndPlayer) {
  EXPECT_EQ(Run(), Screen::End);
  EXPECT_EQ(Shown().graphicsBackground, 3);  // cyan, with brown grid and text
  EXPECT_EQ(Shown().paletteSet, 0);
  EXPECT_EQ(RowText(Shown(), 1), "Ann         Quizzardly                  ");
  EXPECT_EQ(RowText(Shown(), 3), "     Alpha       Bravo      Charlie     ");
  for (int row : {6, 11, 16, 21}) {
    const char digit = static_cast<char>('1' + (row - 6) / 5);
    EXPECT_EQ(RowText(Shown(), row), std::string(7, ' ') + digit + std::string(11, ' ') + digit + std::string(11, ' ') +
                                         digit + std::string(8, ' '))
        << row;
  }
  EXPECT_EQ(RowText(Shown(), 25), "       A           B           C        ");
  // The grid lines, in colour 3.
  for (int x = 0; x <= 315; ++x) EXPECT_EQ(Shown().Pixel(x, 10), 3) << x;
  for (int y : {25, 65, 105, 145, 185, 199})
    for (int x = 13; x <= 300; ++x) EXPECT_EQ(Shown().Pixel(x, y), 3) << x << "," << y;
  for (int x : {13, 108, 204, 300})
    for (int y = 10; y <= 199; ++y) EXPECT_EQ(Shown().Pixel(x, y), 3) << x << "," << y;
  EXPECT_EQ(Shown().Pixel(316, 10), 0);
  EXPECT_EQ(CountPixels(Shown(), 2, 0, 0, 319, 199), 0);
}

TEST_F(BoardTest, WithoutABoardStartsTheLoadBehindTheGrid) {
  for (int missing = 0; missing < 4; ++missing) {
    console.SetGraphicsMode();
    state = test::DealtState();
    if (missing == 3) {
      state.board.categoryName[0] = "";
    } else {
      state.board.categoryColumn[static_cast<size_t>(missing)] = 0;
    }
    EXPECT_EQ(Run(), Screen::FullLoad) << missing;
    EXPECT_EQ(RowText(Shown(), 1), "            Quizzardly                  ");
    EXPECT_EQ(RowText(Shown(), 3), std::string(40, ' '));
    EXPECT_EQ(Shown().Pixel(13, 100), 3);
  }
}

TEST_F(BoardTest, EveryCellFillsExactlyItsInsideAfterTwoTones) {
  for (const Cell& cell : kCells) {
    console::FakeHost cellHost;
    console::Console cellConsole{cellHost};
    cellConsole.SetGraphicsMode();
    GameState cellState = test::DealtState();
    cellHost.Type({cell.code.substr(0, 1), cell.code.substr(1, 1)});
    const double before = cellHost.elapsedSeconds;
    ASSERT_EQ(BoardScreen(cellConsole, cellState), Screen::AskQuestion) << cell.code;
    ExpectOnlyCellRed(cellConsole.Screen(), cell);
    EXPECT_EQ(cellState.turn.cellCode, cell.code);
    EXPECT_EQ(cellState.turn.columnLetter, cell.code[0]);
    ASSERT_EQ(cellHost.sounds.size(), 2u);
    EXPECT_EQ(cellHost.sounds[0].sound.frequencyHz, 225);
    EXPECT_EQ(cellHost.sounds[1].sound.frequencyHz, 1000);
    EXPECT_NEAR(cellHost.sounds[0].sound.durationSeconds, 0.5 / 18.2, 1e-9);
    // The tones, then the fill at a pace a player can follow.
    EXPECT_NEAR(cellHost.elapsedSeconds - before, 1.0 / 18.2 + 1.0 / 3.0, 0.02) << cell.code;
    // The pick is only marked; the question step records it.
    EXPECT_EQ(cellState.board.pickCount, 0);
  }
}

TEST_F(BoardTest, KeyLoop) {
  struct Case {
    std::vector<std::string> keys;
    Screen next;
    std::string cellCode;  // when a cell is picked
    size_t keysLeft;
  };
  const std::string up("\0\x48", 2);
  const Case cases[] = {
      // A bad second key drops the pick and is not taken as a column letter.
      {{"b", "7", "2", "b", "2"}, Screen::AskQuestion, "b2", 0},
      {{"a", "b", "3", "c", "4"}, Screen::AskQuestion, "c4", 0},
      {{"B", "2", "x"}, Screen::AskQuestion, "b2", 1},
      {{"C", "4"}, Screen::AskQuestion, "c4", 0},
      {{"d", "\r", up, "1", "e"}, Screen::ScoresMenu, "", 0},
      {{"E"}, Screen::ScoresMenu, "", 0},
      {{"+"}, Screen::FileChooser, "", 0},
      // The second key is not lower-cased and not looked at for + or e.
      {{"a", "e", "+"}, Screen::FileChooser, "", 0},
      {{"a", up, "a", "1"}, Screen::AskQuestion, "a1", 0},
  };
  for (const Case& c : cases) {
    console::FakeHost keyHost;
    console::Console keyConsole{keyHost};
    keyConsole.SetGraphicsMode();
    GameState keyState = test::DealtState();
    for (const std::string& key : c.keys) keyHost.keys.push_back(key);
    keyHost.EndWhenIdle();
    ASSERT_EQ(BoardScreen(keyConsole, keyState), c.next) << c.keys.size() << " keys, first " << c.keys[0];
    EXPECT_EQ(keyHost.keys.size(), c.keysLeft);
    if (c.next == Screen::AskQuestion) {
      EXPECT_EQ(keyState.turn.cellCode, c.cellCode);
    }
  }
}

TEST_F(BoardTest, PlayedCellIsRefusedSilently) {
  state.board.pickCell[0] = "a1";
  state.board.pickCell[1] = "b3";
  state.board.pickCount = 2;
  host.Type({"a", "1", "b", "3", "e"});
  EXPECT_EQ(BoardScreen(console, state), Screen::ScoresMenu);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(CountPixels(Shown(), 2, 0, 0, 319, 199), 0);
}

TEST_F(BoardTest, AfterATurnPlayedCellsAreRepaintedWithoutTheirNumbers) {
  state.board.pickCell[0] = "a1";
  state.board.pickCell[1] = "c4";
  state.board.pickCell[2] = "b2";
  state.board.pickCount = 3;
  state.boardRedrawPending = true;
  EXPECT_EQ(Run(), Screen::End);
  EXPECT_FALSE(state.boardRedrawPending);
  int red = 0;
  for (const Cell& cell : kCells) {
    const bool played = cell.code == "a1" || cell.code == "c4" || cell.code == "b2";
    const int area = (cell.right - cell.left + 1) * (cell.bottom - cell.top + 1);
    EXPECT_EQ(CountPixels(Shown(), 2, cell.left, cell.top, cell.right, cell.bottom), played ? area : 0) << cell.code;
    EXPECT_EQ(Shown().At(cell.textRow, cell.textColumn).character, played ? ' ' : cell.code[1]) << cell.code;
    if (played) red += area;
  }
  EXPECT_EQ(CountPixels(Shown(), 2, 0, 0, 319, 199), red);
}

TEST_F(BoardTest, ReachedFromTheToolsPlayedCellsKeepTheirNumbers) {
  state.board.pickCell[0] = "a1";
  state.board.pickCount = 1;
  state.boardRedrawPending = false;
  EXPECT_EQ(Run(), Screen::End);
  EXPECT_EQ(Shown().At(6, 8).character, '1');
  EXPECT_EQ(CountPixels(Shown(), 2, 0, 0, 319, 199), 0);
}

TEST(NewBoard, ClearsTheBoardAndKeepsTheBankOnlyForN) {
  for (const char* setting : {"N", "Y", "n", ""}) {
    console::FakeHost host;
    console::Console console{host};
    GameState state = test::DealtState();
    state.settings.newBoardNewCategories = setting;
    state.board.pickCell[0] = "a1";
    state.board.pickWinner[0] = "Ann";
    state.board.pickBonus[3] = "Bonus";
    state.board.pickCount = 5;
    state.board.nextQuestion = {2, 6, 9};
    state.boardRedrawPending = true;
    state.highScoreTable.highScores.push_back({"Ann", 30, "Zero..."});
    state.questionBank.bankLines[1][0] = {"kept?", "", ""};
    state.questionBank.bankAnswers[1][0] = "answer";
    state.questionBank.bankCount = {4, 4, 4};
    state.players[0].score = 30;

    EXPECT_EQ(NewBoard(console, state), Screen::AssembleBoard);
    EXPECT_EQ(state.board.pickCount, 0);
    EXPECT_EQ(state.board.pickCell[0], "");
    EXPECT_EQ(state.board.pickWinner[0], "");
    EXPECT_EQ(state.board.pickBonus[3], "");
    EXPECT_EQ(state.board.questionLines[0][0], "");
    EXPECT_EQ(state.board.answers[0], "");
    EXPECT_EQ(state.board.nextQuestion, (std::array<int, 3>{0, 4, 8}));
    EXPECT_FALSE(state.boardRedrawPending);
    EXPECT_TRUE(state.highScoreTable.highScores.empty());
    const bool keep = std::string(setting) == "N";
    EXPECT_EQ(state.questionBank.bankLines[1][0][0], keep ? "kept?" : "") << setting;
    // The load of new categories sets the answers and counts afresh.
    EXPECT_EQ(state.questionBank.bankAnswers[1][0], "answer");
    EXPECT_EQ(state.board.categoryName[0], "Alpha");
    EXPECT_EQ(state.players[0].score, 30);
    EXPECT_EQ(CountPixels(console.Screen(), 0, 0, 0, 319, 199), 320 * 200);
  }
}

}  // namespace
}  // namespace game
