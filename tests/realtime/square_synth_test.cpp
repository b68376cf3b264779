#include "host/realtime/square_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "host/realtime/sound_stream.h"

namespace host {
namespace {

constexpr int kRateHz = 48000;
constexpr double kTick = 1.0 / 18.2;
const double kFullLevel = SquareSynth::kDefaultAmplitude * 32767.0;

console::SoundEvent Tone(double hz, double seconds) { return {console::SoundKind::Tone, hz, seconds}; }
console::SoundEvent Rest(double seconds) { return {console::SoundKind::Rest, 0, seconds}; }

std::vector<std::int16_t> RenderAll(std::initializer_list<console::SoundEvent> sounds, bool release = true) {
  SquareSynth synth(kRateHz);
  std::vector<std::int16_t> out;
  for (const auto& sound : sounds) synth.Render(sound, out);
  if (release) synth.RenderRelease(out);
  return out;
}

// The times, in samples, at which the wave rises through zero.
std::vector<double> RisingCrossings(const std::vector<std::int16_t>& samples) {
  std::vector<double> crossings;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      const double a = samples[i - 1];
      const double b = samples[i];
      crossings.push_back(static_cast<double>(i - 1) + (-a) / (b - a));
    }
  }
  return crossings;
}

// The amplitude of one frequency in the samples (Goertzel).
double Magnitude(const std::vector<std::int16_t>& samples, double hz) {
  const double w = 2.0 * M_PI * hz / kRateHz;
  double real = 0, imaginary = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    real += samples[i] * std::cos(w * static_cast<double>(i));
    imaginary += samples[i] * std::sin(w * static_cast<double>(i));
  }
  return std::hypot(real, imaginary) / static_cast<double>(samples.size());
}

TEST(SquareSynth, A440ToneHasItsPeriodAndLength) {
  const std::vector<std::int16_t> samples = RenderAll({Tone(440, 0.5)});
  const std::vector<double> crossings = RisingCrossings(samples);
  ASSERT_GT(crossings.size(), 200u);
  const double periodSamples = (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
  EXPECT_NEAR(periodSamples, kRateHz / 440.0, 0.01);
  // Every single cycle, not just their average (to within the error of
  // reading a crossing off a rounded edge).
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    ASSERT_NEAR(crossings[i] - crossings[i - 1], kRateHz / 440.0, 0.2) << "cycle " << i;
  }
  // Sounding from the first sample to the last: half a second, give or take
  // the millisecond of fade-out.
  std::size_t first = 0;
  while (first < samples.size() && samples[first] == 0) ++first;
  std::size_t last = samples.size();
  while (last > 0 && samples[last - 1] == 0) --last;
  EXPECT_LE(first, 1u);
  EXPECT_NEAR(static_cast<double>(last - first), 0.5 * kRateHz, SquareSynth::kFadeSeconds * kRateHz + 2);
  // At its full level the tone swings to the quiet amplitude both ways.
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_NEAR(*high, kFullLevel, 2);
  EXPECT_NEAR(*low, -kFullLevel, 2);
}

TEST(SquareSynth, LengthsAddUpExactlyOverManyShortTones) {
  SquareSynth synth(kRateHz);
  std::vector<std::int16_t> out;
  for (int i = 0; i < 1000; ++i) synth.Render(Tone(225, 0.5 * kTick), out);  // about 27 ms each
  EXPECT_NEAR(static_cast<double>(out.size()), 1000 * 0.5 * kTick * kRateHz, 1.0);
}

TEST(SquareSynth, EqualTonesJoinWithoutASeam) {
  EXPECT_EQ(RenderAll({Tone(523, 0.1), Tone(523, 0.15)}), RenderAll({Tone(523, 0.25)}));
}

TEST(SquareSynth, ChangingFrequencyKeepsThePhase) {
  // 13 ms of 440 Hz end 0.72 into a cycle, in its low half. The 660 Hz tone
  // goes on from there, low and at full level; restarting the cycle would
  // jump to the high half.
  const std::vector<std::int16_t> joined = RenderAll({Tone(440, 0.013), Tone(660, 0.013)}, false);
  const std::size_t join = static_cast<std::size_t>(std::llround(0.013 * kRateHz));
  for (std::size_t i = join; i < join + 10; ++i) {
    ASSERT_NEAR(joined[i], -kFullLevel, 2) << "sample " << i - join << " after the join";
  }
}

TEST(SquareSynth, HighTonesDoNotAlias) {
  // 2900 Hz: the 17th harmonic (49300 Hz) would fold back to 1300 Hz, at 1/17
  // of the fundamental in a naive square wave.
  const std::vector<std::int16_t> samples = RenderAll({Tone(2900, 0.5)});
  const double fundamental = Magnitude(samples, 2900);
  ASSERT_GT(fundamental, 0);
  EXPECT_LT(Magnitude(samples, 1300) / fundamental, 0.01);
  EXPECT_LT(Magnitude(samples, 48000 - 15 * 2900) / fundamental, 0.01);  // the 15th at 4500 Hz
}

TEST(SquareSynth, FadesInFromSilenceAndOutIntoIt) {
  const std::vector<std::int16_t> samples = RenderAll({Tone(440, 0.05), Rest(0.05)}, false);
  const int fade = static_cast<int>(SquareSynth::kFadeSeconds * kRateHz);
  for (int i = 0; i < fade; ++i) {
    ASSERT_LE(std::abs(samples[i]), kFullLevel * (i + 1) / fade + 1) << "sample " << i << " of the fade-in";
  }
  const int restStart = static_cast<int>(std::llround(0.05 * kRateHz));
  for (int i = 0; i < fade + 1; ++i) {
    ASSERT_LE(std::abs(samples[restStart + i]), kFullLevel * (fade - i) / fade + 1) << "sample " << i << " of the rest";
  }
  for (std::size_t i = restStart + fade + 1; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0);
}

TEST(SquareSynth, SilentSoundsKeepTheirLength) {
  struct SilentCase {
    const char* name;
    console::SoundEvent sound;
  };
  const SilentCase cases[] = {
      {"rest", Rest(0.1)},
      {"0 Hz", Tone(0, 0.1)},
      {"above what the rate carries", Tone(32767, 0.1)},
      {"rest with a frequency", {console::SoundKind::Rest, 440, 0.1}},
  };
  for (const SilentCase& c : cases) {
    const std::vector<std::int16_t> samples = RenderAll({c.sound});
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.1 * kRateHz)) << c.name;
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; })) << c.name;
  }
  EXPECT_TRUE(RenderAll({Tone(440, -1), Tone(440, 0)}).empty());
}

std::vector<std::int16_t> TakeAll(SoundStream& stream, int count, int chunk = 1024) {
  std::vector<std::int16_t> out;
  std::vector<std::int16_t> buffer(chunk);
  while (count > 0) {
    const int n = std::min(count, chunk);
    stream.RenderAhead();  // as the host does between the device's takes
    stream.Take(buffer.data(), n);
    out.insert(out.end(), buffer.begin(), buffer.begin() + n);
    count -= n;
  }
  return out;
}

TEST(SoundStream, PlaysTheQueueInOrderAndCountsWhatIsLeft) {
  SoundStream stream(kRateHz);
  stream.Queue(Tone(440, 0.1));
  stream.Queue(Rest(0.05));
  stream.Queue(Tone(880, 0.1));
  EXPECT_EQ(stream.QueuedSamples(), static_cast<long long>(0.25 * kRateHz));
  const std::vector<std::int16_t> first = TakeAll(stream, 4800);
  EXPECT_EQ(stream.QueuedSamples(), static_cast<long long>(0.15 * kRateHz));
  const std::vector<std::int16_t> rest = TakeAll(stream, 0.15 * kRateHz + 1000);
  EXPECT_EQ(stream.QueuedSamples(), 0);
  std::vector<std::int16_t> played = first;
  played.insert(played.end(), rest.begin(), rest.end());
  std::vector<std::int16_t> expected = RenderAll({Tone(440, 0.1), Rest(0.05), Tone(880, 0.1)});
  expected.resize(played.size(), 0);  // then silence
  EXPECT_EQ(played, expected);
}

TEST(SoundStream, AToneQueuedInTimeReplacesTheFadeOut) {
  SoundStream stream(kRateHz);
  stream.Queue(Tone(440, 0.1));
  std::vector<std::int16_t> played = TakeAll(stream, 2000);
  stream.Queue(Tone(440, 0.1));
  const std::vector<std::int16_t> more = TakeAll(stream, 0.2 * kRateHz - 2000);
  played.insert(played.end(), more.begin(), more.end());
  std::vector<std::int16_t> expected = RenderAll({Tone(440, 0.2)}, false);
  EXPECT_EQ(played, expected);
}

TEST(SoundStream, AfterRunningDryTheNextToneStartsFromSilence) {
  SoundStream stream(kRateHz);
  stream.Queue(Tone(440, 0.01));
  const std::vector<std::int16_t> drained = TakeAll(stream, 2000);  // past the end: the fade-out, then silence
  EXPECT_EQ(drained.back(), 0);
  stream.Queue(Tone(440, 0.01));
  EXPECT_EQ(stream.QueuedSamples(), 480);
  const std::vector<std::int16_t> next = TakeAll(stream, 480);
  EXPECT_EQ(next, RenderAll({Tone(440, 0.01)}, false));
}

TEST(SoundStream, ALongTuneIsRenderedOnlyALittleAhead) {
  SoundStream stream(kRateHz);
  for (int i = 0; i < 50; ++i) {
    stream.Queue(Tone(392 + i, 0.4));
    stream.Queue(Rest(0.06));
  }
  stream.Queue(Tone(440, 3.0));  // one long tone, rendered in pieces
  const long long total = static_cast<long long>(std::llround((50 * 0.46 + 3.0) * kRateHz));
  EXPECT_NEAR(static_cast<double>(stream.QueuedSamples()), static_cast<double>(total), 2);
  const long long ahead = static_cast<long long>(SoundStream::kAheadSeconds * kRateHz);
  EXPECT_LE(stream.RenderedSamples(), ahead + static_cast<long long>(0.5 * kRateHz));
  // Played out a device buffer at a time, it is the same as rendering it whole.
  std::vector<std::int16_t> played;
  std::vector<std::int16_t> buffer(1024);
  long long mostRendered = 0;
  while (stream.QueuedSamples() > 0) {
    stream.RenderAhead();
    mostRendered = std::max(mostRendered, stream.RenderedSamples());
    ASSERT_GT(stream.SecondsUntilRefill(), 0.0);
    stream.Take(buffer.data(), 1024);
    played.insert(played.end(), buffer.begin(), buffer.end());
  }
  EXPECT_LE(mostRendered, ahead + static_cast<long long>(0.5 * kRateHz));
  SquareSynth synth(kRateHz);
  std::vector<std::int16_t> expected;
  for (int i = 0; i < 50; ++i) {
    synth.Render(Tone(392 + i, 0.4), expected);
    synth.Render(Rest(0.06), expected);
  }
  synth.Render(Tone(440, 3.0), expected);
  ASSERT_GE(played.size(), expected.size());
  played.resize(expected.size());
  EXPECT_EQ(played, expected);
}

TEST(SoundStream, ADeviceThatOutrunsTheRenderingFadesOutAndCarriesOn) {
  SoundStream stream(kRateHz);
  stream.Queue(Tone(440, 2.0));
  // No RenderAhead for a second: the device plays what was ready, the fade,
  // then silence; the rest of the tone comes afterwards, faded in.
  std::vector<std::int16_t> buffer(kRateHz);
  stream.Take(buffer.data(), kRateHz);
  const int ready = static_cast<int>(SoundStream::kAheadSeconds * kRateHz);
  const int fade = static_cast<int>(SquareSynth::kFadeSeconds * kRateHz);
  EXPECT_NE(buffer[ready - 1], 0);
  EXPECT_LT(std::abs(buffer[ready + fade - 2]), kFullLevel / 4);
  EXPECT_EQ(buffer[ready + fade + 1], 0);
  EXPECT_EQ(buffer.back(), 0);
  const long long left = stream.QueuedSamples();
  EXPECT_GT(left, static_cast<long long>(1.2 * kRateHz));
  stream.RenderAhead();
  std::vector<std::int16_t> next(8);
  stream.Take(next.data(), 8);
  EXPECT_LT(std::abs(next[0]), kFullLevel / 8);
  EXPECT_EQ(stream.QueuedSamples(), left - 8);
}

}  // namespace
}  // namespace host
