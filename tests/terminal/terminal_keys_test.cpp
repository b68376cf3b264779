#include "host/terminal/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
std::vector<InputEvent> Decode(const std::vector<Read>& reads) {
  TerminalKeyDecoder decoder;
  std::vector<InputEvent> events;
  for (const Read& read : reads) {
    InputEvent event = decoder.Feed(read.keyCode, read.value, read.name);
    if (event.kind != InputEvent::Kind::None) events.push_back(event);
  }
  InputEvent last = decoder.EndOfInput();
  if (last.kind != InputEvent::Kind::None) events.push_back(last);
  return events;
}

std::vector<std::string> Keys(const std::vector<Read>& reads) {
  std::vector<std::string> keys;
  for (const InputEvent& event : Decode(reads)) {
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
      {"Ctrl+Z", Char(26), "\x1a"},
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

}  // namespace
}  // namespace host
