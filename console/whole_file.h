#pragma once
// Reading a file whole, as the console opens a file for reading, and writing
// bytes whole to an open file.

#include <optional>
#include <string>
#include <string_view>

#include "console/errors.h"

namespace console {

struct WholeFile {
  std::optional<std::string> bytes;                   // nullopt when the file cannot be read
  FileErrorKind error = FileErrorKind::DeviceIoError;  // then why
};

// Reads the file at path to its end. A folder cannot be read; nor can a
// pipe, a device or a socket (NotAFile), nor a file of more than
// kLargestReadBytes (FileTooLarge), both refused before their bytes are read.
WholeFile ReadWholeFile(const std::string& path);

// The error number of writing all the bytes to the open file, 0 when they
// were all written; a write that takes nothing is EIO.
int WriteAllBytes(int fd, std::string_view bytes);

// The error number of putting the open file on disk, 0 when it is there or
// is a file that cannot be synced (EINVAL: a pipe, a terminal).
int SyncFile(int fd);

}  // namespace console
