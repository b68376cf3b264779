// The rating ladder at every step: the lowest score of each title earns it,
// one point less earns the title below.

#include "game/rating_titles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

TEST(TitleForScore, EveryStepOfTheLadder) {
  const std::vector<std::pair<const char*, int>> ladder = {
      {"Tough Enough", 7700}, {"Contender", 7400},     {"Exceptional", 7100},  {"Rare Breed", 6700},
      {"Lucky", 6300},        {"Literate", 5900},      {"Blue Blood", 5400},   {"Einstein", 5000},
      {"Quick Study", 4700},  {"Embezzler", 4400},     {"Well Read", 4100},    {"QuickSilver", 3800},
      {"Did You Peek?", 3500}, {"Sorta Tuff", 3200},   {"In The Game", 2800},  {"Lethal", 2400},
      {"On the Track!", 2000}, {"Professional", 1800}, {"Virile", 1600},       {"Dangerous", 1400},
      {"Clever", 1300},       {"Brain Surgeon", 1200}, {"Nimrod", 1100},       {"Grape Sucker", 1000},
      {"Nerd", 900},          {"Jerk", 850},           {"Pencil Neck", 800},   {"Not Tough", 700},
      {"out to lunch", 600},  {"Putz", 550},           {"Dweeb", 500},         {"Buffoon", 450},
      {"Clueless", 400},      {"Lost???", 350},        {"Pin Head", 300},      {"Dumm Koff", 250},
      {"Schmuck", 200},       {"Plankton", 150},       {"Worm", 100},          {"Ameboe", 50},
  };
  for (size_t k = 0; k < ladder.size(); ++k) {
    const auto& [title, lowest] = ladder[k];
    const std::string below = k + 1 < ladder.size() ? ladder[k + 1].first : "Zero...";
    EXPECT_EQ(TitleForScore(lowest), title) << lowest;
    EXPECT_EQ(TitleForScore(lowest - 1), below) << lowest - 1;
  }
}

TEST(TitleForScore, BeyondBothEnds) {
  const std::pair<int, const char*> cases[] = {
      {32767, "Tough Enough"}, {25, "Zero..."}, {0, "Zero..."}, {-10, "Zero..."}, {-32768, "Zero..."},
  };
  for (const auto& [score, title] : cases) EXPECT_EQ(TitleForScore(score), title) << score;
}

}  // namespace
}  // namespace game
