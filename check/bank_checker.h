#pragma once
// Checks a question bank the way the game reads it: setup.dat, the catalogue
// it names, the question and answer files of every category, score.dat.
// Reads only; needs no display.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"

namespace check {

struct CheckReport {
  std::vector<Finding> findings;  // file by file in the order the game reads them, then by line
  int categoryCount = 0;          // catalogue names read
  int questionCount = 0;          // questions in the question files read
  int ErrorCount() const;
  int WarningCount() const;
};

CheckReport CheckBank(const std::filesystem::path& folder);

// "20 categories, 600 questions checked: 0 errors, 1 warning"
std::string SummaryLine(const CheckReport& report);

// The findings, one line each with folderPrefix ("" or "data/") before the
// file names, then the summary line.
std::string CheckReportText(const CheckReport& report, std::string_view folderPrefix = "");

// 0 without errors (warnings alone do not fail), 1 with errors.
int ExitStatus(const CheckReport& report);

}  // namespace check
