// The console bell, tones and music strings. Foreground sound waits until
// the queue is empty, queues and waits until it has played; background sound
// is only queued.

#include <cmath>
#include <vector>

#include "console/console.h"
#include "console/music_string.h"

namespace console {

namespace {

constexpr double kLongestToneTicks = 65535;
constexpr SoundEvent kBell{SoundKind::Beep, 800, 0.25};
// Waiting for the queue gives up after this many rounds, so a host whose
// queue never drains cannot hold the game for ever.
constexpr int kQueueWaitRounds = 10000;

// Until everything queued has played; the screen is shown meanwhile.
void WaitForSoundQueue(Console& console) {
  for (int round = 0; round < kQueueWaitRounds; ++round) {
    double seconds = console.GetHost().SoundQueueSeconds();
    if (!(seconds > 0)) return;
    console.Pause(seconds);
  }
}

}  // namespace

void Console::Beep() { PlaySound(kBell); }

void Console::SoundTone(int frequencyHz, double ticks) {
  if (!(ticks > 0)) return;  // no length (or not a number): nothing to sound
  double seconds = std::fmin(ticks, kLongestToneTicks) / kTicksPerSecond;
  PlaySound(SoundEvent{SoundKind::Tone, static_cast<double>(frequencyHz), seconds});
}

void Console::PlayMusic(std::string_view text) {
  std::vector<MusicSound> sounds = ParseMusic(text, music_);
  // Consecutive foreground sounds of the string are queued together, so
  // they follow one another without a gap, and then waited for.
  std::size_t i = 0;
  while (i < sounds.size()) {
    if (sounds[i].background) {
      host_.QueueSound(sounds[i].sound);
      ++i;
      continue;
    }
    WaitForSoundQueue(*this);
    for (; i < sounds.size() && !sounds[i].background; ++i) host_.QueueSound(sounds[i].sound);
    WaitForSoundQueue(*this);
  }
}

void Console::PlaySound(const SoundEvent& sound) {
  if (music_.background) {
    host_.QueueSound(sound);
    return;
  }
  WaitForSoundQueue(*this);
  host_.QueueSound(sound);
  WaitForSoundQueue(*this);
}

}  // namespace console
