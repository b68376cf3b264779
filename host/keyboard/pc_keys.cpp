#include "host/keyboard/pc_keys.h"

#include "console/cp437.h"

namespace host {

std::string ExtendedKey(int scanCode) {
  std::string key(2, '\0');
  key[1] = static_cast<char>(scanCode);
  return key;
}

std::string NavigationKeyOf(NavigationKey key) {
  switch (key) {
    case NavigationKey::Home: return ExtendedKey(71);
    case NavigationKey::Up: return ExtendedKey(72);
    case NavigationKey::PageUp: return ExtendedKey(73);
    case NavigationKey::Left: return ExtendedKey(75);
    case NavigationKey::Right: return ExtendedKey(77);
    case NavigationKey::End: return ExtendedKey(79);
    case NavigationKey::Down: return ExtendedKey(80);
    case NavigationKey::PageDown: return ExtendedKey(81);
    case NavigationKey::Insert: return ExtendedKey(82);
    case NavigationKey::Delete: return ExtendedKey(83);
  }
  return "";
}

std::string FunctionKey(int number, KeyModifiers modifiers) {
  if (number >= 1 && number <= 10) {
    const int first = modifiers.alt ? 104 : modifiers.ctrl ? 94 : modifiers.shift ? 84 : 59;
    return ExtendedKey(first + number - 1);
  }
  if (number == 11 || number == 12) {
    const int first = modifiers.alt ? 139 : modifiers.ctrl ? 137 : modifiers.shift ? 135 : 133;
    return ExtendedKey(first + number - 11);
  }
  return "";
}

std::string BackTabKey() { return ExtendedKey(15); }

std::string ControlLetterKey(char letter) {
  if (letter >= 'a' && letter <= 'z') return std::string(1, static_cast<char>(letter - 'a' + 1));
  if (letter >= 'A' && letter <= 'Z') return std::string(1, static_cast<char>(letter - 'A' + 1));
  return "";
}

std::vector<std::string> KeysOfText(std::string_view utf8) {
  std::vector<std::string> keys;
  for (char code : console::Utf8ToCp437(utf8)) {
    if (code != '\0') keys.emplace_back(1, code);
  }
  return keys;
}

std::vector<std::string> KeysOfPastedText(std::string_view utf8) {
  std::string lines;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    lines += utf8[i] == '\n' ? '\r' : utf8[i];
  }
  return KeysOfText(lines);
}

}  // namespace host
