#include "host/web/dom_keys.h"

#include <gtest/gtest.h>

namespace host {
namespace {

std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

KeyModifiers Mods(bool shift, bool ctrl, bool alt) {
  KeyModifiers modifiers;
  modifiers.shift = shift;
  modifiers.ctrl = ctrl;
  modifiers.alt = alt;
  return modifiers;
}
const KeyModifiers kNone{};
const KeyModifiers kShift = Mods(true, false, false);
const KeyModifiers kCtrl = Mods(false, true, false);
const KeyModifiers kAlt = Mods(false, false, true);
const KeyModifiers kCtrlAlt = Mods(false, true, true);

struct PressCase {
  const char* name;
  const char* key;
  const char* code;
  KeyModifiers modifiers;
  std::string expected;
  bool meta = false;
};

TEST(DomKeys, PressesGiveTheWindowsKeys) {
  const PressCase cases[] = {
      {"a letter", "a", "KeyA", kNone, "a"},
      {"a capital", "A", "KeyA", kShift, "A"},
      {"a digit", "7", "Digit7", kNone, "7"},
      {"the keypad's digit with Num Lock on", "8", "Numpad8", kNone, "8"},
      {"space", " ", "Space", kNone, " "},
      {"a full stop", ".", "Period", kNone, "."},
      {"a character by what the key prints", "<", "IntlBackslash", kNone, "<"},
      {"a character outside ASCII as its CP437 code", "é", "Digit2", kNone, "\x82"},
      {"a character with no CP437 code", "€", "KeyE", kCtrlAlt, ""},
      {"AltGr's character", "@", "KeyQ", kCtrlAlt, "@"},
      {"Enter", "Enter", "Enter", kNone, "\r"},
      {"keypad Enter", "Enter", "NumpadEnter", kNone, "\r"},
      {"Backspace", "Backspace", "Backspace", kNone, "\b"},
      {"Escape", "Escape", "Escape", kNone, "\x1b"},
      {"Tab", "Tab", "Tab", kNone, "\t"},
      {"Shift+Tab", "Tab", "Tab", kShift, Ext(15)},
      {"F1", "F1", "F1", kNone, Ext(59)},
      {"F10, the quit key", "F10", "F10", kNone, Ext(68)},
      {"Shift+F10", "F10", "F10", kShift, Ext(93)},
      {"Ctrl+F1", "F1", "F1", kCtrl, Ext(94)},
      {"Alt+F10", "F10", "F10", kAlt, Ext(113)},
      {"Up", "ArrowUp", "ArrowUp", kNone, Ext(72)},
      {"Down", "ArrowDown", "ArrowDown", kNone, Ext(80)},
      {"Left", "ArrowLeft", "ArrowLeft", kNone, Ext(75)},
      {"Right", "ArrowRight", "ArrowRight", kNone, Ext(77)},
      {"Home", "Home", "Home", kNone, Ext(71)},
      {"End", "End", "End", kNone, Ext(79)},
      {"PgUp", "PageUp", "PageUp", kNone, Ext(73)},
      {"PgDn", "PageDown", "PageDown", kNone, Ext(81)},
      {"Ins", "Insert", "Insert", kNone, Ext(82)},
      {"Del", "Delete", "Delete", kNone, Ext(83)},
      {"keypad 8 without Num Lock", "ArrowUp", "Numpad8", kNone, Ext(72)},
      {"Ctrl+A", "a", "KeyA", kCtrl, "\x01"},
      {"Ctrl+Shift+Z", "Z", "KeyZ", Mods(true, true, false), "\x1a"},
      {"Ctrl+letter where the layout prints no Latin letter", "ф", "KeyA", kCtrl, "\x01"},
      {"Ctrl+digit is the browser's", "1", "Digit1", kCtrl, ""},
      {"F11 as the window gives it", "F11", "F11", kNone, Ext(133)},
      {"F13 is the browser's", "F13", "F13", kNone, ""},
      {"F12 as the window gives it", "F12", "F12", kNone, Ext(134)},
      {"Shift alone", "Shift", "ShiftLeft", kShift, ""},
      {"a dead key", "Dead", "BracketLeft", kNone, ""},
      {"the system key's presses are the browser's", "r", "KeyR", kNone, "", true},
  };
  for (const PressCase& c : cases) {
    DomKeyPress press;
    press.key = c.key;
    press.code = c.code;
    press.modifiers = c.modifiers;
    press.meta = c.meta;
    const DomKeyResult result = KeyOfDomPress(press);
    EXPECT_EQ(result.key, c.expected) << c.name;
    EXPECT_EQ(result.shortcut, WindowShortcut::None) << c.name;
  }
}

TEST(DomKeys, ThePageKeepsAltEnterAndCtrlAltM) {
  const struct {
    const char* name;
    const char* key;
    const char* code;
    KeyModifiers modifiers;
    WindowShortcut expected;
  } cases[] = {
      {"Alt+Enter", "Enter", "Enter", kAlt, WindowShortcut::ToggleFullscreen},
      {"Alt+keypad Enter", "Enter", "NumpadEnter", kAlt, WindowShortcut::ToggleFullscreen},
      {"Ctrl+Alt+M", "m", "KeyM", kCtrlAlt, WindowShortcut::ToggleMute},
      {"Ctrl+Alt+M where the layout prints another letter", "µ", "KeyM", kCtrlAlt, WindowShortcut::ToggleMute},
      {"Ctrl+Alt+Enter is no shortcut", "Enter", "Enter", kCtrlAlt, WindowShortcut::None},
      {"Ctrl+M is the game's", "m", "KeyM", kCtrl, WindowShortcut::None},
  };
  for (const auto& c : cases) {
    DomKeyPress press;
    press.key = c.key;
    press.code = c.code;
    press.modifiers = c.modifiers;
    const DomKeyResult result = KeyOfDomPress(press);
    EXPECT_EQ(result.shortcut, c.expected) << c.name;
    if (c.expected != WindowShortcut::None) {
      EXPECT_EQ(result.key, "") << c.name;
    }
  }
}

}  // namespace
}  // namespace host
