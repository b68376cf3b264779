#pragma once
// What an import says of each category it adds to, on the command line and
// in the page alike.

#include <string>

#include "csv/bank_import.h"

namespace csv {

// "NAME: N questions added (a new category) (M of the file are in it
// already)", the notes only where they apply; "to add" in place of "added"
// when nothing was written.
std::string AdditionLine(const CategoryAddition& addition, bool written);

}  // namespace csv
