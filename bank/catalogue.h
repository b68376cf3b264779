#pragma once
// The category catalogue: at most 144 names in file order.

#include <string>
#include <vector>

#include "bank/board.h"
#include "bank/settings.h"

namespace bank {

inline constexpr int kMaxCatalogueEntries = 144;
// A board draws its categories all different.
inline constexpr int kFewestCatalogueEntries = kBoardCategories;

struct Catalogue {
  std::vector<std::string> entries;  // entries[0] is entry 1
  int entryCount() const { return static_cast<int>(entries.size()); }
};

// Reads the file named by catalogueFile, testing for its end after each name.
void LoadCatalogue(console::Console& console, const Settings& settings, Catalogue& catalogue);

// Returns when the catalogue has the three names a board needs; otherwise
// writes a message in the manner of the too-small question files and ends
// the run (RunEnd with status 1).
void CheckCatalogueSize(console::Console& console, const Settings& settings, const Catalogue& catalogue);

}  // namespace bank
