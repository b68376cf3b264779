/*
 * Turns a score into a rating title by walking a fixed ladder of rungs from the highest threshold
 * down and stopping at the first one reached.
 */
#include "game/rating_titles.h"

#include <array>
#include <string_view>

namespace game {

namespace {

struct Rung {
  std::string_view title;
  int lowestScore;
};

// Best first.
constexpr std::array<Rung, 40> kRatingTitles = {{
    {"Tough Enough", 7700}, {"Contender", 7400},     {"Exceptional", 7100},   {"Rare Breed", 6700},
    {"Lucky", 6300},        {"Literate", 5900},      {"Blue Blood", 5400},    {"Einstein", 5000},
    {"Quick Study", 4700},  {"Embezzler", 4400},     {"Well Read", 4100},     {"QuickSilver", 3800},
    {"Did You Peek?", 3500}, {"Sorta Tuff", 3200},   {"In The Game", 2800},   {"Lethal", 2400},
    {"On the Track!", 2000}, {"Professional", 1800}, {"Virile", 1600},        {"Dangerous", 1400},
    {"Clever", 1300},       {"Brain Surgeon", 1200}, {"Nimrod", 1100},        {"Grape Sucker", 1000},
    {"Nerd", 900},          {"Jerk", 850},           {"Pencil Neck", 800},    {"Not Tough", 700},
    {"out to lunch", 600},  {"Putz", 550},           {"Dweeb", 500},          {"Buffoon", 450},
    {"Clueless", 400},      {"Lost???", 350},        {"Pin Head", 300},       {"Dumm Koff", 250},
    {"Schmuck", 200},       {"Plankton", 150},       {"Worm", 100},           {"Ameboe", 50},
}};

}  // namespace

std::string TitleForScore(int score) {
  // The first match wins, so the rungs must stay in falling order: 1250 passes over Clever (1300)
  // and stops at Brain Surgeon (1200). Scores are whole, so the test means "at least lowestScore",
  // and exactly 50 still earns the last rung.
  for (const Rung& rung : kRatingTitles)
    if (score > rung.lowestScore - 1) return std::string(rung.title);
  // Scores from 0 to 49 and negative ones end up here.
  return "Zero...";
}

}  // namespace game
