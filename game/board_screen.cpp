/*
 * Draws the board, waits for a pick and clears the old deal when a new board is wanted. The
 * drawing helpers take cell positions from board_geometry.h, so labels and fills fit the grid. An
 * undealt board goes off to be loaded before a key is read; otherwise a column key and a row key
 * form a code such as "b2", handed to the question step in state.turn. The pick is not recorded
 * here: AskQuestion adds it to board.pickCell, where CellPlayed finds it on the next visit.
 */
#include <algorithm>
#include <string>

#include "console/text_ops.h"
#include "game/board_geometry.h"
#include "game/screens.h"

namespace game {

namespace {

// The cell fills from the bottom up in about a third of a second.
constexpr double kFillSeconds = 1.0 / 3.0;

// A column of 0 in one category is enough to count as undealt; of the names, only the first is
// tested.
bool NoBoardDealt(const bank::Board& board) {
  return board.categoryColumn[0] == 0 || board.categoryName[0].empty() ||
         board.categoryColumn[1] == 0 || board.categoryColumn[2] == 0;
}

// Must be drawn before RepaintPlayedCells, whose flood fill stops at lines of this colour.
void DrawGrid(Console& console) {
  constexpr int grid = bank::kBoardGridColour;
  console.DrawLine(0, 10, 315, 10, grid);
  console.DrawLine(13, 10, 13, 260, grid);
  console.DrawLine(300, 10, 300, 260, grid);
  for (int y : {25, 65, 105, 145, 185}) console.DrawLine(13, y, 300, y, grid);
  console.DrawLine(13, 199, 300, 199, grid);
  console.DrawLine(108, 10, 108, 260, grid);
  console.DrawLine(204, 10, 204, 260, grid);
}

void DrawLabels(Console& console) {
  for (const BoardColumn& column : kBoardColumns) {
    console.Locate(25, column.textColumn);
    console.PrintText(std::string(1, static_cast<char>(column.key - 'a' + 'A')), console::End::Newline);
  }
  for (const BoardColumn& column : kBoardColumns) {
    for (const BoardRow& row : kBoardRows) {
      console.Locate(row.textRow, column.textColumn);
      console.PrintText(std::string(1, row.key), console::End::Newline);
    }
  }
}

// Played cells lose their number and are painted red up to the grid lines.
void RepaintPlayedCells(Console& console, const bank::Board& board) {
  for (int k = std::min(board.pickCount, bank::kBoardPicks); k >= 1; --k) {
    const std::string& cell = board.pickCell[static_cast<size_t>(k - 1)];
    if (cell.size() != 2) continue;
    auto column = ColumnForKey(cell.substr(0, 1));
    auto row = RowForKey(cell.substr(1, 1));
    if (!column || !row) continue;
    console.Locate(row->textRow, column->textColumn);
    // Blank first, then paint: in the other order the blank would be stamped over the fresh red.
    console.PrintText(" ", console::End::Newline);
    console.FloodFill(column->repaintXPx, row->repaintYPx, bank::kBoardFillColour, bank::kBoardGridColour);
  }
}

// Compares exact text, so the column letter must already be lower case, as in the stored codes.
bool CellPlayed(const bank::Board& board, const std::string& cellCode) {
  for (const std::string& cell : board.pickCell)
    if (cell == cellCode) return true;
  return false;
}

// Both ends are drawn: row 1 runs from 64 up to 26, which is 39 lines with a pause of about 8.5 ms
// each. Column a spans 14 to 107, leaving the grid lines at 13 and 108 intact.
void FillCell(Console& console, const BoardColumn& column, const BoardRow& row) {
  const int lines = row.fillBottomPx - row.fillTopPx + 1;
  for (int y = row.fillBottomPx; y >= row.fillTopPx; --y) {
    console.DrawLine(column.fillLeftPx, y, column.fillRightPx, y, bank::kBoardFillColour);
    console.Pause(kFillSeconds / lines);
  }
}

}  // namespace

Screen BoardScreen(Console& console, GameState& state) {
  bank::Board& board = state.board;
  console.ClearScreen();
  DrawLabels(console);
  console.SetColor(bank::kBoardBackground, bank::kBoardPalette);
  console.Locate(1, 13);
  console.PrintText("Quizzardly", console::End::Newline);
  DrawGrid(console);
  // FullLoad leads through AssembleBoard back to this screen, which then draws itself from the
  // start.
  if (NoBoardDealt(board)) return Screen::FullLoad;
  for (int category = 0; category < bank::kBoardCategories; ++category) {
    console.Locate(3, board.categoryColumn[static_cast<size_t>(category)]);
    console.PrintText(board.categoryName[static_cast<size_t>(category)], console::End::Newline);
  }
  console.Locate(1);
  // currentPlayer is 1-based and starts at 0, for which CurrentPlayer() would index before the
  // array.
  if (state.currentPlayer >= 1 && state.currentPlayer <= 4)
    console.PrintText(state.CurrentPlayer().name, console::End::Newline);
  if (state.boardRedrawPending) {
    RepaintPlayedCells(console, board);
    state.boardRedrawPending = false;
  }

  for (;;) {
    std::string first = console::LowerCase(console.WaitForKey());
    if (first == "+") return Screen::FileChooser;
    if (first == "e") return Screen::ScoresMenu;
    auto column = ColumnForKey(first);
    if (!column) continue;
    // A second key that is no row digit drops the pick; it is not taken as a
    // new column letter.
    std::string second = console.WaitForKey();
    auto row = RowForKey(second);
    if (!row) continue;
    std::string cellCode = first + second;
    if (CellPlayed(board, cellCode)) continue;
    console.SoundTone(225, 0.5);
    console.SoundTone(1000, 0.5);
    FillCell(console, *column, *row);
    // Clears the last turn's answer, times and timeout flag, so it has to precede the new cell
    // code.
    state.turn = Turn{};
    state.turn.cellCode = cellCode;
    state.turn.columnLetter = first[0];
    return Screen::AskQuestion;
  }
}

Screen NewBoard(Console&, GameState& state) {
  bank::Board& board = state.board;
  board.ClearPicks();
  board.questionLines.fill({});
  board.answers.fill("");
  state.highScoreTable = HighScoreTable{};
  state.boardRedrawPending = false;
  // "N" keeps the categories and deals again from the questions in memory.
  if (state.settings.newBoardNewCategories != "N")
    for (auto& category : state.questionBank.bankLines) category.fill({});
  // Settings and catalogue stay as loaded, so FullLoad is skipped.
  return Screen::AssembleBoard;
}

}  // namespace game
