#include "console/damaged_copy.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/errors.h"
#include "console/item_file.h"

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

[[noreturn]] void Fail(int errorNumber) { throw FileError(FileErrorText(errorNumber)); }

std::string ReadAll(int fd) {
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(errno);
    if (got == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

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
  Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) Fail(errno);
  const std::string bytes = ReadAll(in.Get());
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
