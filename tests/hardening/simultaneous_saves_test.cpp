// Two games on one folder saving their scores at the same moment: the
// second save merges with what the first wrote, so both entries stay. The
// test holds score.dat's lock itself until both games wait for it, having
// both shown the lists as they stood before either save, then lets them go.
// QUIZZARDLY_SAVE_PAIRS sets the pairs (20 when not set);
// bench/simultaneous_saves.sh races pairs freely, without the test's lock.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/script_run.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(120);

int Pairs() {
  const char* value = std::getenv("QUIZZARDLY_SAVE_PAIRS");
  const int pairs = value ? std::atoi(value) : 0;
  return pairs > 0 ? pairs : 20;
}

// To the board with one player, two right answers (60 points, "Ameboe"),
// then the scores screen, which saves, and any key to end.
std::string Script(const std::string& name) {
  return "keys x\nline 1\nline " + name +
         "\nkeys a1\nkeys charlie.\nkeys {Enter}\nkeys b1\nkeys alpha.\nkeys {Enter}\nkeys e\nkeys x\n";
}

// The entry's records as the game writes them.
std::string EntryText(const std::string& name) {
  const std::string head = std::to_string(name.size()) + ",\"Ameboe\",\" ";
  std::string text;
  for (unsigned char c : name) text += head + std::to_string(c * 137) + "\"\r\n";
  return text + head + std::to_string(60 * 137) + "\"\r\n";
}

// The processes that wait for a lock, as the kernel lists them.
std::set<pid_t> WaitingForALock() {
  std::ifstream locks("/proc/locks");
  std::set<pid_t> waiting;
  for (std::string line; std::getline(locks, line);) {
    // "1: -> FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
    std::istringstream fields(line);
    std::string number, arrow, kind, advisory, mode;
    pid_t pid = 0;
    if (fields >> number >> arrow >> kind >> advisory >> mode >> pid && arrow == "->" && kind == "FLOCK")
      waiting.insert(pid);
  }
  return waiting;
}

// The exit status; -1 after a kill at the deadline.
int WaitForExit(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SimultaneousSaves, TwoGamesSavingAtOnceKeepBothEntries) {
  ASSERT_TRUE(fs::exists("/proc/locks")) << "the kernel's list of locks is needed";
  test_support::TemporaryFolder scratch("quizzardly-saves");
  const int pairs = Pairs();
  int lost = 0;
  for (int pair = 0; pair < pairs; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    const fs::path folder = scratch.Path() / ("pair" + std::to_string(pair));
    fs::copy(fs::path(QUIZZARDLY_FIXTURES) / "basic", folder, fs::copy_options::recursive);
    test_support::WriteFile(folder / "score.dat", "");
    const std::vector<std::string> names = {"Ann", "Bob"};
    for (const std::string& name : names) test_support::WriteFile(scratch.Path() / (name + ".script"), Script(name));

    const int held = open((folder / "score.dat").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::vector<pid_t> games;
    for (const std::string& name : names) games.push_back(test_support::StartScriptRun(QUIZZARDLY_BINARY, folder, scratch.Path() / (name + ".script")));

    // Both have shown the empty lists and now wait to save.
    const Clock::time_point deadline = Clock::now() + kDeadline;
    bool bothWaiting = false;
    while (!bothWaiting && Clock::now() < deadline) {
      const std::set<pid_t> waiting = WaitingForALock();
      bothWaiting = waiting.contains(games[0]) && waiting.contains(games[1]);
      int status = 0;
      for (pid_t game : games)
        if (waitpid(game, &status, WNOHANG) == game) {
          ADD_FAILURE() << "a game ended without waiting for the lock on score.dat";
          bothWaiting = false;
          games.clear();
          break;
        }
      if (games.empty()) break;
      if (!bothWaiting) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    close(held);
    EXPECT_TRUE(bothWaiting) << "the games did not both wait for the lock";
    for (pid_t game : games) EXPECT_EQ(WaitForExit(game, Clock::now() + kDeadline), 0);

    const std::string saved = test_support::ReadFile(folder / "score.dat");
    // Equal scores: the entry saved first stays first.
    const std::set<std::string> expected = {EntryText("Ann") + EntryText("Bob"), EntryText("Bob") + EntryText("Ann")};
    if (!expected.contains(saved)) ++lost;
    EXPECT_TRUE(expected.contains(saved)) << saved;
    if (games.empty()) break;
  }
  std::cout << "pairs " << pairs << ", pairs that lost an entry " << lost << "\n";
}

}  // namespace
