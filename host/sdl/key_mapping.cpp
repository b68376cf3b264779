#include "host/sdl/key_mapping.h"

#include "console/cp437.h"

namespace host {

namespace {

std::string Extended(int scanCode) {
  std::string key(2, '\0');
  key[1] = static_cast<char>(scanCode);
  return key;
}

// The PC scan code of a navigation key, 0 for other keys. The keypad gives
// them only with Num Lock off; with it on its digits arrive as text.
int NavigationCode(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_HOME: return 71;
    case SDLK_UP: return 72;
    case SDLK_PAGEUP: return 73;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_END: return 79;
    case SDLK_DOWN: return 80;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: break;
  }
  if (key.mod & KMOD_NUM) return 0;
  switch (key.scancode) {
    case SDL_SCANCODE_KP_7: return 71;
    case SDL_SCANCODE_KP_8: return 72;
    case SDL_SCANCODE_KP_9: return 73;
    case SDL_SCANCODE_KP_4: return 75;
    case SDL_SCANCODE_KP_6: return 77;
    case SDL_SCANCODE_KP_1: return 79;
    case SDL_SCANCODE_KP_2: return 80;
    case SDL_SCANCODE_KP_3: return 81;
    case SDL_SCANCODE_KP_0: return 82;
    case SDL_SCANCODE_KP_PERIOD: return 83;
    default: return 0;
  }
}

}  // namespace

WindowShortcut ShortcutOf(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  if (alt && !ctrl && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) return WindowShortcut::ToggleFullscreen;
  if (alt && ctrl && key.sym == SDLK_m) return WindowShortcut::ToggleMute;
  return WindowShortcut::None;
}

std::string KeyOfPress(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_ESCAPE: return "\x1b";
    case SDLK_TAB: return shift ? Extended(15) : "\t";
    default: break;
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    // F1-F10 are 59-68; with Shift 84-93, Ctrl 94-103, Alt 104-113, as a PC
    // keyboard gives them (so only a bare F10 is the quit key).
    const int index = static_cast<int>(key.sym - SDLK_F1);
    const int first = alt ? 104 : ctrl ? 94 : shift ? 84 : 59;
    return Extended(first + index);
  }
  if (const int code = NavigationCode(key)) return Extended(code);
  if (ctrl && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return std::string(1, static_cast<char>(key.sym - SDLK_a + 1));
  }
  return "";
}

std::vector<std::string> KeysOfText(std::string_view utf8) {
  std::vector<std::string> keys;
  for (char code : console::Utf8ToCp437(utf8)) {
    if (code != '\0') keys.emplace_back(1, code);
  }
  return keys;
}

}  // namespace host
