// quizzardly --check as a question author runs it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

// What one run leaves behind. The exit status stays -1 when the program was ended by a signal; a
// program that exits reports 0 to 255, so the two cannot be confused.
struct ProgramRun {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Runs the program in a folder with no display at hand.
ProgramRun RunProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  // The output goes beside the folder, not into it, so a run adds nothing that Contents or the
  // checker could see there: for a folder "x/bank" it lands in "x/bank.out" and "x/bank.err". The
  // parent folder must therefore be writable.
  const std::filesystem::path outPath = folder.parent_path() / (folder.filename().string() + ".out");
  const std::filesystem::path errPath = folder.parent_path() / (folder.filename().string() + ".err");
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    std::string binary = QUIZZARDLY_BINARY;
    argv.push_back(binary.data());
    // execv takes pointers to writable characters, and the arguments are const. The copies must
    // stay unchanged from here on, since argv points into them.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Both files are opened before chdir, so a relative path still counts from the folder the
    // tests run in.
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // shares by copy with the test process. 127 is the status shells use for a command that could
    // not be run.
    if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // Waiting for the child's end makes sure that both output files are complete before they are
  // read.
  int status = 0;
  ::waitpid(child, &status, 0);
  ProgramRun run;
  // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = test_support::ReadFile(outPath);
  run.err = test_support::ReadFile(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  // The map sorts by relative path, so two snapshots compare equal whatever order the folder is
  // walked in. Folders get an entry of their own, so that even a new empty one shows as a
  // difference.
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    contents[entry.path().lexically_relative(folder).string()] =
        entry.is_regular_file() ? test_support::ReadFile(entry.path()) : "(folder)";
  return contents;
}

TEST(ProgramCheckTest, ACleanBankInTheCurrentFolder) {
  const BankFolder bank;
  // Three ways to name the current folder: no value, a dot, and an empty value after the equals
  // sign.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--check"}, {"--check", "."}, {"--check="}}) {
    const ProgramRun run = RunProgram(bank.Path(), arguments);
    EXPECT_EQ(run.out, "3 categories, 12 questions checked: 0 errors, 0 warnings\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitStatus, 0);
  }
}

TEST(ProgramCheckTest, TheSampleBank) {
  const ProgramRun run = RunProgram(QUIZZARDLY_SOURCE_DIR, {"--check", "data"});
  // The counts before this ending are left open, so questions can be added to the sample bank
  // without touching the test.
  EXPECT_TRUE(run.out.ends_with("questions checked: 0 errors, 0 warnings\n")) << run.out;
  // The first line end being the last character proves that the summary is the whole output.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "no finding: " << run.out;
  EXPECT_EQ(run.exitStatus, 0);
}

TEST(ProgramCheckTest, FindingsNameTheFilesAsTheFolderWasGiven) {
  // One error and one warning together. The category without its file still counts as one of the
  // 3, but its four questions drop out: 12 - 4 = 8.
  const BankFolder bank({Remove("Rivers.qst"), Write("setup.dat", Lines({"5,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\""}))});
  const std::map<std::string, std::string> before = Contents(bank.Path());
  const std::string expected =
      "bank/setup.dat:1: warning: the answer time 5 is below 10: the game plays 5 seconds, but saving the settings in "
      "the setup menu writes 10; write a time from 10 to 120\n"
      "bank/cat.dat:1: error: Rivers.qst, the question file of \"Rivers\", is missing, so the game stops with \"File "
      "not found\" when \"Rivers\" is drawn; create it (the question editor does), or correct the name\n"
      "3 categories, 8 questions checked: 1 error, 1 warning\n";
  const std::filesystem::path parent = bank.Path().parent_path();
  // Findings repeat the folder as it was given, so a link with the fixed name "bank" keeps the
  // expected text the same whatever the real folder is called.
  const std::filesystem::path link = parent / (bank.Path().filename().string() + "-parent");
  std::filesystem::create_directory(link);
  std::filesystem::create_directory_symlink(bank.Path(), link / "bank");
  // The trailing slash must not be doubled: both spellings give "bank/setup.dat".
  for (const char* folderArgument : {"bank", "bank/"}) {
    const ProgramRun run = RunProgram(link, {"--check", folderArgument});
    EXPECT_EQ(run.out, expected) << folderArgument;
    EXPECT_EQ(run.exitStatus, 1);
  }
  // remove_all deletes the link itself and does not follow it, so the bank is still there for the
  // comparison below.
  std::filesystem::remove_all(link);
  EXPECT_EQ(Contents(bank.Path()), before) << "the checker writes nothing";
}

TEST(ProgramCheckTest, WarningsAloneDoNotFail) {
  const BankFolder bank({Write("setup.dat", Lines({"0,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\""}))});
  const ProgramRun run = RunProgram(bank.Path(), {"--check"});
  EXPECT_EQ(run.out,
            "setup.dat:1: warning: the answer time 0 is outside 1 to 120, so the game plays 60 seconds; write a time "
            "from 10 to 120\n"
            "3 categories, 12 questions checked: 0 errors, 1 warning\n");
  // The warning is printed, but only errors raise the status to 1.
  EXPECT_EQ(run.exitStatus, 0);
}

TEST(ProgramCheckTest, BadUsage) {
  const BankFolder bank;
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"--check", "nowhere"}, "quizzardly: there is no folder 'nowhere' to check\n"},
      {{"--check", "setup.dat"}, "quizzardly: 'setup.dat' is not a folder: give the folder that holds setup.dat\n"},
      {{"--check", ".", "more"},
       "quizzardly: unexpected argument 'more' (options start with --)\nTry 'quizzardly --help' for more information.\n"},
      {{"--check", "--script", "x"},
       "quizzardly: options '--script' and '--check' cannot go together\nTry 'quizzardly --help' for more information.\n"},
  };
  // Status 2 tells a call that could not be carried out from status 1, a check that found errors.
  // The message goes to the error output alone, so a script reading the normal output gets
  // nothing.
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram(bank.Path(), c.arguments);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitStatus, 2);
  }
}

TEST(ProgramCheckTest, TheHelpDescribesTheChecker) {
  const BankFolder bank;
  const ProgramRun run = RunProgram(bank.Path(), {"--help"});
  EXPECT_NE(run.out.find("--check [FOLDER]"), std::string::npos);
  EXPECT_NE(run.out.find("questions checked:"), std::string::npos) << "an example of the output";
  EXPECT_EQ(run.exitStatus, 0);
}

}  // namespace
}  // namespace check_test
