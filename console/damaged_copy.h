#pragma once
// Keeping the bytes of a damaged file before the game writes over it.

#include <string>
#include <string_view>

namespace console {

// Copies the file to NAME.damaged, or NAME.damaged.2, .3, ... when that is
// taken, never over an earlier copy; the copy is on disk afterwards. Gives
// the copy's name. Throws FileError when no copy could be made.
std::string KeepDamagedCopy(std::string_view name);

}  // namespace console
