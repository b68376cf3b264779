#pragma once
// Keys as ReadKey returns them, built the way a PC keyboard gives them: one
// byte for a character or a control key, or code 0 and the PC scan code for
// an extended key. Shared by the hosts, whatever their keyboard events.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The keyboard buffer holds 15 keys, as a PC keyboard's does, so a key held
// down through a pause does not pile up a flood of repeats.
inline constexpr std::size_t kKeyBufferSize = 15;

enum class NavigationKey { Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete };

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Code 0 and the scan code.
std::string ExtendedKey(int scanCode);

// Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81,
// Ins 82, Del 83, whatever the modifiers.
std::string NavigationKeyOf(NavigationKey key);

// F1-F12: F1-F10 are 59-68 (Shift 84-93, Ctrl 94-103, Alt 104-113), F11 and
// F12 are 133-134 (Shift 135-136, Ctrl 137-138, Alt 139-140), so only a bare
// F10 is the quit key. Empty for another number.
std::string FunctionKey(int number, KeyModifiers modifiers = {});

// Shift+Tab, scan code 15.
std::string BackTabKey();

// Ctrl+letter as the byte 1-26 ('a' or 'A' gives 1). Empty for a non-letter.
std::string ControlLetterKey(char letter);

// The keys of typed text: each character as its CP437 code; characters
// without a code are dropped.
std::vector<std::string> KeysOfText(std::string_view utf8);

// The keys of pasted text: as KeysOfText, each line end (CR LF, LF or CR)
// one Enter.
std::vector<std::string> KeysOfPastedText(std::string_view utf8);

}  // namespace host
