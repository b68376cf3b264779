// Files, limits and scripts as a careless or hostile user leaves them,
// through the real program: a file-size limit, the leftovers of a killed
// save, linked files, odd scripts and output paths.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "tests/support/sanitizers.h"
#include "tests/support/working_folder.h"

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

TEST(ByteOrderMarks, EveryFileOfTheBankSavedWithOneStillPlays) {
  RunOptions options;
  options.fixture = "basic";
  for (const char* name : {"setup.dat", "cat.dat", "Alpha.qst", "Alpha.ans", "Bravo.qst", "Bravo.ans", "Charlie.qst",
                           "Charlie.ans"})
    options.files[name] = "\xEF\xBB\xBF" + FixtureFile(std::string("basic/") + name);
  options.files["score.dat"] = "\xEF\xBB\xBF";
  auto check = RunArguments({"--check"}, options);
  EXPECT_EQ(check.exitStatus, 0) << check.stdoutText;
  // A right answer in any column, then the scores: the first entry is Bob's.
  auto result = RunScript(kToScores + "dump scores\nkeys x\n", options);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  EXPECT_TRUE(result.Find("scores").Row(3).starts_with("Bob")) << result.Find("scores").Row(3);
  EXPECT_FALSE(result.HasFile("score.dat.damaged"));
}

TEST(LinkedFiles, AGameWritesThroughALinkedScoreDatAndSetupDat) {
  RunOptions options;
  options.fixture = "basic";
  options.prepare = [](const std::string& folder) {
    const fs::path run(folder);
    fs::create_directory(run / "kept");
    for (const char* name : {"score.dat", "setup.dat"}) {
      fs::rename(run / name, run / "kept" / name);
      fs::create_symlink(fs::path("kept") / name, run / name);
    }
  };
  auto result = RunScript(kToScores + "keys n\nkeys x\nline 1\nline Ann\nkeys +\nline setup\nkeys b\nkeys s\nkeys q\n"
                                      "keys e\nkeys x\n",
                          options);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  for (const char* name : {"score.dat", "setup.dat"}) {
    EXPECT_TRUE(fs::is_symlink(fs::path(result.folder) / name)) << name;
    EXPECT_NE(result.ReadFile(std::string("kept/") + name), FixtureFile(std::string("basic/") + name)) << name;
  }
  EXPECT_EQ(HiddenFiles(result), std::vector<std::string>{});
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

  // A journal of a program still running is left to it, and told.
  RunOptions running;
  running.fixture = "basic";
  const std::string journal = ".cat.dat." + std::to_string(getpid()) + ".journal";
  running.files[journal] = "quizzardly journal 1\nwrite 7 3\ncat.datnew\nend\n";
  auto told = RunArguments({"--check"}, running);
  EXPECT_NE(told.stdoutText.find(journal + ": warning: the journal of an import or an edit not yet finished"),
            std::string::npos)
      << told.stdoutText;
  EXPECT_EQ(told.ReadFile("cat.dat"), FixtureFile("basic/cat.dat"));

  auto result = RunScript("keys x\n", options);
  EXPECT_EQ(result.exitStatus, 3);
  // Only the file of a process that has ended goes.
  EXPECT_FALSE(result.HasFile(leftover));
  EXPECT_TRUE(result.HasFile(alive));
  EXPECT_TRUE(result.HasFile(".score.dat.tmp"));
}

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kToBoard = "keys x\nline 1\nline Bob\n";
// Rings the right-answer tune.
const std::string kRightAnswer = "keys a1\nkeys alpha bravo charlie.\n";

TEST(NotPlainFiles, APipeADeviceOrAHugeFileInTheBankIsRefusedAtOnceNamingIt) {
  struct Case {
    const char* label;
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* detail;
    const char* finding;
  };
  const Case cases[] = {
      {"a pipe for a question file", "Alpha.qst", [](const fs::path& path) { mkfifo(path.c_str(), 0644); },
       "Alpha.qst is not a plain file", "is not a file but a pipe, device or socket, which the game refuses"},
      {"a link to an endless device for an answer file", "Bravo.ans",
       [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "Bravo.ans is not a plain file",
       "is not a file but a pipe, device or socket, which the game refuses"},
      {"a pipe for score.dat", "score.dat", [](const fs::path& path) { mkfifo(path.c_str(), 0644); },
       "score.dat is not a plain file", "is not a file but a pipe, device or socket, which the game refuses"},
      {"a question file of more than 16 MB", "Charlie.qst",
       [](const fs::path& path) {
         test_support::WriteFile(path, "");
         fs::resize_file(path, 16 * 1024 * 1024 + 1);
       },
       "Charlie.qst is larger than 16 MB", "is larger than 16 MB, more than any file of a bank needs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunOptions options = BasicWithScript(kToBoard);
    options.files["rows.csv"] = "category,question,answer\nAlpha,Which way is up?,North\n";
    options.prepare = [&c](const std::string& folder) {
      fs::remove(fs::path(folder) / c.file);
      c.make(fs::path(folder) / c.file);
    };
    // The game: the console's error report, the file named under its text.
    auto game = RunArguments({"--script", "script.txt"}, options);
    EXPECT_EQ(game.exitStatus, 1) << game.stderrText;
    ASSERT_FALSE(game.dumps.empty());
    const std::vector<std::string>& rows = game.Last().rows;
    const auto at = std::find_if(rows.begin(), rows.end(),
                                 [](const std::string& row) { return row.starts_with("Path/File access error"); });
    ASSERT_NE(at, rows.end());
    ASSERT_NE(at + 2, rows.end());
    EXPECT_TRUE(at[1].starts_with(c.detail)) << at[1];
    EXPECT_TRUE(at[2].starts_with("Hit any key to return to system")) << at[2];
    // The checker: an error naming the file.
    auto check = RunArguments({"--check"}, options);
    EXPECT_EQ(check.exitStatus, 1);
    EXPECT_TRUE(Mentions(check.stdoutText, c.file)) << check.stdoutText;
    EXPECT_TRUE(Mentions(check.stdoutText, c.finding)) << check.stdoutText;
    // The import reads the question and answer files (not score.dat): it is
    // refused, naming the file, and nothing is written.
    if (c.file == std::string("score.dat")) continue;
    auto import = RunArguments({"--import", "rows.csv"}, options);
    EXPECT_EQ(import.exitStatus, 1) << import.stdoutText;
    EXPECT_TRUE(Mentions(import.stdoutText + import.stderrText, c.file)) << import.stdoutText << import.stderrText;
    EXPECT_EQ(import.ReadFile("Alpha.ans"), FixtureFile("basic/Alpha.ans"));
  }
}

TEST(ScriptForms, ByteOrderMarksAndLoneCarriageReturnsAreTaken) {
  const struct {
    const char* label;
    std::string script;
  } cases[] = {
      {"a byte-order mark before the first line", "\xEF\xBB\xBF" + kToBoard + "dump board\n"},
      {"lone carriage returns end lines", "keys x\rline 1\rline Bob\rdump board\r"},
      {"both, and CR LF", "\xEF\xBB\xBF" "keys x\r\nline 1\rline Bob\ndump board"},
  };
  for (const auto& c : cases) {
    auto result = RunArguments({"--script", "script.txt"}, BasicWithScript(c.script));
    EXPECT_EQ(result.exitStatus, 3) << c.label << "\n" << result.stderrText;
    ASSERT_EQ(result.dumps.size(), 2u) << c.label;
    EXPECT_EQ(result.dumps[0].label, "board") << c.label;
    EXPECT_EQ(result.dumps[0].mode, "graphics") << c.label;
  }
}

TEST(ScriptForms, ABadLongLineIsQuotedCutShortWithItsControlBytesEscaped) {
  const std::string line = "fly \x1b[2J" + std::string(1'000'000, 'x');
  auto result = RunArguments({"--script", "script.txt"}, BasicWithScript("keys x\n" + line + "\n"));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_LT(result.stderrText.size(), 400u) << result.stderrText.substr(0, 400);
  EXPECT_TRUE(Mentions(result.stderrText, "script.txt line 2: unknown command \"fly\"")) << result.stderrText;
  EXPECT_TRUE(Mentions(result.stderrText, "fly \\x1b[2Jxxx")) << result.stderrText;
  EXPECT_TRUE(Mentions(result.stderrText, "x...")) << result.stderrText;
  EXPECT_FALSE(Mentions(result.stderrText, "\x1b"));
}

TEST(ScriptForms, ALongKeysLineCostsAFewBytesOfMemoryACharacter) {
  if (test_support::kSanitized) GTEST_SKIP() << "the sanitizers' own memory would be counted";
  // Ten million keys typed at the title; the run ends at the next key wait.
  constexpr long kKeys = 10'000'000;
  auto result = RunArguments({"--script", "script.txt"}, BasicWithScript("keys " + std::string(kKeys, 'x') + "\n"));
  EXPECT_EQ(result.exitStatus, 3) << result.stderrText;
  rusage usage {};
  getrusage(RUSAGE_CHILDREN, &usage);
  // The largest child so far, in kilobytes: at most about eight bytes a key.
  EXPECT_LT(usage.ru_maxrss, 8 * kKeys / 1024) << "kilobytes at the peak";
}

TEST(Outputs, AnOutputNamingTheScriptOrAFileOfTheBankIsRefused) {
  for (const char* option : {"--dump", "--sound-log"}) {
    for (const std::string name : {"script.txt", "setup.dat", "score.dat", "cat.dat", "Alpha.qst", "Bravo.ans",
                                   "./setup.dat", "linked"}) {
      SCOPED_TRACE(std::string(option) + " " + name);
      RunOptions options = BasicWithScript(kToBoard);
      options.prepare = [](const std::string& folder) { fs::create_symlink("setup.dat", fs::path(folder) / "linked"); };
      auto result = RunArguments({"--script", "script.txt", option, name}, options);
      EXPECT_EQ(result.exitStatus, 2);
      EXPECT_TRUE(Mentions(result.stderrText, "it is a file the game reads, or the script")) << result.stderrText;
      EXPECT_TRUE(result.dumps.empty());
      EXPECT_EQ(result.ReadFile(name), name == "script.txt" ? kToBoard
                                       : name == "linked"   ? FixtureFile("basic/setup.dat")
                                                            : FixtureFile("basic/" + name));
    }
  }
  // The dumps and the sound log to one file, however it is spelt.
  struct Spelling {
    const char* label;
    const char* dump;
    const char* soundLog;
    std::function<void(const fs::path&)> prepare;
    bool fileStood;  // out.txt stood there before the run
  };
  const auto existing = [](const fs::path& folder) { test_support::WriteFile(folder / "out.txt", "kept"); };
  const Spelling spellings[] = {
      {"the same name", "out.txt", "out.txt", {}, false},
      {"with ./ before it", "out.txt", "./out.txt", {}, false},
      {"through a folder and back", "out.txt", "sub/../out.txt",
       [](const fs::path& folder) { fs::create_directory(folder / "sub"); }, false},
      {"an existing file with ./ before it", "out.txt", "./out.txt", existing, true},
      {"a hard link", "out.txt", "hard",
       [&](const fs::path& folder) {
         existing(folder);
         fs::create_hard_link(folder / "out.txt", folder / "hard");
       },
       true},
      {"a symbolic link", "soft", "out.txt",
       [&](const fs::path& folder) {
         existing(folder);
         fs::create_symlink("out.txt", folder / "soft");
       },
       true},
      {"a link to a file not made yet", "out.txt", "soft",
       [](const fs::path& folder) { fs::create_symlink("out.txt", folder / "soft"); }, false},
  };
  for (const Spelling& spelling : spellings) {
    SCOPED_TRACE(spelling.label);
    RunOptions options = BasicWithScript(kToBoard);
    if (spelling.prepare) options.prepare = [&spelling](const std::string& folder) { spelling.prepare(folder); };
    auto same = RunArguments({"--script", "script.txt", "--dump", spelling.dump, "--sound-log", spelling.soundLog},
                             options);
    EXPECT_EQ(same.exitStatus, 2);
    EXPECT_TRUE(Mentions(same.stderrText, "cannot go to the same file")) << same.stderrText;
    // Nothing was written: a file that stood there is as it was.
    EXPECT_EQ(same.HasFile("out.txt"), spelling.fileStood);
    if (spelling.fileStood) {
      EXPECT_EQ(same.ReadFile("out.txt"), "kept");
    }
  }
  // A shot to the file of the dumps or the sound log, however spelt.
  for (const char* option : {"--dump", "--sound-log"}) {
    SCOPED_TRACE(option);
    auto shotOver = RunArguments({"--script", "script.txt", option, "./out.txt"},
                                 BasicWithScript(kToBoard + "shot out.txt\n"));
    EXPECT_EQ(shotOver.exitStatus, 2);
    EXPECT_TRUE(Mentions(shotOver.stderrText, "quizzardly: script.txt line 4: cannot write out.txt: the dumps or the "
                                              "sound log go to that file"))
        << shotOver.stderrText;
  }
  // Two files, one spelt with ./ before it: both written.
  auto apart = RunArguments({"--script", "script.txt", "--dump", "a.txt", "--sound-log", "./b.txt"},
                            BasicWithScript(kToBoard));
  EXPECT_EQ(apart.exitStatus, 3) << apart.stderrText;
  EXPECT_TRUE(apart.ReadFile("a.txt").starts_with("=== end:")) << apart.ReadFile("a.txt");
  EXPECT_TRUE(apart.HasFile("b.txt"));

  // A shot at run time is refused alike, and names the script.
  auto shot = RunArguments({"--script", "script.txt"}, BasicWithScript(kToBoard + "shot setup.dat\n"));
  EXPECT_EQ(shot.exitStatus, 2);
  EXPECT_TRUE(Mentions(shot.stderrText, "quizzardly: script.txt line 4: cannot write setup.dat: it is a file the game "
                                        "reads, or the script"))
      << shot.stderrText;
  EXPECT_EQ(shot.ReadFile("setup.dat"), FixtureFile("basic/setup.dat"));
}

TEST(Outputs, WrittenThroughATemporaryFileOrStraightToADeviceAndNothingElseIsRemoved) {
  // A character device that fails every write, as /dev/full does.
  const auto makeFull = [](const std::string& folder) {
    if (mknod((fs::path(folder) / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
      ADD_FAILURE() << "cannot make a device node";
  };
  if (geteuid() != 0) GTEST_SKIP() << "making a device node needs the superuser";
  const struct {
    const char* label;
    std::vector<std::string> arguments;
    std::string script;
  } failing[] = {
      {"a shot", {"--script", "script.txt"}, kToBoard + "shot full\n"},
      {"the dumps", {"--script", "script.txt", "--dump", "full"}, kToBoard + "dump\n"},
      {"the sound log", {"--script", "script.txt", "--sound-log", "full"}, kToBoard + kRightAnswer},
  };
  for (const auto& c : failing) {
    SCOPED_TRACE(c.label);
    RunOptions options = BasicWithScript(c.script);
    options.prepare = makeFull;
    auto result = RunArguments(c.arguments, options);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(Mentions(result.stderrText, "cannot write full")) << result.stderrText;
    struct stat status {};
    EXPECT_EQ(lstat((fs::path(result.folder) / "full").c_str(), &status), 0) << "the device node is gone";
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(HiddenFiles(result), std::vector<std::string>{});
  }

  // Standard output named as a file is written straight.
  auto straight = RunArguments({"--script", "script.txt", "--dump", "/dev/stdout"}, BasicWithScript(kToBoard + "dump\n"));
  EXPECT_EQ(straight.exitStatus, 3) << straight.stderrText;
  EXPECT_EQ(straight.dumps.size(), 2u);

  // Written in full, a shot, the dumps and the sound log replace what stood
  // there and leave no temporary file; a link keeps pointing at the output.
  RunOptions options = BasicWithScript(kToBoard + "shot board.png\nshot linked.png\n" + kRightAnswer);
  options.files["dumps.txt"] = "old";
  options.files["board.png"] = "old";
  options.prepare = [](const std::string& folder) {
    fs::create_directory(fs::path(folder) / "kept");
    fs::create_symlink("kept/picture.png", fs::path(folder) / "linked.png");
  };
  auto result = RunArguments({"--script", "script.txt", "--dump", "dumps.txt", "--sound-log", "sound.txt"}, options);
  EXPECT_EQ(result.exitStatus, 3) << result.stderrText;
  EXPECT_TRUE(result.ReadFile("dumps.txt").starts_with("=== end: ")) << result.ReadFile("dumps.txt").substr(0, 40);
  EXPECT_TRUE(result.ReadFile("board.png").starts_with("\x89PNG"));
  EXPECT_TRUE(fs::is_symlink(fs::path(result.folder) / "linked.png"));
  EXPECT_TRUE(result.ReadFile("kept/picture.png").starts_with("\x89PNG"));
  EXPECT_FALSE(result.ReadFile("sound.txt").empty());
  EXPECT_EQ(HiddenFiles(result), std::vector<std::string>{});
}

}  // namespace
