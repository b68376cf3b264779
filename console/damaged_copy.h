#pragma once
// Keeping the bytes of a damaged file before the game writes over it.

#include <string>
#include <string_view>

namespace console {

struct KeptCopy {
  std::string name;            // the copy's name
  bool replacedOldest = false;  // every name was taken: the oldest copy was replaced
};

// Copies the file to NAME.damaged, or NAME.damaged.2 to .99 when that is
// taken, never over an earlier copy; when all those names are taken, the
// copy replaces the oldest of them (by modification time) and is then the
// newest. The copy is on disk afterwards. Throws FileError when no copy
// could be made.
KeptCopy KeepDamagedCopy(std::string_view name);

}  // namespace console
