#pragma once
// Whether the pane shows a screen as the headless runner dumps it: on text
// screens every cell's character and colours (40 columns take two terminal
// columns a cell), on the graphics screen the text grid's characters in the
// text colour over the background, and nothing but blocks elsewhere.

#include <set>
#include <utility>
#include <string>

#include "e2e/e2e_support.h"
#include "tmux/pane_capture.h"

namespace tmux {

struct MatchOptions {
  int top = 0;   // where the screen starts in the pane
  int left = 0;
  std::set<int> skippedRows;  // dump rows (from 1) left out
  std::set<std::pair<int, int>> skippedCells;  // (row, column) from 1 left out
  // On a pane of 24 rows: the blank dump row (from 1) folded away; the rows
  // below it are one row higher in the pane.
  int foldedRow = 0;
};

// Block characters in the pane (U+2580-U+259F).
int BlockCount(const Capture& capture);

// The differences, one line each; "" when the pane shows the screen.
std::string Differences(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options = {});

// The characters alone agree (the pane has drawn the screen's text).
bool TextMatches(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options = {});

// The characters and their colours agree: the pane holds the whole frame.
// A frame reaches the pane in pieces, and a piece may bring the colours of
// cells whose characters an earlier one had already put in place (blank
// rows, a border), so a test that looks at colours waits for this.
bool Shows(const Capture& capture, const e2e::Dump& dump, const MatchOptions& options = {});

// The panes' colour number of a PC colour (of 256 colours, the one nearest).
int TerminalColour(int pcColour);

}  // namespace tmux
