#include <iostream>

#include "app/options.h"

namespace app {

// Placeholder until the window host is built.
int RunWindow(const Options&) {
  std::cerr << "quizzardly: no window host in this build; use the headless runner (--script FILE)\n";
  return 2;
}

}  // namespace app
