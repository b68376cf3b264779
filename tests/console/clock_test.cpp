/*
 * Checks the console's clock, pauses and random numbers against a host whose time of day is a
 * plain field. The tests set that field and read the time back through the console, so the results
 * do not depend on when they run. Random draws depend on the seed alone, which lets whole
 * sequences be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "console/console.h"
#include "console/fake_host.h"

namespace console {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  // Declared before the console, which is built with a reference to it; members are built in this
  // order.
  FakeHost host;
  Console console{host};
};

TEST_F(ClockTest, ClockSecondsStepsInTicks) {
  const struct {
    double timeOfDay;
    float seconds;
  } cases[] = {
      {0, 0},
      {0.05, 0},  // under one tick
      {0.06, static_cast<float>(1 / 18.2)},
      {43200, 43200},
      {43200.04, 43200},
      {86399.99, static_cast<float>(1572479 / 18.2)},
      {86400.01, 0},  // past midnight the count starts again
  };
  for (const auto& c : cases) {
    host.timeOfDaySeconds = c.timeOfDay;
    EXPECT_EQ(console.ClockSeconds(), c.seconds) << "time of day " << c.timeOfDay;
  }
}

TEST_F(ClockTest, WaitNextTickMovesTheClockOnOneStep) {
  // The last start is one step short of the day's final one, so the wait does not cross midnight
  // and the clock still grows.
  for (double start : {0.0, 100.0, 43200.02, 86399.9}) {
    host.timeOfDaySeconds = start;
    float before = console.ClockSeconds();
    console.WaitNextTick();
    float after = console.ClockSeconds();
    EXPECT_GT(after, before) << start;
    // Near 86400 neighbouring floats lie about 0.008 apart, hence the wide tolerance.
    EXPECT_NEAR(after - before, 1 / 18.2, 0.01) << start;
  }
}

TEST_F(ClockTest, ClockTimeText) {
  // Fractions are cut off, not rounded: 45296.99 is still 12:34:56.
  const struct {
    double timeOfDay;
    const char* text;
  } cases[] = {{0, "00:00:00"}, {3661.5, "01:01:01"}, {45296.99, "12:34:56"}, {86399.9, "23:59:59"}, {86400, "00:00:00"}};
  for (const auto& c : cases) {
    host.timeOfDaySeconds = c.timeOfDay;
    EXPECT_EQ(console.ClockTimeText(), c.text) << c.timeOfDay;
  }
}

TEST_F(ClockTest, PauseShowsTheScreenAndLetsTimePass) {
  console.PrintText("shown");
  console.Pause(1.5);
  EXPECT_EQ(host.presentCount, 1);
  EXPECT_EQ(RowText(host.lastScreen, 1).substr(0, 5), "shown");
  EXPECT_DOUBLE_EQ(host.elapsedSeconds, 1.5);
  console.Pause(0);
  EXPECT_DOUBLE_EQ(host.elapsedSeconds, 1.5);
}

std::vector<float> Draws(Console& console, float seed, int count) {
  // Seeding anew makes each call independent of earlier draws.
  console.SeedRandom(seed);
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(console.NextRandom());
  return draws;
}

TEST_F(ClockTest, SameSeedGivesTheSameSequence) {
  EXPECT_EQ(Draws(console, 43200.55f, 50), Draws(console, 43200.55f, 50));
  EXPECT_NE(Draws(console, 43200.55f, 50), Draws(console, 43200.60f, 50));  // the next clock step
  EXPECT_NE(Draws(console, 0.0f, 50), Draws(console, 1.0f, 50));
}

TEST_F(ClockTest, RandomNumbersAreUniformBelowOne) {
  constexpr int kBuckets = 12;
  constexpr int kDraws = 120000;
  int counts[kBuckets] = {};
  console.SeedRandom(12345.6f);
  for (int i = 0; i < kDraws; ++i) {
    float r = console.NextRandom();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // A draw of exactly 1.0 would give 13 and index past the array, which the asserts prevent.
    int whole = static_cast<int>(r * kBuckets) + 1;  // a draw of 1..n as the game makes it
    ASSERT_GE(whole, 1);
    ASSERT_LE(whole, kBuckets);
    ++counts[whole - 1];
  }
  for (int count : counts) {
    // Each bucket expects 10000 draws and may be off by a tenth. The fixed seed makes the outcome
    // the same on every run.
    EXPECT_GT(count, kDraws / kBuckets * 9 / 10);
    EXPECT_LT(count, kDraws / kBuckets * 11 / 10);
  }
}

}  // namespace
}  // namespace console
