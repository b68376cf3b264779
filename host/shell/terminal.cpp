#include "host/shell/terminal.h"

#include <algorithm>
#include <vector>

#include "console/cp437.h"

namespace host {

namespace {

// ANSI colour order (black, red, green, yellow, blue, magenta, cyan, white)
// to PC colour numbers.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

Terminal::Terminal(console::ScreenMemory& screen) : screen_(screen) { Reset(); }

void Terminal::Reset() {
  row_ = column_ = savedRow_ = savedColumn_ = 1;
  wrapPending_ = false;
  scrollTop_ = 1;
  scrollBottom_ = kRows;
  foreground_ = 7;
  background_ = 0;
  bold_ = reverse_ = false;
  screen_.mode = console::ScreenMode::Text80;
  for (int row = 1; row <= kRows; ++row) ClearCells(row, 1, kColumns);
  screen_.cursorVisible = true;
  SyncCursor();
}

std::uint8_t Terminal::Attribute() const {
  int foreground = foreground_ | (bold_ ? 8 : 0);
  int background = background_;
  if (reverse_) std::swap(foreground, background);
  return console::MakeAttribute(foreground, background & 7, false);
}

void Terminal::SyncCursor() {
  screen_.cursorRow = row_;
  screen_.cursorColumn = column_;
}

void Terminal::ClearCells(int row, int fromColumn, int toColumn) {
  fromColumn = std::max(fromColumn, 1);
  toColumn = std::min(toColumn, kColumns);
  for (int column = fromColumn; column <= toColumn; ++column)
    screen_.At(row, column) = console::Cell{' ', console::MakeAttribute(7, background_, false)};
}

void Terminal::ScrollUp(int top, int bottom) {
  for (int row = top; row < bottom; ++row)
    for (int column = 1; column <= kColumns; ++column) screen_.At(row, column) = screen_.At(row + 1, column);
  ClearCells(bottom, 1, kColumns);
}

void Terminal::ScrollDown(int top, int bottom) {
  for (int row = bottom; row > top; --row)
    for (int column = 1; column <= kColumns; ++column) screen_.At(row, column) = screen_.At(row - 1, column);
  ClearCells(top, 1, kColumns);
}

void Terminal::LineFeed() {
  wrapPending_ = false;
  if (row_ == scrollBottom_) {
    ScrollUp(scrollTop_, scrollBottom_);
  } else if (row_ < kRows) {
    ++row_;
  }
}

void Terminal::Put(std::uint8_t code) {
  if (wrapPending_) {
    column_ = 1;
    LineFeed();
  }
  screen_.At(row_, column_) = console::Cell{code, Attribute()};
  if (column_ == kColumns) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

int Terminal::Parameter(size_t index, int fallback) const {
  std::vector<int> values;
  int value = -1;
  for (char c : parameters_) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 9999) value = 9999;
    } else if (c == ';') {
      values.push_back(value);
      value = -1;
    }
  }
  values.push_back(value);
  if (index >= values.size() || values[index] < 0) return fallback;
  return values[index];
}

void Terminal::SetGraphicRendition() {
  size_t count = static_cast<size_t>(std::count(parameters_.begin(), parameters_.end(), ';')) + 1;
  for (size_t i = 0; i < count; ++i) {
    int code = Parameter(i, 0);
    if (code == 0) {
      foreground_ = 7;
      background_ = 0;
      bold_ = false;
      reverse_ = false;
    } else if (code == 1) {
      bold_ = true;
    } else if (code == 22) {
      bold_ = false;
    } else if (code == 7) {
      reverse_ = true;
    } else if (code == 27) {
      reverse_ = false;
    } else if (code >= 30 && code <= 37) {
      foreground_ = kAnsiToPc[code - 30];
    } else if (code == 39) {
      foreground_ = 7;
    } else if (code >= 40 && code <= 47) {
      background_ = kAnsiToPc[code - 40];
    } else if (code == 49) {
      background_ = 0;
    } else if (code >= 90 && code <= 97) {
      foreground_ = kAnsiToPc[code - 90] | 8;
    } else if (code >= 100 && code <= 107) {
      background_ = kAnsiToPc[code - 100];
    } else if (code == 38 || code == 48) {
      break;  // extended colours: not shown
    }
  }
}

void Terminal::RunControlSequence(char final) {
  int n = Parameter(0, 1);
  switch (final) {
    case 'A': row_ = std::max(scrollTop_ > row_ ? 1 : scrollTop_, row_ - n); break;
    case 'B': row_ = std::min(scrollBottom_ < row_ ? kRows : scrollBottom_, row_ + n); break;
    case 'C': column_ = std::min(kColumns, column_ + n); break;
    case 'D': column_ = std::max(1, column_ - n); break;
    case 'E': row_ = std::min(kRows, row_ + n); column_ = 1; break;
    case 'F': row_ = std::max(1, row_ - n); column_ = 1; break;
    case 'G':
    case '`': column_ = std::clamp(n, 1, kColumns); break;
    case 'd': row_ = std::clamp(n, 1, kRows); break;
    case 'H':
    case 'f':
      row_ = std::clamp(Parameter(0, 1), 1, kRows);
      column_ = std::clamp(Parameter(1, 1), 1, kColumns);
      break;
    case 'J': {
      int mode = Parameter(0, 0);
      if (mode == 0) {
        ClearCells(row_, column_, kColumns);
        for (int row = row_ + 1; row <= kRows; ++row) ClearCells(row, 1, kColumns);
      } else if (mode == 1) {
        for (int row = 1; row < row_; ++row) ClearCells(row, 1, kColumns);
        ClearCells(row_, 1, column_);
      } else {
        for (int row = 1; row <= kRows; ++row) ClearCells(row, 1, kColumns);
      }
      break;
    }
    case 'K': {
      int mode = Parameter(0, 0);
      if (mode == 0) ClearCells(row_, column_, kColumns);
      else if (mode == 1) ClearCells(row_, 1, column_);
      else ClearCells(row_, 1, kColumns);
      break;
    }
    case 'X': ClearCells(row_, column_, column_ + n - 1); break;
    case '@':
      for (int column = kColumns; column >= column_ + n; --column)
        screen_.At(row_, column) = screen_.At(row_, column - n);
      ClearCells(row_, column_, column_ + n - 1);
      break;
    case 'P':
      for (int column = column_; column <= kColumns; ++column)
        screen_.At(row_, column) =
            column + n <= kColumns ? screen_.At(row_, column + n) : console::Cell{' ', Attribute()};
      break;
    case 'L':
      if (row_ >= scrollTop_ && row_ <= scrollBottom_)
        for (int i = 0; i < n; ++i) ScrollDown(row_, scrollBottom_);
      break;
    case 'M':
      if (row_ >= scrollTop_ && row_ <= scrollBottom_)
        for (int i = 0; i < n; ++i) ScrollUp(row_, scrollBottom_);
      break;
    case 'S': for (int i = 0; i < n; ++i) ScrollUp(scrollTop_, scrollBottom_); break;
    case 'T': for (int i = 0; i < n; ++i) ScrollDown(scrollTop_, scrollBottom_); break;
    case 'm': SetGraphicRendition(); break;
    case 'r': {
      int top = std::clamp(Parameter(0, 1), 1, kRows);
      int bottom = std::clamp(Parameter(1, kRows), 1, kRows);
      if (top < bottom) {
        scrollTop_ = top;
        scrollBottom_ = bottom;
        row_ = 1;
        column_ = 1;
      }
      break;
    }
    case 's': savedRow_ = row_; savedColumn_ = column_; break;
    case 'u': row_ = savedRow_; column_ = savedColumn_; break;
    case 'h':
    case 'l':
      if (privateMode_ && Parameter(0, 0) == 25) screen_.cursorVisible = final == 'h';
      break;
    default: break;  // other sequences change nothing here
  }
  wrapPending_ = false;
}

void Terminal::Feed(std::string_view bytes) {
  for (char byte : bytes) {
    auto c = static_cast<unsigned char>(byte);
    switch (state_) {
      case State::Escape:
        if (c == '[') {
          state_ = State::ControlSequence;
          parameters_.clear();
          privateMode_ = false;
        } else if (c == ']') {
          state_ = State::OperatingSystemCommand;
        } else if (c == '(' || c == ')') {
          state_ = State::Charset;
        } else {
          if (c == '7') { savedRow_ = row_; savedColumn_ = column_; }
          if (c == '8') { row_ = savedRow_; column_ = savedColumn_; }
          if (c == 'M') {
            if (row_ == scrollTop_) ScrollDown(scrollTop_, scrollBottom_);
            else if (row_ > 1) --row_;
          }
          if (c == 'c') Reset();
          state_ = State::Ground;
        }
        continue;
      case State::ControlSequence:
        if (c == '?' || c == '>' || c == '=') {
          privateMode_ = true;
        } else if ((c >= '0' && c <= '9') || c == ';') {
          if (parameters_.size() < 64) parameters_.push_back(static_cast<char>(c));
        } else if (c >= 0x40 && c <= 0x7E) {
          RunControlSequence(static_cast<char>(c));
          state_ = State::Ground;
        } else if (c < 0x20 || c > 0x7E) {
          state_ = State::Ground;  // a broken sequence is dropped
        }
        continue;
      case State::OperatingSystemCommand:
        // Window titles and the like end at BEL or ESC \ and are not shown.
        if (c == 7) state_ = State::Ground;
        if (c == 0x1B) state_ = State::Escape;
        continue;
      case State::Charset:
        state_ = State::Ground;
        continue;
      case State::Ground:
        break;
    }
    if (pendingBytes_ > 0) {
      if ((c & 0xC0) == 0x80) {
        pendingCharacter_ = (pendingCharacter_ << 6) | (c & 0x3F);
        if (--pendingBytes_ == 0) Put(console::UnicodeToCp437(pendingCharacter_).value_or('?'));
        continue;
      }
      pendingBytes_ = 0;
      Put('?');
    }
    if (c >= 0xC0) {
      pendingBytes_ = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
      pendingCharacter_ = c & (c >= 0xF0 ? 0x07 : c >= 0xE0 ? 0x0F : 0x1F);
      continue;
    }
    if (c >= 0x80) {
      Put('?');
      continue;
    }
    switch (c) {
      case 0x1B: state_ = State::Escape; break;
      case '\r': column_ = 1; wrapPending_ = false; break;
      case '\n':
      case 0x0B:
      case 0x0C: LineFeed(); break;
      case '\b':
        if (column_ > 1) --column_;
        wrapPending_ = false;
        break;
      case '\t': column_ = std::min(kColumns, (column_ - 1) / 8 * 8 + 9); break;
      case 7: break;
      default:
        if (c >= 0x20 && c != 0x7F) Put(c);
        break;
    }
  }
  SyncCursor();
}

}  // namespace host
