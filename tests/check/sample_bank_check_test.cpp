// The question bank the game ships with passes the checker without a
// finding.

#include <gtest/gtest.h>

#include <filesystem>

#include "check/bank_checker.h"
#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

TEST(SampleBankCheckTest, NoErrorsAndNoWarnings) {
  const check::CheckReport report = check::CheckBank(std::filesystem::path(QUIZZARDLY_SOURCE_DIR) / "data");
  EXPECT_EQ(FindingLines(report), std::vector<std::string>{});
  // Lower bounds let the bank grow, and they keep a bank that loaded nothing from passing as one
  // without findings. With 3 categories at least 4 * 3 = 12 questions are needed.
  EXPECT_GE(report.categoryCount, 3);
  EXPECT_GE(report.questionCount, 4 * report.categoryCount);
  EXPECT_EQ(check::ExitStatus(report), 0);
}

TEST(SampleBankCheckTest, TheCleanFixtureToo) {
  const check::CheckReport report = check::CheckBank(FixturePath("clean"));
  EXPECT_EQ(FindingLines(report), std::vector<std::string>{});
  // The fixture's content is fixed, so its counts are compared exactly.
  EXPECT_EQ(check::SummaryLine(report), "3 categories, 12 questions checked: 0 errors, 0 warnings");
  EXPECT_EQ(check::ExitStatus(report), 0);
}

}  // namespace
}  // namespace check_test
