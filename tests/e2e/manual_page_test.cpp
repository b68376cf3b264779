// The manual page keeps up with the program: every option --help names has
// its entry there.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "e2e/e2e_support.h"
#include "support/working_folder.h"

namespace {

TEST(ManualPage, DescribesEveryOptionOfHelp) {
  const e2e::RunResult help = e2e::RunArguments({"--help"});
  ASSERT_EQ(help.exitStatus, 0);
  const std::string page = test_support::ReadFile(QUIZZARDLY_SOURCE_DIR "/docs/quizzardly.6.in");
  ASSERT_FALSE(page.empty());

  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (std::sregex_iterator it(help.stdoutText.begin(), help.stdoutText.end(), option), end; it != end; ++it) {
    options.insert(it->str());
  }
  EXPECT_GE(options.size(), 10u);
  for (const std::string& name : options) {
    // The page writes each minus as \-; an option's entry is a tagged
    // paragraph, .TP and then the option in bold, alone or with its value.
    std::string escaped;
    for (char c : name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    bool found = false;
    for (const char* form : {".B ", ".BI ", ".BR "}) {
      for (const char* after : {"\n", " "}) {
        found = found || page.find(".TP\n" + std::string(form) + escaped + after) != std::string::npos;
      }
    }
    EXPECT_TRUE(found) << name << " has no entry in the manual page";
  }
}

}  // namespace
