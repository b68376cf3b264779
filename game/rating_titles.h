#pragma once

#include <string>

namespace game {

// The title of the first rung of the ladder whose lowest score the score
// reaches; "Zero..." below 50.
std::string TitleForScore(int score);

}  // namespace game
