#include "host/headless/output_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/temporary_files.h"

namespace host {

namespace {

constexpr int kTemporaryNameAttempts = 100;

std::string Failure(const std::string& path, int errorNumber) {
  return "cannot write " + path + (errorNumber != 0 ? std::string(": ") + std::strerror(errorNumber) : std::string());
}

}  // namespace

void GuardedFiles::Add(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) files_.push_back({status.st_dev, status.st_ino});
}

bool GuardedFiles::Holds(const std::string& path) const {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  for (const Identity& file : files_)
    if (file.device == status.st_dev && file.inode == status.st_ino) return true;
  return false;
}

OutputFile::~OutputFile() {
  if (temporary_.empty()) return;
  stream_.close();
  ::unlink(temporary_.c_str());
}

bool OutputFile::Open(const std::string& path, std::string& error, const GuardedFiles* guarded) {
  path_ = path;
  if (guarded && guarded->Holds(path)) {
    error = "cannot write " + path + ": it is a file the game reads, or the script";
    return false;
  }
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) {
    error = Failure(path, EISDIR);
    return false;
  }
  // A device or a pipe, and whatever stands for one (/dev/stdout, the files
  // under /proc), is written straight and never emptied.
  if (exists && (!S_ISREG(status.st_mode) || path.starts_with("/dev/") || path.starts_with("/proc/"))) {
    errno = 0;
    stream_.open(path, std::ios::binary | std::ios::app);
    if (!stream_) {
      error = Failure(path, errno);
      return false;
    }
    return true;
  }
  target_ = console::WriteTarget(path);
  if (exists && ::access(target_.c_str(), W_OK) != 0) {
    error = Failure(path, errno);
    return false;
  }
  const std::size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::string candidate = folder + console::TemporaryFileName(base, ::getpid(), attempt);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = Failure(path, errno);
      return false;
    }
    if (exists) ::fchmod(fd, status.st_mode & 07777);
    ::close(fd);
    temporary_ = candidate;
    stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!stream_) {
      error = Failure(path, errno);
      return false;
    }
    return true;
  }
  error = Failure(path, EEXIST);
  return false;
}

bool OutputFile::Commit(std::string& error) {
  stream_.flush();
  const bool written = static_cast<bool>(stream_);
  stream_.close();
  if (!written || stream_.fail()) {
    error = Failure(path_, errno);
    return false;
  }
  if (temporary_.empty()) return true;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error = Failure(path_, errno);
    return false;
  }
  temporary_.clear();
  return true;
}

}  // namespace host
