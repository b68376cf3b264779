#include "app/bank_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

#include "app/check_report.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

fs::path HomeFolder() {
  if (const char* home = Environment("HOME")) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

fs::path DataFolder() {
  // A relative XDG_DATA_HOME is not to be used, as the base directory rules say.
  if (const char* dataHome = Environment("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
    return fs::path(dataHome) / "quizzardly";
  }
  const fs::path home = HomeFolder();
  if (home.empty()) return {};
  return home / ".local" / "share" / "quizzardly";
}

// QUIZZARDLY_DATA_DIR names it; else the copy installed beside the program
// (so an install moved to another prefix finds its own); else, for the
// program in the folder it was built in, the repository's data/; else the
// one the build was configured for.
fs::path SampleBank() {
  if (const char* dataDir = Environment("QUIZZARDLY_DATA_DIR")) return dataDir;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path beside = (program.parent_path() / QUIZZARDLY_DATA_DIR_FROM_BINARY).lexically_normal();
    if (fs::is_regular_file(beside / "setup.dat", error)) return beside;
    const fs::path repository = QUIZZARDLY_SOURCE_DATA_DIR;
    if (fs::equivalent(program.parent_path(), QUIZZARDLY_BUILD_DIR, error) &&
        fs::is_regular_file(repository / "setup.dat", error)) {
      return repository;
    }
  }
  return QUIZZARDLY_DATA_DIR;
}

bool HoldsSetup(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / "setup.dat", error) && ::access((folder / "setup.dat").c_str(), R_OK) == 0;
}

bool IsEmptyFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error;
}

// A folder the game can play in: a readable folder that holds setup.dat.
// what names it in messages ("the folder", "the data folder").
bool Usable(const fs::path& folder, const std::string& what, std::string& error) {
  if (std::optional<std::string> problem = FolderProblem(folder.string(), "to play in")) {
    error = std::move(*problem);
    return false;
  }
  if (::access(folder.c_str(), R_OK | X_OK) != 0) {
    error = "cannot read " + what + " " + Quoted(folder) + ": " + std::strerror(errno);
    return false;
  }
  if (!HoldsSetup(folder)) {
    error = what + " " + Quoted(folder) + " holds no setup.dat, so it is no question bank";
    return false;
  }
  return true;
}

// Fills target (missing, or an empty folder) with a copy of the sample bank.
// The copy is made beside it and then renamed, so an interrupted copy never
// leaves half a bank in its place, and two games started at once do not mix
// their copies.
bool Seed(const fs::path& sample, const fs::path& target, std::string& error) {
  if (!HoldsSetup(sample)) {
    error = "there is no sample question bank in " + Quoted(sample) + " to copy to " + Quoted(target) +
            "; give a question bank with --bank FOLDER";
    return false;
  }
  std::error_code failure;
  fs::create_directories(target.parent_path(), failure);
  std::string pattern = target.string() + ".XXXXXX";
  if (failure || ::mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make the data folder " + Quoted(target) + ": " +
            (failure ? failure.message() : std::string(std::strerror(errno)));
    return false;
  }
  const fs::path copy = pattern;
  fs::copy(sample, copy, fs::copy_options::recursive, failure);
  // The installed files may be read-only; the player's copy is theirs to change.
  for (auto entry = fs::recursive_directory_iterator(copy, failure); !failure && entry != fs::end(entry);
       entry.increment(failure)) {
    fs::permissions(entry->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, failure);
    if (failure) break;
  }
  if (!failure && ::rename(copy.c_str(), target.c_str()) != 0) {
    failure = std::error_code(errno, std::generic_category());
  }
  if (failure) {
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    // Another game started at the same moment may have filled it first.
    if (HoldsSetup(target)) return true;
    error = "cannot copy the sample question bank to " + Quoted(target) + ": " + failure.message();
    return false;
  }
  return true;
}

bool IsCurrentFolder(const fs::path& folder) {
  std::error_code error;
  return fs::equivalent(folder, fs::current_path(), error);
}

}  // namespace

BankPlaces FindBankPlaces() { return BankPlaces{DataFolder(), SampleBank()}; }

std::optional<BankFolder> ChooseBankFolder(const std::string& bankOption, const BankPlaces& places,
                                           std::string& error) {
  if (!bankOption.empty()) {
    const fs::path folder = bankOption;
    if (!Usable(folder, "the folder", error)) return std::nullopt;
    if (IsCurrentFolder(folder)) return BankFolder{folder, ""};
    return BankFolder{folder, "playing in " + folder.string()};
  }
  if (HoldsSetup(".")) return BankFolder{".", ""};

  if (places.dataFolder.empty()) {
    error = "the player's data folder is not known, as neither XDG_DATA_HOME nor HOME is set; "
            "give a question bank with --bank FOLDER";
    return std::nullopt;
  }
  std::error_code ignored;
  const fs::path& data = places.dataFolder;
  const bool missing = !fs::exists(fs::symlink_status(data, ignored));
  bool seeded = false;
  if (missing || IsEmptyFolder(data)) {
    // An empty folder is replaced where it really is, a link to it kept.
    fs::path target = missing ? data : fs::canonical(data, ignored);
    if (target.empty()) target = data;
    if (!Seed(places.sampleBank, target, error)) return std::nullopt;
    seeded = true;
  }
  if (!Usable(data, "the data folder", error)) {
    error += "; give a question bank with --bank FOLDER, or remove " + Quoted(data) +
             " to start again from the sample bank";
    return std::nullopt;
  }
  if (IsCurrentFolder(data)) return BankFolder{data, ""};
  return BankFolder{data, "playing in " + data.string() +
                              (seeded ? " (a copy of the sample question bank, made just now)" : "")};
}

bool EnterBankFolder(const std::string& bankOption) {
  std::string error;
  const std::optional<BankFolder> bank = ChooseBankFolder(bankOption, FindBankPlaces(), error);
  std::error_code failure;
  if (bank) fs::current_path(bank->folder, failure);
  if (!bank || failure) {
    if (failure) error = "cannot play in " + Quoted(bank->folder) + ": " + failure.message();
    std::cerr << "quizzardly: " << error << "\n";
    return false;
  }
  if (!bank->notice.empty()) std::cerr << "quizzardly: " << bank->notice << "\n";
  return true;
}

}  // namespace app
