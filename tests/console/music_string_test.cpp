#include "console/music_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace console {
namespace {

constexpr const char* kLoadingTune = "mb t130 o3gaddaggdefgabo4 c o3b.adeaafgdefcaadd gfagecfgaccdaggf..";

// Equal-tempered pitches from a standard table, A above middle C at 440 Hz.
double PitchHz(char letter, int octave) {
  double octave3 = 0;
  switch (letter) {
    case 'C': octave3 = 261.6256; break;
    case 'D': octave3 = 293.6648; break;
    case 'E': octave3 = 329.6276; break;
    case 'F': octave3 = 349.2282; break;
    case 'G': octave3 = 391.9954; break;
    case 'A': octave3 = 440.0000; break;
    case 'B': octave3 = 493.8833; break;
  }
  return octave3 * std::pow(2.0, octave - 3);
}

struct ExpectedNote {
  char letter;
  int octave;
  double quarters;  // length in quarter notes
};

// "G3" is a quarter note, "B3." one and a half, "F3.." nine quarters of a quarter.
std::vector<ExpectedNote> Notes(const std::string& tokens) {
  std::vector<ExpectedNote> notes;
  std::istringstream in(tokens);
  std::string token;
  while (in >> token) {
    double quarters = 1;
    for (std::size_t i = 2; i < token.size(); ++i) quarters *= 1.5;
    notes.push_back({token[0], token[1] - '0', quarters});
  }
  return notes;
}

void ExpectNotes(const std::vector<MusicSound>& sounds, const std::vector<ExpectedNote>& notes, double tempo) {
  ASSERT_EQ(sounds.size(), notes.size() * 2);
  double quarterSeconds = 60 / tempo;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i + 1) + " " + notes[i].letter + std::to_string(notes[i].octave));
    const SoundEvent& note = sounds[2 * i].sound;
    const SoundEvent& rest = sounds[2 * i + 1].sound;
    double seconds = notes[i].quarters * quarterSeconds;
    EXPECT_EQ(note.kind, SoundKind::Note);
    EXPECT_NEAR(note.frequencyHz, PitchHz(notes[i].letter, notes[i].octave), 0.01);
    EXPECT_NEAR(note.durationSeconds, seconds * 7 / 8, 1e-9);
    EXPECT_EQ(rest.kind, SoundKind::Rest);
    EXPECT_EQ(rest.frequencyHz, 0);
    EXPECT_NEAR(rest.durationSeconds, seconds / 8, 1e-9);
  }
}

TEST(MusicStringTest, LoadingTuneGivesItsNotes) {
  MusicState state;
  std::vector<MusicSound> sounds = ParseMusic(kLoadingTune, state);
  ExpectNotes(sounds,
              Notes("G3 A3 D3 D3 A3 G3 G3 D3 E3 F3 G3 A3 B3 "
                    "C4 "
                    "B3. A3 D3 E3 A3 A3 F3 G3 D3 E3 F3 C3 A3 A3 D3 D3 "
                    "G3 F3 A3 G3 E3 C3 F3 G3 A3 C3 C3 D3 A3 G3 G3 F3.."),
              130);
  for (const MusicSound& sound : sounds) EXPECT_TRUE(sound.background);
  EXPECT_EQ(state.tempo, 130);
  EXPECT_EQ(state.octave, 3);
  EXPECT_TRUE(state.background);
}

TEST(MusicStringTest, DottedBAfterSecondSwitchToOctave3) {
  MusicState state;
  std::vector<MusicSound> sounds = ParseMusic(kLoadingTune, state);
  // Notes 1-13 in octave 3, note 14 the C of octave 4, then the dotted B.
  ASSERT_GT(sounds.size(), 2u * 16);
  double quarter = 60.0 / 130;
  const SoundEvent& b = sounds[2 * 14].sound;
  const SoundEvent& bRest = sounds[2 * 14 + 1].sound;
  const SoundEvent& a = sounds[2 * 15].sound;
  const SoundEvent& aRest = sounds[2 * 15 + 1].sound;
  EXPECT_NEAR(b.frequencyHz, 493.88, 0.01);
  EXPECT_NEAR(b.durationSeconds + bRest.durationSeconds, 1.5 * quarter, 1e-9);
  EXPECT_NEAR(a.frequencyHz, 440, 1e-9);
  EXPECT_NEAR(a.durationSeconds + aRest.durationSeconds, quarter, 1e-9);
}

TEST(MusicStringTest, BlanksChangeNothing) {
  std::string tune = kLoadingTune;
  std::string packed;
  std::string spread;
  for (char c : tune) {
    if (c != ' ') packed += c;
    spread += c;
    spread += "  ";
  }
  MusicState a, b, c;
  std::vector<MusicSound> original = ParseMusic(tune, a);
  std::vector<MusicSound> withoutBlanks = ParseMusic(packed, b);
  std::vector<MusicSound> withMoreBlanks = ParseMusic(spread, c);
  ASSERT_EQ(original.size(), withoutBlanks.size());
  ASSERT_EQ(original.size(), withMoreBlanks.size());
  for (std::size_t i = 0; i < original.size(); ++i) {
    EXPECT_EQ(original[i].sound.frequencyHz, withoutBlanks[i].sound.frequencyHz);
    EXPECT_EQ(original[i].sound.durationSeconds, withoutBlanks[i].sound.durationSeconds);
    EXPECT_EQ(original[i].sound.frequencyHz, withMoreBlanks[i].sound.frequencyHz);
    EXPECT_EQ(original[i].sound.durationSeconds, withMoreBlanks[i].sound.durationSeconds);
  }
}

TEST(MusicStringTest, StateCarriesFromStringToString) {
  MusicState state;
  EXPECT_TRUE(ParseMusic("t60 O2 mb", state).empty());
  std::vector<MusicSound> sounds = ParseMusic("A", state);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NEAR(sounds[0].sound.frequencyHz, 220, 1e-9);
  EXPECT_NEAR(sounds[0].sound.durationSeconds, 7.0 / 8, 1e-9);
  EXPECT_TRUE(sounds[0].background);

  // The mode switches where MB stands: notes before it play in the foreground.
  MusicState fresh;
  std::vector<MusicSound> mixed = ParseMusic("c mb d", fresh);
  ASSERT_EQ(mixed.size(), 4u);
  EXPECT_FALSE(mixed[0].background);
  EXPECT_TRUE(mixed[2].background);
}

TEST(MusicStringTest, NoteForms) {
  const struct {
    const char* text;
    double frequencyHz;  // of the one note
    double quarters;     // its whole length at tempo 120, octave 3
  } cases[] = {
      {"a", 440, 1},
      {"A", 440, 1},
      {"a#", 466.1638, 1},
      {"a+", 466.1638, 1},
      {"a-", 415.3047, 1},
      {"c-", 246.9417, 1},  // the B below
      {"b#", 523.2511, 1},  // the C above
      {"a8", 440, 0.5},
      {"a2", 440, 2},
      {"a2.", 440, 3},
      {"a..", 440, 2.25},
      {"a...", 440, 3.375},
      {"a#8.", 466.1638, 0.75},
      {"a0", 440, 1},  // no length: the default
      {"l8 a", 440, 0.5},
      {"l8 a4", 440, 1},
      {"> a", 880, 1},
      {"< a", 220, 1},
      {"o4 a", 880, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MusicState state;
    state.octave = 3;
    std::vector<MusicSound> sounds = ParseMusic(c.text, state);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NEAR(sounds[0].sound.frequencyHz, c.frequencyHz, 0.001);
    EXPECT_NEAR(sounds[0].sound.durationSeconds + sounds[1].sound.durationSeconds, c.quarters * 0.5, 1e-9);
  }
}

TEST(MusicStringTest, PausesAreRests) {
  MusicState state;
  std::vector<MusicSound> sounds = ParseMusic("t120 p4 p8.", state);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].sound.kind, SoundKind::Rest);
  EXPECT_NEAR(sounds[0].sound.durationSeconds, 0.5, 1e-9);
  EXPECT_NEAR(sounds[1].sound.durationSeconds, 0.375, 1e-9);
}

TEST(MusicStringTest, OutOfRangeAndUnknownInputIsDefined) {
  const struct {
    const char* text;
    double tempo;
    int octave;
    std::size_t sounds;
  } cases[] = {
      {"t0", 32, 4, 0},
      {"t99999999999999999999999", 255, 4, 0},
      {"o9", 120, 6, 0},
      {"o0 <<<", 120, 0, 0},
      {"o6 >>>", 120, 6, 0},
      {"t o l", 120, 4, 0},       // settings without a number change nothing
      {"x;q=1;zh", 120, 4, 0},    // not part of the language: skipped
      {"mn ml ms mx", 120, 4, 0},
      {"a99999999999", 120, 4, 2},
      {"m", 120, 4, 0},
      {"#+-.,", 120, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MusicState state;
    std::vector<MusicSound> sounds = ParseMusic(c.text, state);
    EXPECT_EQ(state.tempo, c.tempo);
    EXPECT_EQ(state.octave, c.octave);
    EXPECT_EQ(sounds.size(), c.sounds);
    for (const MusicSound& sound : sounds) {
      EXPECT_TRUE(std::isfinite(sound.sound.durationSeconds));
      EXPECT_GT(sound.sound.durationSeconds, 0);
    }
  }
}

TEST(MusicStringTest, EndlessDotsStayFinite) {
  MusicState state;
  std::string text = "t32 l1 a" + std::string(10000, '.');
  std::vector<MusicSound> sounds = ParseMusic(text, state);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_TRUE(std::isfinite(sounds[0].sound.durationSeconds));
  EXPECT_LE(sounds[0].sound.durationSeconds + sounds[1].sound.durationSeconds, 60 + 1e-9);
}

}  // namespace
}  // namespace console
