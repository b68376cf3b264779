#include "game/answer_entry.h"

#include <algorithm>

#include "console/number_text.h"
#include "console/text_ops.h"

namespace game {

int AnswerColumn(int typedLength) { return 20 - typedLength / 2; }

float ElapsedSeconds(float startSeconds, float nowSeconds) {
  float elapsed = nowSeconds - startSeconds;
  // Mended: across midnight the difference went negative and the entry
  // never timed out.
  if (elapsed < 0) elapsed += static_cast<float>(console::kSecondsPerDay);
  return elapsed;
}

std::string TimerText(float elapsedSeconds) {
  return console::Left(console::NumberText(elapsedSeconds), 3);
}

bool EntryTimedOut(float elapsedSeconds, float timerSeconds) {
  // Mended: comparing the shown value for equality never ended an entry for
  // limits such as 100-120 or 7.5, which the shown value never takes.
  return elapsedSeconds >= timerSeconds;
}

void EraseLastCharacter(console::Console& console, AnswerLine& line, std::string& key) {
  const int oldLength = static_cast<int>(line.typedText.size());
  if (oldLength == 0) return;
  line.typedText.pop_back();
  key.clear();
  // Kept: the blanks start one column right of the
  // old text; the three blanks below cover the column left over.
  for (int i = 1; i <= oldLength; ++i) {
    console.Locate(kAnswerRow, line.answerColumn + i);
    console.PrintText(" ", console::End::Newline);
  }
  line.answerColumn = AnswerColumn(static_cast<int>(line.typedText.size()));
  console.Locate(kAnswerRow, std::max(line.answerColumn - 2, 1));
  console.PrintText("   ", console::End::Newline);
  console.Locate(kAnswerRow, line.answerColumn);
  console.PrintText(line.typedText, console::End::Newline);
}

}  // namespace game
