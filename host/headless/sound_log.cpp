#include "host/headless/sound_log.h"

#include <cmath>
#include <cstdio>

namespace host {

namespace {

const char* KindName(console::SoundKind kind) {
  switch (kind) {
    case console::SoundKind::Tone: return "tone";
    case console::SoundKind::Note: return "note";
    case console::SoundKind::Rest: return "rest";
    case console::SoundKind::Beep: return "beep";
  }
  return "tone";
}

// Not-a-number and negative values are written as 0.
double Clean(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

std::string SoundLogLine(double startSeconds, const console::SoundEvent& sound) {
  const double hertz = sound.kind == console::SoundKind::Rest ? 0 : std::round(std::fmin(Clean(sound.frequencyHz), 1e9));
  char line[128];
  std::snprintf(line, sizeof line, "%.3f %s %.0f %.4f", Clean(startSeconds), KindName(sound.kind), hertz,
                std::fmin(Clean(sound.durationSeconds), 1e9));
  return line;
}

}  // namespace host
