// The clock, pauses and the random numbers.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/console.h"

namespace console {

namespace {

// The host's time of day kept within one day, whatever the host reports.
double DaySeconds(Host& host) {
  double seconds = host.TimeOfDaySeconds();
  if (!std::isfinite(seconds)) return 0;
  seconds = std::fmod(seconds, kSecondsPerDay);
  if (seconds < 0) seconds += kSecondsPerDay;
  return seconds < kSecondsPerDay ? seconds : 0;
}

// splitmix64: one step of the state and its mixed output.
std::uint64_t NextState(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

float Console::ClockSeconds() {
  double ticks = std::floor(DaySeconds(host_) * kTicksPerSecond);
  return static_cast<float>(ticks / kTicksPerSecond);
}

std::string Console::ClockTimeText() {
  int seconds = static_cast<int>(DaySeconds(host_));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void Console::WaitNextTick() {
  Present();
  host_.WaitNextTick();
}

void Console::Pause(double seconds) {
  Present();
  if (seconds > 0) host_.Sleep(seconds);
}

void Console::SeedRandom(float seed) {
  std::uint32_t seedBits = 0;
  std::memcpy(&seedBits, &seed, sizeof seedBits);
  randomState_ = seedBits ^ 0x5DEECE66DULL;
  NextState(randomState_);
}

float Console::NextRandom() {
  // The top 24 bits give every multiple of 2^-24 below 1, exactly.
  return static_cast<float>(NextState(randomState_) >> 40) * (1.0f / 16777216.0f);
}

}  // namespace console
