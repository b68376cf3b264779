#pragma once
// A small ANSI terminal drawn into the console's 80 x 25 text screen: enough
// of the escape sequences of the "ansi" terminal type for a shell prompt,
// line editing, colours and directory listings.

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_memory.h"

namespace host {

class Terminal {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr const char* kTerminalType = "ansi";

  explicit Terminal(console::ScreenMemory& screen);

  // Takes the shell's output (UTF-8 with escape sequences).
  void Feed(std::string_view bytes);

  int CursorRow() const { return row_; }        // 1-based
  int CursorColumn() const { return column_; }  // 1-based

 private:
  void Reset();
  void Put(std::uint8_t code);
  void LineFeed();
  void ScrollUp(int top, int bottom);
  void ScrollDown(int top, int bottom);
  void ClearCells(int row, int fromColumn, int toColumn);
  void RunControlSequence(char final);
  void SetGraphicRendition();
  int Parameter(size_t index, int fallback) const;
  std::uint8_t Attribute() const;
  void SyncCursor();

  console::ScreenMemory& screen_;
  int row_ = 1;
  int column_ = 1;
  bool wrapPending_ = false;
  int savedRow_ = 1;
  int savedColumn_ = 1;
  int scrollTop_ = 1;
  int scrollBottom_ = kRows;
  int foreground_ = 7;
  int background_ = 0;
  bool bold_ = false;
  bool reverse_ = false;

  enum class State { Ground, Escape, ControlSequence, OperatingSystemCommand, Charset } state_ = State::Ground;
  std::string parameters_;
  bool privateMode_ = false;
  // A UTF-8 sequence being assembled.
  char32_t pendingCharacter_ = 0;
  int pendingBytes_ = 0;
};

}  // namespace host
