/*
 * Runs the game as a state machine: each screen does its work and returns the screen to run next,
 * until one returns End. A single GameState lives for the whole run and is passed to each screen
 * by reference, so what one screen leaves there is what the next one finds. A quit request may be
 * thrown from deep inside a screen and is turned into an ordinary step to the quit screen.
 */
#include "game/flow.h"

#include "console/errors.h"
#include "game/screens.h"

namespace game {

namespace {

// The state table's dispatcher: one screen at a time, so the stack stays flat
// however long a game runs.
Screen RunScreen(Screen screen, Console& console, GameState& state) {
  switch (screen) {
    case Screen::Start: return StartSequence(console, state);
    case Screen::Title: return TitleScreen(console, state);
    case Screen::Registration: return PlayerRegistration(console, state);
    case Screen::AfterRegistration: return AfterRegistration(console, state);
    case Screen::ScoresLoading: return ScoresLoading(console, state);
    case Screen::FullLoad: return FullLoad(console, state);
    case Screen::AssembleBoard: return AssembleBoardStep(console, state);
    case Screen::Board: return BoardScreen(console, state);
    case Screen::NewBoard: return NewBoard(console, state);
    case Screen::AskQuestion: return AskQuestion(console, state);
    case Screen::AnswerEntry: return AnswerEntry(console, state);
    case Screen::NearMiss: return ShowNearMiss(console, state);
    case Screen::RightAnswer: return RightAnswerScreen(console, state);
    case Screen::WrongAnswer: return WrongAnswerScreen(console, state);
    case Screen::AnswerScreen: return AnswerScreen(console, state);
    case Screen::Winner: return WinnerScreen(console, state);
    case Screen::ScoresMenu: return ScoresMenu(console, state);
    case Screen::Restart: return Restart(console, state);
    case Screen::QuickRestart: return QuickRestart(console, state);
    case Screen::FileChooser: return FileChooserScreen(console, state);
    case Screen::SetupMenu: return SetupMenuScreen(console, state);
    case Screen::QuestionEditor: return QuestionEditorScreen(console, state);
    case Screen::Quit: return QuitAction(console, state);
    case Screen::End: break;
  }
  // Reached for End and for a value that matches no case, so an unknown screen stops the loop.
  return Screen::End;
}

}  // namespace

int RunGame(Console& console) {
  GameState state;
  // Program launch.
  console.ClearScreen();
  state.firstPass = true;
  Screen screen = Screen::Start;
  while (screen != Screen::End) {
    // The try sits inside the loop so that play goes on to the quit screen after a throw. The
    // interrupted screen returns nothing, and its changes to state up to that point remain.
    try {
      screen = RunScreen(screen, console, state);
    } catch (const console::QuitRequest&) {
      screen = Screen::Quit;
    }
  }
  return 0;
}

}  // namespace game
