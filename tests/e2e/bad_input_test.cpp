// Files, limits and scripts as a careless or hostile user leaves them,
// through the real program: a file-size limit, the leftovers of a killed
// save, linked files, odd scripts and output paths.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunArguments;
using e2e::RunOptions;
using e2e::RunScript;

// The basic bank, with the script in the folder as script.txt.
RunOptions BasicWithScript(const std::string& script) {
  RunOptions options;
  options.fixture = "basic";
  options.files["script.txt"] = script;
  return options;
}

// The names in the run's folder that start with a dot.
std::vector<std::string> HiddenFiles(const e2e::RunResult& result) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(result.folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".")) names.push_back(name);
  }
  return names;
}

// A process id that is surely no running process: a child that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

std::string FixtureFile(const std::string& path) {
  std::ifstream in(std::string(QUIZZARDLY_FIXTURES) + "/" + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

const std::string kToEditor = "keys x\nline 1\nline Bob\nkeys +\nline alpha\n";
const std::string kToScores =
    "keys x\nline 1\nline Bob\nkeys a1\nkeys alpha bravo charlie.\nkeys {Enter}\nkeys e\n";
const std::string kToSetupSave = "keys x\nline 1\nline Bob\nkeys +\nline setup\nkeys a\nline 45\nkeys s\n";

TEST(FileSizeLimit, AWriteBeyondItIsDiskFullAndLeavesTheFilesAsTheyWere) {
  struct Case {
    const char* label;
    std::string script;
    std::string file;     // the file the write went to
    long limitBytes;
  };
  const Case cases[] = {
      // Alpha.qst has 176 bytes: the record is cut by the limit midway.
      {"an editor append", kToEditor + "line Which way is up the tree?\n", "Alpha.qst", 190},
      {"a rewrite of score.dat", kToScores, "score.dat", 40},
      {"a save of setup.dat", kToSetupSave, "setup.dat", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunOptions options = BasicWithScript(c.script);
    options.fileSizeLimitBytes = c.limitBytes;
    auto result = RunArguments({"--script", "script.txt"}, options);
    EXPECT_EQ(result.exitStatus, 1) << result.stderrText;
    ASSERT_FALSE(result.dumps.empty());
    bool shown = false;
    for (const std::string& row : result.Last().rows) shown = shown || row.find("Disk full") != std::string::npos;
    EXPECT_TRUE(shown) << "no \"Disk full\" on the last screen";
    EXPECT_EQ(result.ReadFile(c.file), FixtureFile("basic/" + c.file));
    EXPECT_EQ(HiddenFiles(result), std::vector<std::string>{});
  }
}

TEST(Leftovers, TheTemporaryFilesOfAKilledSaveGoAtTheNextStartAndTheCheckerWarnsOfThem) {
  const pid_t gone = EndedProcess();
  const std::string leftover = ".score.dat." + std::to_string(gone) + "-0.tmp";
  const std::string alive = ".setup.dat." + std::to_string(getpid()) + "-0.tmp";
  RunOptions options;
  options.fixture = "basic";
  options.files[leftover] = "3,\"Nerd\"";
  options.files[alive] = "60,\"Y\"";
  options.files[".score.dat.tmp"] = "not of the program's naming";

  auto check = RunArguments({"--check"}, options);
  EXPECT_EQ(check.exitStatus, 0);
  EXPECT_NE(check.stdoutText.find(leftover + ": warning: a temporary file left by a save that was cut short"),
            std::string::npos)
      << check.stdoutText;
  EXPECT_NE(check.stdoutText.find(alive + ": warning: a temporary file left by a save"), std::string::npos);
  EXPECT_TRUE(check.HasFile(leftover)) << "the checker writes nothing";

  auto result = RunScript("keys x\n", options);
  EXPECT_EQ(result.exitStatus, 3);
  // Only the file of a process that has ended goes.
  EXPECT_FALSE(result.HasFile(leftover));
  EXPECT_TRUE(result.HasFile(alive));
  EXPECT_TRUE(result.HasFile(".score.dat.tmp"));
}

}  // namespace
