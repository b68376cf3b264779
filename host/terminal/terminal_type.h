#pragma once
// What the terminal type (TERM, COLORTERM) tells beyond what the library
// reads from it: the type to open for direct colour, and the block
// characters the terminal's font has.

#include <string>

#include "host/terminal/terminal_frame.h"

namespace host {

// TERM, or, where COLORTERM says the terminal takes RGB colours
// ("truecolor" or "24bit") and TERM's description does not, its
// direct-colour sibling when the system has one (xterm-256color's
// xterm-direct, tmux-256color's tmux-direct). Its keys and moves are the
// same terminal's.
std::string TypeToOpen(const std::string& type, const char* colourTerm);

// The Linux console's fonts have no quadrants, only half and full blocks.
BlockGlyphs GlyphsOf(const std::string& type);

}  // namespace host
