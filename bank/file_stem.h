#pragma once

#include <string>
#include <string_view>

namespace bank {

// The eight-character file stem of a category name: blanks become "_" and
// apostrophes "-", with the original's repeating of characters kept.
std::string FileStem(std::string_view name);

}  // namespace bank
