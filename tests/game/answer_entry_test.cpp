// The pure parts of the timed answer line: the timer text, the elapsed time
// across midnight, the time-out and the centring column.

#include "game/answer_entry.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AnswerEntryRules, TimerTextIsTheFirstThreeCharactersOfTheNumber) {
  struct Case {
    float elapsed;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0"}, {0.55f, " .5"}, {0.05f, " .0"}, {7.25f, " 7."}, {9, " 9"}, {12.5f, " 12"}, {30, " 30"},
      {99.9f, " 99"}, {105, " 10"}, {115.5f, " 11"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimerText(c.elapsed), c.text) << c.elapsed;
}

TEST(AnswerEntryRules, TimeOutWhenTheElapsedTimeReachesTheLimit) {
  struct Case {
    float elapsed;
    float limit;
    bool timedOut;
  };
  const Case cases[] = {
      {29.95f, 30, false}, {30, 30, true}, {30.04f, 30, true},
      {0, 0, true},                          // a limit of 0 ends every entry at once
      {7.4f, 7.5f, false}, {7.5f, 7.5f, true},  // fractions are reached
      {109.9f, 110, false}, {110, 110, true},   // so are limits past 99
      {120.1f, 120, true},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryTimedOut(c.elapsed, c.limit), c.timedOut) << c.elapsed << " of " << c.limit;
}

TEST(AnswerEntryRules, ElapsedTimeRunsOnAcrossMidnight) {
  EXPECT_FLOAT_EQ(ElapsedSeconds(43200, 43212.5f), 12.5f);
  EXPECT_FLOAT_EQ(ElapsedSeconds(100, 100), 0);
  // Started ten seconds before midnight, now five seconds after.
  EXPECT_NEAR(ElapsedSeconds(86390, 5), 15, 0.01);
}

TEST(AnswerEntryRules, AnswerIsCentredOnColumnTwenty) {
  struct Case {
    int length;
    int column;
  };
  const Case cases[] = {{0, 20}, {1, 20}, {2, 19}, {3, 19}, {20, 10}, {38, 1}, {39, 1}, {40, 0}};
  for (const Case& c : cases) EXPECT_EQ(AnswerColumn(c.length), c.column) << c.length;
}

}  // namespace
}  // namespace game
