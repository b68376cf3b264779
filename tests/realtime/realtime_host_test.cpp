// The shared real-time host under a driver of the test's own: what it draws,
// how long it lets the driver wait, and the clock while the screen cannot be
// seen.
#include "host/realtime/realtime_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "host/realtime/tick_schedule.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

class TestDriver : public RealtimeHost {
 public:
  TestDriver() : RealtimeHost(false, false) {}

  // Called at each wait that may block, with the seconds it may last.
  std::function<void(TestDriver&, double)> onWait = [](TestDriver&, double) {};
  std::vector<double> waits;  // the seconds of each wait that could block
  int frames = 0;
  double audioDue = kForeverSeconds;
  bool seen = true;

  void Type(const std::string& key) { Keys().Typed(key); }
  void LoseThePicture() { Redraw(); }

  void QueueSound(const console::SoundEvent&) override {}
  double SoundQueueSeconds() override { return 0; }

 private:
  bool ShowFrame(const console::ScreenMemory&, bool) override {
    ++frames;
    return true;
  }
  void AwaitInput(Clock::time_point until) override {
    const double seconds = std::chrono::duration<double>(until - Clock::now()).count();
    if (seconds <= 0) return;
    waits.push_back(seconds);
    onWait(*this, seconds);
  }
  double FeedAudio() override { return audioDue; }
  bool ScreenSeen() const override { return seen; }
};

console::ScreenMemory TextScreen() {
  console::ScreenMemory screen;
  screen.mode = console::ScreenMode::Text40;
  return screen;
}

TEST(RealtimeHost, AWaitForAKeyLastsUntilTheKeyUnlessSomethingShownChangesSooner) {
  struct Case {
    const char* name;
    bool blinking;
    double audioDue;
    double longestWait;  // the first wait may last at least this...
    double shortestWait;
  };
  const Case cases[] = {
      {"nothing changes", false, kForeverSeconds, kForeverSeconds, kForeverSeconds - 1},
      {"a blinking cell", true, kForeverSeconds, kBlinkPhaseSeconds, 0},
      {"sound to feed", false, 0.25, 0.25, 0},
  };
  for (const Case& c : cases) {
    TestDriver host;
    console::ScreenMemory screen = TextScreen();
    if (c.blinking) screen.At(1, 1).attribute = 0x87;
    host.audioDue = c.audioDue;
    host.Present(screen);
    host.onWait = [](TestDriver& driver, double) { driver.Type("k"); };
    EXPECT_EQ(host.AwaitKey(), std::optional<std::string>("k")) << c.name;
    ASSERT_EQ(host.waits.size(), 1u) << c.name;
    EXPECT_LE(host.waits[0], c.longestWait + 1e-6) << c.name;
    EXPECT_GE(host.waits[0], c.shortestWait) << c.name;
  }
}

TEST(RealtimeHost, AKeyPollWaitsNoLongerThanTheNextTick) {
  TestDriver host;
  host.Present(TextScreen());
  EXPECT_FALSE(host.PollKey().has_value());
  ASSERT_FALSE(host.waits.empty());
  for (double wait : host.waits) EXPECT_LE(wait, 1.0 / kTicksPerSecond + 1e-6);
  host.Type("x");
  host.waits.clear();
  EXPECT_EQ(host.PollKey(), std::optional<std::string>("x"));  // a waiting key: no wait at all
  EXPECT_TRUE(host.waits.empty());
}

TEST(RealtimeHost, DrawsOnlyWhenTheScreenChangedOrThePictureWasLost) {
  TestDriver host;
  console::ScreenMemory screen = TextScreen();
  host.Present(screen);
  host.Present(screen);
  host.Sleep(0);
  EXPECT_EQ(host.frames, 1);
  screen.At(3, 3).character = 'Q';
  host.Present(screen);
  EXPECT_EQ(host.frames, 2);
  host.LoseThePicture();
  host.Present(screen);
  EXPECT_EQ(host.frames, 3);
  EXPECT_FALSE(host.KeyTakenSinceScreenChanged());
  host.Type("k");
  host.PollKey();
  EXPECT_TRUE(host.KeyTakenSinceScreenChanged());
  host.Present(screen);
  EXPECT_TRUE(host.KeyTakenSinceScreenChanged());
  screen.At(3, 3).character = 'R';
  host.Present(screen);
  EXPECT_FALSE(host.KeyTakenSinceScreenChanged());
}

constexpr double kUnseenSeconds = 0.2;

TEST(RealtimeHost, WhileTheScreenCannotBeSeenWaitsHoldAndTheClockStandsStill) {
  TestDriver host;
  host.Present(TextScreen());
  host.seen = false;
  host.onWait = [](TestDriver& driver, double) {
    if (driver.seen) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(kUnseenSeconds));
    driver.Type("lost?");  // keys are the driver's to drop; this one waits
    driver.seen = true;
  };
  const Clock::time_point before = Clock::now();
  const double timeBefore = host.TimeOfDaySeconds();
  host.Sleep(0.01);
  const double timeAfter = host.TimeOfDaySeconds();
  const double realSeconds = std::chrono::duration<double>(Clock::now() - before).count();
  // The pause itself still passed once the screen could be seen again.
  EXPECT_GE(realSeconds, kUnseenSeconds + 0.01);
  // The time unseen is not on the clock.
  EXPECT_LE(timeAfter - timeBefore, realSeconds - kUnseenSeconds + 1e-3);
  EXPECT_EQ(host.PollKey(), std::optional<std::string>("lost?"));
}

}  // namespace
}  // namespace host
