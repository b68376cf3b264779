#pragma once
// An advisory lock on one of the game's files, held around reading it,
// changing it and writing it again, so that two games on one folder take
// turns and neither writes over what the other saved.

#include <string_view>

namespace console {

class FileLock {
 public:
  // Waits until no other holder of a lock on the file is left, then holds
  // it; a missing file is created empty first. A symbolic link locks its
  // target. Throws FileError when the file cannot be opened. Where the file
  // system keeps no locks, the lock is held in name only.
  explicit FileLock(std::string_view name);
  // Lets the next waiter go on.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace console
