#include "check/folder_files.h"

#include <algorithm>
#include <system_error>

#include "console/item_file.h"
#include "console/text_ops.h"

namespace check {

FolderFiles::FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
    names_.push_back(it->path().filename().string());
}

FileBytes FolderFiles::Read(std::string_view name) const {
  if (!console::IsPlainFileName(name)) return FileBytes{std::nullopt, console::FileErrorKind::BadFileName};
  return console::ReadWholeFile((folder_ / std::string(name)).string());
}

bool FolderFiles::HoldsAnyCase(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end() || !OtherCase(name).empty();
}

std::string FolderFiles::OtherCase(std::string_view name) const {
  const std::string wanted = console::LowerCase(name);
  for (const std::string& entry : names_)
    if (entry != name && console::LowerCase(entry) == wanted) return entry;
  return std::string();
}

}  // namespace check
