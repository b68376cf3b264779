#include "bank/catalogue.h"

namespace bank {

// Placeholder until the catalogue is built.
void LoadCatalogue(console::Console&, const Settings&, Catalogue& catalogue) {
  catalogue.entries = {"One", "Two", "Three"};
}

}  // namespace bank
