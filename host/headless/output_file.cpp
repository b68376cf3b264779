#include "host/headless/output_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "console/temporary_files.h"

namespace host {

namespace {

std::string Failure(const std::string& path, int errorNumber) {
  return "cannot write " + path + (errorNumber != 0 ? std::string(": ") + std::strerror(errorNumber) : std::string());
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  const bool firstExists = ::stat(a.c_str(), &first) == 0;
  const bool secondExists = ::stat(b.c_str(), &second) == 0;
  if (firstExists && secondExists) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  if (firstExists || secondExists) return false;
  std::error_code error;
  const auto place = [&error](const std::string& path) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(console::WriteTarget(path), error), error);
  };
  return place(a) == place(b);
}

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

bool GuardedFiles::HoldsOutput(const std::string& path) const {
  for (const std::string& output : outputs_)
    if (SameFile(path, output)) return true;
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
  // Mended: a shot to the file of the dumps or the sound log was lost when
  // that output was put in place at the end of the run. A device or a pipe
  // takes both, written straight.
  if (guarded && (!exists || S_ISREG(status.st_mode)) && guarded->HoldsOutput(path)) {
    error = "cannot write " + path + ": the dumps or the sound log go to that file";
    return false;
  }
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
  const console::TemporaryFile temporary =
      console::MakeTemporaryFile(target_, exists ? std::optional<mode_t>(status.st_mode) : std::nullopt);
  if (temporary.fd < 0) {
    error = Failure(path, temporary.error);
    return false;
  }
  ::close(temporary.fd);
  temporary_ = temporary.name;
  stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!stream_) {
    error = Failure(path, errno);
    return false;
  }
  return true;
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
