#include "console/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console {

namespace {

// Reads the open file whole into bytes; nullopt when that worked, else why
// not. Mended: a pipe in a file's place blocked the game for ever and a link
// to a device grew memory until the program aborted, so only a plain file
// is read, and only up to the most bytes any file of the game needs.
std::optional<FileErrorKind> ReadAll(int fd, std::string& bytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return FileErrorKindOf(errno);
  if (S_ISDIR(status.st_mode)) return FileErrorKindOf(EISDIR);
  if (!S_ISREG(status.st_mode)) return FileErrorKind::NotAFile;
  if (static_cast<std::size_t>(status.st_size) > kLargestReadBytes) return FileErrorKind::FileTooLarge;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileErrorKindOf(errno);
    if (got == 0) return std::nullopt;
    // A file that grows while it is read.
    if (bytes.size() + static_cast<std::size_t>(got) > kLargestReadBytes) return FileErrorKind::FileTooLarge;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

int WriteAllBytes(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than offered: when 6 of 10 are taken, the next turn offers the
    // other 4.
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return EIO;
    done += static_cast<std::size_t>(wrote);
  }
  return 0;
}

int SyncFile(int fd) { return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0; }

WholeFile ReadWholeFile(const std::string& path) {
  WholeFile file;
  // A socket cannot even be opened, and opening a device may do something:
  // neither is opened. A pipe is opened without waiting for a writer.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    file.error = FileErrorKind::NotAFile;
    return file;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.error = FileErrorKindOf(errno);
    return file;
  }
  std::string bytes;
  const std::optional<FileErrorKind> failure = ReadAll(fd, bytes);
  ::close(fd);
  if (failure) {
    file.error = *failure;
  } else {
    file.bytes = std::move(bytes);
  }
  return file;
}

}  // namespace console
