#pragma once
// Reads the files of the checked folder the way the game opens them: whole,
// by plain names only, with the console's error texts. Never writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

struct FileBytes {
  std::optional<std::string> bytes;  // nullopt when the file cannot be read
  std::string errorText;             // then the console's text: "File not found", ...
};

class FolderFiles {
 public:
  explicit FolderFiles(std::filesystem::path folder);

  // A name that is not a plain file name gives "Bad file name", as in the game.
  FileBytes Read(std::string_view name) const;

  // Whether the folder has an entry of this name, or of this name in
  // another letter case.
  bool HoldsAnyCase(std::string_view name) const;

  // Another file of the folder whose name differs from this one only in
  // letter case ("history.qst" for "History.qst"); empty when there is none.
  std::string OtherCase(std::string_view name) const;

  // The folder's entries, in the order the folder lists them.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> names_;  // the folder's entries, read once
};

}  // namespace check
