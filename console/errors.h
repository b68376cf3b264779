#pragma once
// The non-local ends of the program, each caught in one place.

#include <stdexcept>
#include <string>

namespace console {

// A failing file operation; app/ turns it into the console's error report.
// The text is one of the console's error texts ("File not found", ...).
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& text) : std::runtime_error(text) {}
};

// The armed quit key was pressed; the flow turns it into the quit action.
struct QuitRequest {};

// The run is over with this exit status (window closed: 0, script ended
// while waiting for a key: 3, too-small question file: 1).
struct RunEnd {
  int exitStatus = 0;
};

}  // namespace console
