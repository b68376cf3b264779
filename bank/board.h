#pragma once
// The board a game is played on: three categories of four questions, twelve
// picks, one of them the bonus pick, and the board's colours.

#include <array>
#include <cstddef>
#include <string>

namespace bank {

inline constexpr int kBoardCategories = 3;
inline constexpr int kQuestionsPerCategory = 4;
inline constexpr int kBoardPicks = kBoardCategories * kQuestionsPerCategory;
// A question shows on up to three lines.
inline constexpr int kMaxQuestionLines = 3;
// The board centres category names of up to 11 characters over their
// column; a longer name runs on to the right.
inline constexpr std::size_t kLongestCentredName = 11;

// The mark the bonus pick carries in pickBonus.
inline constexpr const char* kBonusMark = "Bonus";

// The board's graphics screen: SetColor(kBoardBackground, kBoardPalette)
// gives a cyan background with the green, red and brown palette; the grid
// and the text are brown, played cells red.
inline constexpr int kBoardBackground = 3;
inline constexpr int kBoardPalette = 2;
inline constexpr int kBoardGridColour = 3;
inline constexpr int kBoardFillColour = 2;

// Whether n numbers a pick or a question place of the board (1-12).
inline bool IsPick(int n) { return n >= 1 && n <= kBoardPicks; }

struct Board {
  std::array<std::string, kBoardCategories> categoryName;
  std::array<int, kBoardCategories> categoryColumn{};  // 0: no board dealt yet
  // Places 1-4 are category A's, 5-8 B's, 9-12 C's.
  std::array<std::array<std::string, kMaxQuestionLines>, kBoardPicks> questionLines;
  std::array<std::string, kBoardPicks> answers;
  // The last place handed out in each category: one before its first place
  // on a new board.
  std::array<int, kBoardCategories> nextQuestion{};
  std::array<std::string, kBoardPicks> pickCell;    // "a1" ... "" when not made
  std::array<std::string, kBoardPicks> pickWinner;
  std::array<std::string, kBoardPicks> pickBonus;   // kBonusMark at one pick number
  int pickCount = 0;

  // No pick made and no question handed out yet.
  void ClearPicks() {
    pickCell.fill(std::string());
    pickWinner.fill(std::string());
    pickBonus.fill(std::string());
    pickCount = 0;
    for (int category = 0; category < kBoardCategories; ++category)
      nextQuestion[static_cast<std::size_t>(category)] = kQuestionsPerCategory * category;
  }

  // Whether pick number pick (1-12) is the bonus pick.
  bool IsBonusPick(int pick) const {
    return IsPick(pick) && pickBonus[static_cast<std::size_t>(pick - 1)] == kBonusMark;
  }
};

}  // namespace bank
