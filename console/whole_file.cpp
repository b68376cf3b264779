/*
 * Wraps the POSIX open, read, write and fsync calls so that short transfers and interrupted calls
 * do not reach the callers. Failures travel as errno values, and ReadWholeFile turns them into a
 * FileErrorKind.
 */
#include "console/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console {

namespace {

// The error number of reading the open file into bytes, 0 when it was read whole.
int ReadAll(int fd, std::string& bytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno;
  // With O_RDONLY a folder opens without error, so it is turned away here.
  if (S_ISDIR(status.st_mode)) return EISDIR;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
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
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.error = FileErrorKindOf(errno);
    return file;
  }
  std::string bytes;
  // The error number is held in failure before close can change errno, and a partial read stays in
  // the local bytes.
  const int failure = ReadAll(fd, bytes);
  ::close(fd);
  if (failure != 0) {
    file.error = FileErrorKindOf(failure);
  } else {
    file.bytes = std::move(bytes);
  }
  return file;
}

}  // namespace console
