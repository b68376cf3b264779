#pragma once
// Where each cell of the board lies: its fill range in pixels, the text cell
// of its number and the point from which a played cell is repainted.

#include <array>
#include <optional>
#include <string_view>

#include "bank/board.h"

namespace game {

struct BoardColumn {
  char key;            // lower case
  int category;        // 0-2
  int fillLeftPx;
  int fillRightPx;
  int textColumn;
  int repaintXPx;
};

struct BoardRow {
  char key;
  int fillBottomPx;
  int fillTopPx;
  int textRow;
  int repaintYPx;
};

inline constexpr std::array<BoardColumn, bank::kBoardCategories> kBoardColumns{{
    {'a', 0, 14, 107, 8, 19},
    {'b', 1, 109, 203, 20, 114},
    {'c', 2, 205, 299, 32, 210},
}};

inline constexpr std::array<BoardRow, bank::kQuestionsPerCategory> kBoardRows{{
    {'1', 64, 26, 6, 60},
    {'2', 104, 66, 11, 100},
    {'3', 144, 106, 16, 140},
    {'4', 184, 146, 21, 180},
}};

// The column of a key "a", "b" or "c" in either case.
inline std::optional<BoardColumn> ColumnForKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  char lower = key[0] >= 'A' && key[0] <= 'Z' ? static_cast<char>(key[0] - 'A' + 'a') : key[0];
  for (const BoardColumn& column : kBoardColumns)
    if (column.key == lower) return column;
  return std::nullopt;
}

// The row of a key "1" to "4".
inline std::optional<BoardRow> RowForKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  for (const BoardRow& row : kBoardRows)
    if (row.key == key[0]) return row;
  return std::nullopt;
}

}  // namespace game
