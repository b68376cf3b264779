#pragma once
// Reading a file whole, as the console opens a file for reading.

#include <optional>
#include <string>

#include "console/errors.h"

namespace console {

struct WholeFile {
  std::optional<std::string> bytes;                   // nullopt when the file cannot be read
  FileErrorKind error = FileErrorKind::DeviceIoError;  // then why
};

// Reads the file at path to its end; a folder cannot be read.
WholeFile ReadWholeFile(const std::string& path);

}  // namespace console
