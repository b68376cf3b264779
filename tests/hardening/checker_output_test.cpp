// What the bank checker prints comes partly from the bank's files: catalogue
// names become file names, and both appear in its messages. None of their
// bytes may reach the terminal as they are: an escape sequence in a category
// name must not move the cursor or change colours where the report is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string CheckOutput(const fs::path& folder) {
  const std::string command = "cd '" + folder.string() + "' && '" QUIZZARDLY_BINARY "' --check . 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  pclose(pipe);
  return output;
}

TEST(CheckerOutput, NamesFromTheBankAreShownEscaped) {
  const test_support::TemporaryFolder scratch("quizzardly-check");
  const fs::path& folder = scratch.Path();
  fs::copy(fs::path(QUIZZARDLY_FIXTURES) / "basic", folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // An escape sequence and an eight-bit control (CSI) in a category name;
  // its answer file is out of step, so the findings name both files.
  const std::string stem = "C\x1b[2J\x9b" "1m";
  Write(folder / "cat.dat", "Alpha\r\nBravo\r\n" + stem + "\r\n");
  fs::copy_file(folder / "Charlie.qst", folder / (stem + ".qst"));
  Write(folder / (stem + ".ans"), "0,\"charlie\"\r\n1,\"charlie\"\r\n2,\"charlie\"\r\n3,\"charlie\"\r\n");

  const std::string output = CheckOutput(folder);
  ASSERT_NE(output.find(".ans"), std::string::npos) << output;  // the answer file is reported
  const auto unprintable = std::find_if(output.begin(), output.end(), [](char c) {
    const unsigned char code = static_cast<unsigned char>(c);
    return c != '\n' && (code < 0x20 || code > 0x7E);
  });
  EXPECT_TRUE(unprintable == output.end()) << "byte " << int{static_cast<unsigned char>(*unprintable)} << " at "
                                          << unprintable - output.begin() << " of:\n" << output;
  EXPECT_NE(output.find("C\\x1B[2J\\x9B1m.ans"), std::string::npos) << output;
}

}  // namespace
