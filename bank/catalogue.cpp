#include "bank/catalogue.h"

#include "console/console.h"
#include "console/errors.h"

namespace bank {

void LoadCatalogue(console::Console& console, const Settings& settings, Catalogue& catalogue) {
  catalogue.entries.clear();
  console.OpenRead(settings.catalogueFile);
  // The end is tested after each read, so a last name without a line end
  // still counts; names past the cap are left unread.
  for (;;) {
    if (catalogue.entryCount() >= kMaxCatalogueEntries) break;
    catalogue.entries.push_back(console.ReadText());
    if (console.AtEnd()) break;
  }
  console.CloseFile();
}

void CheckCatalogueSize(console::Console& console, const Settings& settings, const Catalogue& catalogue) {
  // Mended: with fewer than three names the draw of three different
  // categories could never succeed and would repeat for ever.
  if (catalogue.entryCount() >= kFewestCatalogueEntries) return;
  console.PrintText("Catalogue " + settings.catalogueFile + " is too small!!", console::End::Newline);
  console.PrintText("Check the file(s) listed!!!", console::End::Newline);
  console.Present();
  throw console::RunEnd{1};
}

}  // namespace bank
