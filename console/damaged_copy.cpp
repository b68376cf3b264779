#include "console/damaged_copy.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "console/errors.h"
#include "console/temporary_files.h"
#include "console/whole_file.h"

namespace console {

namespace {

constexpr int kCopyNameAttempts = 99;

[[noreturn]] void Fail(int errorNumber) { throw FileError(FileErrorKindOf(errorNumber)); }

std::string CopyName(const std::string& source, int attempt) {
  return source + ".damaged" + (attempt == 1 ? std::string() : "." + std::to_string(attempt));
}

bool Earlier(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// The bytes written whole to the open file and put on disk, then the file
// closed; 0 or an error number.
int WriteAndClose(int fd, const std::string& bytes) {
  int failure = WriteAllBytes(fd, bytes);
  if (failure == 0) failure = SyncFile(fd);
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// Every copy name is taken: the oldest copy is replaced, through a
// temporary file, so a failure leaves it as it was. The new copy is dated
// after every other, also on a file system whose clock is coarse, so the
// next replacement takes the next oldest.
KeptCopy ReplaceOldestCopy(const std::string& source, const std::string& bytes) {
  std::optional<int> oldest;
  timespec oldestTime{}, newestTime{};
  for (int attempt = 1; attempt <= kCopyNameAttempts; ++attempt) {
    struct stat status {};
    if (::lstat(CopyName(source, attempt).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (!oldest || Earlier(status.st_mtim, oldestTime)) {
      oldest = attempt;
      oldestTime = status.st_mtim;
    }
    if (Earlier(newestTime, status.st_mtim)) newestTime = status.st_mtim;
  }
  // No copy name holds a plain file that could be replaced.
  if (!oldest) Fail(EEXIST);
  const std::string copy = CopyName(source, *oldest);
  TemporaryFile temporary = MakeTemporaryFile(copy);
  if (temporary.fd < 0) Fail(temporary.error);
  int failure = WriteAndClose(temporary.fd, bytes);
  struct stat written {};
  if (failure == 0 && ::stat(temporary.name.c_str(), &written) == 0 && !Earlier(newestTime, written.st_mtim)) {
    timespec later = newestTime;
    if (++later.tv_nsec == 1000000000) {
      later.tv_nsec = 0;
      ++later.tv_sec;
    }
    const timespec times[2] = {later, later};
    ::utimensat(AT_FDCWD, temporary.name.c_str(), times, 0);
  }
  if (failure == 0 && ::rename(temporary.name.c_str(), copy.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.name.c_str());
    Fail(failure);
  }
  return KeptCopy{copy, true};
}

}  // namespace

KeptCopy KeepDamagedCopy(std::string_view name) {
  const std::string source(name);
  const WholeFile original = ReadWholeFile(source);
  if (!original.bytes) throw FileError(original.error);
  const std::string& bytes = *original.bytes;
  for (int attempt = 1; attempt <= kCopyNameAttempts; ++attempt) {
    const std::string copy = CopyName(source, attempt);
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
      if (errno == EEXIST) continue;
      Fail(errno);
    }
    if (const int failure = WriteAndClose(out, bytes); failure != 0) {
      // Only the copy made here is removed.
      ::unlink(copy.c_str());
      Fail(failure);
    }
    return KeptCopy{copy, false};
  }
  return ReplaceOldestCopy(source, bytes);
}

}  // namespace console
