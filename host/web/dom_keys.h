#pragma once
// Turns the browser's key presses into keys as ReadKey returns them, by the
// window's table: characters by what the key prints, Ctrl+letters 1-26, the
// named keys with their PC codes. Pure, so it is tested without a browser.

#include <string>
#include <string_view>

#include "host/keyboard/pc_keys.h"
#include "host/keyboard/window_shortcuts.h"

namespace host {

struct DomKeyPress {
  std::string_view key;   // KeyboardEvent.key: "a", "A", "Enter", "F10", "ArrowUp"...
  std::string_view code;  // KeyboardEvent.code: "KeyA", "Numpad8"...
  KeyModifiers modifiers;
  bool meta = false;      // the system key: its presses belong to the browser
};

struct DomKeyResult {
  WindowShortcut shortcut = WindowShortcut::None;
  std::string key;  // the game's key; empty when the game takes none
};

DomKeyResult KeyOfDomPress(const DomKeyPress& press);

}  // namespace host
