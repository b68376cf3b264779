// The printed form of a finding.

#include "check/finding.h"

#include <gtest/gtest.h>

namespace check {
namespace {

TEST(FindingTest, CompilerStyleLines) {
  const struct {
    Finding finding;
    const char* prefix;
    const char* line;
  } cases[] = {
      {{"cat.dat", 3, Severity::Error, "a message"}, "", "cat.dat:3: error: a message"},
      {{"cat.dat", 3, Severity::Warning, "a message"}, "data/", "data/cat.dat:3: warning: a message"},
      {{"History.qst", 0, Severity::Error, "about the whole file"}, "", "History.qst: error: about the whole file"},
      {{"Caf\x82\x1B[2J.qst", 1, Severity::Warning, "m"}, "", "Caf\\x82\\x1B[2J.qst:1: warning: m"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFinding(c.finding, c.prefix), c.line);
}

TEST(FindingTest, TextsInMessages) {
  EXPECT_EQ(Quoted("Paris"), "\"Paris\"");
  EXPECT_EQ(Quoted("a\tb\r\n\x7F\xFF"), "\"a\\x09b\\x0D\\x0A\\x7F\\xFF\"");
  EXPECT_EQ(Unquoted("x\x1By"), "x\\x1By");
  EXPECT_EQ(Excerpt("abcdef", 3), "\"abc\"...");
  EXPECT_EQ(Excerpt("abc", 3), "\"abc\"");
}

}  // namespace
}  // namespace check
