#include "check/folder_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/item_file.h"
#include "console/text_ops.h"

namespace check {

FolderFiles::FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
    names_.push_back(it->path().filename().string());
}

FileBytes FolderFiles::Read(std::string_view name) const {
  FileBytes result;
  if (!console::IsPlainFileName(name)) {
    result.errorText = "Bad file name";
    return result;
  }
  const std::string path = (folder_ / std::string(name)).string();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.errorText = console::FileErrorText(errno);
    return result;
  }
  std::string bytes;
  int failure = 0;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    failure = errno;
  } else if (S_ISDIR(status.st_mode)) {
    failure = EISDIR;
  } else {
    char chunk[64 * 1024];
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) failure = errno;
      if (got <= 0) break;
      bytes.append(chunk, static_cast<size_t>(got));
    }
  }
  ::close(fd);
  if (failure != 0) {
    result.errorText = console::FileErrorText(failure);
    return result;
  }
  result.bytes = std::move(bytes);
  return result;
}

bool FolderFiles::HoldsAnyCase(std::string_view name) const {
  const std::string wanted = console::LowerCase(name);
  for (const std::string& entry : names_)
    if (console::LowerCase(entry) == wanted) return true;
  return false;
}

std::string FolderFiles::OtherCase(std::string_view name) const {
  const std::string wanted = console::LowerCase(name);
  for (const std::string& entry : names_)
    if (entry != name && console::LowerCase(entry) == wanted) return entry;
  return std::string();
}

}  // namespace check
