#include <iostream>

#include "app/options.h"

namespace app {

// Placeholder until the headless host is built.
int RunHeadless(const Options&) { return 2; }

}  // namespace app
