#include "host/serve/key_rate.h"

#include <gtest/gtest.h>

namespace {

using host::KeyRate;

TEST(KeyRate, APasteGoesThroughWholeAndAFloodIsCutToATypistsPace) {
  KeyRate rate;
  EXPECT_EQ(rate.Admit(1000, 10.0), 1000u);
  EXPECT_EQ(rate.Admit(5000, 10.0), static_cast<std::size_t>(KeyRate::kBurstKeys) - 1000);
  EXPECT_EQ(rate.Admit(100, 10.0), 0u);
  // A second later, a second's worth.
  EXPECT_EQ(rate.Admit(100, 11.0), static_cast<std::size_t>(KeyRate::kKeysPerSecond));
  // Typing at a typist's pace is never cut.
  double at = 11.0;
  for (int key = 0; key < 200; ++key) {
    at += 1.0 / (KeyRate::kKeysPerSecond / 2);
    EXPECT_EQ(rate.Admit(1, at), 1u) << key;
  }
}

TEST(KeyRate, TheBucketFillsNoFurtherThanItsBurstAndAClockGoingBackGivesNothing) {
  KeyRate rate;
  EXPECT_EQ(rate.Admit(10, 100.0), 10u);
  EXPECT_EQ(rate.Admit(100000, 100000.0), static_cast<std::size_t>(KeyRate::kBurstKeys));
  EXPECT_EQ(rate.Admit(10, 50.0), 0u);
  EXPECT_EQ(rate.Admit(10, 100000.0), 0u);
}

}  // namespace
