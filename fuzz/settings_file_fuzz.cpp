// Any bytes as setup.dat: loading ends with a timer of 1-120 or with the
// console's "Input past end of file"; the settings saved then load back as
// they were saved (when no text holds a double quote, which the written form
// cannot carry).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bank/settings.h"
#include "console/console.h"
#include "console/errors.h"
#include "console/number_text.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/ticking_host.h"

namespace {

bool Quoteless(const bank::Settings& s) {
  for (const std::string* text : {&s.newBoardNewCategories, &s.categorySelection, &s.reserved1, &s.reserved2,
                                  &s.reserved3, &s.loadMusic, &s.catalogueFile})
    if (text->find('"') != std::string::npos) return false;
  return true;
}

bool SameTexts(const bank::Settings& a, const bank::Settings& b) {
  return a.newBoardNewCategories == b.newBoardNewCategories && a.categorySelection == b.categorySelection &&
         a.reserved1 == b.reserved1 && a.reserved2 == b.reserved2 && a.reserved3 == b.reserved3 &&
         a.loadMusic == b.loadMusic && a.catalogueFile == b.catalogueFile;
}

}  // namespace

QUIZZARDLY_FUZZ_IN_SCRATCH_FOLDER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearScratchFolder();
  fuzz::WriteFile("setup.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  console::TickingHost host;
  console::Console console(host);

  bank::Settings settings;
  try {
    bank::LoadSettings(console, settings);
  } catch (const console::FileError& error) {
    if (error.Kind() != console::FileErrorKind::InputPastEndOfFile) std::abort();
    return 0;
  }
  if (!(settings.timerSeconds >= 1 && settings.timerSeconds <= 120)) std::abort();
  if (console.FileOpen()) std::abort();

  bank::SaveSettings(console, settings);  // clamps in place to what it writes
  if (!(settings.timerSeconds >= 10 && settings.timerSeconds <= 120)) std::abort();
  bank::Settings reloaded;
  bank::LoadSettings(console, reloaded);
  if (console::NumberText(reloaded.timerSeconds) != console::NumberText(settings.timerSeconds)) std::abort();
  if (Quoteless(settings) && !SameTexts(settings, reloaded)) std::abort();
  return 0;
}
