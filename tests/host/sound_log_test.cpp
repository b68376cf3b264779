#include <gtest/gtest.h>

#include <cmath>

#include "host/headless/sound_log.h"

namespace {

using console::SoundKind;

TEST(SoundLog, LineFormat) {
  const struct {
    double start;
    console::SoundEvent sound;
    const char* line;
  } cases[] = {
      {0, {SoundKind::Tone, 225, 0.5 / 18.2}, "0.000 tone 225 0.0275"},
      {1.23456, {SoundKind::Note, 261.6256, 0.4038}, "1.235 note 262 0.4038"},
      {12.5, {SoundKind::Rest, 440, 0.0577}, "12.500 rest 0 0.0577"},  // a rest has no pitch
      {3, {SoundKind::Beep, 800, 0.25}, "3.000 beep 800 0.2500"},
      {100, {SoundKind::Tone, 37, 3600}, "100.000 tone 37 3600.0000"},
      {-1, {SoundKind::Tone, -5, std::nan("")}, "0.000 tone 0 0.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(host::SoundLogLine(c.start, c.sound), c.line) << c.line;
}

}  // namespace
