#pragma once
// Reads the files of the checked folder the way the game opens them: whole,
// by plain names only, with the console's error texts. Never writes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/whole_file.h"

namespace check {

// The bytes of a file, or why it cannot be read.
using FileBytes = console::WholeFile;

class FolderFiles {
 public:
  explicit FolderFiles(std::filesystem::path folder);

  // A name that is not a plain file name cannot be read (BadFileName), as in the game.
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
