#pragma once
// Bank folders for the checker's tests: a copy of the clean fixture bank in a
// fresh folder, with some of its files replaced, removed or turned into
// folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check/bank_checker.h"
#include "tests/support/working_folder.h"

namespace check_test {

inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(QUIZZARDLY_SOURCE_DIR) / "tests" / "check" / "fixtures" / name;
}

// One change to the clean bank.
struct FileChange {
  enum class Kind { Write, Remove, MakeFolder } kind = Kind::Write;
  std::string name;
  std::string bytes;
};

inline FileChange Write(std::string name, std::string bytes) {
  return {FileChange::Kind::Write, std::move(name), std::move(bytes)};
}
inline FileChange Remove(std::string name) { return {FileChange::Kind::Remove, std::move(name), ""}; }
inline FileChange MakeFolder(std::string name) { return {FileChange::Kind::MakeFolder, std::move(name), ""}; }

// Lines of a file, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A copy of the clean bank in a fresh folder, changed as asked.
class BankFolder {
 public:
  explicit BankFolder(const std::vector<FileChange>& changes = {}) {
    for (const auto& entry : std::filesystem::directory_iterator(FixturePath("clean")))
      std::filesystem::copy(entry.path(), folder_.Path() / entry.path().filename());
    for (const FileChange& change : changes) {
      const std::filesystem::path path = folder_.Path() / change.name;
      switch (change.kind) {
        case FileChange::Kind::Write: test_support::WriteFile(path, change.bytes); break;
        case FileChange::Kind::Remove: std::filesystem::remove(path); break;
        case FileChange::Kind::MakeFolder:
          std::filesystem::remove(path);
          std::filesystem::create_directory(path);
          break;
      }
    }
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  test_support::WorkingFolder folder_;
};

// The findings as printed, without a folder prefix.
inline std::vector<std::string> FindingLines(const check::CheckReport& report) {
  std::vector<std::string> lines;
  for (const check::Finding& finding : report.findings) lines.push_back(check::FormatFinding(finding));
  return lines;
}

// A case of the finding tables: changes to the clean bank, every line the
// checker prints for them and its exit status.
struct FindingCase {
  const char* name;
  std::vector<FileChange> changes;
  std::vector<std::string> lines;
  int exitStatus;
};

inline void ExpectFindings(const std::vector<FindingCase>& cases) {
  for (const FindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BankFolder folder(c.changes);
    const check::CheckReport report = check::CheckBank(folder.Path());
    EXPECT_EQ(FindingLines(report), c.lines);
    EXPECT_EQ(check::ExitStatus(report), c.exitStatus);
  }
}

}  // namespace check_test

namespace check_test {

// The question and answer files of a sound category of four questions;
// topic, when given, ends each question, so that categories differ.
inline std::vector<FileChange> CategoryFiles(const std::string& stem, const std::string& topic = "") {
  return {Write(stem + ".qst", Lines({"1,\"Question one" + topic + "\"", "2,\"Question two" + topic + "\"",
                                      "3,\"Question three" + topic + "\"", "4,\"Question four" + topic + "\""})),
          Write(stem + ".ans", Lines({"1,\"Answer one\"", "2,\"Answer two\"", "3,\"Answer three\"",
                                      "4,\"Answer four\""}))};
}

inline std::vector<FileChange> With(std::vector<FileChange> changes, const std::vector<FileChange>& more) {
  changes.insert(changes.end(), more.begin(), more.end());
  return changes;
}

// The clean catalogue with more names after its three.
inline FileChange CatalogueWith(const std::vector<std::string>& more) {
  std::vector<std::string> names = {"Rivers", "Planets", "Old Games"};
  names.insert(names.end(), more.begin(), more.end());
  return Write("cat.dat", Lines(names));
}

}  // namespace check_test
