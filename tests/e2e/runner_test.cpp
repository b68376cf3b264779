// The headless runner as testers use it: options, the script, the dump
// stream, shots and the exit statuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using e2e::RunArguments;
using e2e::RunOptions;
using e2e::RunScript;

const std::string kToBoard =
    "keys x\n"
    "line 1\n"
    "line Bob\n";

// Every call builds new options, so a test can add files or standard input to its own copy without
// touching another test.
RunOptions Basic() {
  RunOptions options;
  options.fixture = "basic";
  return options;
}

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& bytes) {
  // The height field ends at byte 24, so shorter content is turned away before it is indexed. An
  // empty or foreign file gives 0 by 0, which fails the comparison with 320 by 200 instead of
  // reading past the end.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    int value = 0;
    // PNG stores numbers with the highest byte first: 320 is 00 00 01 40, which builds up as 1 *
    // 256 + 64. The cast keeps bytes from 0x80 upwards from counting as negative where char is
    // signed.
    for (std::size_t k = 0; k < 4; ++k) value = value * 256 + static_cast<unsigned char>(bytes[at + k]);
    return value;
  };
  // Eight bytes of signature, four of chunk length and four of chunk type come before the width at
  // 16 and the height at 20.
  return {word(16), word(20)};
}

TEST(Runner, BadOptionsAreNamedAndEndWithStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    // Compared as a part of the message, quotes included. Most rows expect the option's name,
    // while the clock value 7 must itself be quoted.
    std::string named;
  } cases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"--script"}, "'--script'"},
      {{"--script", "s.txt", "--clock", "25:00:00"}, "'--clock'"},
      {{"--script", "s.txt", "--clock", "7"}, "'7'"},
      {{"--script", "s.txt", "--clock", "12:60:00"}, "'--clock'"},
      {{"--script", "s.txt", "--dump"}, "'--dump'"},
      {{"--script", "s.txt", "--fullscreen"}, "'--fullscreen'"},
      {{"--script", "s.txt", "--script", "t.txt"}, "'--script'"},
      {{"--script", "s.txt", "--check"}, "'--check'"},
      {{"--sound-log", "log.txt"}, "'--sound-log'"},
      {{"--mute=yes"}, "'--mute'"},
      {{"--bank"}, "'--bank'"},
      {{"--bank="}, "'--bank'"},
      {{"stray"}, "'stray'"},
  };
  for (const auto& c : cases) {
    // The test supplies no s.txt, so the rows that mention it need a complaint about the option
    // and not about the file.
    auto result = RunArguments(c.arguments);
    EXPECT_EQ(result.exitStatus, 2) << c.named;
    EXPECT_TRUE(Mentions(result.stderrText, c.named)) << result.stderrText;
    // Standard output carries the dump stream, so a refused command line must leave it empty and
    // speak on standard error.
    EXPECT_TRUE(result.stdoutText.empty()) << c.named;
  }
}

// Each option belongs to a mode; the message says which, and what it needs.
TEST(Runner, AnOptionOutsideItsModeSaysWhereItBelongs) {
  // The rows cover both directions: runner options given without a script, and window options
  // given beside --script or --check. The last row has the two modes themselves collide.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--dump", "d.txt"}, "option '--dump' belongs to the headless runner and needs '--script FILE'"},
      {{"--check", "--clock", "10:00:00"}, "option '--clock' belongs to the headless runner and needs '--script FILE'"},
      {{"--script", "s.txt", "--no-blink"}, "option '--no-blink' belongs to the window and cannot go with '--script'"},
      {{"--mute", "--check"}, "option '--mute' belongs to the window and cannot go with '--check'"},
      {{"--script", "s.txt", "--bank", "b"}, "option '--bank' belongs to the window and cannot go with '--script'"},
      {{"--check", "--bank", "b"}, "option '--bank' belongs to the window and cannot go with '--check'"},
      {{"--check", "--script", "s.txt"}, "options '--script' and '--check' cannot go together"},
  };
  for (const auto& c : cases) {
    auto result = RunArguments(c.arguments);
    EXPECT_EQ(result.exitStatus, 2) << c.message;
    // The whole of standard error is compared here, so a second message, a missing newline or
    // another wording of the help hint fails the test too.
    EXPECT_EQ(result.stderrText, "quizzardly: " + c.message + "\nTry 'quizzardly --help' for more information.\n");
  }
}

TEST(Runner, HelpAndVersion) {
  auto help = RunArguments({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  for (const char* option : {"--script FILE", "--dump FILE", "--sound-log FILE", "--clock HH:MM:SS", "--check [FOLDER]",
                             "--bank FOLDER", "--fullscreen", "--mute", "--no-blink", "--help", "--version"}) {
    EXPECT_TRUE(Mentions(help.stdoutText, option)) << option;
  }
  // The keys and the words of the tools, for a player who has not read the manual.
  for (const char* word : {"F10", "Alt+Enter", "Ctrl+Alt+M", "full stop", "setup (", "shell (", "new (", "m (",
                           "C deals", "N starts", "quizzardly(6)"}) {
    EXPECT_TRUE(Mentions(help.stdoutText, word)) << word;
  }
  auto version = RunArguments({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // Searching backwards from position 0 can match at the very start and nowhere else, so this is a
  // prefix test. The number after the name is left open.
  EXPECT_EQ(version.stdoutText.rfind("quizzardly ", 0), 0u) << version.stdoutText;
}

TEST(Runner, ABadScriptLineStopsTheRunBeforeItStarts) {
  const struct {
    std::string script;
    std::string named;
  } cases[] = {
      {"keys x\n\nfly away\n", "line 3: unknown command \"fly\""},
      {"# title\nkeys {Return}\n", "line 2: unknown key name {Return}"},
      {"keys x\nwait a while\n", "line 2: wait needs a number"},
  };
  for (const auto& c : cases) {
    auto result = RunScript(c.script, Basic());
    EXPECT_EQ(result.exitStatus, 2) << c.script;
    EXPECT_TRUE(Mentions(result.stderrText, c.named)) << result.stderrText;
    // Not even the end dump may appear, unlike a shot that fails in the middle of a run, which
    // still leaves one.
    EXPECT_TRUE(result.dumps.empty()) << c.script;  // the game never ran
  }
}

TEST(Runner, AnUnreadableScriptIsNamed) {
  auto missing = RunArguments({"--script", "no-such-script.txt"}, Basic());
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_TRUE(Mentions(missing.stderrText, "no-such-script.txt")) << missing.stderrText;
  EXPECT_TRUE(missing.dumps.empty());
  // A folder can open without an error on Linux and fail only when it is read, so it is tried
  // apart from the name that does not exist.
  auto folder = RunArguments({"--script", "."}, Basic());
  EXPECT_EQ(folder.exitStatus, 2);
  EXPECT_TRUE(Mentions(folder.stderrText, "script")) << folder.stderrText;
}

TEST(Runner, TheScriptEndingAtAKeyWaitEndsWithStatusThreeAndTheEndDump) {
  auto result = RunScript(kToBoard + "dump board\n", Basic());
  EXPECT_EQ(result.exitStatus, 3) << result.stderrText;
  // One dump is asked for and the other is the end dump the runner adds. The assertion stops the
  // test here if the count is off, before the last dump is used.
  ASSERT_EQ(result.dumps.size(), 2u);
  const e2e::Dump& end = result.Last();
  EXPECT_EQ(end.label, "end");
  EXPECT_EQ(end.mode, "graphics");
  // Nothing was typed between the two dumps, so the end dump must show the same board.
  EXPECT_EQ(end.rows, result.Find("board").rows);
  EXPECT_TRUE(Mentions(end.Row(1), "Bob")) << end.Row(1);
}

TEST(Runner, ScriptFromStandardInputAndDumpsToAFile) {
  RunOptions options = Basic();
  options.standardInput = kToBoard + "dump board\n";
  // The "-" takes the script from standard input. With --dump the stream goes to the file, so
  // standard output stays empty and the test parses the file itself.
  auto result = RunArguments({"--script", "-", "--dump", "dumps.txt"}, options);
  EXPECT_EQ(result.exitStatus, 3) << result.stderrText;
  EXPECT_TRUE(result.stdoutText.empty());
  std::vector<e2e::Dump> dumps;
  std::vector<e2e::PixelDump> pixels;
  e2e::ParseDumpStream(result.ReadFile("dumps.txt"), dumps, pixels);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].label, "board");
  EXPECT_EQ(dumps[1].label, "end");
}

// Dumps and pixel dumps share one counter, and a labelled one uses up a number as well: dump 1,
// pixels 2, "board" in third place, dump 4, pixels 5. The third text dump is the one added at the
// end.
TEST(Runner, UnlabelledDumpsAndPixelsAreNumberedTogether) {
  auto result = RunScript("dump\npixels\n" + kToBoard + "pixels board\ndump\npixels\n", Basic());
  EXPECT_EQ(result.exitStatus, 3) << result.stderrText;
  ASSERT_EQ(result.dumps.size(), 3u);
  EXPECT_EQ(result.dumps[0].label, "1");
  EXPECT_EQ(result.dumps[1].label, "4");
  ASSERT_EQ(result.pixels.size(), 3u);
  EXPECT_EQ(result.pixels[0].label, "2");
  EXPECT_EQ(result.pixels[1].label, "board");
  EXPECT_EQ(result.pixels[2].label, "5");
  // The board is on the graphics screen: 200 rows of 320 colour numbers.
  const e2e::PixelDump& board = result.FindPixels("board");
  ASSERT_EQ(board.rows.size(), 200u);
  // Dump 4 follows the board's pixels with no input between them, so both must report the same
  // background and palette.
  EXPECT_EQ(board.background, result.dumps[1].background);
  EXPECT_EQ(board.palette, result.dumps[1].palette);
  bool drawn = false;
  // One colour number other than 0 anywhere is enough; the test asks that something was drawn, not
  // what.
  for (const std::string& row : board.rows) drawn = drawn || row.find_first_not_of('0') != std::string::npos;
  EXPECT_TRUE(drawn);
}

TEST(Runner, ShotsAreWrittenAtTheScreensOwnSize) {
  // The e leaves the board for the scores screen and the x there ends the game, which gives status
  // 0 instead of the 3 of a script that runs out.
  auto result = RunScript(kToBoard + "shot board.png\nkeys e\nkeys x\n", Basic());
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  EXPECT_EQ(PngSize(result.ReadFile("board.png")), std::make_pair(320, 200));

  // A shot that cannot be written ends the run with status 2, as a bad script does, but here the
  // game had already started, so the end dump is present.
  auto failed = RunScript(kToBoard + "shot missing/board.png\nkeys e\n", Basic());
  EXPECT_EQ(failed.exitStatus, 2);
  EXPECT_TRUE(Mentions(failed.stderrText, "line 4")) << failed.stderrText;
  EXPECT_TRUE(Mentions(failed.stderrText, "missing/board.png")) << failed.stderrText;
  EXPECT_EQ(failed.Last().label, "end");
}

TEST(Runner, AnOutputThatCannotBeWrittenIsNamed) {
  for (const char* option : {"--dump", "--sound-log"}) {
    RunOptions options = Basic();
    // The script is handed over as a file because this run needs its own argument list, with the
    // output option under test beside --script.
    options.files["s.txt"] = "keys x\n";
    auto result = RunArguments({"--script", "s.txt", option, "missing/out.txt"}, options);
    EXPECT_EQ(result.exitStatus, 2) << option;
    EXPECT_TRUE(Mentions(result.stderrText, "missing/out.txt")) << result.stderrText;
  }
}

}  // namespace
