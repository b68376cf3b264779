#pragma once
// What `tmux capture-pane -e -N -p` shows, read back into cells: each
// character with its colours and attributes.

#include <string>
#include <vector>

namespace tmux {

struct CapturedCell {
  std::string character = " ";  // UTF-8
  int foreground = -1;          // terminal colour 0-255, or -1 the default
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

struct Capture {
  std::vector<std::vector<CapturedCell>> rows;

  int Rows() const { return static_cast<int>(rows.size()); }
  // The cell at a row and column from 0; a blank beyond what was captured.
  const CapturedCell& At(int row, int column) const;
  // The characters of a row from a column on, count of them.
  std::string Text(int row, int column = 0, int count = -1) const;
  // The whole pane's characters, one line a row.
  std::string AllText() const;
  bool Contains(const std::string& text) const;
};

// Reads capture-pane output with escape sequences.
Capture ParseCapture(const std::string& output);

// The characters of UTF-8 text, one string each.
std::vector<std::string> SplitUtf8(const std::string& text);

}  // namespace tmux
