// Any music string: it parses to sounds of finite, positive lengths of at
// most a minute, notes of a finite pitch, and a state within its ranges;
// played through the console it finishes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/console.h"
#include "console/music_string.h"
#include "fuzz/quiet_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  console::MusicState state;
  // Twice, so the second parse starts from the state the first one left.
  for (int pass = 0; pass < 2; ++pass) {
    for (const console::MusicSound& music : console::ParseMusic(text, state)) {
      const console::SoundEvent& sound = music.sound;
      if (!std::isfinite(sound.durationSeconds) || !(sound.durationSeconds > 0) || sound.durationSeconds > 60)
        std::abort();
      if (sound.kind == console::SoundKind::Note && !(std::isfinite(sound.frequencyHz) && sound.frequencyHz > 0))
        std::abort();
      if (sound.kind == console::SoundKind::Rest && sound.frequencyHz != 0) std::abort();
    }
    if (state.tempo < 32 || state.tempo > 255 || state.octave < 0 || state.octave > 6 || state.noteLength < 1 ||
        state.noteLength > 64)
      std::abort();
  }
  console::QuietHost host;
  console::Console console(host);
  console.PlayMusic(text);
  return 0;
}
