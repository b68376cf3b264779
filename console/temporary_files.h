#pragma once
// The temporary files a rewrite of one of the game's files goes through, and
// removing those left behind by a program that was killed mid-write.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace console {

// ".NAME.PID-ATTEMPT.tmp", beside the file it will replace (NAME cut to its
// first 64 bytes).
std::string TemporaryFileName(std::string_view name, pid_t pid, int attempt);

// The process that made a file of that form; nullopt for any other name.
std::optional<pid_t> TemporaryFileOwner(std::string_view fileName);

// One to nine decimal digits and nothing else (so it fits an int).
bool AllDigits(std::string_view text);

// True when no process of that id is running.
bool ProcessGone(pid_t pid);

// The folder part of a path with its closing slash; "" for a name without one.
std::string FolderOf(const std::string& path);

// A temporary file newly made beside target for a rewrite of it.
struct TemporaryFile {
  int fd = -1;       // open for writing; -1 when none could be made
  std::string name;  // its path
  int error = 0;     // then why: an error number
};

// Makes the file under the first of the process's free temporary names
// (EEXIST when they are all taken); with a mode, the new file gets that
// mode's permission bits, so the rewritten file keeps the old one's.
TemporaryFile MakeTemporaryFile(const std::string& target, std::optional<mode_t> mode = std::nullopt);

// The path a write of this name goes to: a symbolic link is followed to its
// target (which need not exist yet), as text editors do; any other name is
// itself.
std::string WriteTarget(const std::string& name);

// Removes the temporary files in the folder whose process is gone; gives
// how many were removed.
int RemoveLeftoverFiles(const std::string& folder = ".");

}  // namespace console
