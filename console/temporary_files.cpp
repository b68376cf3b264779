/*
 * Names, creates and cleans up the temporary files used when a file is rewritten. The name carries
 * the maker's process id, so a later cleanup can tell from the name alone whether the maker is
 * still running. TemporaryFileName and TemporaryFileOwner must therefore keep to one format.
 * WriteTarget resolves links, so its result can serve as the target beside which MakeTemporaryFile
 * creates the file.
 */
#include "console/temporary_files.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console {

namespace {

constexpr std::size_t kLongestNamePart = 64;
constexpr int kLongestLinkChain = 40;
constexpr std::string_view kSuffix = ".tmp";
constexpr int kTemporaryNameAttempts = 100;

}  // namespace

bool AllDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Signal 0 sends nothing and only checks that the process exists. A refusal for lack of permission
// still means it is running, so only ESRCH counts as gone.
bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash + 1);
}

std::string TemporaryFileName(std::string_view name, pid_t pid, int attempt) {
  return "." + std::string(name.substr(0, kLongestNamePart)) + "." + std::to_string(pid) + "-" +
         std::to_string(attempt) + std::string(kSuffix);
}

std::optional<pid_t> TemporaryFileOwner(std::string_view fileName) {
  // The shortest form has two dots, a dash and one character each for name, process id and
  // attempt, then the suffix.
  if (fileName.size() < 1 + 1 + 1 + 1 + 1 + 1 + kSuffix.size() || fileName.front() != '.' ||
      !fileName.ends_with(kSuffix))
    return std::nullopt;
  std::string_view rest = fileName.substr(1, fileName.size() - 1 - kSuffix.size());  // NAME.PID-ATTEMPT
  // Searches from the end because the name may itself hold dots and dashes:
  // ".my-save.dat.123-0.tmp" gives process 123.
  const std::size_t dash = rest.rfind('-');
  if (dash == std::string_view::npos || !AllDigits(rest.substr(dash + 1))) return std::nullopt;
  rest = rest.substr(0, dash);
  const std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot > kLongestNamePart || !AllDigits(rest.substr(dot + 1)))
    return std::nullopt;
  const long pid = std::stol(std::string(rest.substr(dot + 1)));
  if (pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

TemporaryFile MakeTemporaryFile(const std::string& target, std::optional<mode_t> mode) {
  const std::string folder = FolderOf(target);
  const std::string base = target.substr(folder.size());
  TemporaryFile file;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    file.name = folder + TemporaryFileName(base, ::getpid(), attempt);
    // O_EXCL makes the open fail on an existing file instead of reusing it; EEXIST then leads to
    // the next attempt number, and any other error ends the search.
    file.fd = ::open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd >= 0) {
      // fchmod sets the bits exactly, whereas the mode given to open is reduced by the umask.
      if (mode) ::fchmod(file.fd, *mode & 07777);
      return file;
    }
    if (errno != EEXIST) break;
  }
  file.error = errno;
  file.name.clear();
  return file;
}

std::string WriteTarget(const std::string& name) {
  std::string path = name;
  for (int link = 0; link < kLongestLinkChain; ++link) {
    char target[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0) return path;  // not a link (or no file yet): the path itself
    const std::string next(target, static_cast<std::size_t>(length));
    // A relative link counts from the folder holding the link: "a/b" pointing to "c" leads to
    // "a/c".
    path = next.starts_with('/') ? next : FolderOf(path) + next;
  }
  return path;  // a loop of links: the open fails on it as it would
}

int RemoveLeftoverFiles(const std::string& folder) {
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(entries)) {
    const std::optional<pid_t> owner = TemporaryFileOwner(entry->d_name);
    if (!owner || !ProcessGone(*owner)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat status {};
    // lstat does not follow links, so a symbolic link or folder with a matching name is left
    // alone.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(entries);
  return removed;
}

}  // namespace console
