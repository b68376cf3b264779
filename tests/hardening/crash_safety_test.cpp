// The program killed (SIGKILL) at many moments while it writes its files:
// score.dat as the scores screen updates it, setup.dat as the setup menu
// saves it, and the question and answer files as the editor appends to them.
// Each file is then exactly as one of the runs that were not killed left it
// (as before a write or as after it), never damaged; the appended files hold
// whole records only, every one readable, and after the next start as many
// answers as questions. A temporary file a kill leaves is gone after the
// next start.
// QUIZZARDLY_KILLS sets the kills per scenario (40 when not set).

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "console/file_journal.h"
#include "console/item_reader.h"
#include "console/temporary_files.h"
#include "tests/support/script_run.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultKills = 40;      // killed runs per scenario
constexpr int kRounds = 30;            // writes in one run
constexpr int kRunTimeoutSeconds = 120;

// From launch to the first board with one player named Bob.
const std::string kToBoard = "keys x\nline 1\nline Bob\n";

int Kills() {
  const char* value = std::getenv("QUIZZARDLY_KILLS");
  const int kills = value ? std::atoi(value) : 0;
  return kills > 0 ? kills : kDefaultKills;
}

// The program's temporary files and journals in the folder.
int TemporaryFiles(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (console::TemporaryFileOwner(name) || console::JournalOwner(name)) ++count;
  }
  return count;
}

using test_support::ReadFile;

// A play that writes: the script up to the first write, then steps that each
// end once a write has completed.
struct Scenario {
  std::string head;
  std::vector<std::string> steps;
  std::vector<std::string> files;  // the files written
  // The next start finishes what a kill left (a question without its
  // answer is taken back out): the files are judged after it.
  bool mendedAtStart = false;
};

std::string Script(const Scenario& scenario, size_t steps) {
  std::string script = scenario.head;
  for (size_t k = 0; k < steps; ++k) script += scenario.steps[k];
  return script;
}

struct RunOutcome {
  bool killed = false;  // still running when the kill came
  int exitStatus = -1;
  double seconds = 0;
};

// Runs the program on the script in a fresh copy of the basic fixture inside
// `folder` (or in the folder as it is, when not fresh); kills it after
// `killAfter` when given.
RunOutcome Run(const fs::path& folder, const std::string& script, std::optional<Clock::duration> killAfter,
               bool fresh = true) {
  if (fresh) {
    fs::remove_all(folder);
    fs::copy(fs::path(QUIZZARDLY_FIXTURES) / "basic", folder, fs::copy_options::recursive);
  }
  const fs::path scriptFile = folder.string() + ".script";
  std::ofstream(scriptFile, std::ios::binary) << script;

  RunOutcome outcome;
  const Clock::time_point start = Clock::now();
  const pid_t pid = test_support::StartScriptRun(QUIZZARDLY_BINARY, folder, scriptFile);
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return outcome;
  }
  int status = 0;
  const Clock::time_point deadline = start + std::chrono::seconds(kRunTimeoutSeconds);
  std::optional<Clock::time_point> killAt;
  if (killAfter) killAt = start + *killAfter;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    const Clock::time_point now = Clock::now();
    if (killAt && now >= *killAt) {
      kill(pid, SIGKILL);
      killAt.reset();
    } else if (now >= deadline) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << "the run did not end within " << kRunTimeoutSeconds << " seconds";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killAt ? 50 : 200));
  }
  outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The records of an item file as (question number, text); nullopt when a
// record cannot be read whole.
std::optional<std::vector<std::pair<float, std::string>>> ReadRecords(const std::string& bytes) {
  console::ItemReader reader(bytes);
  std::vector<std::pair<float, std::string>> records;
  while (!reader.AtEnd()) {
    std::optional<float> number = reader.ReadNumber();
    std::optional<std::string> text = reader.ReadText();
    if (!number || !text) return std::nullopt;
    records.emplace_back(*number, *text);
  }
  return records;
}

// Runs every prefix of the scenario without a kill, noting each file's
// states; then kills the whole play at delays spread over its length and
// finds every file in one of those states. `check` looks further at the
// files of a killed run.
void KillWhileWriting(const Scenario& scenario,
                      const std::function<void(const std::map<std::string, std::string>&)>& check = {}) {
  test_support::TemporaryFolder scratch("quizzardly-crash");
  const fs::path folder = scratch.Path() / "run";
  std::map<std::string, std::vector<std::string>> states;
  for (size_t steps = 0; steps <= scenario.steps.size(); ++steps) {
    const RunOutcome outcome = Run(folder, Script(scenario, steps), std::nullopt);
    ASSERT_FALSE(outcome.killed);
    ASSERT_EQ(outcome.exitStatus, steps == scenario.steps.size() ? 0 : 3) << "after " << steps << " steps";
    for (const std::string& name : scenario.files) states[name].push_back(ReadFile(folder / name));
  }
  for (const std::string& name : scenario.files) {
    const std::set<std::string> distinct(states[name].begin(), states[name].end());
    ASSERT_GT(distinct.size(), static_cast<size_t>(kRounds / 2)) << name << " is hardly written: the play went wrong";
  }

  const std::string script = Script(scenario, scenario.steps.size());
  std::vector<double> lengths;
  for (int k = 0; k < 3; ++k) lengths.push_back(Run(folder, script, std::nullopt).seconds);
  std::sort(lengths.begin(), lengths.end());
  const double playSeconds = lengths[1];

  const int kills = Kills();
  int killedMidway = 0;
  int leftTemporary = 0;
  std::set<std::string> statesFound;
  for (int kill = 0; kill < kills; ++kill) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(playSeconds * (kill + 0.5) / kills));
    const RunOutcome outcome = Run(folder, script, delay);
    if (!outcome.killed) {
      EXPECT_EQ(outcome.exitStatus, 0) << "kill " << kill;
      continue;
    }
    std::map<std::string, std::string> files;
    for (const std::string& name : scenario.files) files[name] = ReadFile(folder / name);
    // The next start removes what the killed one left, and writes nothing
    // (or only finishes what the kill cut short).
    if (TemporaryFiles(folder) > 0) ++leftTemporary;
    const RunOutcome restart = Run(folder, "keys x\n", std::nullopt, false);
    EXPECT_EQ(restart.exitStatus, 3);
    EXPECT_EQ(TemporaryFiles(folder), 0) << "a temporary file is left after the next start, kill " << kill;
    for (const std::string& name : scenario.files) {
      if (scenario.mendedAtStart) {
        files[name] = ReadFile(folder / name);
      } else {
        EXPECT_EQ(ReadFile(folder / name), files[name]) << name;
      }
      const auto& known = states[name];
      const auto at = std::find(known.begin(), known.end(), files[name]);
      EXPECT_NE(at, known.end()) << name << " damaged by the kill after "
                                 << std::chrono::duration_cast<std::chrono::microseconds>(delay).count() << " us:\n"
                                 << files[name];
      if (at != known.begin() && at != known.end() && at + 1 != known.end()) ++killedMidway;
      statesFound.insert(name + ":" + std::to_string(at - known.begin()));
    }
    if (check) check(files);
  }
  std::cout << "[ info ] " << kills << " kills over " << playSeconds << " s, " << killedMidway
            << " files caught between their first and last write, " << statesFound.size()
            << " different file states found, " << leftTemporary
            << " kills left a temporary file, none left after the next start\n";
}

TEST(CrashSafety, ScoreTableUpdatesLeaveScoreDatWhole) {
  // A right answer every round raises Bob's score, so every update writes a
  // new table: the answer names all three categories, so it is right in any
  // column.
  Scenario scenario{kToBoard, {}, {"score.dat"}};
  for (int round = 0; round < kRounds; ++round)
    scenario.steps.push_back("keys a1\nkeys alpha bravo charlie.\nkeys e\nkeys c\n");
  scenario.steps.push_back("keys e\nkeys x\n");
  KillWhileWriting(scenario);
}

TEST(CrashSafety, SetupMenuSavesLeaveSetupDatWhole) {
  Scenario scenario{kToBoard + "keys +\nline setup\n", {}, {"setup.dat"}};
  for (int round = 0; round < kRounds; ++round)
    scenario.steps.push_back("keys a\nline " + std::to_string(10 + round * 3) + "\nkeys b\nkeys s\n");
  scenario.steps.push_back("keys q\nkeys e\nkeys x\n");
  KillWhileWriting(scenario);
}

TEST(CrashSafety, EditorAppendsLeaveWholeRecords) {
  const fs::path fixture = fs::path(QUIZZARDLY_FIXTURES) / "basic";
  const size_t originalQuestions = ReadRecords(ReadFile(fixture / "Alpha.qst")).value().size();
  const size_t originalAnswers = ReadRecords(ReadFile(fixture / "Alpha.ans")).value().size();
  Scenario scenario{kToBoard + "keys +\nline Alpha\n", {}, {"Alpha.qst", "Alpha.ans"}, true};
  for (int round = 0; round < kRounds; ++round) {
    scenario.steps.push_back("line Which letter comes " + std::to_string(round) + " after A?\nline\n");
    scenario.steps.push_back("line letter " + std::to_string(round) + "\nline\n");
  }
  scenario.steps.push_back("line +\nkeys e\nkeys x\n");
  KillWhileWriting(scenario, [&](const std::map<std::string, std::string>& files) {
    const auto questions = ReadRecords(files.at("Alpha.qst"));
    const auto answers = ReadRecords(files.at("Alpha.ans"));
    ASSERT_TRUE(questions.has_value()) << files.at("Alpha.qst");
    ASSERT_TRUE(answers.has_value()) << files.at("Alpha.ans");
    // A question whose answer the kill cut off is taken back out at the next
    // start: every question keeps its answer.
    const size_t added = questions->size() - originalQuestions;
    const size_t answered = answers->size() - originalAnswers;
    EXPECT_EQ(answered, added) << added << " questions, " << answered << " answers";
    for (size_t k = originalQuestions; k < questions->size(); ++k)
      EXPECT_EQ((*questions)[k].first, static_cast<float>(k + 1)) << (*questions)[k].second;
  });
}

}  // namespace
