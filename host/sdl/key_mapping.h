#pragma once
// Turns SDL keyboard events into keys as ReadKey returns them: one byte for a
// character or a control key, or code 0 and the PC scan code for an extended
// key. Pure: no SDL call is made, so it is tested without a window.

#include <SDL2/SDL_keyboard.h>

#include <string>

#include "host/keyboard/pc_keys.h"
#include "host/keyboard/window_shortcuts.h"

namespace host {

// Alt+Enter toggles full screen; Ctrl+Alt+M toggles the sound.
WindowShortcut ShortcutOf(const SDL_Keysym& key);

// The game's key for a key press that types no character: Enter 13,
// Backspace 8, Escape 27, Tab 9, Ctrl+letter 1-26, and the extended keys
// (F1-F12, arrows, Home, End, PgUp, PgDn, Ins, Del). Empty when the press is
// a character key (its text arrives as text input, see KeysOfText) or has no
// key.
std::string KeyOfPress(const SDL_Keysym& key);

}  // namespace host
