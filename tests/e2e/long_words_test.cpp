// An answer word of 800 KB through the real program: the game judges typed
// answers against it as against a short word, the checker reports that no
// player can type it, and the import refuses a row holding it. Each took
// minutes or froze the game when the matching took time quadratic in the
// word; bench/long_word.sh measures the time against the word's length.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using e2e::RunArguments;
using e2e::RunOptions;
using e2e::RunScript;

const std::string kLongWord(800000, 'q');

// The basic bank with every answer the long word and "alpha", so that the
// cell picked first has it, whichever category stands in column A.
RunOptions LongAnswers() {
  RunOptions options;
  options.fixture = "basic";
  for (const char* stem : {"Alpha", "Bravo", "Charlie"}) {
    std::string answers;
    for (int n = 1; n <= 8; ++n) answers += std::to_string(n) + ",\"" + kLongWord + " alpha\"\r\n";
    options.files[std::string(stem) + ".ans"] = answers;
  }
  return options;
}

bool ShowsText(const e2e::Dump& dump, const std::string& text) {
  return std::any_of(dump.rows.begin(), dump.rows.end(),
                     [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

TEST(LongWords, AnAnswerWordOf800KilobytesIsJudgedCheckedAndRefusedAsAShortOne) {
  const RunOptions options = LongAnswers();
  // "alpha" is one of the two stored words: a near miss; then a wrong
  // answer ends the turn with no points.
  auto game = RunScript("keys x\nline 1\nline Bob\nkeys a1\nkeys alpha.\ndump near\nkeys wrong.\ndump wrong\n",
                        options);
  EXPECT_EQ(game.exitStatus, 3) << game.stderrText;
  EXPECT_TRUE(ShowsText(game.Find("near"), "You missed it by just")) << "no near miss";
  EXPECT_TRUE(ShowsText(game.Find("wrong"), "Bob")) << "no standings after the wrong answer";
  EXPECT_FALSE(ShowsText(game.Find("wrong"), "You missed it by just"));

  // The checker: one error for each answer, none of them cut short.
  auto check = RunArguments({"--check"}, options);
  EXPECT_EQ(check.exitStatus, 1);
  EXPECT_NE(check.stdoutText.find("Alpha.ans:1: error: the answer \"" + std::string(60, 'q') +
                                  "\"... takes 800006 characters to type, and the answer entry takes at most 38 "
                                  "before the closing \".\", so no player can type it; shorten the answer"),
            std::string::npos)
      << check.stdoutText.substr(0, 2000);

  // The import: refused with the same finding for the row, nothing written.
  RunOptions importing;
  importing.fixture = "basic";
  importing.files["rows.csv"] = "category,question,answer\nAlpha,Which word is long?," + kLongWord + "\n";
  auto import = RunArguments({"--import", "rows.csv", "--dry-run"}, importing);
  EXPECT_EQ(import.exitStatus, 1);
  EXPECT_NE(import.stdoutText.find("rows.csv:2: error: the answer \"" + std::string(60, 'q') +
                                   "\"... takes 800000 characters to type"),
            std::string::npos)
      << import.stdoutText.substr(0, 2000);
}

}  // namespace
