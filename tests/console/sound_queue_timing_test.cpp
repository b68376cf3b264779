#include "console/sound_queue_timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace console {
namespace {

TEST(SoundQueueTimingTest, EachSoundStartsWhenTheOnesBeforeItHavePlayed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* label;
    double now;
    double length;
    double start;
    double leftAfter;  // Left(now) once queued
  } steps[] = {
      {"an empty queue starts at once", 10, 1, 10, 1},
      {"behind the first sound", 10.5, 2, 11, 2.5},
      {"a sound of no length ends the queue where it was", 12, 0, 13, 1},
      {"not a number counts as no time", 12, nan, 13, 1},
      {"infinite counts as no time", 12, infinity, 13, 1},
      {"negative counts as no time", 12, -5, 13, 1},
      {"once the queue has played out, at once again", 20, 0.25, 20, 0.25},
  };
  SoundQueueTiming queue;
  EXPECT_EQ(queue.Left(0), 0);
  for (const auto& step : steps) {
    EXPECT_DOUBLE_EQ(queue.Queue(step.now, step.length), step.start) << step.label;
    EXPECT_DOUBLE_EQ(queue.Left(step.now), step.leftAfter) << step.label;
  }
  EXPECT_EQ(queue.Left(20.25), 0);
  EXPECT_EQ(queue.Left(99), 0);
}

}  // namespace
}  // namespace console
