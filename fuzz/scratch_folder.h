#pragma once
// For the fuzz targets that go through the console's files: a folder of
// their own to work in (made at the start, removed at exit, emptied before
// every input), and the input cut into the bytes of several files.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/temporary_files.h"
#include "tests/support/working_folder.h"

namespace fuzz {

// Separates the files of one input.
inline constexpr char kPartSeparator = '\x1F';

namespace detail {

inline std::string Absolute(const std::string& path) {
  return path.empty() || path.front() == '/' ? path : (std::filesystem::current_path() / path).string();
}

inline const std::filesystem::path*& Folder() {
  static const std::filesystem::path* folder = nullptr;
  return folder;
}

inline const std::string kFolderPrefix = "quizzardly-fuzz-";

// "quizzardly-fuzz-PID-XXXXXX" folders whose process is gone.
inline void RemoveFoldersOfEndedRuns(const std::filesystem::path& base) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, kFolderPrefix.size(), kFolderPrefix) != 0) continue;
    const std::string rest = name.substr(kFolderPrefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || !console::AllDigits(rest.substr(0, dash))) continue;
    if (!console::ProcessGone(static_cast<pid_t>(std::stol(rest.substr(0, dash))))) continue;
    std::error_code ignored;
    std::filesystem::remove_all(it->path(), ignored);
  }
}

}  // namespace detail

// Called from LLVMFuzzerInitialize, before the fuzzer reads its options:
// makes every path among them absolute (corpus folders, inputs, the artifact
// prefix and the other file options), then moves into a new folder, so the
// console's files land there and the fuzzer's own files where it was asked.
inline void MoveToScratchFolder(int* argc, char*** argv) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  for (int i = 0; i < *argc; ++i) {
    std::string argument = (*argv)[i];
    if (i > 0 && !argument.empty() && argument.front() != '-') {
      argument = detail::Absolute(argument);
    } else {
      for (const char* option : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir=",
                                 "-merge_control_file=", "-seed_inputs="}) {
        const std::string prefix = option;
        if (argument.compare(0, prefix.size(), prefix) != 0) continue;
        std::string value = argument.substr(prefix.size());
        std::string converted;
        // -seed_inputs holds a list; a leading @ names a file of them.
        for (size_t start = 0; start <= value.size();) {
          size_t comma = prefix == "-seed_inputs=" ? value.find(',', start) : std::string::npos;
          if (comma == std::string::npos) comma = value.size();
          std::string item = value.substr(start, comma - start);
          const bool listFile = !item.empty() && item.front() == '@';
          if (listFile) item.erase(0, 1);
          if (!converted.empty()) converted += ',';
          converted += (listFile ? "@" : "") + detail::Absolute(item);
          start = comma + 1;
        }
        argument = prefix + converted;
      }
    }
    arguments.push_back(argument);
  }
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();

  // In memory where the system has such a folder: the console syncs every
  // file it writes, which would otherwise set the pace. The folder's name
  // holds the process id, so that the folders of runs that ended without
  // their removal at exit (an abort on a finding) are removed by the next.
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base)) base = std::filesystem::temp_directory_path();
  detail::RemoveFoldersOfEndedRuns(base);
  const std::filesystem::path folder =
      test_support::MakeTemporaryFolder(detail::kFolderPrefix + std::to_string(::getpid()), base);
  if (chdir(folder.c_str()) != 0) std::abort();
  // Kept for the whole run (never destroyed), so the removal at exit can use it.
  detail::Folder() = new std::filesystem::path(folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(*detail::Folder(), ignored);
  });
}

// Empties the folder before an input.
inline void ClearScratchFolder() {
  if (!detail::Folder()) std::abort();  // MoveToScratchFolder was not called
  for (const auto& entry : std::filesystem::directory_iterator(*detail::Folder()))
    std::filesystem::remove_all(entry.path());
}

// Writes the file; false when the file system refuses its name as too long,
// where the game's own open says "Bad file name" and finds no file either.
inline bool WriteFile(const std::string& name, std::string_view bytes) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 && errno == ENAMETOOLONG) return false;
  if (fd < 0) std::abort();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) std::abort();
    done += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
  return true;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The input cut at every kPartSeparator; always at least `count` parts, the
// missing ones empty.
inline std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t end = rest.find(kPartSeparator);
    parts.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  while (parts.size() < count) parts.emplace_back();
  return parts;
}

// Empties the folder for a new input and gives the input cut into parts.
inline std::vector<std::string_view> NewInput(const std::uint8_t* data, std::size_t size, std::size_t count) {
  ClearScratchFolder();
  return SplitParts(data, size, count);
}

}  // namespace fuzz

// The fuzzer's start for targets that need nothing else: the scratch folder.
#define QUIZZARDLY_FUZZ_IN_SCRATCH_FOLDER                           \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { \
    fuzz::MoveToScratchFolder(argc, argv);                        \
    return 0;                                                     \
  }
