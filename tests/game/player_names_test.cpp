// The names players get: defaults for empty entries in their order, and the
// capitalising of names that begin with a letter.

#include "game/player_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

std::vector<std::string> Register(const std::vector<std::string>& entries) {
  DefaultNameCounter counter;
  std::vector<std::string> names;
  for (const std::string& entry : entries) names.push_back(RegisteredName(entry, counter));
  return names;
}

TEST(RegisteredName, EmptyEntriesTakeTheDefaultsInOrder) {
  struct Case {
    std::vector<std::string> entries;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{"", "", "", ""}, {"Airhead", "Chump", "Klutz..", "Airhead2??"}},
      {{"", "Bob", ""}, {"Airhead", "Bob", "Chump"}},
      {{"Ann", "", "", ""}, {"Ann", "Airhead", "Chump", "Klutz.."}},
      // Past the fourth, the last default is handed out again.
      {{"", "", "", "", ""}, {"Airhead", "Chump", "Klutz..", "Airhead2??", "Airhead2??"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Register(c.entries), c.names) << ::testing::PrintToString(c.entries);
}

TEST(RegisteredName, NamesThatBeginWithALetterAreCutAndCapitalised) {
  const std::pair<std::string, std::string> cases[] = {
      {"mcDONALD", "Mcdonald"},
      {"alexandrina-louise", "Alexandrin"},
      {"zed", "Zed"},
      {"Zed", "Zed"},
      {"a", "A"},
      {"Mary Ann", "Mary ann"},
      // Anything else is kept exactly as entered, whatever its length.
      {"2fast", "2fast"},
      {"2FAST and furious too", "2FAST and furious too"},
      {"@home", "@home"},
      {"\x82t\xE9", "\x82t\xE9"},
      {"\xC9MILE", "\xC9MILE"},
  };
  for (const auto& [entry, name] : cases) {
    DefaultNameCounter counter;
    EXPECT_EQ(RegisteredName(entry, counter), name) << entry;
    EXPECT_EQ(counter.next, 1) << "a typed name takes no default";
  }
}

}  // namespace
}  // namespace game
