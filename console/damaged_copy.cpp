/*
 * Reads the whole file into memory, writes it under the first free copy name and syncs it before
 * returning that name. Failures leave as FileError.
 */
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

[[noreturn]] void Fail(int errorNumber) { throw FileError(FileErrorKindOf(errorNumber)); }

}  // namespace

std::string KeepDamagedCopy(std::string_view name) {
  const std::string source(name);
  const WholeFile original = ReadWholeFile(source);
  if (!original.bytes) throw FileError(original.error);
  const std::string& bytes = *original.bytes;
  for (int attempt = 1; attempt <= kCopyNameAttempts; ++attempt) {
    const std::string copy = source + ".damaged" + (attempt == 1 ? std::string() : "." + std::to_string(attempt));
    // O_EXCL makes creation fail with EEXIST when the name is taken, so testing and claiming the
    // name are one step.
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
      if (errno == EEXIST) continue;
      Fail(errno);
    }
    int failure = WriteAllBytes(out, bytes);
    if (failure == 0) failure = SyncFile(out);
    // The copy is closed even after a failed write, but the first error is the one kept.
    if (::close(out) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
      // Only the copy made here is removed.
      ::unlink(copy.c_str());
      Fail(failure);
    }
    return copy;
  }
  // Reached only when all 99 names are taken.
  Fail(EEXIST);
}

}  // namespace console
