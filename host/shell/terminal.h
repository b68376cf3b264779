#pragma once
// The shell's terminal on the 80 x 25 text screen. libvterm emulates the
// terminal (an xterm: the escape sequences, the alternate screen of
// full-screen programs, the keys they ask for); this class only maps its
// cells to the screen memory, colours to the 16 PC colours and Unicode to
// CP437.

#include <string>
#include <string_view>

#include "console/screen_memory.h"

struct VTerm;
struct VTermScreen;

namespace host {

class Terminal {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  // The terminal type programs in the shell are told: what libvterm emulates.
  static constexpr const char* kTerminalType = "xterm";

  explicit Terminal(console::ScreenMemory& screen);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Takes the program's output (UTF-8 with escape sequences) and draws it.
  void Feed(std::string_view bytes);

  // A key as the console reads it (one byte, or code 0 and a scan code), as
  // the bytes this terminal sends for it; "" for a key it has none for.
  std::string KeyBytes(const std::string& key);

  // What the terminal sends back to the program on its own: the answers to
  // its queries (cursor position, device attributes). Taken once.
  std::string TakeReplies();

  int CursorRow() const;     // 1-based
  int CursorColumn() const;  // 1-based

 private:
  friend struct TerminalCallbacks;
  void Draw();

  console::ScreenMemory& screen_;
  VTerm* vterm_;
  VTermScreen* vtermScreen_;
  std::string output_;  // bytes the terminal sent since they were last taken
};

}  // namespace host
