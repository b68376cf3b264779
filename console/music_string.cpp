#include "console/music_string.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace console {

namespace {

constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 6;
constexpr double kSlowestTempo = 32;
constexpr double kFastestTempo = 255;
constexpr int kShortestLength = 64;
constexpr double kLongestSoundSeconds = 60;
constexpr long kNumberLimit = 1000000;  // digits beyond this only clamp

// C D E F G A B as semitones above C.
constexpr int kSemitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class MusicParser {
 public:
  MusicParser(std::string_view text, MusicState& state) : text_(text), state_(state) {}

  std::vector<MusicSound> Run() {
    while (Peek()) {
      char command = Upper(text_[position_++]);
      switch (command) {
        case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G':
          PlayNote(command);
          break;
        case 'P': Pause(); break;
        case 'T':
          if (auto n = Number()) state_.tempo = std::clamp(static_cast<double>(*n), kSlowestTempo, kFastestTempo);
          break;
        case 'O':
          if (auto n = Number()) state_.octave = static_cast<int>(std::clamp<long>(*n, kLowestOctave, kHighestOctave));
          break;
        case 'L':
          if (auto n = Number()) state_.noteLength = static_cast<double>(std::clamp<long>(*n, 1, kShortestLength));
          break;
        case '<': state_.octave = std::max(kLowestOctave, state_.octave - 1); break;
        case '>': state_.octave = std::min(kHighestOctave, state_.octave + 1); break;
        case 'M': Mode(); break;
        default: break;  // unknown characters and stray digits are skipped
      }
    }
    return std::move(sounds_);
  }

 private:
  // The next character that is not a blank, or 0 at the end.
  char Peek() {
    while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
    return position_ < text_.size() ? text_[position_] : '\0';
  }

  std::optional<long> Number() {
    if (!IsDigit(Peek())) return std::nullopt;
    long value = 0;
    while (IsDigit(Peek())) {  // blanks are ignored inside numbers too
      value = std::min(kNumberLimit, value * 10 + (text_[position_] - '0'));
      ++position_;
    }
    return value;
  }

  int Dots() {
    int dots = 0;
    while (Peek() == '.') {
      ++dots;
      ++position_;
    }
    return dots;
  }

  // A length of 1-64 from the text, the default length when none is given.
  double Length() {
    std::optional<long> n = Number();
    if (!n || *n == 0) return state_.noteLength;
    return static_cast<double>(std::min<long>(*n, kShortestLength));
  }

  double DurationSeconds(double length, int dots) {
    double seconds = 240.0 / (state_.tempo * length);
    for (int i = 0; i < dots && seconds < kLongestSoundSeconds; ++i) seconds *= 1.5;
    return std::min(seconds, kLongestSoundSeconds);
  }

  void PlayNote(char letter) {
    int semitone = kSemitoneOfLetter[letter - 'A'];
    char accidental = Peek();
    if (accidental == '#' || accidental == '+') {
      ++semitone;
      ++position_;
    } else if (accidental == '-') {
      --semitone;
      ++position_;
    }
    double length = Length();
    double seconds = DurationSeconds(length, Dots());
    Add(SoundKind::Note, NoteFrequencyHz(state_.octave, semitone), seconds * 7 / 8);
    Add(SoundKind::Rest, 0, seconds / 8);
  }

  void Pause() {
    double length = Length();
    Add(SoundKind::Rest, 0, DurationSeconds(length, Dots()));
  }

  void Mode() {
    char c = Upper(Peek());
    if (c < 'A' || c > 'Z') return;
    ++position_;
    if (c == 'B') state_.background = true;
    if (c == 'F') state_.background = false;
    // MN, ML and MS (articulation) are not part of the game's language: skipped.
  }

  void Add(SoundKind kind, double frequencyHz, double seconds) {
    sounds_.push_back(MusicSound{SoundEvent{kind, frequencyHz, seconds}, state_.background});
  }

  std::string_view text_;
  MusicState& state_;
  std::size_t position_ = 0;
  std::vector<MusicSound> sounds_;
};

}  // namespace

double NoteFrequencyHz(int octave, int semitone) {
  return 440.0 * std::pow(2.0, (octave - 3) + (semitone - 9) / 12.0);
}

std::vector<MusicSound> ParseMusic(std::string_view text, MusicState& state) {
  return MusicParser(text, state).Run();
}

}  // namespace console
