#include "game/screens.h"

namespace game {

// Placeholders until the question step is built.
Screen AskQuestion(Console&, GameState&) { return Screen::AnswerEntry; }
Screen AnswerEntry(Console&, GameState& state) {
  state.turn.timedOut = true;
  return Screen::WrongAnswer;
}

}  // namespace game
