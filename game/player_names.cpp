#include "game/player_names.h"

#include "console/text_ops.h"

namespace game {

namespace {

constexpr int kNameLength = 10;

bool IsAsciiLetter(int code) { return (code >= 65 && code <= 90) || (code >= 97 && code <= 122); }

std::string DefaultName(DefaultNameCounter& counter) {
  switch (counter.next) {
    case 1: counter.next = 2; return "airhead";
    case 2: counter.next = 3; return "Chump";
    case 3: counter.next = 4; return "Klutz..";
    default: return "airhead2??";
  }
}

}  // namespace

std::string RegisteredName(std::string_view entry, DefaultNameCounter& counter) {
  std::string name = entry.empty() ? DefaultName(counter) : std::string(entry);
  // Kept: a name that begins with anything but a
  // letter is kept exactly as entered, whatever its length.
  if (!IsAsciiLetter(console::CodeOf(name))) return name;
  name = console::LowerCase(console::Left(name, kNameLength));
  return console::UpperCase(console::Left(name, 1)) + console::Mid(name, 2);
}

}  // namespace game
