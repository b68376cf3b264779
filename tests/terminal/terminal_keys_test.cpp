#include "host/terminal/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keyboard/pc_keys.h"

namespace host {
namespace {

std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// One read of the library: a character, or a key code with its name.
struct Read {
  bool keyCode;
  int value;
  std::string name;
};
Read Char(int value) { return {false, value, ""}; }
Read Code(int value, std::string name = "") { return {true, value, std::move(name)}; }

// The events of reads that arrive together, then nothing more.
std::vector<InputEvent> Decode(const std::vector<Read>& reads, TerminalKeyDecoder decoder = TerminalKeyDecoder()) {
  std::vector<InputEvent> events;
  for (const Read& read : reads) {
    InputEvent event = decoder.Feed(read.keyCode, read.value, read.name);
    if (event.kind != InputEvent::Kind::None) events.push_back(event);
  }
  InputEvent last = decoder.EndOfInput();
  if (last.kind != InputEvent::Kind::None) events.push_back(last);
  return events;
}

std::vector<std::string> Keys(const std::vector<Read>& reads, TerminalKeyDecoder decoder = TerminalKeyDecoder()) {
  std::vector<std::string> keys;
  for (const InputEvent& event : Decode(reads, decoder)) {
    keys.push_back(event.kind == InputEvent::Kind::Key ? event.key : "<event>");
  }
  return keys;
}

std::vector<Read> Text(const std::string& text) {
  std::vector<Read> reads;
  for (char c : text) reads.push_back(Char(static_cast<unsigned char>(c)));
  return reads;
}

TEST(TerminalKeys, KeysGiveTheirPcCodes) {
  const struct {
    const char* name;
    Read read;
    std::string expected;
  } cases[] = {
      {"a letter", Char('b'), "b"},
      {"a digit", Char('2'), "2"},
      {"the full stop", Char('.'), "."},
      {"Enter", Char('\r'), "\r"},
      {"Enter as a line feed", Char('\n'), "\r"},
      {"keypad Enter", Code(KEY_ENTER), "\r"},
      {"Backspace as DEL", Char(127), "\b"},
      {"Backspace as Ctrl+H", Char(8), "\b"},
      {"Backspace as a key code", Code(KEY_BACKSPACE), "\b"},
      {"Tab", Char('\t'), "\t"},
      {"Shift+Tab", Code(KEY_BTAB), Ext(15)},
      {"Ctrl+A", Char(1), "\x01"},
      {"e acute in CP437", Char(0xE9), "\x82"},
      {"F1", Code(KEY_F(1)), Ext(59)},
      {"F10, the quit key", Code(KEY_F(10)), Ext(68)},
      {"F11", Code(KEY_F(11)), Ext(133)},
      {"F12", Code(KEY_F(12)), Ext(134)},
      {"Shift+F1 (F13)", Code(KEY_F(13)), Ext(84)},
      {"Shift+F12 (F24)", Code(KEY_F(24)), Ext(136)},
      {"Ctrl+F10 (F34)", Code(KEY_F(34)), Ext(103)},
      {"Alt+F1 (F49)", Code(KEY_F(49)), Ext(104)},
      {"Up", Code(KEY_UP), Ext(72)},
      {"Down", Code(KEY_DOWN), Ext(80)},
      {"Left", Code(KEY_LEFT), Ext(75)},
      {"Right", Code(KEY_RIGHT), Ext(77)},
      {"Home", Code(KEY_HOME), Ext(71)},
      {"End", Code(KEY_END), Ext(79)},
      {"PgUp", Code(KEY_PPAGE), Ext(73)},
      {"PgDn", Code(KEY_NPAGE), Ext(81)},
      {"Ins", Code(KEY_IC), Ext(82)},
      {"Del", Code(KEY_DC), Ext(83)},
      {"keypad 7 as Home", Code(KEY_A1), Ext(71)},
      {"Ctrl+Up keeps its code", Code(KEY_MAX + 40, "kUP5"), Ext(72)},
      {"Shift+Del keeps its code", Code(KEY_MAX + 41, "kDC2"), Ext(83)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Keys({c.read}), std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST(TerminalKeys, CtrlCQuitsAtOnceAndAResizeIsAnEvent) {
  EXPECT_EQ(Decode({Char(3)}), (std::vector<InputEvent>{InputEvent{InputEvent::Kind::QuitAtOnce, ""}}));
  EXPECT_EQ(Decode({Code(KEY_RESIZE)}), (std::vector<InputEvent>{InputEvent{InputEvent::Kind::Resize, ""}}));
}

// The terminal's suspend character stops the game; where the terminal has
// another, or none, Ctrl+Z is the key it is on a PC.
TEST(TerminalKeys, TheSuspendCharacterStopsTheGame) {
  const InputEvent suspend{InputEvent::Kind::Suspend, ""};
  EXPECT_EQ(Decode({Char(26)}), std::vector<InputEvent>{suspend});
  EXPECT_EQ(Decode({Char(25)}, TerminalKeyDecoder(25)), std::vector<InputEvent>{suspend});
  EXPECT_EQ(Keys({Char(26)}, TerminalKeyDecoder(25)), std::vector<std::string>{"\x1a"});
  EXPECT_EQ(Keys({Char(26)}, TerminalKeyDecoder(-1)), std::vector<std::string>{"\x1a"});
}

// F10 quits whatever form the terminal sends it in, so a terminal whose
// description names another (vt100's ESC O x, inside tmux) still quits;
// the other function and cursor keys likewise.
TEST(TerminalKeys, FunctionAndCursorKeysInTheFormsTerminalsSend) {
  KeyModifiers shift;
  shift.shift = true;
  KeyModifiers ctrl;
  ctrl.ctrl = true;
  KeyModifiers alt;
  alt.alt = true;
  const struct {
    const char* form;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"F10, xterm and the VT220", "\x1b[21~", FunctionKey(10)},
      {"Shift+F10, xterm", "\x1b[21;2~", FunctionKey(10, shift)},
      {"Alt+F10, xterm", "\x1b[21;3~", FunctionKey(10, alt)},
      {"Ctrl+F10, xterm", "\x1b[21;5~", FunctionKey(10, ctrl)},
      {"Shift+F10, rxvt", "\x1b[21$", FunctionKey(10, shift)},
      {"Ctrl+F10, rxvt", "\x1b[21^", FunctionKey(10, ctrl)},
      {"F1, xterm", "\x1bOP", FunctionKey(1)},
      {"F4, xterm", "\x1bOS", FunctionKey(4)},
      {"Shift+F1, xterm", "\x1b[1;2P", FunctionKey(1, shift)},
      {"F1, the VT220 and rxvt", "\x1b[11~", FunctionKey(1)},
      {"F5", "\x1b[15~", FunctionKey(5)},
      {"F6", "\x1b[17~", FunctionKey(6)},
      {"F11", "\x1b[23~", FunctionKey(11)},
      {"F12", "\x1b[24~", FunctionKey(12)},
      {"F1, the Linux console", "\x1b[[A", FunctionKey(1)},
      {"F5, the Linux console", "\x1b[[E", FunctionKey(5)},
      {"Up", "\x1b[A", NavigationKeyOf(NavigationKey::Up)},
      {"Down in application mode", "\x1bOB", NavigationKeyOf(NavigationKey::Down)},
      {"Ctrl+Right", "\x1b[1;5C", NavigationKeyOf(NavigationKey::Right)},
      {"Home, the VT220", "\x1b[1~", NavigationKeyOf(NavigationKey::Home)},
      {"End, rxvt", "\x1b[8~", NavigationKeyOf(NavigationKey::End)},
      {"Del", "\x1b[3~", NavigationKeyOf(NavigationKey::Delete)},
      {"PgDn", "\x1b[6~", NavigationKeyOf(NavigationKey::PageDown)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Keys(Text(c.bytes)), std::vector<std::string>{c.expected}) << c.form;
    // Keys typed around it stay as typed.
    EXPECT_EQ(Keys(Text("a" + c.bytes + "b")), (std::vector<std::string>{"a", c.expected, "b"})) << c.form;
  }
}

// A mouse mode left on by another program sends reports; each is dropped
// whole, whichever form it comes in, and what is typed after it stays.
TEST(TerminalKeys, MouseReportsAreDroppedWhole) {
  const struct {
    const char* form;
    std::vector<Read> reads;
    MouseForm mouseForm;
  } cases[] = {
      {"three bytes", Text("\x1b[M !!x"), MouseForm::ThreeBytes},
      {"three bytes of wide characters", {Char(27), Char('['), Char('M'), Char(0x20), Char(0x4E2D), Char(0x4E2D), Char('x')},
       MouseForm::ThreeBytes},
      {"SGR", Text("\x1b[<0;10;5Mx"), MouseForm::ThreeBytes},
      {"SGR, released", Text("\x1b[<0;10;5mx"), MouseForm::ThreeBytes},
      {"urxvt", Text("\x1b[32;10;5Mx"), MouseForm::ThreeBytes},
      {"the library knew the start: three bytes", {Code(KEY_MOUSE), Char(' '), Char('!'), Char('!'), Char('x')},
       MouseForm::ThreeBytes},
      {"the library knew the start: SGR", {Code(KEY_MOUSE), Char('0'), Char(';'), Char('1'), Char('0'), Char(';'),
       Char('5'), Char('M'), Char('x')}, MouseForm::Sgr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Keys(c.reads, TerminalKeyDecoder(26, c.mouseForm)), std::vector<std::string>{"x"}) << c.form;
  }
}

TEST(TerminalKeys, WhatHasNoKeyInTheGameIsIgnored) {
  const struct {
    const char* name;
    std::vector<Read> reads;
  } cases[] = {
      {"a key code the game has no key for", {Code(KEY_MOUSE)}},
      {"a named key without a code", {Code(KEY_MAX + 50, "kxOUT")}},
      {"F61", {Code(KEY_F(61))}},
      {"a control code that is no letter", {Char(28)}},
      {"a character outside CP437", {Char(0x4E2D)}},
      {"an unknown CSI sequence", Text("\x1b[37~")},
      {"an unknown sequence with parameters", Text("\x1b[1;9P")},
      {"an unknown SS3 sequence", Text("\x1bOz")},
      {"an operating system command", Text("\x1b]11;rgb:0000/0000/0000\x07")},
      {"a device control string", Text("\x1bP1$r0m\x1b\\")},
      {"Alt+letter", Text("\x1bx")},
      {"Alt+F1", {Char(27), Code(KEY_F(1))}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Decode(c.reads).empty()) << c.name;
}

TEST(TerminalKeys, KeysAroundAnUnknownSequenceStayAsTyped) {
  EXPECT_EQ(Keys(Text("a\x1b[99~b")), (std::vector<std::string>{"a", "b"}));
  // The sequence ends with its final byte; what follows is a key again.
  TerminalKeyDecoder decoder;
  for (char c : std::string("\x1b[99~")) decoder.Feed(false, static_cast<unsigned char>(c));
  EXPECT_EQ(decoder.Feed(false, 'b').key, "b");
}

TEST(TerminalKeys, AnEscapeOnItsOwnIsTheEscapeKey) {
  EXPECT_EQ(Keys({Char(27)}), std::vector<std::string>{"\x1b"});
  EXPECT_EQ(Keys({Char(27), Char(27)}), (std::vector<std::string>{"\x1b", "\x1b"}));
}

TEST(TerminalKeys, ABracketedPasteIsToldByItsMarksAndItsTextStaysKeys) {
  const std::vector<InputEvent> events = Decode(Text("x\x1b[200~a\rb\n\x1b[201~y"));
  const auto key = [](const char* text) { return InputEvent{InputEvent::Kind::Key, text}; };
  EXPECT_EQ(events, (std::vector<InputEvent>{key("x"), InputEvent{InputEvent::Kind::PasteStart, ""}, key("a"),
                                             key("\r"), key("b"), key("\r"), InputEvent{InputEvent::Kind::PasteEnd, ""},
                                             key("y")}));
  // Other sequences ending in "~" with those digits inside are no marks.
  EXPECT_TRUE(Decode(Text("\x1b[2001~\x1b[1;200~\x1b[200;2~")).empty());
}

}  // namespace
}  // namespace host
