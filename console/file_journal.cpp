#include "console/file_journal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/errors.h"
#include "console/item_file.h"
#include "console/temporary_files.h"
#include "console/whole_file.h"

namespace console {

namespace {

constexpr std::string_view kHeader = "quizzardly journal 1\n";
constexpr std::string_view kEnd = "end\n";
constexpr std::string_view kSuffix = ".journal";
constexpr std::size_t kLongestNamePart = 64;

// For the kill tests: QUIZZARDLY_KILL_AT_STEP=N ends the process with
// SIGKILL once the Nth step of a journalled write is on disk (1: the
// journal, then one step a file, then the journal's removal).
void Step(int* step) {
  if (!step) return;
  ++*step;
  static const char* const killAt = std::getenv("QUIZZARDLY_KILL_AT_STEP");
  if (killAt && std::atoi(killAt) == *step) ::raise(SIGKILL);
}

// Reads "WORD NUMBER NUMBER\n"-style headers: a decimal number up to a blank
// or a line end.
std::optional<long long> TakeNumber(std::string_view& bytes) {
  std::size_t k = 0;
  bool negative = false;
  if (k < bytes.size() && bytes[k] == '-') negative = true, ++k;
  long long value = 0;
  const std::size_t start = k;
  while (k < bytes.size() && bytes[k] >= '0' && bytes[k] <= '9' && k - start < 18) value = value * 10 + (bytes[k++] - '0');
  if (k == start || k >= bytes.size() || (bytes[k] != ' ' && bytes[k] != '\n')) return std::nullopt;
  bytes.remove_prefix(k + 1);
  return negative ? -value : value;
}

bool TakeWord(std::string_view& bytes, std::string_view word) {
  if (!bytes.starts_with(word)) return false;
  bytes.remove_prefix(word.size());
  return true;
}

std::optional<std::string> TakeBytes(std::string_view& bytes, long long length) {
  if (length < 0 || static_cast<unsigned long long>(length) > bytes.size()) return std::nullopt;
  std::string taken(bytes.substr(0, static_cast<std::size_t>(length)));
  bytes.remove_prefix(static_cast<std::size_t>(length));
  return taken;
}

void WriteWhole(const std::string& name, std::string_view contents) {
  std::unique_ptr<ItemFile> file = ItemFile::Open(name, FileMode::Write);
  file->Write(contents);
  file->Close();
}

}  // namespace

std::string JournalBytes(const Journal& journal) {
  std::string out(kHeader);
  if (journal.whileSize) {
    out += "while " + std::to_string(journal.whileSize->first.size()) + " " +
           std::to_string(journal.whileSize->second) + "\n" + journal.whileSize->first + "\n";
  }
  for (const JournalFile& file : journal.files) {
    if (file.contents) {
      out += "write " + std::to_string(file.name.size()) + " " + std::to_string(file.contents->size()) + "\n" +
             file.name + *file.contents + "\n";
    } else {
      out += "remove " + std::to_string(file.name.size()) + "\n" + file.name + "\n";
    }
  }
  return out + std::string(kEnd);
}

std::optional<Journal> ParseJournal(std::string_view bytes) {
  if (!TakeWord(bytes, kHeader)) return std::nullopt;
  Journal journal;
  if (TakeWord(bytes, "while ")) {
    const std::optional<long long> nameLength = TakeNumber(bytes);
    const std::optional<long long> size = nameLength ? TakeNumber(bytes) : std::nullopt;
    std::optional<std::string> name = size ? TakeBytes(bytes, *nameLength) : std::nullopt;
    if (!name || !TakeWord(bytes, "\n")) return std::nullopt;
    journal.whileSize = std::pair{std::move(*name), static_cast<off_t>(*size)};
  }
  for (;;) {
    if (bytes == kEnd) return journal;
    JournalFile file;
    if (TakeWord(bytes, "write ")) {
      const std::optional<long long> nameLength = TakeNumber(bytes);
      const std::optional<long long> length = nameLength ? TakeNumber(bytes) : std::nullopt;
      std::optional<std::string> name = length ? TakeBytes(bytes, *nameLength) : std::nullopt;
      std::optional<std::string> contents = name ? TakeBytes(bytes, *length) : std::nullopt;
      if (!contents) return std::nullopt;
      file = {std::move(*name), std::move(contents)};
    } else if (TakeWord(bytes, "remove ")) {
      const std::optional<long long> nameLength = TakeNumber(bytes);
      std::optional<std::string> name = nameLength ? TakeBytes(bytes, *nameLength) : std::nullopt;
      if (!name) return std::nullopt;
      file = {std::move(*name), std::nullopt};
    } else {
      return std::nullopt;
    }
    if (!TakeWord(bytes, "\n") || !IsPlainFileName(file.name)) return std::nullopt;
    journal.files.push_back(std::move(file));
  }
}

std::optional<pid_t> JournalOwner(std::string_view fileName) {
  if (fileName.size() < 4 + kSuffix.size() || fileName.front() != '.' || !fileName.ends_with(kSuffix))
    return std::nullopt;
  const std::string_view rest = fileName.substr(1, fileName.size() - 1 - kSuffix.size());  // NAME.PID
  const std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || !AllDigits(rest.substr(dot + 1))) return std::nullopt;
  const long pid = std::stol(std::string(rest.substr(dot + 1)));
  if (pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

off_t FileSize(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return 0;
  return status.st_size;
}

std::string WriteJournal(const Journal& journal) {
  const std::string first = journal.files.empty() ? std::string("files") : journal.files.front().name;
  const std::string name =
      "." + first.substr(0, kLongestNamePart) + "." + std::to_string(::getpid()) + std::string(kSuffix);
  const std::string bytes = JournalBytes(journal);
  // The next start must be able to read it whole.
  if (bytes.size() > kLargestReadBytes) throw FileError(FileErrorKind::FileTooLarge);
  WriteWhole(name, bytes);
  return name;
}

namespace {

void CarryOut(const Journal& journal, const std::string& journalName, int* step) {
  for (const JournalFile& file : journal.files) {
    if (file.contents) {
      WriteWhole(file.name, *file.contents);
    } else if (::unlink(file.name.c_str()) != 0 && errno != ENOENT) {
      throw FileError(FileErrorKindOf(errno));
    }
    Step(step);
  }
  DropJournal(journalName);
  Step(step);
}

}  // namespace

void CarryOutJournal(const Journal& journal, const std::string& journalName) {
  CarryOut(journal, journalName, nullptr);
}

void DropJournal(const std::string& journalName) { ::unlink(journalName.c_str()); }

void WriteFilesTogether(const std::vector<JournalFile>& files, bool& journalled) {
  const Journal journal{files, std::nullopt};
  journalled = false;
  const std::string name = WriteJournal(journal);
  journalled = true;
  int step = 0;
  Step(&step);
  CarryOut(journal, name, &step);
}

int FinishJournals() {
  DIR* entries = ::opendir(".");
  if (!entries) return 0;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(entries)) {
    const std::optional<pid_t> owner = JournalOwner(entry->d_name);
    // At a start nothing of this process is being written, so a journal in
    // its own name is one left by an earlier run (the browser's processes
    // all have one id).
    if (owner && (*owner == ::getpid() || ProcessGone(*owner))) names.emplace_back(entry->d_name);
  }
  ::closedir(entries);
  int carriedOut = 0;
  for (const std::string& name : names) {
    const WholeFile bytes = ReadWholeFile(name);
    const std::optional<Journal> journal = bytes.bytes ? ParseJournal(*bytes.bytes) : std::nullopt;
    // A journal is put in place only once whole, so one that reads as no
    // journal was not made by the game: it is left alone.
    if (!journal) continue;
    if (journal->whileSize && FileSize(journal->whileSize->first) != journal->whileSize->second) {
      DropJournal(name);
      continue;
    }
    try {
      CarryOutJournal(*journal, name);
      ++carriedOut;
    } catch (const FileError&) {
      // It stays, and the next start tries again.
    }
  }
  return carriedOut;
}

}  // namespace console
