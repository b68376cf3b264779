#pragma once
// PNG files of rendered pictures (the runner's shots).

#include <string>

#include "console/render.h"
#include "host/headless/output_file.h"

namespace host {

// Writes the picture as an 8-bit RGB PNG, as an OutputFile. On failure
// returns false and sets error to a message naming the file.
bool WritePng(const std::string& path, const console::Picture& picture, std::string& error,
              const GuardedFiles* guarded = nullptr);

}  // namespace host
