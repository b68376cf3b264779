#pragma once
// What the tests of the play screens share: a dealt board of known
// questions, a host whose keys arrive at given times, and readers of the
// screen's text grid and pixels.

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "game/game_state.h"
#include "tests/console/fake_host.h"

namespace game::test {

// Place k (1-12) asks "Question k" over three lines and expects "answer k"
// ("alpha" style one-word answers are set by the tests that need them).
inline GameState DealtState(int playerCount = 1) {
  GameState state;
  const char* names[] = {"Ann", "Bob", "Cy", "Dee"};
  for (int i = 0; i < 4; ++i) {
    state.players[static_cast<size_t>(i)].title = "Zero...";
    if (i < playerCount) state.players[static_cast<size_t>(i)].name = names[i];
  }
  state.playerCount = playerCount;
  state.currentPlayer = 1;
  state.board.categoryName = {"Alpha", "Bravo", "Charlie"};
  state.board.categoryColumn = {6, 18, 29};
  for (int place = 1; place <= 12; ++place) {
    const std::string n = std::to_string(place);
    state.board.questionLines[static_cast<size_t>(place - 1)] = {"Question " + n, "line two of " + n,
                                                                 "and the last line of " + n};
    state.board.answers[static_cast<size_t>(place - 1)] = "answer" + n;
  }
  state.board.nextQuestion = {0, 4, 8};
  state.settings.timerSeconds = 60;
  return state;
}

// A host whose keys are pressed at given virtual times (seconds since the
// host was made); between them every poll lets one clock tick pass.
class TimedKeyHost : public console::FakeHost {
 public:
  struct Press {
    double atSeconds;
    std::string key;
  };
  std::deque<Press> presses;
  // Called with every screen shown (before each key poll and pause).
  std::function<void(const console::ScreenMemory&)> onPresent;

  void PressAt(double atSeconds, const std::string& text) {
    for (char c : text) presses.push_back({atSeconds, std::string(1, c)});
  }
  void PressKeyAt(double atSeconds, std::string key) { presses.push_back({atSeconds, std::move(key)}); }

  void Present(const console::ScreenMemory& screen) override {
    FakeHost::Present(screen);
    if (onPresent) onPresent(screen);
  }

  std::optional<std::string> PollKey() override {
    if (presses.empty() || presses.front().atSeconds > elapsedSeconds) return FakeHost::PollKey();
    ++pollCount;
    std::string key = presses.front().key;
    presses.pop_front();
    return key;
  }
};

using console::RowText;

// The pixels of a colour within a box, both corners included.
inline int CountPixels(const console::ScreenMemory& screen, int colour, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (screen.Pixel(x, y) == colour) ++count;
  return count;
}

// The frequencies of the tones queued from index `from` on.
inline std::vector<int> ToneFrequencies(const console::FakeHost& host, size_t from = 0) {
  std::vector<int> hertz;
  for (size_t i = from; i < host.sounds.size(); ++i)
    if (host.sounds[i].sound.kind == console::SoundKind::Tone)
      hertz.push_back(static_cast<int>(std::lround(host.sounds[i].sound.frequencyHz)));
  return hertz;
}

}  // namespace game::test
