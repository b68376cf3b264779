// The shell's terminal: what escape sequences do to the 80 x 25 screen.

#include "host/shell/terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string RowText(const console::ScreenMemory& screen, int row) {
  std::string text;
  for (int column = 1; column <= 80; ++column) text.push_back(static_cast<char>(screen.At(row, column).character));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct TerminalCase {
  const char* name;
  std::string output;
  int row;
  std::string expectedRow;
  int cursorRow;
  int cursorColumn;
};

class TerminalOutput : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalOutput, DrawsWhatTheShellWrites) {
  const TerminalCase& c = GetParam();
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  terminal.Feed(c.output);
  EXPECT_EQ(RowText(screen, c.row), c.expectedRow);
  EXPECT_EQ(terminal.CursorRow(), c.cursorRow);
  EXPECT_EQ(terminal.CursorColumn(), c.cursorColumn);
  EXPECT_EQ(screen.cursorRow, c.cursorRow);
  EXPECT_EQ(screen.mode, console::ScreenMode::Text80);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TerminalOutput,
    ::testing::Values(
        TerminalCase{"Plain", "$ echo hello\r\nhello\r\n", 2, "hello", 3, 1},
        TerminalCase{"Backspace", "ab\b\bx", 1, "xb", 1, 2},
        TerminalCase{"CursorPosition", "\x1b[5;10Hhi", 5, "         hi", 5, 12},
        TerminalCase{"EraseLineToEnd", "hello\r\x1b[2C\x1b[K", 1, "he", 1, 3},
        TerminalCase{"EraseScreen", "hello\x1b[2J", 1, "", 1, 6},
        TerminalCase{"InsertAndDelete", "abcdef\r\x1b[2P\x1b[1@", 1, " cdef", 1, 1},
        TerminalCase{"Tab", "a\tb", 1, "a       b", 1, 10},
        TerminalCase{"Utf8ShadeBlock", "\xe2\x96\x91", 1, "\xb0", 1, 2},
        TerminalCase{"TitleIgnored", "\x1b]0;title\x07ok", 1, "ok", 1, 3},
        TerminalCase{"WrapAtColumnEighty", std::string(80, 'x') + "y", 2, "y", 2, 2}),
    [](const auto& info) { return info.param.name; });

TEST(Terminal, ColoursMapToPcAttributes) {
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  terminal.Feed("\x1b[1;34;43mA\x1b[0mB");
  EXPECT_EQ(screen.At(1, 1).attribute, console::MakeAttribute(9, 6, false));
  EXPECT_EQ(screen.At(1, 2).attribute, console::MakeAttribute(7, 0, false));
}

TEST(Terminal, ScrollsAtTheBottomRow) {
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  std::string output;
  for (int line = 1; line <= 26; ++line) output += "line " + std::to_string(line) + "\r\n";
  terminal.Feed(output);
  EXPECT_EQ(RowText(screen, 1), "line 3");
  EXPECT_EQ(RowText(screen, 24), "line 26");
  EXPECT_EQ(RowText(screen, 25), "");
}

TEST(Terminal, KeysAsTheTerminalSendsThem) {
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  const std::string up("\0\x48", 2);
  const struct {
    std::string key;
    std::string bytes;
  } keys[] = {
      {"a", "a"},
      {"\r", "\r"},
      {"\b", "\x7f"},
      {"\t", "\t"},
      {"\x1b", "\x1b"},
      {"\x03", "\x03"},                       // Ctrl+C
      {"\x82", "\xc3\xa9"},                   // CP437 e acute, as UTF-8
      {up, "\x1b[A"},
      {std::string("\0\x53", 2), "\x1b[3~"},  // Del
      {std::string("\0\x49", 2), "\x1b[5~"},  // PgUp
      {std::string("\0\x3b", 2), "\x1bOP"},   // F1
      {std::string("\0\x01", 2), ""},         // no such key
  };
  for (const auto& k : keys) EXPECT_EQ(terminal.KeyBytes(k.key), k.bytes) << k.bytes;
  // A full-screen program that asks for the application cursor keys gets them.
  terminal.Feed("\x1b[?1h");
  EXPECT_EQ(terminal.KeyBytes(up), "\x1bOA");
}

TEST(Terminal, AnswersTheCursorPositionQuery) {
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  terminal.Feed("\x1b[3;7H\x1b[6n");
  EXPECT_EQ(terminal.TakeReplies(), "\x1b[3;7R");
  EXPECT_EQ(terminal.TakeReplies(), "");
}

TEST(Terminal, BrokenSequencesNeverEscapeTheScreen) {
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  terminal.Feed("\x1b[99999;99999H\x1b[99999A\x1b[;;;;m\x1b[\x01\xff\xc3");
  EXPECT_GE(terminal.CursorRow(), 1);
  EXPECT_LE(terminal.CursorRow(), 25);
  EXPECT_GE(terminal.CursorColumn(), 1);
  EXPECT_LE(terminal.CursorColumn(), 80);
}

}  // namespace
