// The scripted host: when commands run, the virtual clock and waits, the
// sound queue and its log, and how a run ends.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/errors.h"
#include "host/headless/headless_host.h"
#include "host/headless/headless_shell.h"

namespace {

using host::HeadlessHost;

std::vector<host::ScriptCommand> Script(const std::string& text) {
  host::ScriptError error;
  auto commands = host::ParseScript(text, error);
  EXPECT_TRUE(commands) << error.message;
  return commands ? *commands : std::vector<host::ScriptCommand>{};
}

// Polls until a key comes; returns how many polls found none.
int EmptyPollsBeforeKey(HeadlessHost& host, std::string& key) {
  int empty = 0;
  for (;;) {
    std::optional<std::string> polled = host.PollKey();
    if (polled) {
      key = *polled;
      return empty;
    }
    ++empty;
  }
}

int EndStatus(HeadlessHost& host) {
  try {
    for (int i = 0; i < 100000; ++i) host.PollKey();
  } catch (const console::RunEnd& end) {
    return end.exitStatus;
  }
  return -1;
}

TEST(HeadlessHost, AWaitTakesItsSecondsTimesEighteenPointTwoTicksRoundedUp) {
  const struct {
    const char* seconds;
    int ticks;
  } cases[] = {{"0", 0}, {"0.05", 1}, {"0.5", 10}, {"1", 19}, {"2.5", 46}, {"10", 182}, {"60", 1092}};
  for (const auto& c : cases) {
    std::ostringstream dumps;
    HeadlessHost host(Script(std::string("wait ") + c.seconds + "\nkeys x\n"), 12 * 3600, dumps);
    std::string key;
    EXPECT_EQ(EmptyPollsBeforeKey(host, key), c.ticks) << c.seconds;
    EXPECT_EQ(key, "x");
    EXPECT_NEAR(host.ElapsedSeconds(), c.ticks / 18.2, 1e-9) << c.seconds;
    EXPECT_EQ(EndStatus(host), 3);
  }
}

TEST(HeadlessHost, EveryPollOfAWaitMovesTheConsoleClockOneTick) {
  // Start times whose tick count is whole and whose is not.
  for (double start : {12 * 3600.0, 12 * 3600.0 + 1, 0.0, 23 * 3600.0 + 59 * 60 + 7}) {
    std::ostringstream dumps;
    HeadlessHost host(Script("wait 30\nkeys x\n"), start, dumps);
    console::Console console(host);
    float last = console.ClockSeconds();
    int polls = 0;
    while (console.ReadKey().empty()) {
      const float now = console.ClockSeconds();
      const double step = std::fmod(now - last + 86400.0, 86400.0);
      ASSERT_NEAR(step, 1 / 18.2, 1e-2) << "start " << start << " poll " << polls;
      last = now;
      ++polls;
    }
    EXPECT_EQ(polls, 546);
  }
}

TEST(HeadlessHost, CommandsRunOnlyWhenNoKeyIsQueued) {
  std::ostringstream dumps;
  HeadlessHost host(Script("keys ab\ndump one\nkeys c\ndump\npixels\ndump three\n"), 0, dumps);
  console::ScreenMemory screen;
  host.Present(screen);
  EXPECT_EQ(host.PollKey(), "a");
  EXPECT_EQ(host.PollKey(), "b");
  EXPECT_EQ(dumps.str(), "");  // nothing ran while keys were queued
  EXPECT_EQ(host.PollKey(), "c");
  const std::string afterC = dumps.str();
  EXPECT_EQ(afterC.rfind("=== ", 0), 0u);
  EXPECT_NE(afterC.find("=== one: text40 cursor 1,1\n"), std::string::npos);
  EXPECT_EQ(afterC.find("=== 2"), std::string::npos);
  EXPECT_EQ(EndStatus(host), 3);
  // A missing label is the number of the dump or pixels command in the run.
  EXPECT_NE(dumps.str().find("=== 2: text40 cursor"), std::string::npos);
  EXPECT_NE(dumps.str().find("=== 3: pixels text40\n"), std::string::npos);
  EXPECT_NE(dumps.str().find("=== three: text40"), std::string::npos);
}

TEST(HeadlessHost, DumpShowsTheLatestScreen) {
  std::ostringstream dumps;
  HeadlessHost host(Script("dump\n"), 0, dumps);
  console::ScreenMemory first;
  console::ScreenMemory second;
  second.mode = console::ScreenMode::Text80;
  host.Present(first);
  host.Present(second);
  EXPECT_EQ(EndStatus(host), 3);
  EXPECT_EQ(dumps.str().rfind("=== 1: text80 cursor 1,1\n", 0), 0u);
  host.WriteEndDump(first);
  EXPECT_NE(dumps.str().find("=== end: text40 cursor 1,1\n"), std::string::npos);
}

TEST(HeadlessHost, AnEmptyScriptEndsAtTheFirstPoll) {
  std::ostringstream dumps;
  HeadlessHost host({}, 0, dumps);
  EXPECT_EQ(EndStatus(host), 3);
}

TEST(HeadlessHost, TimeOfDayIsTheStartPlusVirtualTimeWrappedAtMidnight) {
  std::ostringstream dumps;
  HeadlessHost host(Script("keys x\n"), 23 * 3600 + 59 * 60 + 59, dumps);
  console::Console console(host);
  EXPECT_EQ(console.ClockTimeText(), "23:59:59");
  host.Sleep(0.5);
  EXPECT_EQ(console.ClockTimeText(), "23:59:59");
  host.Sleep(0.75);
  EXPECT_EQ(console.ClockTimeText(), "00:00:00");
  EXPECT_NEAR(host.TimeOfDaySeconds(), 0.25, 1e-6);
  host.Sleep(-3);  // no time at all
  host.Sleep(std::nan(""));
  EXPECT_NEAR(host.ElapsedSeconds(), 1.25, 1e-9);
}

TEST(HeadlessHost, WaitNextTickMovesTheClockToTheNextTick) {
  std::ostringstream dumps;
  HeadlessHost host({}, 12 * 3600, dumps);
  console::Console console(host);
  const float start = console.ClockSeconds();
  host.WaitNextTick();
  EXPECT_NEAR(host.ElapsedSeconds(), 1 / 18.2, 1e-9);
  host.Sleep(0.01);  // part of a tick
  host.WaitNextTick();
  EXPECT_NEAR(host.ElapsedSeconds(), 2 / 18.2, 1e-9);
  for (int i = 0; i < 1000; ++i) {
    const float before = console.ClockSeconds();
    console.WaitNextTick();
    ASSERT_GT(console.ClockSeconds(), before) << i;
  }
  EXPECT_NEAR(console.ClockSeconds() - start, 1002 / 18.2, 1e-2);
}

TEST(HeadlessHost, SoundsQueueAfterOneAnotherAndAreLogged) {
  std::ostringstream dumps;
  std::ostringstream log;
  HeadlessHost host({}, 0, dumps, &log);
  host.Sleep(1);
  host.QueueSound({console::SoundKind::Note, 392, 0.4});
  host.QueueSound({console::SoundKind::Rest, 0, 0.1});
  EXPECT_NEAR(host.SoundQueueSeconds(), 0.5, 1e-9);
  host.Sleep(0.2);
  EXPECT_NEAR(host.SoundQueueSeconds(), 0.3, 1e-9);
  host.Sleep(1);
  EXPECT_EQ(host.SoundQueueSeconds(), 0);
  host.QueueSound({console::SoundKind::Beep, 800, 0.25});
  EXPECT_EQ(log.str(),
            "1.000 note 392 0.4000\n"
            "1.400 rest 0 0.1000\n"
            "2.200 beep 800 0.2500\n");
}

TEST(HeadlessHost, ForegroundToneThroughTheConsoleTakesItsLength) {
  std::ostringstream dumps;
  std::ostringstream log;
  HeadlessHost host({}, 0, dumps, &log);
  console::Console console(host);
  console.SoundTone(225, 0.5);
  console.SoundTone(1000, 18.2);
  console.Beep();
  EXPECT_EQ(log.str(),
            "0.000 tone 225 0.0275\n"
            "0.027 tone 1000 1.0000\n"
            "1.027 beep 800 0.2500\n");
  EXPECT_NEAR(host.ElapsedSeconds(), 0.5 / 18.2 + 1 + 0.25, 1e-9);
  EXPECT_EQ(host.SoundQueueSeconds(), 0);
}

TEST(HeadlessHost, TheShellIsRecordedInTheDumpStream) {
  std::ostringstream dumps;
  HeadlessHost host({}, 0, dumps);
  host::HeadlessShell shell(host);
  console::Console console(host, &shell);
  console.RunShell();
  EXPECT_EQ(dumps.str(), "=== shell\n");
}

TEST(HeadlessHost, AShotThatCannotBeWrittenEndsTheRunWithStatusTwo) {
  std::ostringstream dumps;
  HeadlessHost host(Script("shot no-such-folder/x.png\nkeys a\n"), 0, dumps);
  EXPECT_EQ(EndStatus(host), 2);
}

}  // namespace
