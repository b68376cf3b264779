#pragma once
// The terminal through ncurses: opens it (alternate screen, no echo, keys
// raw), writes frames cell by cell where they changed, reads keys, and
// leaves the terminal as it was on every way out: the destructor, Suspend,
// and a crash signal.

#include <stdexcept>
#include <string>

#include "host/terminal/cell_style.h"
#include "host/terminal/terminal_frame.h"
#include "host/terminal/terminal_keys.h"

struct screen;

namespace host {

// No terminal to play in: the message names what is missing.
class TerminalUnavailable : public std::runtime_error {
 public:
  explicit TerminalUnavailable(const std::string& reason) : std::runtime_error(reason) {}
};

// Why this process cannot play in a terminal, or "" when it can: standard
// input and output must be a terminal, and TERM a known type that can place
// the cursor.
std::string TerminalProblem();

class CursesTerminal {
 public:
  // Throws TerminalUnavailable when TerminalProblem() is not empty.
  CursesTerminal();
  ~CursesTerminal();
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  int Rows() const;
  int Columns() const;
  // The block characters its font has for pictures.
  BlockGlyphs Glyphs() const { return glyphs_; }
  // The suspend character of the modes the terminal had (Ctrl+Z), -1 none.
  int SuspendCharacter() const;
  // How the terminal's description starts a mouse report.
  MouseForm MouseReports() const;

  // Writes the cells that differ from the frame last written (all of them
  // after Invalidate), places or hides the cursor, and sends the changes.
  void Show(const TerminalFrame& frame);
  // The next Show writes the whole frame anew (after a resize or a shell).
  void Invalidate();

  // The descriptor to wait on for input.
  int InputDescriptor() const;
  // The next thing read, without waiting: false when nothing is waiting.
  bool Read(bool& keyCode, int& value, std::string& keyName);

  void Bell();

  // Gives the terminal back as it was (main screen, echo, cursor) and takes
  // it again, for a program run in it meanwhile or a stop.
  void Suspend();
  void Resume();
  // After a stop the game did not see (SIGSTOP): its modes set again and the
  // next Show writes the whole frame.
  void TakeAgain();

 private:
  void Write(int row, int column, const TerminalCell& cell);
  void ClearIfNoAlternateScreen();

  screen* screen_ = nullptr;
  ColourDepth depth_ = ColourDepth::Monochrome;
  BlockGlyphs glyphs_ = BlockGlyphs::Quadrants;
  std::string clearOnLeaving_;  // the clear string, where there is no alternate screen
  TerminalFrame written_;
  bool invalid_ = true;
};

}  // namespace host
