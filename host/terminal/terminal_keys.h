#pragma once
// Turns what the terminal library reads (characters and its key codes) into
// keys as ReadKey returns them. Escape sequences the library does not know
// arrive as their characters: they are recognised by their form and dropped
// whole, never taken as other keys, but for the function and cursor keys
// in the forms terminals send them (xterm's, the VT220's, rxvt's, the Linux
// console's), which are keys wherever the terminal's description names
// them otherwise. A mouse report is dropped whole; the marks around a
// bracketed paste are told. Pure: no terminal is needed.

#include <string>

namespace host {

struct InputEvent {
  enum class Kind { None, Key, QuitAtOnce, Resize, Suspend, PasteStart, PasteEnd } kind = Kind::None;
  std::string key;  // for Key
  bool operator==(const InputEvent&) const = default;
};

// How the terminal's description names the start of a mouse report: as
// the library reports it, the rest of the report follows as characters.
enum class MouseForm { ThreeBytes, Sgr };  // ESC [ M b x y; ESC [ < b ; x ; y M

class TerminalKeyDecoder {
 public:
  // suspendCharacter: the terminal's suspend character (Ctrl+Z, 26), which
  // stops the game as it stops any program; -1 for none.
  explicit TerminalKeyDecoder(int suspendCharacter = 26, MouseForm mouseForm = MouseForm::ThreeBytes)
      : suspendCharacter_(suspendCharacter), mouseForm_(mouseForm) {}

  // One character read (keyCode false) or one key code of the library
  // (keyCode true, with the library's name of it, as "kUP5", when it has one).
  InputEvent Feed(bool keyCode, int value, const std::string& keyName = "");
  // Nothing more is waiting: an Escape on its own was the Escape key.
  InputEvent EndOfInput();

 private:
  enum class State {
    Ground,
    AfterEscape,
    ControlSequence,
    SingleShift,
    ControlString,
    StringEscape,
    LinuxFunctionKey,  // ESC [ [ and a letter
    MouseBytes,        // the bytes of a mouse report, mouseBytesLeft_ of them
    SgrMouseReport,    // a mouse report's parameters up to its M or m
  };
  InputEvent Character(int value);
  InputEvent EndOfControlSequence(int final);
  State state_ = State::Ground;
  std::string parameters_;  // of the control sequence being read
  int mouseBytesLeft_ = 0;
  int suspendCharacter_;
  MouseForm mouseForm_;
};

// The key of one key code of the library (see Feed); Kind::None for a code
// that has no key in the game.
InputEvent KeyOfKeyCode(int code, const std::string& keyName);

}  // namespace host
