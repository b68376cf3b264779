#pragma once
// The non-local ends of the program, each caught in one place.

#include <stdexcept>
#include <string>

namespace console {

// What went wrong in a file operation; each kind has one of the console's
// error texts (FileErrorText).
enum class FileErrorKind {
  FileNotFound,
  PathNotFound,
  PermissionDenied,
  DiskFull,
  PathFileAccessError,
  BadFileName,
  TooManyFiles,
  DiskNotReady,
  DeviceIoError,
  BadFileNumber,
  BadFileMode,
  FileAlreadyOpen,
  InputPastEndOfFile,
};

// The console's error text for a kind: "File not found", ...
const char* FileErrorText(FileErrorKind kind);

// The kind of an operating system error number.
FileErrorKind FileErrorKindOf(int errorNumber);

// A failing file operation; app/ turns it into the console's error report.
// what() is the console's text for its kind.
class FileError : public std::runtime_error {
 public:
  explicit FileError(FileErrorKind kind) : std::runtime_error(FileErrorText(kind)), kind_(kind) {}
  FileErrorKind Kind() const { return kind_; }

 private:
  FileErrorKind kind_;
};

// The armed quit key was pressed; the flow turns it into the quit action.
struct QuitRequest {};

// The run is over with this exit status (window closed: 0, script ended
// while waiting for a key: 3, too-small question file: 1).
struct RunEnd {
  int exitStatus = 0;
};

}  // namespace console
