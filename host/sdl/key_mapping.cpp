/*
 * Sorts SDL key presses into window shortcuts, game keys and presses that yield nothing here.
 * SdlHost asks ShortcutOf first and passes the press to KeyOfPress only when no shortcut matched;
 * that order matters, because KeyOfPress ignores Alt on Enter and would turn Alt+Enter into a
 * plain carriage return. No state is kept between calls.
 */
#include "host/sdl/key_mapping.h"

#include <optional>

#include "host/keyboard/pc_keys.h"

namespace host {

namespace {

// The navigation key of a press, if it is one. The keypad gives them only
// with Num Lock off; with it on its digits arrive as text.
std::optional<NavigationKey> NavigationOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_HOME: return NavigationKey::Home;
    case SDLK_UP: return NavigationKey::Up;
    case SDLK_PAGEUP: return NavigationKey::PageUp;
    case SDLK_LEFT: return NavigationKey::Left;
    case SDLK_RIGHT: return NavigationKey::Right;
    case SDLK_END: return NavigationKey::End;
    case SDLK_DOWN: return NavigationKey::Down;
    case SDLK_PAGEDOWN: return NavigationKey::PageDown;
    case SDLK_INSERT: return NavigationKey::Insert;
    case SDLK_DELETE: return NavigationKey::Delete;
    default: break;
  }
  // This test comes after the first switch so that the dedicated arrow and editing keys keep
  // working while Num Lock is on.
  if (key.mod & KMOD_NUM) return std::nullopt;
  // The keypad is matched by physical position, since its keycodes name digits even with Num Lock
  // off. Keypad 5 has no navigation key and falls to the default.
  switch (key.scancode) {
    case SDL_SCANCODE_KP_7: return NavigationKey::Home;
    case SDL_SCANCODE_KP_8: return NavigationKey::Up;
    case SDL_SCANCODE_KP_9: return NavigationKey::PageUp;
    case SDL_SCANCODE_KP_4: return NavigationKey::Left;
    case SDL_SCANCODE_KP_6: return NavigationKey::Right;
    case SDL_SCANCODE_KP_1: return NavigationKey::End;
    case SDL_SCANCODE_KP_2: return NavigationKey::Down;
    case SDL_SCANCODE_KP_3: return NavigationKey::PageDown;
    case SDL_SCANCODE_KP_0: return NavigationKey::Insert;
    case SDL_SCANCODE_KP_PERIOD: return NavigationKey::Delete;
    default: return std::nullopt;
  }
}

}  // namespace

WindowShortcut ShortcutOf(const SDL_Keysym& key) {
  // Each KMOD mask covers the left and the right key, so either one counts.
  const KeyModifiers modifiers{(key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_ALT) != 0};
  return ShortcutOf(key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER, key.sym == SDLK_m ? 'm' : 0, modifiers);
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
    case SDLK_TAB: return shift ? BackTabKey() : "\t";
    default: break;
  }
  // SDL's F1 to F12 are consecutive keycodes.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
    // The offset is zero-based and FunctionKey gets a number from 1: F1 gives 0 + 1 = 1, F12 gives
    // 11 + 1 = 12.
    return FunctionKey(static_cast<int>(key.sym - SDLK_F1) + 1, KeyModifiers{shift, ctrl, alt});
  }
  if (const std::optional<NavigationKey> navigation = NavigationOf(key)) return NavigationKeyOf(*navigation);
  // With Alt also held, a letter falls through to the empty result.
  if (ctrl && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return ControlLetterKey(static_cast<char>('a' + (key.sym - SDLK_a)));
  }
  return "";
}

}  // namespace host
