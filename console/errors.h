#pragma once
// The non-local ends of the program, each caught in one place.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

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
  // Refused before reading, with "Path/File access error": a pipe, a device
  // or a socket in a file's place, and a file larger than any the game needs.
  NotAFile,
  FileTooLarge,
};

// The most bytes a file the game reads may hold: far more than any bank,
// settings or score file needs (a category of 150 questions is a few
// kilobytes).
inline constexpr std::size_t kLargestReadBytes = 16 * 1024 * 1024;

// The console's error text for a kind: "File not found", ...
const char* FileErrorText(FileErrorKind kind);

// The kind of an operating system error number.
FileErrorKind FileErrorKindOf(int errorNumber);

// What a player is told besides the error's text, naming the file: for a
// file refused before reading ("Alpha.qst is not a file: ..."); empty for
// every other kind.
std::string FileErrorDetail(FileErrorKind kind, std::string_view file);

// A failing file operation; app/ turns it into the console's error report.
// what() is the console's text for its kind.
class FileError : public std::runtime_error {
 public:
  explicit FileError(FileErrorKind kind, std::string file = {})
      : std::runtime_error(FileErrorText(kind)), kind_(kind), file_(std::move(file)) {}
  FileErrorKind Kind() const { return kind_; }
  // The line the error report shows under the error's text; may be empty.
  std::string Detail() const { return FileErrorDetail(kind_, file_); }

 private:
  FileErrorKind kind_;
  std::string file_;  // the file's name, when known
};

// The armed quit key was pressed; the flow turns it into the quit action.
struct QuitRequest {};

// The run is over with this exit status (window closed: 0, script ended
// while waiting for a key: 3, too-small question file: 1).
struct RunEnd {
  int exitStatus = 0;
};

}  // namespace console
