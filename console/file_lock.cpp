#include "console/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/errors.h"
#include "console/item_file.h"

namespace console {

namespace {

int LockWaiting(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

FileLock::FileLock(std::string_view name) {
  if (!IsPlainFileName(name)) throw FileError(FileErrorKind::BadFileName);
  const std::string path(name);
  // A rewrite puts a new file in place of the old one, so a lock taken on
  // the old file while it was being replaced guards nothing: it is taken
  // again on the file that now has the name.
  for (;;) {
    // Not blocking: opening a pipe in the file's place must not wait for a
    // writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) throw FileError(FileErrorKindOf(errno));
    const int failure = LockWaiting(fd);
    if (failure == ENOLCK || failure == EINVAL || failure == EOPNOTSUPP) {
      fd_ = fd;
      return;
    }
    if (failure != 0) {
      ::close(fd);
      throw FileError(FileErrorKindOf(failure));
    }
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && SameFile(locked, named)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

FileLock::~FileLock() {
  // Closing the file lets the lock go.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace console
