// The import killed (SIGKILL) after each step of its write: once the
// journal is on disk, once each file is, and once the journal is gone. The
// next start of the program, in whichever mode (the checker, the export, the
// game, the import again), finds the bank wholly as before or wholly
// imported, and importing the same file again adds no question twice.
// bench/import_kills.sh kills real imports at random moments for the
// moments between these steps.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "console/file_journal.h"
#include "console/temporary_files.h"
#include "tests/support/script_run.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::WriteFile;

struct Outcome {
  bool killed = false;
  int exitStatus = -1;
};

// Runs the program with the arguments in the folder, its outputs to
// /dev/null; with killAtStep, the import ends itself after that step.
Outcome RunProgram(const fs::path& folder, const std::vector<std::string>& arguments, int killAtStep = 0) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("QUIZZARDLY_KILL_AT_STEP=")) environment.emplace_back(*variable);
  }
  if (killAtStep > 0) environment.push_back("QUIZZARDLY_KILL_AT_STEP=" + std::to_string(killAtStep));
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  const pid_t pid = test_support::StartProgram(QUIZZARDLY_BINARY, folder, arguments, envp.data());
  int status = 0;
  waitpid(pid, &status, 0);
  return Outcome{WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The bank's files, name to bytes (the CSV file and the key script left out).
std::map<std::string, std::string> Bank(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "in.csv" && name != "start.script") files[name] = ReadFile(entry.path());
  }
  return files;
}

std::string Rows(const std::string& category, const std::string& stem, int count) {
  std::string rows;
  for (int k = 1; k <= count; ++k)
    rows += category + ",Question " + std::to_string(k) + " of " + stem + "?,,," + stem + " " + std::to_string(k) + "\r\n";
  return rows;
}

TEST(ImportKills, AKillAtAnyStepLeavesTheBankWhollyBeforeOrWhollyImported) {
  test_support::TemporaryFolder scratch("quizzardly-import-kill");
  const fs::path folder = scratch.Path() / "bank";
  // Rows for two categories of the bank and two new ones.
  const std::string csv = "category,line1,line2,line3,answer\r\n" + Rows("Alpha", "alpha", 2) + Rows("Delta", "delta", 4) +
                          Rows("bravo", "bravo", 1) + Rows("Echo", "echo", 5);
  const auto fresh = [&] {
    fs::remove_all(folder);
    fs::copy(fs::path(QUIZZARDLY_FIXTURES) / "basic", folder, fs::copy_options::recursive);
    WriteFile(folder / "in.csv", csv);
    WriteFile(folder / "start.script", "keys x\n");
  };
  fresh();
  const std::map<std::string, std::string> before = Bank(folder);
  ASSERT_EQ(RunProgram(folder, {"--import", "in.csv"}).exitStatus, 0);
  const std::map<std::string, std::string> imported = Bank(folder);
  ASSERT_NE(imported, before);
  ASSERT_EQ(imported.at("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\nDelta\r\nEcho\r\n");
  // Once more: the rows are there, so nothing changes.
  EXPECT_EQ(RunProgram(folder, {"--import", "in.csv"}).exitStatus, 0);
  EXPECT_EQ(Bank(folder), imported) << "a second import added questions twice";

  const std::vector<std::vector<std::string>> nextStarts = {
      {"--check"}, {"--export"}, {"--script", "start.script", "--dump", "/dev/null"}, {"--import", "in.csv"}};
  int killed = 0;
  int mixed = 0;
  for (int step = 1;; ++step) {
    fresh();
    const Outcome kill = RunProgram(folder, {"--import", "in.csv"}, step);
    if (!kill.killed) {
      EXPECT_EQ(kill.exitStatus, 0);
      EXPECT_GT(step, 3) << "the import wrote in too few steps";
      break;
    }
    ++killed;
    for (const std::vector<std::string>& next : nextStarts) {
      SCOPED_TRACE("killed after step " + std::to_string(step) + ", then " + next[0]);
      fresh();
      ASSERT_TRUE(RunProgram(folder, {"--import", "in.csv"}, step).killed);
      RunProgram(folder, next);
      const std::map<std::string, std::string> after = Bank(folder);
      if (after != before && after != imported) ++mixed;
      EXPECT_TRUE(after == before || after == imported);
      for (const auto& [name, bytes] : after) {
        EXPECT_FALSE(console::JournalOwner(name)) << name << " is left";
        EXPECT_FALSE(console::TemporaryFileOwner(name)) << name << " is left";
      }
      // Importing again completes the bank, with no question twice.
      EXPECT_EQ(RunProgram(folder, {"--import", "in.csv"}).exitStatus, 0);
      EXPECT_EQ(Bank(folder), imported);
    }
  }
  EXPECT_EQ(mixed, 0);
  std::cout << "[ info ] " << killed << " steps killed, each followed by " << nextStarts.size()
            << " kinds of next start: " << mixed << " mixed banks\n";
}

}  // namespace
