#pragma once
// The naming rule of the registration: default names for empty entries and
// the capitalising of names that begin with a letter.

#include <string>
#include <string_view>

namespace game {

// Counts the default names handed out so far; 1 = none yet.
struct DefaultNameCounter {
  int next = 1;
};

// The name a player gets for this entry (already trimmed by the console).
std::string RegisteredName(std::string_view entry, DefaultNameCounter& counter);

}  // namespace game
