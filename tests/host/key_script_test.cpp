// The key script: commands, named keys, text in UTF-8 and the errors that
// stop a script before it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/key_script.h"

namespace {

using host::ParseKeys;
using host::ParseScript;
using host::ScriptCommand;
using host::ScriptError;

std::string Ext(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

std::vector<std::string> Keys(const std::string& text) {
  std::string error;
  auto keys = ParseKeys(text, error);
  EXPECT_TRUE(keys) << text << ": " << error;
  return keys ? keys->All() : std::vector<std::string>{};
}

TEST(KeyScript, NamedKeysGiveTheKeysReadKeyReturns) {
  const struct {
    const char* name;
    std::string key;
  } cases[] = {
      {"Enter", "\r"},        {"Esc", "\x1b"},        {"Backspace", "\b"},   {"Tab", "\t"},
      {"F1", Ext(59)},        {"F2", Ext(60)},        {"F3", Ext(61)},       {"F4", Ext(62)},
      {"F5", Ext(63)},        {"F6", Ext(64)},        {"F7", Ext(65)},       {"F8", Ext(66)},
      {"F9", Ext(67)},        {"F10", Ext(68)},       {"Up", Ext(72)},       {"Down", Ext(80)},
      {"Left", Ext(75)},      {"Right", Ext(77)},     {"Home", Ext(71)},     {"End", Ext(79)},
      {"PgUp", Ext(73)},      {"PgDn", Ext(81)},      {"Ins", Ext(82)},      {"Del", Ext(83)},
      {"Space", " "},         {"enter", "\r"},        {"f10", Ext(68)},       {"pgdn", Ext(81)},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("{") + c.name + "}";
    EXPECT_EQ(Keys(text), std::vector<std::string>{c.key}) << text;
  }
  // F10 is the quit key's own code: code 0 then scan code 68.
  EXPECT_EQ(Keys("{F10}")[0], std::string("\0\x44", 2));
}

TEST(KeyScript, TextBecomesOneKeyPerCharacter) {
  const struct {
    std::string text;
    std::vector<std::string> keys;
  } cases[] = {
      {"ab 1.", {"a", "b", " ", "1", "."}},
      {"{{", {"{"}},
      {"a{{b}", {"a", "{", "b", "}"}},
      {"x{Enter}y", {"x", "\r", "y"}},
      {"}", {"}"}},
      {"", {}},
      // UTF-8 becomes code page 437: e acute is 130, the light shade 176, the pointer 16.
      {"caf\xC3\xA9", {"c", "a", "f", "\x82"}},
      {"\xE2\x96\x91\xE2\x96\xBA", {"\xB0", "\x10"}},
      // A character without a code is dropped; so is a broken sequence.
      {"a\xF0\x9F\x98\x80" "b", {"a", "b"}},
      {"a\xC3" "b", {"a", "b"}},
      {"a\tb", {"a", "\t", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Keys(c.text), c.keys) << c.text;
}

TEST(KeyScript, PackedKeysComeBackAsPushedAndAppended) {
  host::KeySequence keys;
  for (const std::string& key : {std::string(1, '\0'), Ext(59), std::string("a"), Ext(83), std::string(1, '\0')})
    keys.Push(key);
  EXPECT_EQ(keys.PopFront(), std::string(1, '\0'));
  host::KeySequence more;
  more.Push("\r");
  keys.Append(std::move(more));
  EXPECT_TRUE(more.Empty());
  EXPECT_EQ(keys.All(), (std::vector<std::string>{Ext(59), "a", Ext(83), std::string(1, '\0'), "\r"}));
  while (!keys.Empty()) keys.PopFront();
  EXPECT_EQ(keys.PopFront(), "");
}

TEST(KeyScript, BadKeyTextsAreRefused) {
  for (const char* text : {"{Foo}", "{F11}", "{}", "abc{Enter", "{ Enter}"}) {
    std::string error;
    EXPECT_FALSE(ParseKeys(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(KeyScript, CommandsTakeTheRestOfTheLineVerbatim) {
  const std::string script =
      "# a comment\n"
      "\n"
      "   \n"
      "keys  two blanks \n"
      "line Bob\r\n"
      "line\n"
      "wait 1.5\n"
      "wait .25\n"
      "dump\n"
      "dump after: the board\n"
      "pixels\n"
      "shot my shot.png\n";
  ScriptError error;
  auto commands = ParseScript(script, error);
  ASSERT_TRUE(commands) << error.message;
  ASSERT_EQ(commands->size(), 9u);
  const auto& c = *commands;
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Keys);
  EXPECT_EQ(c[0].keys.All(), (std::vector<std::string>{" ", "t", "w", "o", " ", "b", "l", "a", "n", "k", "s", " "}));
  EXPECT_EQ(c[0].lineNumber, 4);
  EXPECT_EQ(c[1].keys.All(), (std::vector<std::string>{"B", "o", "b", "\r"}));  // the CR of a CRLF line is dropped
  EXPECT_EQ(c[2].keys.All(), (std::vector<std::string>{"\r"}));
  EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Wait);
  EXPECT_DOUBLE_EQ(c[3].waitSeconds, 1.5);
  EXPECT_DOUBLE_EQ(c[4].waitSeconds, 0.25);
  EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Dump);
  EXPECT_EQ(c[5].argument, "");
  EXPECT_EQ(c[6].argument, "after: the board");
  EXPECT_EQ(c[7].kind, ScriptCommand::Kind::Pixels);
  EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Shot);
  EXPECT_EQ(c[8].argument, "my shot.png");
  EXPECT_EQ(c[8].lineNumber, 12);
}

TEST(KeyScript, ErrorsNameTheLineAndItsNumber) {
  const struct {
    std::string script;
    int lineNumber;
    std::string lineText;
    std::string messagePart;
  } cases[] = {
      {"keys a\njump 5\n", 2, "jump 5", "unknown command \"jump\""},
      {"Keys a\n", 1, "Keys a", "unknown command \"Keys\""},
      {"keysa\n", 1, "keysa", "unknown command \"keysa\""},
      {"\n\n  keys a\n", 3, "  keys a", "unknown command \"\""},
      {"# fine\nkeys {Foo}\n", 2, "keys {Foo}", "{Foo}"},
      {"line abc{Enter\n", 1, "line abc{Enter", "closing"},
      {"wait\n", 1, "wait", "wait needs a number"},
      {"wait soon\n", 1, "wait soon", "\"soon\""},
      {"wait -1\n", 1, "wait -1", "\"-1\""},
      {"wait 1.2.3\n", 1, "wait 1.2.3", "\"1.2.3\""},
      {"wait 1e3\n", 1, "wait 1e3", "\"1e3\""},
      {"wait 100000\n", 1, "wait 100000", "\"100000\""},
      {"wait  1\n", 1, "wait  1", "\" 1\""},
      {"shot\n", 1, "shot", "shot needs a file name"},
      {"dump\r\nshot \r\n", 2, "shot ", "shot needs a file name"},
  };
  for (const auto& c : cases) {
    ScriptError error;
    EXPECT_FALSE(ParseScript(c.script, error)) << c.script;
    EXPECT_EQ(error.lineNumber, c.lineNumber) << c.script;
    EXPECT_EQ(error.lineText, c.lineText) << c.script;
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.message;
    const std::string text = host::FormatScriptError("play.txt", error);
    EXPECT_NE(text.find("play.txt line " + std::to_string(c.lineNumber) + ": "), std::string::npos) << text;
    EXPECT_NE(text.find(c.lineText), std::string::npos) << text;
  }
}

TEST(KeyScript, WaitSecondsRange) {
  EXPECT_EQ(host::ParseWaitSeconds("0"), 0.0);
  EXPECT_EQ(host::ParseWaitSeconds("86400"), 86400.0);
  EXPECT_EQ(host::ParseWaitSeconds("2."), 2.0);
  EXPECT_FALSE(host::ParseWaitSeconds("86400.5"));
  EXPECT_FALSE(host::ParseWaitSeconds("."));
  EXPECT_FALSE(host::ParseWaitSeconds(""));
}

}  // namespace
