// The import's plan on a bank held in memory.

#include "csv/bank_import.h"

#include <gtest/gtest.h>

#include <string>

#include "check/folder_files.h"
#include "console/errors.h"

namespace csv {
namespace {

TEST(ImportPlan, NoFileGrowsPastWhatTheGameReads) {
  const check::FolderFiles folder("/nonexistent/quizzardly-test");
  BankContents bank;
  bank.catalogueFile = "cat.dat";
  bank.catalogueBytes = "Alpha\r\nBravo\r\nCharlie\r\n";
  bank.catalogueNames = 3;
  std::string questions, answers;
  for (int k = 1; k <= 4; ++k) {
    questions += std::to_string(k) + ",\"" + std::string(console::kLargestReadBytes / 4, 'x') + "\"\r\n";
    answers += std::to_string(k) + ",\"word\"\r\n";
  }
  BankCategory alpha{"Alpha", {}, 4, questions, answers};
  alpha.questions.resize(4);
  bank.categories = {alpha};
  const ImportPlan plan =
      PlanImport("in.csv", "category,line1,line2,line3,answer\r\nAlpha,One more?,,,more\r\n", bank, folder);
  EXPECT_TRUE(plan.HasErrors());
  EXPECT_TRUE(plan.files.empty());
  bool told = false;
  for (const check::Finding& finding : plan.findings)
    told = told || finding.message.starts_with("Alpha.qst would grow to 17 MB, and the game reads no file larger than 16 MB");
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace csv
