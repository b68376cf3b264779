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
#include <vector>

#include <unistd.h>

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
  // file it writes, which would otherwise set the pace.
  std::string pattern = "/dev/shm/quizzardly-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    pattern = (std::filesystem::temp_directory_path() / "quizzardly-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
  }
  if (chdir(pattern.c_str()) != 0) std::abort();
  // Kept for the whole run (never destroyed), so the removal at exit can use it.
  detail::Folder() = new std::filesystem::path(pattern);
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

inline void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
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

}  // namespace fuzz
