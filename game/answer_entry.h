#pragma once
// The timed answer line of the question screen: what it shows and when it
// ends, apart from the screen loop itself.

#include <string>

#include "console/console.h"

namespace game {

// Row 15 as the player types: the text so far and the column it starts at.
struct AnswerLine {
  std::string typedText;
  int answerColumn = 20;
};

inline constexpr int kAnswerRow = 15;

// The typed text is centred: 20 - (length \ 2). Outside 1-40 (from 40
// characters on) the answer is too long.
int AnswerColumn(int typedLength);

// Seconds since the entry began. A clock that passed midnight meanwhile has
// started again from 0: a day is added so the timer runs on.
float ElapsedSeconds(float startSeconds, float nowSeconds);

// The first three characters of the number form: " 0", " .5", " 7.", " 12".
std::string TimerText(float elapsedSeconds);

// The entry ends on the first pass at which the elapsed time reaches the
// limit.
bool EntryTimedOut(float elapsedSeconds, float timerSeconds);

// "<" and ",": drops the last character and blanks what it covered. On an
// empty answer nothing happens and the key stays, so it is typed as itself.
void EraseLastCharacter(console::Console& console, AnswerLine& line, std::string& key);

}  // namespace game
