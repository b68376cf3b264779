#include <algorithm>
#include <string>

#include "bank/answer_characters.h"
#include "console/number_text.h"
#include "console/text_ops.h"
#include "game/answer_entry.h"
#include "game/answer_matching.h"
#include "game/screens.h"

namespace game {

namespace {

using console::End;

constexpr char kEntryMarker[] = "\x10";
// Where the entry shows: the marker before the answer row, the timer low on
// the right, the bonus label under the answer.
constexpr int kEntryMarkerColumn = 14;
constexpr int kTimerRow = 23;
constexpr int kTimerColumn = 35;
constexpr int kBonusLabelRow = 20;
constexpr int kBonusLabelColumn = 14;
// The question's lines, each centred on the screen.
constexpr int kQuestionFirstRow = 6;
constexpr char kHintLine[] = "\"<\"to backspace and \".\" to enter answer.";
constexpr char kQuestionHeading[] = "           The Question is....";
constexpr char kTooLongPrompt[] =
    " Answer is too long.                     Please hang up and try again.(Y, n)";
// The ring after an answer grows and shrinks in about half a second.
constexpr double kRingStepSeconds = 0.5 / 32;

void DrawBonusStar(Console& console, int colour) {
  console.DrawLine(223, 152, 235, 152, colour);
  console.DrawLine(235, 152, 225, 162, colour);
  console.DrawLine(225, 162, 229, 147, colour);
  console.DrawLine(229, 147, 233, 162, colour);
  console.DrawLine(233, 162, 223, 152, colour);
}

// Once a key poll on the bonus question: the label, and the star drawn in
// colour 1 and colour 0 by turns, so it flashes.
void FlashBonusStar(Console& console, int& starColour) {
  console.Locate(kBonusLabelRow, kBonusLabelColumn);
  console.PrintText("Bonus Question", End::Newline);
  starColour += 1;
  DrawBonusStar(console, starColour);
  if (starColour > 0) starColour = -1;
}

// The one answer that fits on no line: the reply to the prompt is not used.
void RefuseTooLong(Console& console) {
  console.Locate(kAnswerRow, 1);
  console.InputLine(kTooLongPrompt);
  console.Locate(kAnswerRow, 1);
  console.PrintText(std::string(90, ' '), End::Newline);
}

enum class Typed { Nothing, Character, TooLong, Submitted };

// Takes a key into the answer: characters from blank to "}" are typed and
// the answer is shown centred on its row; "." ends it. An answer too long
// for the row is refused.
Typed TypeKey(Console& console, AnswerLine& line, const std::string& key) {
  if (key.empty()) return Typed::Nothing;
  const int code = console::CodeOf(key);
  if (!bank::AnswerEntryTakes(code)) return Typed::Nothing;
  line.typedText += key;
  line.answerColumn = AnswerColumn(static_cast<int>(line.typedText.size()));
  if (line.answerColumn > 40 || line.answerColumn < 1) {
    RefuseTooLong(console);
    return Typed::TooLong;
  }
  console.Locate(kAnswerRow, line.answerColumn);
  console.PrintText(line.typedText, End::Newline);
  return key == "." ? Typed::Submitted : Typed::Character;
}

void EndTurn(Turn& turn, bool timedOut, std::string typedText, float shownSeconds, float elapsedSeconds) {
  turn.timedOut = timedOut;
  turn.typedText = std::move(typedText);
  turn.shownSeconds = shownSeconds;
  turn.elapsedSeconds = elapsedSeconds;
}

void ShowSubmission(Console& console) {
  for (int r = 0; r <= 15; ++r) {
    console.DrawCircle(156, 80, r, 3);
    console.Pause(kRingStepSeconds);
  }
  for (int r = 15; r >= 0; --r) {
    console.DrawCircle(156, 80, r, 0);
    console.Pause(kRingStepSeconds);
  }
}

Screen Judge(GameState& state) {
  switch (MatchAnswer(state.turn.storedWords, state.turn.typedText, state.nearMissUsed)) {
    case Verdict::Right: return Screen::RightAnswer;
    case Verdict::NearMiss: return Screen::NearMiss;
    case Verdict::Wrong: break;
  }
  return Screen::WrongAnswer;
}

}  // namespace

Screen AskQuestion(Console& console, GameState& state) {
  bank::Board& board = state.board;
  // Only twelve distinct cells exist, so a thirteenth pick cannot come.
  if (board.pickCount >= bank::kBoardPicks) return Screen::Board;
  board.pickCount += 1;
  board.pickCell[static_cast<size_t>(board.pickCount - 1)] = state.turn.cellCode;

  console.SetColor(4, 1);
  console.ClearScreen();
  console.Locate(25, 1);
  console.PrintText(kHintLine, End::Newline);
  console.Locate(2, 1);
  console.PrintText(kQuestionHeading, End::Newline);

  char letter = console::LowerCase(std::string(1, state.turn.columnLetter))[0];
  int category = letter == 'b' ? 1 : letter == 'c' ? 2 : 0;
  int& next = board.nextQuestion[static_cast<size_t>(category)];
  // A column holds four questions and four cells.
  if (next < bank::kQuestionsPerCategory * (category + 1)) next += 1;
  state.turn.questionNumber = std::clamp(next, 1, bank::kBoardPicks);
  const size_t place = static_cast<size_t>(state.turn.questionNumber - 1);
  const auto& lines = board.questionLines[place];
  for (int i = 0; i < bank::kMaxQuestionLines; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    console.Locate(kQuestionFirstRow + i, std::max(20 - static_cast<int>(line.size()) / 2, 1));
    console.PrintText(line, End::Newline);
  }
  state.turn.storedWords = SplitWords(board.answers[place]);
  return Screen::AnswerEntry;
}

Screen AnswerEntry(Console& console, GameState& state) {
  const bool bonus = state.board.IsBonusPick(state.board.pickCount);
  for (;;) {  // one pass per start of the entry
    AnswerLine line;
    console.Locate(kAnswerRow, kEntryMarkerColumn);
    console.PrintText(kEntryMarker, End::Newline);
    const float startSeconds = console.ClockSeconds();
    for (;;) {
      const float elapsed = ElapsedSeconds(startSeconds, console.ClockSeconds());
      const std::string timerText = TimerText(elapsed);
      console.Locate(kTimerRow, kTimerColumn);
      console.PrintText(timerText, End::Newline);
      const float shownSeconds = console::NumberValue(timerText);
      // Mended: the limit is reached by the true elapsed time, not when the
      // shown value equals it.
      if (EntryTimedOut(elapsed, state.settings.timerSeconds)) {
        console.ClearScreen();
        EndTurn(state.turn, true, std::string(), shownSeconds, elapsed);
        return Screen::WrongAnswer;
      }
      std::string key = console.ReadKey();
      if (key == "<" || key == ",") EraseLastCharacter(console, line, key);
      if (bonus) FlashBonusStar(console, state.starColour);
      const Typed typed = TypeKey(console, line, key);
      if (typed == Typed::TooLong) break;  // the entry starts again
      if (typed == Typed::Submitted) {
        ShowSubmission(console);
        EndTurn(state.turn, false, line.typedText, shownSeconds, elapsed);
        return Judge(state);
      }
    }
  }
}

}  // namespace game
