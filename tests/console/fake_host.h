#pragma once
// A host for unit tests: queued keys, a virtual clock that moves only when
// the console polls, sleeps or waits, a record of sounds and of what was
// shown. Header only, so tests of every folder can include it.

#include <cmath>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "console/errors.h"
#include "console/host.h"
#include "console/screen_memory.h"
#include "console/sound_queue_timing.h"

namespace console {

// The characters of one row (1-25) of a screen, Columns() wide.
inline std::string RowText(const ScreenMemory& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.Columns(); ++column) text += static_cast<char>(screen.At(row, column).character);
  return text;
}

class FakeHost : public Host {
 public:
  static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

  struct QueuedSound {
    SoundEvent sound;
    double startSeconds = 0;  // virtual seconds since the host was made
  };

  // Keys PollKey hands out, front first ("\r" Enter, std::string("\0\x44", 2) F10).
  std::deque<std::string> keys;
  // Empty polls allowed in a row before PollKey throws RunEnd{3}; 0 ends at the first.
  int emptyPollLimit = 20000;
  // Virtual time of day in seconds since midnight (wraps at 24 h when read).
  double timeOfDaySeconds = 12 * 3600.0;
  // Virtual seconds since the host was made; moved by polls, sleeps and waits.
  double elapsedSeconds = 0;
  // Every sound queued, with the virtual time it starts playing.
  std::vector<QueuedSound> sounds;
  // Number of Present calls and a copy of the last screen shown.
  int presentCount = 0;
  ScreenMemory lastScreen{};
  // Number of PollKey calls, with and without a key (AwaitKey's among them),
  // and of AwaitKey calls.
  int pollCount = 0;
  int awaitCount = 0;
  // Empty polls since the last key was handed out.
  int emptyPollsInARow = 0;

  // Queues each string as one key.
  void Type(std::initializer_list<std::string> presses) {
    for (const auto& press : presses) keys.push_back(press);
  }
  // Queues each character of the text as one key.
  void TypeText(const std::string& text) {
    for (char c : text) keys.push_back(std::string(1, c));
  }
  // Makes the next empty poll end the run (RunEnd{3}).
  void EndWhenIdle() { emptyPollLimit = 0; }
  // Moves the virtual clock on by this many seconds.
  void Advance(double seconds) {
    timeOfDaySeconds += seconds;
    elapsedSeconds += seconds;
  }

  void Present(const ScreenMemory& screen) override {
    ++presentCount;
    lastScreen = screen;
  }

  std::optional<std::string> PollKey() override {
    ++pollCount;
    if (!keys.empty()) {
      emptyPollsInARow = 0;
      std::string key = keys.front();
      keys.pop_front();
      return key;
    }
    if (emptyPollsInARow >= emptyPollLimit) throw RunEnd{3};
    ++emptyPollsInARow;
    Advance(kTickSeconds);
    return std::nullopt;
  }

  std::optional<std::string> AwaitKey() override {
    ++awaitCount;
    return PollKey();
  }

  double TimeOfDaySeconds() override { return std::fmod(timeOfDaySeconds, kSecondsPerDay); }

  void Sleep(double seconds) override {
    if (seconds > 0) Advance(seconds);
  }

  // Moves the clock to the start of the next tick (so the stepped clock changes).
  void WaitNextTick() override {
    double tick = std::floor(timeOfDaySeconds * kTicksPerSecond);
    double next = (tick + 1) / kTicksPerSecond;
    while (std::floor(next * kTicksPerSecond) <= tick) next = std::nextafter(next, next + 1);
    Advance(next - timeOfDaySeconds);
  }

  void QueueSound(const SoundEvent& sound) override {
    sounds.push_back({sound, soundQueue_.Queue(elapsedSeconds, sound.durationSeconds)});
  }

  double SoundQueueSeconds() override { return soundQueue_.Left(elapsedSeconds); }

 private:
  SoundQueueTiming soundQueue_;
};

}  // namespace console
