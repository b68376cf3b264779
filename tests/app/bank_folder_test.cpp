// The folder the window plays in, through the real program on SDL's
// offscreen driver with a fresh HOME: the folder given with --bank, the
// current folder when it holds a bank, and otherwise the player's data
// folder, filled from the sample bank once and never over a player's files.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::WriteFile;

// The window host writes this line when its window is open (QUIZZARDLY_BENCH=1).
constexpr char kWindowOpen[] = "bench window-open";
constexpr int kTimeoutSeconds = 60;

struct Launch {
  int exitStatus = -1;
  std::string stderrText;
  fs::path folder;  // the program's current folder once its window was open; empty when none opened
};

// Starts the program in startFolder with only the environment given (and the
// sanitizers' settings), waits until its window is open or it has ended, notes
// its current folder, then ends it as closing the window would.
Launch StartWindow(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                   const fs::path& startFolder) {
  std::vector<std::string> argv{QUIZZARDLY_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp{"PATH=/usr/bin:/bin", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                "QUIZZARDLY_BENCH=1"};
  for (const auto& [name, value] : environment) envp.push_back(name + "=" + value);
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) envp.push_back(std::string(name) + "=" + value);
  }
  std::vector<char*> argvPointers, envpPointers;
  for (std::string& a : argv) argvPointers.push_back(a.data());
  for (std::string& e : envp) envpPointers.push_back(e.data());
  argvPointers.push_back(nullptr);
  envpPointers.push_back(nullptr);

  Launch launch;
  int errPipe[2];
  if (pipe(errPipe) != 0) {
    ADD_FAILURE() << "pipe";
    return launch;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, 0);
    dup2(nothing, 1);
    dup2(errPipe[1], 2);
    close(errPipe[0]);
    if (chdir(startFolder.c_str()) != 0) _exit(127);
    execve(argvPointers[0], argvPointers.data(), envpPointers.data());
    _exit(127);
  }
  close(errPipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  bool ended = false;
  while (!ended) {
    if (launch.folder.empty() && launch.stderrText.find(kWindowOpen) != std::string::npos) {
      std::error_code error;
      launch.folder = fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", error);
      kill(pid, SIGTERM);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the program did not open its window or end in time; it wrote: " << launch.stderrText;
      kill(pid, SIGKILL);
      break;
    }
    pollfd wait{errPipe[0], POLLIN, 0};
    if (poll(&wait, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t count = read(errPipe[0], buffer, sizeof buffer);
    if (count > 0) launch.stderrText.append(buffer, static_cast<std::size_t>(count));
    ended = count <= 0;
  }
  close(errPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  launch.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return launch;
}

// The notices, the window's own lines left out.
std::string Notices(const Launch& launch) {
  std::string notices;
  std::size_t start = 0;
  while (start < launch.stderrText.size()) {
    std::size_t end = launch.stderrText.find('\n', start);
    if (end == std::string::npos) end = launch.stderrText.size();
    const std::string line = launch.stderrText.substr(start, end - start);
    if (line.rfind("bench ", 0) != 0) notices += line + "\n";
    start = end + 1;
  }
  return notices;
}

const std::map<std::string, std::string> kSampleFiles = {
    {"setup.dat", "60,\"Y\",\"\",\"\",\"\",\"\",\"Y\",\"cat.dat\"\r\n"},
    {"cat.dat", "\"Art\"\r\n\"Music\"\r\n\"Sports\"\r\n"},
    {"score.dat", ""},
    {"Art.qst", "1,\"Who painted the Mona Lisa?\"\r\n"},
    {"Art.ans", "1,\"Leonardo\"\r\n"},
};

// A scratch area: a home, a start folder away from any bank, and an
// installed sample bank.
class BankFolderTest : public ::testing::Test {
 protected:
  BankFolderTest() : home_(scratch_.Path() / "home"), start_(scratch_.Path() / "start"), sample_(scratch_.Path() / "sample") {
    fs::create_directories(home_);
    fs::create_directories(start_);
    fs::create_directories(sample_);
    for (const auto& [name, bytes] : kSampleFiles) WriteFile(sample_ / name, bytes);
  }
  std::map<std::string, std::string> Environment() const {
    return {{"HOME", home_.string()}, {"QUIZZARDLY_DATA_DIR", sample_.string()}};
  }
  fs::path DefaultDataFolder() const { return home_ / ".local/share/quizzardly"; }

  test_support::WorkingFolder scratch_;
  fs::path home_, start_, sample_;
};

TEST_F(BankFolderTest, PlaysOnTheFolderGiven) {
  const fs::path bank = scratch_.Path() / "my bank";
  fs::create_directories(bank);
  WriteFile(bank / "setup.dat", kSampleFiles.at("setup.dat"));

  const Launch launch = StartWindow({"--bank", bank.string()}, Environment(), start_);
  EXPECT_EQ(launch.folder, bank);
  EXPECT_EQ(Notices(launch), "quizzardly: playing in " + bank.string() + "\n");
  EXPECT_EQ(launch.exitStatus, 0);
  EXPECT_FALSE(fs::exists(DefaultDataFolder()));

  // Given as the current folder, it is the one played in, without a word.
  const Launch here = StartWindow({"--bank=."}, Environment(), bank);
  EXPECT_EQ(here.folder, bank);
  EXPECT_EQ(Notices(here), "");
}

TEST_F(BankFolderTest, RefusesAFolderItCannotUseBeforeAnyWindowOpens) {
  WriteFile(start_ / "notes.txt", "a file\n");
  fs::create_directories(start_ / "empty");
  const struct {
    std::string bank;
    std::string message;
  } cases[] = {
      {"missing", "quizzardly: there is no folder 'missing' to play in\n"},
      {"notes.txt", "quizzardly: 'notes.txt' is not a folder: give the folder that holds setup.dat\n"},
      {"empty", "quizzardly: the folder 'empty' holds no setup.dat, so it is no question bank\n"},
  };
  for (const auto& c : cases) {
    const Launch launch = StartWindow({"--bank", c.bank}, Environment(), start_);
    EXPECT_EQ(launch.exitStatus, 1) << c.bank;
    EXPECT_EQ(launch.stderrText, c.message);
    EXPECT_TRUE(launch.folder.empty()) << c.bank;
  }
  EXPECT_FALSE(fs::exists(DefaultDataFolder()));
}

TEST_F(BankFolderTest, PlaysInTheCurrentFolderWhenItHoldsABank) {
  WriteFile(start_ / "setup.dat", kSampleFiles.at("setup.dat"));
  const Launch launch = StartWindow({}, Environment(), start_);
  EXPECT_EQ(launch.folder, start_);
  EXPECT_EQ(Notices(launch), "");
  EXPECT_EQ(launch.exitStatus, 0);
  EXPECT_FALSE(fs::exists(DefaultDataFolder()));
}

TEST_F(BankFolderTest, FillsTheDataFolderOnceAndNeverOverAPlayersFiles) {
  const fs::path data = DefaultDataFolder();
  const Launch first = StartWindow({}, Environment(), start_);
  EXPECT_EQ(first.folder, data);
  EXPECT_EQ(Notices(first),
            "quizzardly: playing in " + data.string() + " (a copy of the sample question bank, made just now)\n");
  EXPECT_EQ(first.exitStatus, 0);
  for (const auto& [name, bytes] : kSampleFiles) EXPECT_EQ(ReadFile(data / name), bytes) << name;
  // Nothing but the bank is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(data.parent_path()), fs::directory_iterator()), 1);

  // The player plays, adds a category and loses a file; the sample changes.
  WriteFile(data / "score.dat", "4,\"Worm\",\" 1234\"\r\n");
  WriteFile(data / "cat.dat", "\"Art\"\r\n\"Mine\"\r\n");
  fs::remove(data / "Art.ans");
  WriteFile(sample_ / "setup.dat", "30,\"N\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n");

  const Launch second = StartWindow({}, Environment(), start_);
  EXPECT_EQ(second.folder, data);
  EXPECT_EQ(Notices(second), "quizzardly: playing in " + data.string() + "\n");
  EXPECT_EQ(ReadFile(data / "score.dat"), "4,\"Worm\",\" 1234\"\r\n");
  EXPECT_EQ(ReadFile(data / "cat.dat"), "\"Art\"\r\n\"Mine\"\r\n");
  EXPECT_EQ(ReadFile(data / "setup.dat"), kSampleFiles.at("setup.dat"));
  EXPECT_FALSE(fs::exists(data / "Art.ans"));
}

// XDG_DATA_HOME names the data folder's parent when it is an absolute path,
// else it is under HOME; a folder there that is empty is filled too.
TEST_F(BankFolderTest, TheDataFolderIsWhereTheBaseDirectoryRulesSay) {
  const fs::path xdg = scratch_.Path() / "xdg";
  const struct {
    std::string xdgDataHome;  // "" for unset
    fs::path expected;
    bool makeEmpty;
  } cases[] = {
      {"", DefaultDataFolder(), false},
      {"relative/share", DefaultDataFolder(), false},
      {xdg.string(), xdg / "quizzardly", false},
      {xdg.string(), xdg / "quizzardly", true},
  };
  for (const auto& c : cases) {
    std::error_code ignored;
    fs::remove_all(DefaultDataFolder(), ignored);
    fs::remove_all(xdg, ignored);
    if (c.makeEmpty) fs::create_directories(c.expected);
    auto environment = Environment();
    if (!c.xdgDataHome.empty()) environment["XDG_DATA_HOME"] = c.xdgDataHome;
    const Launch launch = StartWindow({}, environment, start_);
    EXPECT_EQ(launch.folder, c.expected) << c.xdgDataHome;
    EXPECT_EQ(ReadFile(c.expected / "setup.dat"), kSampleFiles.at("setup.dat")) << c.xdgDataHome;
    EXPECT_FALSE(fs::exists(start_ / "relative")) << c.xdgDataHome;
  }
}

// A data folder linked to an empty folder elsewhere (another disk) is filled
// there, and the link stays.
TEST_F(BankFolderTest, FillsAnEmptyFolderTheDataFolderLinksTo) {
  const fs::path elsewhere = scratch_.Path() / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(DefaultDataFolder().parent_path());
  fs::create_directory_symlink(elsewhere, DefaultDataFolder());
  const Launch launch = StartWindow({}, Environment(), start_);
  EXPECT_EQ(launch.folder, elsewhere);
  EXPECT_TRUE(fs::is_symlink(DefaultDataFolder()));
  EXPECT_EQ(ReadFile(elsewhere / "setup.dat"), kSampleFiles.at("setup.dat"));
}

TEST_F(BankFolderTest, RefusesADataFolderWithoutABankAndLeavesItAsItIs) {
  const fs::path data = DefaultDataFolder();
  fs::create_directories(data);
  WriteFile(data / "notes.txt", "mine\n");
  const Launch launch = StartWindow({}, Environment(), start_);
  EXPECT_EQ(launch.exitStatus, 1);
  EXPECT_EQ(launch.stderrText, "quizzardly: the data folder '" + data.string() +
                                   "' holds no setup.dat, so it is no question bank; give a question bank with "
                                   "--bank FOLDER, or remove '" +
                                   data.string() + "' to start again from the sample bank\n");
  EXPECT_TRUE(launch.folder.empty());
  EXPECT_EQ(ReadFile(data / "notes.txt"), "mine\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
}

TEST_F(BankFolderTest, FromTheBuildFolderTheRepositorysSampleBankIsCopied) {
  auto environment = Environment();
  environment.erase("QUIZZARDLY_DATA_DIR");
  const Launch launch = StartWindow({}, environment, start_);
  EXPECT_EQ(launch.exitStatus, 0) << launch.stderrText;
  EXPECT_EQ(launch.folder, DefaultDataFolder());
  const fs::path repository = fs::path(QUIZZARDLY_SOURCE_DIR) / "data";
  for (const char* name : {"setup.dat", "cat.dat"}) {
    EXPECT_EQ(ReadFile(DefaultDataFolder() / name), ReadFile(repository / name)) << name;
  }
}

TEST_F(BankFolderTest, WithoutASampleBankNothingIsMade) {
  auto environment = Environment();
  environment["QUIZZARDLY_DATA_DIR"] = (scratch_.Path() / "not installed").string();
  const Launch launch = StartWindow({}, environment, start_);
  EXPECT_EQ(launch.exitStatus, 1);
  EXPECT_EQ(launch.stderrText, "quizzardly: there is no sample question bank in '" +
                                   (scratch_.Path() / "not installed").string() + "' to copy to '" +
                                   DefaultDataFolder().string() +
                                   "'; give a question bank with --bank FOLDER\n");
  EXPECT_TRUE(launch.folder.empty());
  EXPECT_FALSE(fs::exists(home_ / ".local"));
}

}  // namespace
