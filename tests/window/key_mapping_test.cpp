/*
 * Checks how SDL key presses and typed text turn into the key strings the game reads. A keysym
 * built by Press goes to KeyOfPress for the game's key or to ShortcutOf for a window command,
 * while UTF-8 text goes to KeysOfText. A letter, digit or space press is expected to give an empty
 * string, because the same keystroke also arrives as text and would otherwise count twice.
 */
#include "host/sdl/key_mapping.h"

#include <gtest/gtest.h>

namespace host {
namespace {

SDL_Keysym Press(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym key{};
  key.sym = sym;
  key.mod = mod;
  key.scancode = scancode;
  return key;
}

// An extended key is two bytes, a NUL and then the code, so Ext(72) has length 2. The NUL is built
// with a count because a plain literal would end at it. Codes above 127, such as 133, keep their
// byte (0x85) even where char is signed.
std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

struct PressCase {
  const char* name;
  SDL_Keysym key;
  std::string expected;
};

TEST(KeyMapping, PressesGiveTheGamesKeys) {
  // Function key codes run on in order: F1 is 59, so F5 is 59 + 4 = 63 and F10 is 68, written
  // 0x44. Ctrl with a letter gives its place in the alphabet, so Z gives 26, or 0x1a. The keypad
  // digits and point depend on Num Lock in the modifiers.
  const PressCase cases[] = {
      {"Enter", Press(SDLK_RETURN), "\r"},
      {"keypad Enter", Press(SDLK_KP_ENTER), "\r"},
      {"Backspace", Press(SDLK_BACKSPACE), "\b"},
      {"Escape", Press(SDLK_ESCAPE), "\x1b"},
      {"Tab", Press(SDLK_TAB), "\t"},
      {"Shift+Tab", Press(SDLK_TAB, KMOD_LSHIFT), Ext(15)},
      {"F1", Press(SDLK_F1), Ext(59)},
      {"F5", Press(SDLK_F5), Ext(63)},
      {"F10, the quit key", Press(SDLK_F10), Ext(0x44)},
      {"Shift+F10", Press(SDLK_F10, KMOD_RSHIFT), Ext(93)},
      {"Ctrl+F1", Press(SDLK_F1, KMOD_LCTRL), Ext(94)},
      {"Alt+F10", Press(SDLK_F10, KMOD_LALT), Ext(113)},
      {"Up", Press(SDLK_UP), Ext(72)},
      {"Down", Press(SDLK_DOWN), Ext(80)},
      {"Left", Press(SDLK_LEFT), Ext(75)},
      {"Right", Press(SDLK_RIGHT), Ext(77)},
      {"Home", Press(SDLK_HOME), Ext(71)},
      {"End", Press(SDLK_END), Ext(79)},
      {"PgUp", Press(SDLK_PAGEUP), Ext(73)},
      {"PgDn", Press(SDLK_PAGEDOWN), Ext(81)},
      {"Ins", Press(SDLK_INSERT), Ext(82)},
      {"Del", Press(SDLK_DELETE), Ext(83)},
      {"Shift+Up keeps its code", Press(SDLK_UP, KMOD_LSHIFT), Ext(72)},
      {"keypad 8 without Num Lock", Press(SDLK_KP_8, KMOD_NONE, SDL_SCANCODE_KP_8), Ext(72)},
      {"keypad 0 without Num Lock", Press(SDLK_KP_0, KMOD_NONE, SDL_SCANCODE_KP_0), Ext(82)},
      {"keypad point without Num Lock", Press(SDLK_KP_PERIOD, KMOD_NONE, SDL_SCANCODE_KP_PERIOD), Ext(83)},
      {"keypad 8 with Num Lock types a digit", Press(SDLK_KP_8, KMOD_NUM, SDL_SCANCODE_KP_8), ""},
      {"Ctrl+A", Press(SDLK_a, KMOD_LCTRL), "\x01"},
      {"Ctrl+C", Press(SDLK_c, KMOD_RCTRL), "\x03"},
      {"Ctrl+Z", Press(SDLK_z, KMOD_LCTRL), "\x1a"},
      {"a letter arrives as text", Press(SDLK_a), ""},
      {"Shift+letter arrives as text", Press(SDLK_a, KMOD_LSHIFT), ""},
      {"a digit arrives as text", Press(SDLK_1), ""},
      {"space arrives as text", Press(SDLK_SPACE), ""},
      {"Shift alone", Press(SDLK_LSHIFT), ""},
      {"F11", Press(SDLK_F11), Ext(133)},
      {"Ctrl+F12", Press(SDLK_F12, KMOD_LCTRL), Ext(138)},
  };
  for (const PressCase& c : cases) {
    EXPECT_EQ(KeyOfPress(c.key), c.expected) << c.name;
  }
}

TEST(KeyMapping, WindowShortcutsAreOnlyAltEnterAndCtrlAltM) {
  EXPECT_EQ(ShortcutOf(Press(SDLK_RETURN, KMOD_LALT)), WindowShortcut::ToggleFullscreen);
  EXPECT_EQ(ShortcutOf(Press(SDLK_RETURN, KMOD_RALT)), WindowShortcut::ToggleFullscreen);
  EXPECT_EQ(ShortcutOf(Press(SDLK_m, KMOD_LCTRL | KMOD_LALT)), WindowShortcut::ToggleMute);
  // Bare function keys, Escape and Ctrl+letters belong to the game.
  for (SDL_Keycode sym : {SDLK_F1, SDLK_F10, SDLK_ESCAPE, SDLK_RETURN, SDLK_m}) {
    EXPECT_EQ(ShortcutOf(Press(sym)), WindowShortcut::None) << SDL_GetKeyName(sym);
    // Ctrl+Enter and Ctrl+M come close to the real shortcuts but lack Alt, so they must not
    // trigger them.
    EXPECT_EQ(ShortcutOf(Press(sym, KMOD_LCTRL)), WindowShortcut::None) << SDL_GetKeyName(sym);
  }
  EXPECT_EQ(ShortcutOf(Press(SDLK_m, KMOD_LALT)), WindowShortcut::None);
}

TEST(KeyMapping, TextBecomesOneKeyPerCharacterInCp437) {
  // One string is expected per character, not per byte: the two bytes C3 A9 become the single byte
  // 82. A character without a code leaves no empty entry behind.
  struct TextCase {
    const char* utf8;
    std::vector<std::string> expected;
  };
  const TextCase cases[] = {
      {"a", {"a"}},
      {"A", {"A"}},
      {"?", {"?"}},
      {" ", {" "}},
      {"ab", {"a", "b"}},                 // an input method may send several at once
      {"\xC3\xA9", {"\x82"}},             // e with acute accent, from a French layout
      {"\xC3\x9C", {"\x9A"}},             // U with diaeresis
      {"\xC2\xA3", {"\x9C"}},             // pound sign
      {"\xE2\x96\x91", {"\xB0"}},         // light shade
      {"\xE2\x82\xAC", {}},               // the euro sign has no code
      {"\xE4\xB8\xAD", {}},               // nor has a Chinese character
      {"x\xE2\x82\xAC" "y", {"x", "y"}},  // dropped from among others
      {"", {}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(KeysOfText(c.utf8), c.expected) << c.utf8;
  }
}

}  // namespace
}  // namespace host
