#include "host/realtime/tick_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>

namespace host {
namespace {

TEST(TickSchedule, WaitsEndOnTheNextTickOfTheTimeOfDay) {
  const double tick = 1.0 / 18.2;
  struct TickCase {
    double timeOfDaySeconds;
    double expected;
  };
  const TickCase cases[] = {
      {0.0, tick},                          // exactly on a tick: the whole next one
      {0.5 * tick, 0.5 * tick},
      {100 * tick + 0.25 * tick, 0.75 * tick},
      {86399.99, std::ceil(86399.99 * 18.2) / 18.2 - 86399.99},  // just before midnight
  };
  for (const TickCase& c : cases) {
    const double left = SecondsToNextTick(c.timeOfDaySeconds);
    EXPECT_NEAR(left, c.expected, 1e-9) << c.timeOfDaySeconds;
    EXPECT_GT(left, 0) << c.timeOfDaySeconds;
    EXPECT_LE(left, tick + 1e-12) << c.timeOfDaySeconds;
  }
}

TEST(TickSchedule, BlinkShowsAndHidesAboutTwiceASecond) {
  int changes = 0;
  bool last = BlinkVisibleAt(0);
  EXPECT_TRUE(last);
  for (int ms = 1; ms <= 8000; ++ms) {
    const bool now = BlinkVisibleAt(ms / 1000.0);
    if (now != last) ++changes;
    last = now;
  }
  EXPECT_EQ(changes, 30);  // 8 s at 1.875 blinks a second, two changes each
  EXPECT_FALSE(BlinkVisibleAt(kBlinkPhaseSeconds + 0.01));
  EXPECT_NEAR(SecondsToNextBlinkChange(0.1), kBlinkPhaseSeconds - 0.1, 1e-12);
  EXPECT_NEAR(SecondsToNextBlinkChange(kBlinkPhaseSeconds), kBlinkPhaseSeconds, 1e-12);
}

TEST(TickSchedule, AWaitInMillisecondsIsNeverNegativeNorPastWhatATimerTakes) {
  const auto now = std::chrono::steady_clock::now();
  EXPECT_EQ(MillisecondsUntil(now - std::chrono::seconds(5)), 0);
  EXPECT_EQ(MillisecondsUntil(now + std::chrono::hours(24 * 365)), INT_MAX);
}

}  // namespace
}  // namespace host
