#include "console/damaged_copy.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/errors.h"
#include "console/item_file.h"
#include "console/whole_file.h"

namespace console {

namespace {

constexpr int kCopyNameAttempts = 99;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

[[noreturn]] void Fail(int errorNumber) { throw FileError(FileErrorKindOf(errorNumber)); }

// False with errno set when a write fails.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return ::fsync(fd) == 0 || errno == EINVAL;
}

}  // namespace

std::string KeepDamagedCopy(std::string_view name) {
  const std::string source(name);
  const WholeFile original = ReadWholeFile(source);
  if (!original.bytes) throw FileError(original.error);
  const std::string& bytes = *original.bytes;
  for (int attempt = 1; attempt <= kCopyNameAttempts; ++attempt) {
    const std::string copy = source + ".damaged" + (attempt == 1 ? std::string() : "." + std::to_string(attempt));
    Descriptor out(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.Get() < 0) {
      if (errno == EEXIST) continue;
      Fail(errno);
    }
    const bool written = WriteAll(out.Get(), bytes);
    const int errorNumber = errno;
    if (!written || ::close(out.Release()) != 0) {
      // Only the copy made here is removed.
      ::unlink(copy.c_str());
      Fail(written ? errno : errorNumber);
    }
    return copy;
  }
  Fail(EEXIST);
}

}  // namespace console
