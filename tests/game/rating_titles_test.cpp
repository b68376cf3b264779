// The rating ladder: forty titles, each earned from its lowest score up to
// one point below the next, checked at its ends and at its boundaries.

#include "game/rating_titles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

struct Rung {
  int lowestScore;
  std::string title;
};

// Every change of title on the way up from 0 to the highest score.
std::vector<Rung> ClimbTheLadder() {
  std::vector<Rung> rungs;
  std::string previous = TitleForScore(0);
  for (int score = 1; score <= 32767; ++score) {
    std::string title = TitleForScore(score);
    if (title != previous) rungs.push_back({score, title});
    previous = std::move(title);
  }
  return rungs;
}

TEST(TitleForScore, FortyRungsOfFiftyPointSteps) {
  const std::vector<Rung> rungs = ClimbTheLadder();
  ASSERT_EQ(rungs.size(), 40u);
  std::set<std::string> titles;
  for (std::size_t k = 0; k < rungs.size(); ++k) {
    const Rung& rung = rungs[k];
    EXPECT_EQ(rung.lowestScore % 50, 0) << rung.title;
    // A score one point below a rung earns the title of the rung below.
    EXPECT_EQ(TitleForScore(rung.lowestScore - 1), k == 0 ? "Zero..." : rungs[k - 1].title) << rung.lowestScore;
    titles.insert(rung.title);
  }
  EXPECT_EQ(titles.size(), rungs.size()) << "a title comes back higher up";
  EXPECT_FALSE(titles.count("Zero..."));
}

TEST(TitleForScore, TheEndsAndTheBoundaries) {
  const std::pair<int, const char*> cases[] = {
      {-32768, "Zero..."},      {-10, "Zero..."},        {0, "Zero..."},         {49, "Zero..."},
      {50, "Ameboe"},           {99, "Ameboe"},          {100, "Worm"},          {849, "Pencil Neck"},
      {850, "Jerk"},            {899, "Jerk"},           {900, "Nerd"},          {1999, "Professional"},
      {2000, "On the Track!"},  {2399, "On the Track!"}, {2400, "Lethal"},       {4999, "Quick Study"} ,
      {5000, "Einstein"},       {7699, "Contender"},     {7700, "Tough Enough"}, {32767, "Tough Enough"},
  };
  for (const auto& [score, title] : cases) EXPECT_EQ(TitleForScore(score), title) << score;
}

}  // namespace
}  // namespace game
