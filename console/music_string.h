#pragma once
// The music-macro language: a string of notes and settings parsed into the
// timed sounds it makes. Pure; the speaker queues what comes out.

#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/host.h"

namespace console {

// One sound of a music string and the mode it was played in.
struct MusicSound {
  SoundEvent sound;
  bool background = false;
};

// Frequency of a note: semitone 0 is C, 9 is A, counted from C of the given
// octave (semitones outside 0-11 reach into the next octaves). A of octave 3
// is 440 Hz; octave 3 begins at middle C.
double NoteFrequencyHz(int octave, int semitone);

// Parses the string from the given state and leaves the state as the string
// sets it (tempo, octave, default length, mode). Understood, letters in
// either case, blanks ignored:
//   A-G [# + -] [length] [dots]   a note; # and + sharpen, - flattens
//   P length [dots]               a pause
//   T n  tempo (32-255 quarter notes a minute)   O n  octave (0-6)
//   L n  default length (1-64, 4 = quarter)      < >  octave down, up
//   MB   background mode          MF  foreground mode
// Each dot makes the note half as long again. A note sounds 7/8 of its length
// (a Note) and is silent for the rest (a Rest). Anything else is skipped;
// numbers out of range are clamped.
std::vector<MusicSound> ParseMusic(std::string_view text, MusicState& state);

}  // namespace console
