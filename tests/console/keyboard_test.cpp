#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/errors.h"
#include "console/fake_host.h"

namespace console {
namespace {

const std::string kF10("\0\x44", 2);

class KeyboardTest : public ::testing::Test {
 protected:
  FakeHost host;
  Console console{host};
};

TEST_F(KeyboardTest, ReadKeyNeverWaits) {
  EXPECT_EQ(console.ReadKey(), "");
  EXPECT_EQ(console.ReadKey(), "");
  EXPECT_EQ(host.pollCount, 2);
  EXPECT_EQ(host.presentCount, 2);  // the screen is shown before each poll
}

TEST_F(KeyboardTest, ReadKeyReturnsOrdinaryAndExtendedKeys) {
  const std::string keys[] = {"a", "\r", "\b", "\x1b", std::string("\0\x48", 2), std::string("\0\x3b", 2),
                              std::string("\0\x53", 2), "\xb0"};
  for (const auto& key : keys) host.keys.push_back(key);
  for (const auto& key : keys) EXPECT_EQ(console.ReadKey(), key);
  EXPECT_EQ(console.ReadKey(), "");
}

TEST_F(KeyboardTest, ReadKeyTakesOneHostKeyPerCall) {
  host.TypeText("xyz");
  EXPECT_EQ(console.ReadKey(), "x");
  EXPECT_EQ(host.keys.size(), 2u);
}

TEST_F(KeyboardTest, QuitKeyPressIsNeverReturned) {
  const struct {
    const char* name;
    void (Console::*set)();
    bool throws;
    QuitKeyState after;
  } cases[] = {
      {"armed", &Console::ArmQuitKey, true, QuitKeyState::Armed},
      {"held", &Console::HoldQuitKey, false, QuitKeyState::HeldWithPress},
      {"disarmed", &Console::DisarmQuitKey, false, QuitKeyState::Disarmed},
  };
  for (const auto& c : cases) {
    FakeHost host;
    Console console(host);
    (console.*c.set)();
    host.Type({kF10, "k"});
    if (c.throws) {
      EXPECT_THROW(console.ReadKey(), QuitRequest) << c.name;
    } else {
      EXPECT_EQ(console.ReadKey(), "") << c.name;
      EXPECT_EQ(console.ReadKey(), "k") << c.name;
    }
    EXPECT_EQ(console.QuitKey(), c.after) << c.name;
  }
}

TEST_F(KeyboardTest, PressWhileHeldIsActedOnAtTheNextArming) {
  console.ArmQuitKey();
  console.HoldQuitKey();
  host.Type({"a", kF10, "b", kF10});
  EXPECT_EQ(console.WaitForKey(), "a");
  EXPECT_EQ(console.WaitForKey(), "b");  // the press is remembered, not returned
  EXPECT_EQ(console.ReadKey(), "");      // a second press changes nothing
  console.HoldQuitKey();                 // holding again keeps the press
  EXPECT_EQ(console.QuitKey(), QuitKeyState::HeldWithPress);
  EXPECT_THROW(console.ArmQuitKey(), QuitRequest);
  EXPECT_EQ(console.QuitKey(), QuitKeyState::Armed);
  host.keys.push_back(kF10);
  EXPECT_THROW(console.ReadKey(), QuitRequest);
}

TEST_F(KeyboardTest, ArmingWithoutAPressCarriesOn) {
  console.HoldQuitKey();
  EXPECT_NO_THROW(console.ArmQuitKey());
  EXPECT_EQ(console.QuitKey(), QuitKeyState::Armed);
}

TEST_F(KeyboardTest, DisarmingDropsAPendingPress) {
  console.HoldQuitKey();
  host.keys.push_back(kF10);
  EXPECT_EQ(console.ReadKey(), "");
  console.DisarmQuitKey();
  EXPECT_NO_THROW(console.ArmQuitKey());
}

TEST_F(KeyboardTest, WaitForKeyPollsUntilAKeyOrTheEndOfTheRun) {
  host.emptyPollLimit = 5;
  host.TypeText("q");
  EXPECT_EQ(console.WaitForKey(), "q");
  try {
    console.WaitForKey();
    FAIL() << "WaitForKey returned with no key";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.exitStatus, 3);
  }
  EXPECT_EQ(host.pollCount, 1 + 6);
}

// A wait for a key may sleep until the key; a poll between other work (the
// answer timer, an animation) may not.
TEST_F(KeyboardTest, OnlyWaitForKeyLetsTheHostSleepUntilAKey) {
  host.emptyPollLimit = 3;
  host.Type({kF10, "a"});  // F10 disarmed: the wait goes on
  EXPECT_EQ(console.WaitForKey(), "a");
  EXPECT_EQ(host.awaitCount, 2);
  EXPECT_EQ(host.presentCount, 2);  // the screen is shown before each wait
  EXPECT_EQ(console.ReadKey(), "");
  EXPECT_EQ(host.awaitCount, 2);
  host.Type({"\r"});
  EXPECT_EQ(console.InputLine(""), "");  // the entry waits for keys as well
  EXPECT_EQ(host.awaitCount, 3);
}

}  // namespace
}  // namespace console
