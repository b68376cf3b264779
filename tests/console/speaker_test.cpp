#include <gtest/gtest.h>

#include "console/console.h"
#include "tests/console/fake_host.h"

namespace console {
namespace {

class SpeakerTest : public ::testing::Test {
 protected:
  FakeHost host;
  Console console{host};
};

TEST_F(SpeakerTest, ToneLastsItsTicksAndTheCallerWaits) {
  console.SoundTone(225, 0.5);
  ASSERT_EQ(host.sounds.size(), 1u);
  const SoundEvent& tone = host.sounds[0].sound;
  EXPECT_EQ(tone.kind, SoundKind::Tone);
  EXPECT_EQ(tone.frequencyHz, 225);
  EXPECT_NEAR(tone.durationSeconds, 0.0275, 0.0001);
  EXPECT_NEAR(host.elapsedSeconds, tone.durationSeconds, 1e-9);
  EXPECT_GT(host.presentCount, 0);  // the screen is shown while waiting
}

TEST_F(SpeakerTest, BeepIsTheBell) {
  console.Beep();
  ASSERT_EQ(host.sounds.size(), 1u);
  EXPECT_EQ(host.sounds[0].sound.kind, SoundKind::Beep);
  EXPECT_EQ(host.sounds[0].sound.frequencyHz, 800);
  EXPECT_EQ(host.sounds[0].sound.durationSeconds, 0.25);
  EXPECT_NEAR(host.elapsedSeconds, 0.25, 1e-9);
}

TEST_F(SpeakerTest, ToneWithoutLengthSoundsNothing) {
  console.SoundTone(440, 0);
  console.SoundTone(440, -3);
  console.SoundTone(440, NAN);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(host.elapsedSeconds, 0);
}

TEST_F(SpeakerTest, ForegroundMusicWaitsUntilPlayed) {
  console.PlayMusic("t120 o3 a b");
  ASSERT_EQ(host.sounds.size(), 4u);
  EXPECT_NEAR(host.elapsedSeconds, 1.0, 1e-9);
  // The notes follow one another without a gap.
  EXPECT_NEAR(host.sounds[2].startSeconds, 0.5, 1e-9);
}

TEST_F(SpeakerTest, BackgroundModeQueuesAndStaysOn) {
  console.PlayMusic("mb t120 o3 a b");
  EXPECT_EQ(host.elapsedSeconds, 0);
  ASSERT_EQ(host.sounds.size(), 4u);

  // Later strings and tones are queued behind the tune and do not wait.
  console.PlayMusic("c");
  console.SoundTone(300, 18.2);
  console.Beep();
  EXPECT_EQ(host.elapsedSeconds, 0);
  ASSERT_EQ(host.sounds.size(), 8u);
  EXPECT_NEAR(host.sounds[4].startSeconds, 1.0, 1e-9);
  EXPECT_EQ(host.sounds[6].sound.kind, SoundKind::Tone);
  EXPECT_NEAR(host.sounds[6].startSeconds, 1.5, 1e-9);
  EXPECT_NEAR(host.sounds[7].startSeconds, 2.5, 1e-9);
}

TEST_F(SpeakerTest, ForegroundSoundWaitsForTheQueueFirst) {
  console.PlayMusic("mb t120 a");
  console.PlayMusic("mf t120 a");
  ASSERT_EQ(host.sounds.size(), 4u);
  EXPECT_NEAR(host.sounds[2].startSeconds, 0.5, 1e-9);
  EXPECT_NEAR(host.elapsedSeconds, 1.0, 1e-9);
}

TEST_F(SpeakerTest, MusicStateKeptBetweenStrings) {
  console.PlayMusic("t60 o2");
  console.PlayMusic("a");
  ASSERT_EQ(host.sounds.size(), 2u);
  EXPECT_NEAR(host.sounds[0].sound.frequencyHz, 220, 1e-9);
  EXPECT_NEAR(host.sounds[0].sound.durationSeconds, 7.0 / 8, 1e-9);
}

TEST_F(SpeakerTest, LoadingTunePlaysInTheBackground) {
  console.PlayMusic("mb t130 o3gaddaggdefgabo4 c o3b.adeaafgdefcaadd gfagecfgaccdaggf..");
  EXPECT_EQ(host.elapsedSeconds, 0);
  EXPECT_EQ(host.sounds.size(), 92u);
  double total = 0;
  for (const auto& queued : host.sounds) total += queued.sound.durationSeconds;
  // 46 notes: 44 quarters, the dotted B and the double-dotted F.
  EXPECT_NEAR(total, (44 + 1.5 + 2.25) * 60.0 / 130, 1e-9);
  EXPECT_NEAR(host.SoundQueueSeconds(), total, 1e-9);
}

}  // namespace
}  // namespace console
