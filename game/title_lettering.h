#pragma once
// The name of the game in large outlined letters on the graphics screen, as
// data: each letter is a list of drawing steps, outlined in colour 2 and then
// filled with colour 1 before the next letter begins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace game {

struct TitleStep {
  enum class Kind { Line, Circle, Fill, Commands };
  Kind kind = Kind::Line;
  double x1 = 0;  // line start; circle centre; fill point
  double y1 = 0;
  double x2 = 0;  // line end
  double y2 = 0;
  double radius = 0;
  std::optional<double> aspect;
  std::optional<double> startRadians;
  std::optional<double> endRadians;
  std::string commands;  // the drawing language
};

struct TitleLetter {
  std::string_view name;
  std::vector<TitleStep> steps;
};

// The letters in drawing order, then the four closing dots.
const std::vector<TitleLetter>& TitleLetters();

void DrawTitleLetter(console::Console& console, const TitleLetter& letter);
void DrawTitleLettering(console::Console& console);

}  // namespace game
