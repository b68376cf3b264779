#pragma once
// Shared set-up of the bank tests: a console over the test host, working in
// a fresh folder of its own, and writers for the game's data files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/text_ops.h"
#include "tests/console/fake_host.h"
#include "tests/support/working_folder.h"

namespace bank_test {

using test_support::ReadFile;
using test_support::WorkingFolder;
using test_support::WriteFile;

// Records of a question or answer file as the editor writes them.
using Records = std::vector<std::pair<int, std::string>>;

inline std::string RecordsText(const Records& records) {
  std::string text;
  for (const auto& [number, line] : records) text += std::to_string(number) + ",\"" + line + "\"\r\n";
  return text;
}

// A question file of `count` one-line questions numbered 1.. ("<prefix> 1",
// ...) and its answer file ("<prefix> answer 1", ...).
inline void WriteCategory(const std::string& stem, int count, const std::string& prefix = "Question") {
  Records questions, answers;
  for (int n = 1; n <= count; ++n) {
    questions.push_back({n, prefix + " " + std::to_string(n)});
    answers.push_back({n, prefix + " answer " + std::to_string(n)});
  }
  WriteFile(stem + ".qst", RecordsText(questions));
  WriteFile(stem + ".ans", RecordsText(answers));
}

// Every non-empty row of the screen, top to bottom.
inline std::vector<std::string> ScreenLines(const console::ScreenMemory& screen) {
  std::vector<std::string> lines;
  for (int row = 1; row <= console::kRows; ++row) {
    std::string text = console::TrimRight(console::RowText(screen, row));
    if (!text.empty()) lines.push_back(text);
  }
  return lines;
}

// A console over the test host, in a fresh working folder.
class BankTest : public ::testing::Test {
 protected:
  WorkingFolder folder;
  console::FakeHost host;
  console::Console console{host};
};

}  // namespace bank_test
