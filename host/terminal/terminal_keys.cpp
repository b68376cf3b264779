#include "host/terminal/terminal_keys.h"

#include <curses.h>

#include <cstdlib>
#include <optional>

#include "console/cp437.h"
#include "host/keyboard/pc_keys.h"

namespace host {

namespace {

constexpr int kEscape = 27;
constexpr int kCtrlC = 3;
constexpr int kBell = 7;

InputEvent Key(std::string key) { return InputEvent{InputEvent::Kind::Key, std::move(key)}; }

// Keys with modifiers that the library names but gives no fixed code, as
// "kUP5" (Ctrl+Up): the key keeps its code, as on a PC.
std::optional<NavigationKey> NavigationOfName(const std::string& name) {
  struct Named {
    const char* prefix;
    NavigationKey key;
  };
  static constexpr Named kNames[] = {
      {"kUP", NavigationKey::Up},     {"kDN", NavigationKey::Down},     {"kLFT", NavigationKey::Left},
      {"kRIT", NavigationKey::Right}, {"kHOM", NavigationKey::Home},    {"kEND", NavigationKey::End},
      {"kPRV", NavigationKey::PageUp}, {"kNXT", NavigationKey::PageDown}, {"kIC", NavigationKey::Insert},
      {"kDC", NavigationKey::Delete},
  };
  for (const Named& named : kNames) {
    const std::string prefix = named.prefix;
    if (name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= '2' && name.back() <= '8') {
      return named.key;
    }
  }
  return std::nullopt;
}

// The number of ESC [ n ~: F1-F12 as the VT220 and xterm number them
// (rxvt the same, with its own modifier finals).
std::optional<int> FunctionOfNumber(int number) {
  static constexpr int kNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  for (int index = 0; index < 12; ++index) {
    if (kNumbers[index] == number) return index + 1;
  }
  return std::nullopt;
}

std::optional<NavigationKey> NavigationOfNumber(int number) {
  switch (number) {
    case 1: case 7: return NavigationKey::Home;
    case 2: return NavigationKey::Insert;
    case 3: return NavigationKey::Delete;
    case 4: case 8: return NavigationKey::End;
    case 5: return NavigationKey::PageUp;
    case 6: return NavigationKey::PageDown;
    default: return std::nullopt;
  }
}

// The cursor keys by the final letter of ESC [ A or ESC O A.
std::optional<NavigationKey> NavigationOfFinal(int final) {
  switch (final) {
    case 'A': return NavigationKey::Up;
    case 'B': return NavigationKey::Down;
    case 'C': return NavigationKey::Right;
    case 'D': return NavigationKey::Left;
    case 'H': return NavigationKey::Home;
    case 'F': return NavigationKey::End;
    default: return std::nullopt;
  }
}

}  // namespace

InputEvent KeyOfKeyCode(int code, const std::string& keyName) {
  switch (code) {
    case KEY_RESIZE: return InputEvent{InputEvent::Kind::Resize, ""};
    case KEY_ENTER: return Key("\r");
    case KEY_BACKSPACE: return Key("\b");
    case KEY_BTAB: return Key(BackTabKey());
    case KEY_UP: return Key(NavigationKeyOf(NavigationKey::Up));
    case KEY_DOWN: return Key(NavigationKeyOf(NavigationKey::Down));
    case KEY_LEFT: return Key(NavigationKeyOf(NavigationKey::Left));
    case KEY_RIGHT: return Key(NavigationKeyOf(NavigationKey::Right));
    case KEY_HOME:
    case KEY_A1: return Key(NavigationKeyOf(NavigationKey::Home));
    case KEY_END:
    case KEY_C1: return Key(NavigationKeyOf(NavigationKey::End));
    case KEY_PPAGE:
    case KEY_A3: return Key(NavigationKeyOf(NavigationKey::PageUp));
    case KEY_NPAGE:
    case KEY_C3: return Key(NavigationKeyOf(NavigationKey::PageDown));
    case KEY_IC: return Key(NavigationKeyOf(NavigationKey::Insert));
    case KEY_DC: return Key(NavigationKeyOf(NavigationKey::Delete));
    default: break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(60)) {
    // Terminals number the function keys with modifiers on: F13-F24 with
    // Shift, F25-F36 with Ctrl, F37-F48 with Ctrl+Shift, F49-F60 with Alt.
    const int index = code - KEY_F(1);
    const int group = index / 12;
    KeyModifiers modifiers;
    modifiers.shift = group == 1 || group == 3;
    modifiers.ctrl = group == 2 || group == 3;
    modifiers.alt = group == 4;
    return Key(FunctionKey(index % 12 + 1, modifiers));
  }
  if (const std::optional<NavigationKey> navigation = NavigationOfName(keyName)) {
    return Key(NavigationKeyOf(*navigation));
  }
  return {};
}

InputEvent TerminalKeyDecoder::Feed(bool keyCode, int value, const std::string& keyName) {
  if (keyCode) {
    // A key the library recognised ends any sequence being skipped.
    const bool escapePending = state_ == State::AfterEscape;
    state_ = State::Ground;
    if (value == KEY_MOUSE) {
      // The library knew the report's start; the rest follows.
      state_ = mouseForm_ == MouseForm::Sgr ? State::SgrMouseReport : State::MouseBytes;
      mouseBytesLeft_ = 3;
      return {};
    }
    InputEvent event = KeyOfKeyCode(value, keyName);
    if (escapePending && event.kind == InputEvent::Kind::Key) return {};  // Alt+key: not a key of the game
    return event;
  }
  switch (state_) {
    case State::Ground: return Character(value);
    case State::AfterEscape:
      if (value == '[') {
        state_ = State::ControlSequence;
        parameters_.clear();
      } else if (value == 'O') {
        state_ = State::SingleShift;
      } else if (value == ']' || value == 'P' || value == '_' || value == '^' || value == 'X') {
        state_ = State::ControlString;
      } else if (value == kEscape) {
        state_ = State::AfterEscape;  // the first was an Escape of its own
        return Key("\x1b");
      } else {
        state_ = State::Ground;  // Alt+character
      }
      return {};
    case State::ControlSequence:
      // Parameters and intermediates 0x20-0x3F, then one final 0x40-0x7E;
      // rxvt ends a shifted key with '$'.
      if ((value >= 0x40 && value <= 0x7E) || (value == '$' && !parameters_.empty() &&
                                               parameters_.find_first_not_of("0123456789") == std::string::npos)) {
        return EndOfControlSequence(value);
      }
      if (value < 0x20 || value > 0x7E) {
        state_ = State::Ground;
        return Character(value);
      }
      if (parameters_.size() < 16) parameters_ += static_cast<char>(value);
      return {};
    case State::SingleShift: {
      // ESC O P-S: F1-F4 (xterm, vt100); ESC O A-D, H, F: the cursor keys.
      state_ = State::Ground;
      if (value >= 'P' && value <= 'S') return Key(FunctionKey(value - 'P' + 1));
      if (const std::optional<NavigationKey> key = NavigationOfFinal(value)) return Key(NavigationKeyOf(*key));
      return {};
    }
    case State::LinuxFunctionKey:
      state_ = State::Ground;
      if (value >= 'A' && value <= 'E') return Key(FunctionKey(value - 'A' + 1));
      return {};
    case State::MouseBytes:
      if (--mouseBytesLeft_ <= 0) state_ = State::Ground;
      return {};
    case State::SgrMouseReport:
      if (value == 'M' || value == 'm') {
        state_ = State::Ground;
      } else if (!(value >= '0' && value <= '9') && value != ';') {
        // Not a report after all: what came is taken as typed.
        state_ = State::Ground;
        return Character(value);
      }
      return {};
    case State::ControlString:
      if (value == kBell) state_ = State::Ground;
      if (value == kEscape) state_ = State::StringEscape;
      return {};
    case State::StringEscape:
      state_ = value == '\\' ? State::Ground : State::ControlString;
      return {};
  }
  return {};
}

InputEvent TerminalKeyDecoder::EndOfControlSequence(int final) {
  state_ = State::Ground;
  const std::string parameters = std::move(parameters_);
  parameters_.clear();
  if (final == '[' && parameters.empty()) {
    state_ = State::LinuxFunctionKey;
    return {};
  }
  if (final == 'M' && parameters.empty()) {
    // ESC [ M and three bytes of button and place.
    state_ = State::MouseBytes;
    mouseBytesLeft_ = 3;
    return {};
  }
  // A bracketed paste comes between ESC [ 200 ~ and ESC [ 201 ~.
  if (final == '~' && parameters == "200") return InputEvent{InputEvent::Kind::PasteStart, ""};
  if (final == '~' && parameters == "201") return InputEvent{InputEvent::Kind::PasteEnd, ""};
  // The number and the modifiers: "21", "21;5" (xterm: 1 + Shift 1, Alt 2,
  // Ctrl 4), "1;2" before a letter.
  if (!parameters.empty() && parameters.find_first_not_of("0123456789;") != std::string::npos) return {};
  const std::size_t semicolon = parameters.find(';');
  const int number = parameters.empty() ? 1 : std::atoi(parameters.substr(0, semicolon).c_str());
  KeyModifiers modifiers;
  if (semicolon != std::string::npos) {
    const int bits = std::atoi(parameters.substr(semicolon + 1).c_str()) - 1;
    if (bits < 0 || bits > 7) return {};  // Meta and the like: no key of the PC
    modifiers.shift = (bits & 1) != 0;
    modifiers.alt = (bits & 2) != 0;
    modifiers.ctrl = (bits & 4) != 0;
  }
  switch (final) {
    case '$': modifiers.shift = true; break;  // rxvt
    case '^': modifiers.ctrl = true; break;
    case '@': modifiers.ctrl = modifiers.shift = true; break;
    case '~': break;
    default:
      if (final >= 'P' && final <= 'S') return Key(FunctionKey(final - 'P' + 1, modifiers));
      if (const std::optional<NavigationKey> key = NavigationOfFinal(final)) return Key(NavigationKeyOf(*key));
      return {};
  }
  if (const std::optional<int> function = FunctionOfNumber(number)) return Key(FunctionKey(*function, modifiers));
  if (const std::optional<NavigationKey> key = NavigationOfNumber(number)) return Key(NavigationKeyOf(*key));
  return {};
}

InputEvent TerminalKeyDecoder::EndOfInput() {
  const bool escape = state_ == State::AfterEscape;
  state_ = State::Ground;
  if (escape) return Key("\x1b");
  return {};
}

InputEvent TerminalKeyDecoder::Character(int value) {
  if (value == suspendCharacter_) return InputEvent{InputEvent::Kind::Suspend, ""};
  switch (value) {
    case kCtrlC: return InputEvent{InputEvent::Kind::QuitAtOnce, ""};
    case kEscape: state_ = State::AfterEscape; return {};
    case '\r':
    case '\n': return Key("\r");
    case '\b':
    case 127: return Key("\b");
    case '\t': return Key("\t");
    default: break;
  }
  if (value >= 1 && value <= 26) return Key(ControlLetterKey(static_cast<char>('a' + value - 1)));
  if (value < 32) return {};
  const std::optional<std::uint8_t> code = console::UnicodeToCp437(static_cast<char32_t>(value));
  if (!code || *code == 0) return {};
  return Key(std::string(1, static_cast<char>(*code)));
}

}  // namespace host
