#pragma once
// Turns what the terminal library reads (characters and its key codes) into
// keys as ReadKey returns them. Escape sequences the library does not know
// arrive as their characters: they are recognised by their form and dropped
// whole, never taken as other keys. Pure: no terminal is needed.

#include <string>

namespace host {

struct InputEvent {
  enum class Kind { None, Key, QuitAtOnce, Resize } kind = Kind::None;
  std::string key;  // for Key
  bool operator==(const InputEvent&) const = default;
};

class TerminalKeyDecoder {
 public:
  // One character read (keyCode false) or one key code of the library
  // (keyCode true, with the library's name of it, as "kUP5", when it has one).
  InputEvent Feed(bool keyCode, int value, const std::string& keyName = "");
  // Nothing more is waiting: an Escape on its own was the Escape key.
  InputEvent EndOfInput();

 private:
  enum class State { Ground, AfterEscape, ControlSequence, SingleShift, ControlString, StringEscape };
  InputEvent Character(int value);
  State state_ = State::Ground;
};

// The key of one key code of the library (see Feed); Kind::None for a code
// that has no key in the game.
InputEvent KeyOfKeyCode(int code, const std::string& keyName);

}  // namespace host
