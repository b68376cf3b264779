// The timer rules the loader and the checker share.

#include <gtest/gtest.h>

#include <vector>

#include "bank/timer_rules.h"

namespace bank {
namespace {

TEST(TimerRulesTest, LoadingAndSavingDiffer) {
  const struct {
    float file;
    float loaded;
    float saved;  // of the loaded value
  } cases[] = {
      {0, 60, 60}, {-3, 60, 60}, {121, 60, 60}, {1, 1, 10}, {7.5f, 7.5f, 10},
      {10, 10, 10}, {45, 45, 45}, {120, 120, 120},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadedTimerSeconds(c.file), c.loaded) << c.file;
    EXPECT_EQ(SavedTimerSeconds(LoadedTimerSeconds(c.file)), c.saved) << c.file;
  }
  EXPECT_EQ(SavedTimerSeconds(500), 120);
  EXPECT_EQ(SavedTimerSeconds(5), 10);
}

}  // namespace
}  // namespace bank
