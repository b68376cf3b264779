#include <iostream>

#include "app/options.h"

namespace app {

// Placeholder until the question bank checker is built.
int RunCheck(const Options&) {
  std::cerr << "quizzardly: --check is not available in this build\n";
  return 2;
}

}  // namespace app
