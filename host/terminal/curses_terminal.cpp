#include "host/terminal/curses_terminal.h"

#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; these two clash with fields.
#undef columns
#undef lines
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "host/terminal/terminal_type.h"

namespace host {

namespace {

// Escape time for a lone Escape key: sequences from the terminal arrive
// faster than this, a person's next key slower.
constexpr int kEscapeDelayMs = 25;

// Bracketed paste: the terminal marks pasted text, so that all of it reaches
// the game. Terminals that do not know the mode ignore it.
constexpr char kPasteMarksOn[] = "\x1b[?2004h";
constexpr char kPasteMarksOff[] = "\x1b[?2004l";

void WriteOut(const char* bytes) {
  std::fflush(stdout);
  ssize_t ignored = write(STDOUT_FILENO, bytes, std::strlen(bytes));
  (void)ignored;
}

// What a crash signal's handler writes to leave the terminal usable; made
// before any crash can come, since the handler may not build it.
char gRestoreBytes[256];
std::size_t gRestoreLength = 0;
termios gSavedModes{};
bool gHaveSavedModes = false;
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gPreviousCrash[sizeof kCrashSignals / sizeof kCrashSignals[0]];

void RestoreOnCrash(int signalNumber) {
  if (gRestoreLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, gRestoreBytes, gRestoreLength);
    (void)ignored;
  }
  if (gHaveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  // The signal then takes the course it had before (a core, a sanitizer's
  // report).
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signalNumber) sigaction(signalNumber, &gPreviousCrash[i], nullptr);
  }
  std::raise(signalNumber);
}

// A capability's string; nullptr where the terminal has none.
const char* StringOf(const char* capability) {
  char* bytes = tigetstr(const_cast<char*>(capability));
  return bytes == nullptr || bytes == reinterpret_cast<char*>(-1) ? nullptr : bytes;
}

void AppendRestoreBytes(const char* bytes) {
  const std::size_t length = std::strlen(bytes);
  if (gRestoreLength + length > sizeof gRestoreBytes) return;
  std::memcpy(gRestoreBytes + gRestoreLength, bytes, length);
  gRestoreLength += length;
}

void AppendRestore(const char* capability) {
  if (const char* bytes = StringOf(capability)) AppendRestoreBytes(bytes);
}

void InstallCrashRestore() {
  gRestoreLength = 0;
  AppendRestore("sgr0");
  AppendRestore("cnorm");
  // As on every way out (ClearForLeaving): the game's screen cleared, the
  // scrolling region the whole screen, whatever size the terminal has by
  // then (ECMA-48's set-margins without rows, where the terminal's own
  // region string is of that family).
  AppendRestore("clear");
  if (const char* region = StringOf("csr"); region && std::strncmp(region, "\x1b[", 2) == 0) {
    AppendRestoreBytes("\x1b[r");
  }
  AppendRestore("rmcup");
  AppendRestoreBytes(kPasteMarksOff);
  struct sigaction action {};
  action.sa_handler = RestoreOnCrash;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &action, &gPreviousCrash[i]);
}

void RemoveCrashRestore() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &gPreviousCrash[i], nullptr);
  gRestoreLength = 0;
}

// TERM as it can be shown in a message.
std::string Shown(const char* text) {
  std::string shown;
  for (const char* c = text; *c && shown.size() < 64; ++c) shown += (*c >= 32 && *c < 127) ? *c : '?';
  return shown;
}

// Before the terminal is given back, the game's screen is cleared and the
// scrolling region made the whole screen again: the library sets the
// region when it starts and not after a resize, and a terminal that has
// grown since (tmux among them) would otherwise keep pieces of the game's
// screen on the restored one and scroll only its old rows.
void ClearForLeaving() {
  wclear(stdscr);
  wrefresh(stdscr);
  const char* region = StringOf("csr");
  if (region == nullptr) return;
  const char* bytes = tiparm(region, 0, LINES - 1);
  if (bytes == nullptr) return;
  // After the library's own output, which is sent by now.
  std::fflush(stdout);
  ssize_t ignored = write(STDOUT_FILENO, bytes, std::strlen(bytes));
  (void)ignored;
}

}  // namespace

std::string TerminalProblem() {
  if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
  if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "TERM is not set, so the type of the terminal is not known";
  int error = 0;
  if (setupterm(type, STDOUT_FILENO, &error) != OK) {
    if (error == 0) return "the terminal type '" + Shown(type) + "' (TERM) is not known to this system";
    return "the terminal database was not found, so the terminal type '" + Shown(type) + "' cannot be looked up";
  }
  char* moveCursor = tigetstr(const_cast<char*>("cup"));
  const bool canPlace = moveCursor != nullptr && moveCursor != reinterpret_cast<char*>(-1);
  const bool hardcopy = tigetflag(const_cast<char*>("hc")) > 0;
  const bool generic = tigetflag(const_cast<char*>("gn")) > 0;
  del_curterm(cur_term);
  if (!canPlace || hardcopy || generic) {
    return "the terminal type '" + Shown(type) + "' (TERM) cannot place the cursor, which the game needs";
  }
  return "";
}

CursesTerminal::CursesTerminal() {
  const std::string problem = TerminalProblem();
  if (!problem.empty()) throw TerminalUnavailable(problem);
  gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0;
  // The size comes from the terminal itself, so that resizing follows it
  // even where LINES and COLUMNS are exported.
  use_tioctl(TRUE);
  const std::string type = TypeToOpen(std::getenv("TERM"), std::getenv("COLORTERM"));
  glyphs_ = GlyphsOf(type);
  screen_ = newterm(type.c_str(), stdout, stdin);
  if (screen_ == nullptr) throw TerminalUnavailable("the terminal could not be opened");
  set_term(screen_);
  if (const char* clear = StringOf("clear"); clear && StringOf("smcup") == nullptr) clearOnLeaving_ = clear;
  InstallCrashRestore();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  leaveok(stdscr, TRUE);
  curs_set(0);
  WriteOut(kPasteMarksOn);
  if (has_colors() && start_color() == OK) {
    depth_ = DepthOf(true, COLORS, tigetflag(const_cast<char*>("RGB")) > 0);
  }
}

// Where there is no alternate screen, the game's screen is cleared once it
// is given back, so that the next lines do not start over the last frame.
void CursesTerminal::ClearIfNoAlternateScreen() {
  if (clearOnLeaving_.empty()) return;
  std::fflush(stdout);
  ssize_t ignored = write(STDOUT_FILENO, clearOnLeaving_.data(), clearOnLeaving_.size());
  (void)ignored;
}

CursesTerminal::~CursesTerminal() {
  if (!isendwin()) {
    WriteOut(kPasteMarksOff);
    ClearForLeaving();
    endwin();
    ClearIfNoAlternateScreen();
  }
  RemoveCrashRestore();
  delscreen(screen_);
  std::fflush(stdout);
}

int CursesTerminal::Rows() const { return LINES; }
int CursesTerminal::Columns() const { return COLS; }

void CursesTerminal::Invalidate() { invalid_ = true; }

void CursesTerminal::Write(int row, int column, const TerminalCell& cell) {
  const CellStyle style = StyleOf(cell, depth_);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.blink) attributes |= A_BLINK;
  int pair = 0;
  if (depth_ != ColourDepth::Monochrome) {
    pair = alloc_pair(style.foreground, style.background);
    if (pair < 0) pair = 0;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(cell.character), L'\0'};
  cchar_t character;
  setcchar(&character, text, attributes, 0, &pair);
  mvwadd_wch(stdscr, row, column, &character);
}

void CursesTerminal::Show(const TerminalFrame& frame) {
  const bool whole = invalid_ || frame.rows != written_.rows || frame.columns != written_.columns;
  if (whole) clearok(curscr, TRUE);
  for (int row = 0; row < frame.rows; ++row) {
    for (int column = 0; column < frame.columns; ++column) {
      const TerminalCell& cell = frame.At(row, column);
      if (whole || !(cell == written_.At(row, column))) Write(row, column, cell);
    }
  }
  if (frame.cursor) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, frame.cursor->row, frame.cursor->column);
    curs_set(1);
  } else {
    curs_set(0);
    leaveok(stdscr, TRUE);
  }
  wnoutrefresh(stdscr);
  doupdate();
  written_ = frame;
  invalid_ = false;
}

int CursesTerminal::InputDescriptor() const { return STDIN_FILENO; }

bool CursesTerminal::Read(bool& keyCode, int& value, std::string& keyName) {
  wint_t character = 0;
  const int status = wget_wch(stdscr, &character);
  if (status == ERR) return false;
  keyCode = status == KEY_CODE_YES;
  value = static_cast<int>(character);
  keyName.clear();
  if (keyCode) {
    const char* name = keyname(value);
    if (name) keyName = name;
  }
  return true;
}

void CursesTerminal::Bell() { beep(); }

void CursesTerminal::Suspend() {
  WriteOut(kPasteMarksOff);
  def_prog_mode();
  ClearForLeaving();
  endwin();
  std::fflush(stdout);
  ClearIfNoAlternateScreen();
}

int CursesTerminal::SuspendCharacter() const {
  if (!gHaveSavedModes || gSavedModes.c_cc[VSUSP] == _POSIX_VDISABLE) return -1;
  return gSavedModes.c_cc[VSUSP];
}

MouseForm CursesTerminal::MouseReports() const {
  const char* start = StringOf("kmous");
  return start && std::strcmp(start, "\x1b[<") == 0 ? MouseForm::Sgr : MouseForm::ThreeBytes;
}

void CursesTerminal::TakeAgain() {
  reset_prog_mode();
  Invalidate();
}

void CursesTerminal::Resume() {
  reset_prog_mode();
  WriteOut(kPasteMarksOn);
  Invalidate();
}

}  // namespace host
