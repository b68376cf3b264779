#pragma once
// What the end-to-end tests of play share: the fixtures, the registration,
// screen rows built from their pieces, the sound log and the search for a
// clock at which the board is dealt a certain way.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

namespace play {

// Alpha, Bravo and Charlie: every answer of a category is its name in lower
// case, so "alpha bravo charlie." is right wherever the categories land.
inline e2e::RunOptions Basic(const std::string& clock = "12:00:00") {
  e2e::RunOptions options;
  options.fixture = "basic";
  options.clock = clock;
  return options;
}
inline const std::string kRight = "alpha bravo charlie.";

// Foxes, Frogs and Whales: answers of two words (red fox, green frog, blue
// whale), questions of three lines, a 30-second timer. One word of each
// answer is a near miss anywhere.
inline e2e::RunOptions Pairs(const std::string& clock = "12:00:00") {
  e2e::RunOptions options;
  options.fixture = "play-pairs";
  options.clock = clock;
  return options;
}
inline const std::string kPairsRight = "red fox green frog blue whale.";
inline const std::string kPairsNear = "fox frog whale.";

inline const std::string kWrong = "nothing like it.";

// The title's key wait, then the players by name.
inline std::string Register(std::initializer_list<std::string> names) {
  std::string script = "keys x\nline " + std::to_string(names.size()) + "\n";
  for (const std::string& name : names) script += "line " + name + "\n";
  return script;
}

// A row of 40 columns (as the dump writes it, UTF-8) with texts placed at
// their columns.
inline std::string Row(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::vector<std::string> cells(40, " ");
  for (const auto& [column, text] : pieces) {
    size_t cell = static_cast<size_t>(column - 1);
    for (size_t i = 0; i < text.size() && cell < cells.size(); ++cell) {
      size_t length = 1;
      while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
      cells[cell] = text.substr(i, length);
      i += length;
    }
  }
  std::string row;
  for (const std::string& cell : cells) row += cell;
  return row;
}
inline std::string Blank() { return std::string(40, ' '); }

struct Sound {
  double startSeconds = 0;
  std::string kind;
  int hertz = 0;
  double seconds = 0;
};

inline std::vector<Sound> ParseSoundLog(const std::string& log) {
  std::vector<Sound> sounds;
  std::istringstream lines(log);
  Sound sound;
  while (lines >> sound.startSeconds >> sound.kind >> sound.hertz >> sound.seconds) sounds.push_back(sound);
  return sounds;
}

inline std::vector<int> Hertz(const std::vector<Sound>& sounds, size_t from, size_t count) {
  std::vector<int> hertz;
  for (size_t i = from; i < sounds.size() && i < from + count; ++i) hertz.push_back(sounds[i].hertz);
  return hertz;
}

// Where a run of frequencies first starts in the log, or npos.
inline size_t FindRun(const std::vector<Sound>& sounds, const std::vector<int>& run, size_t from = 0) {
  for (size_t i = from; i + run.size() <= sounds.size(); ++i)
    if (Hertz(sounds, i, run.size()) == run) return i;
  return std::string::npos;
}

inline std::string ClockAt(int secondsAfterNoon) {
  char text[16];
  std::snprintf(text, sizeof text, "12:%02d:%02d", secondsAfterNoon / 60, secondsAfterNoon % 60);
  return text;
}

// The first clock from noon on at which `probe` (a script ending in a dump)
// gives a dump that `wanted` accepts; "" when none of the first few minutes
// does. The deal depends only on the clock, so the same start gives the same
// board in the real test.
inline std::string FindClock(const std::string& probe, const e2e::RunOptions& base,
                             const std::function<bool(const e2e::Dump&)>& wanted) {
  for (int s = 0; s < 180; ++s) {
    e2e::RunOptions options = base;
    options.clock = ClockAt(s);
    e2e::RunResult result = e2e::RunScript(probe, options);
    if (result.dumps.size() >= 2 && wanted(result.dumps[result.dumps.size() - 2])) return options.clock;
  }
  return {};
}

inline bool ShowsBonus(const e2e::Dump& dump) { return dump.Row(20).find("Bonus Question") != std::string::npos; }

}  // namespace play
