#pragma once

#include <string>
#include <string_view>

namespace bank {

// The eight-character file stem of a category name: blanks become "_" and
// apostrophes "-", and a short name repeats characters (see file_stem.cpp),
// as the file names of existing banks do.
std::string FileStem(std::string_view name);

}  // namespace bank
