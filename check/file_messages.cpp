#include "check/checks.h"

namespace check {

std::string FileNameShown(std::string_view name) {
  for (char c : name) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code <= 32 || code > 126 || c == '"') return Quoted(name);
  }
  return name.empty() ? Quoted(name) : std::string(name);
}

std::string UnreadableFile(const FolderFiles& folder, std::string_view name, console::FileErrorKind error) {
  if (error == console::FileErrorKind::FileNotFound) {
    const std::string other = folder.OtherCase(name);
    if (other.empty()) return "is missing";
    return "is missing (there is a " + FileNameShown(other) + ", but file names must match in letter case)";
  }
  if (error == console::FileErrorKind::BadFileName) return "is not a plain file name of the folder";
  if (error == console::FileErrorKind::NotAFile) return "is not a file but a pipe, device or socket, which the game refuses";
  if (error == console::FileErrorKind::FileTooLarge)
    return "is larger than " + std::to_string(console::kLargestReadBytes / (1024 * 1024)) +
           " MB, more than any file of a bank needs, which the game refuses";
  return "cannot be read";
}

std::string GameStops(console::FileErrorKind error) { return "the game " + StopsWith(error); }

std::string StopsWith(console::FileErrorKind error) { return "stops with " + Quoted(console::FileErrorText(error)); }

}  // namespace check
