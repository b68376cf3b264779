#include "host/keyboard/window_shortcuts.h"

namespace host {

WindowShortcut ShortcutOf(bool enter, char letter, KeyModifiers modifiers) {
  if (modifiers.alt && !modifiers.ctrl && enter) return WindowShortcut::ToggleFullscreen;
  if (modifiers.alt && modifiers.ctrl && (letter == 'm' || letter == 'M')) return WindowShortcut::ToggleMute;
  return WindowShortcut::None;
}

}  // namespace host
