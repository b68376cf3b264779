#pragma once
// The steps of a game in a pane that many tests take: each sends its keys
// and waits until the pane shows the screen that follows (a screen that
// does not come fails the test).

#include "tmux/tmux_pane.h"

namespace tmux {

// The title picture is up (its blocks are in the pane).
void WaitForTitle(Pane& pane);
// Any key leaves the title: the registration asks for the count.
void ToRegistration(Pane& pane);
// One player, "Al", and the board of the one-category fixture ("Sky").
void ToTheBoard(Pane& pane);
// "+" on the board: the file chooser asks for a name.
void ToTheChooser(Pane& pane);

// The seconds the question's timer shows on its row of the pane (from 0):
// its characters, two columns each, put together ("0", ".35", "12."); -1
// when the row has no number.
double TimerSeconds(const Capture& capture, int row);

}  // namespace tmux
