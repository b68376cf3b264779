#include "host/web/dom_keys.h"

#include <optional>

namespace host {

namespace {

struct Navigation {
  std::string_view name;
  NavigationKey key;
};

// The keypad's keys with Num Lock off arrive under these names too.
constexpr Navigation kNavigation[] = {
    {"Home", NavigationKey::Home},       {"ArrowUp", NavigationKey::Up},     {"PageUp", NavigationKey::PageUp},
    {"ArrowLeft", NavigationKey::Left},  {"ArrowRight", NavigationKey::Right}, {"End", NavigationKey::End},
    {"ArrowDown", NavigationKey::Down},  {"PageDown", NavigationKey::PageDown}, {"Insert", NavigationKey::Insert},
    {"Delete", NavigationKey::Delete},
};

std::optional<NavigationKey> NavigationOf(std::string_view name) {
  for (const Navigation& navigation : kNavigation) {
    if (navigation.name == name) return navigation.key;
  }
  return std::nullopt;
}

// F1-F12 by name, 0 for any other key.
int FunctionNumberOf(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
  int number = 0;
  for (char digit : name.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 12 ? number : 0;
}

// One character of UTF-8: the key prints it.
bool IsOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  return length == text.size();
}

// The letter of a letter key: what it prints, or where it sits when the
// layout prints no Latin letter there.
char LetterOf(const DomKeyPress& press) {
  if (press.key.size() == 1) {
    const char c = press.key[0];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return c;
  }
  if (press.code.size() == 4 && press.code.starts_with("Key")) return press.code[3];
  return 0;
}

std::string NamedKeyOf(const DomKeyPress& press) {
  const std::string_view name = press.key;
  if (name == "Enter") return "\r";
  if (name == "Backspace") return "\b";
  if (name == "Escape") return "\x1b";
  if (name == "Tab") return press.modifiers.shift ? BackTabKey() : "\t";
  if (const int number = FunctionNumberOf(name)) return FunctionKey(number, press.modifiers);
  if (const std::optional<NavigationKey> navigation = NavigationOf(name)) return NavigationKeyOf(*navigation);
  return "";
}

}  // namespace

DomKeyResult KeyOfDomPress(const DomKeyPress& press) {
  DomKeyResult result;
  if (press.meta) return result;
  const char letter = LetterOf(press);
  result.shortcut = ShortcutOf(press.key == "Enter", letter, press.modifiers);
  if (result.shortcut != WindowShortcut::None) return result;
  result.key = NamedKeyOf(press);
  if (!result.key.empty()) return result;
  if (press.modifiers.ctrl && !press.modifiers.alt) {
    // Ctrl+letter is the game's; Ctrl with anything else is the browser's.
    if (letter) result.key = ControlLetterKey(letter);
    return result;
  }
  if (IsOneCharacter(press.key)) {
    const std::vector<std::string> keys = KeysOfText(press.key);
    if (keys.size() == 1) result.key = keys.front();
  }
  return result;
}

}  // namespace host
