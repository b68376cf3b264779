#pragma once
// The keys a window or a page keeps for itself; every other key goes to the
// game.

#include "host/keyboard/pc_keys.h"

namespace host {

enum class WindowShortcut { None, ToggleFullscreen, ToggleMute };

// Alt+Enter toggles full screen; Ctrl+Alt+M toggles the sound. enter tells
// whether the key is Enter (either one), letter is the letter key pressed
// ('m' or 'M'), or 0.
WindowShortcut ShortcutOf(bool enter, char letter, KeyModifiers modifiers);

}  // namespace host
