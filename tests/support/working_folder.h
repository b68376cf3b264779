#pragma once
// Tests and fuzz targets that work with files: fresh temporary folders, one
// of them as the current directory, and whole-file readers and writers.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace test_support {

// A new folder named PREFIX-XXXXXX under the given folder (the system's
// temporary folder unless told); throws when none can be made.
inline std::filesystem::path MakeTemporaryFolder(std::string_view prefix = "quizzardly-test",
                                                 const std::filesystem::path& under = {}) {
  const std::filesystem::path base = under.empty() ? std::filesystem::temp_directory_path() : under;
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder under " + base.string());
  return pattern;
}

// A fresh temporary folder for the life of the object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix = "quizzardly-test") : path_(MakeTemporaryFolder(prefix)) {}
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A fresh temporary folder as the current directory for the life of the
// object; the directory before it comes back afterwards.
class WorkingFolder {
 public:
  explicit WorkingFolder(std::string_view prefix = "quizzardly-test")
      : previous_(std::filesystem::current_path()), folder_(prefix) {
    std::filesystem::current_path(folder_.Path());
  }
  ~WorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  std::filesystem::path previous_;
  TemporaryFolder folder_;
};

inline void WriteFile(const std::filesystem::path& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace test_support
