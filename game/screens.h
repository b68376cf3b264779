/*
 * Declares the steps of the game as functions of one shape: each takes the same Console and
 * GameState by reference and hands back the Screen that follows. Flags in GameState steer the path
 * between them; firstPass, for one, sends AfterRegistration to the loading form of the scores
 * until ScoresLoading clears it.
 */
#pragma once
// Every screen of the flow, by the file that holds it.

#include "console/console.h"
#include "game/game_state.h"
#include "game/screen.h"

namespace game {

using console::Console;

// start_sequence.cpp
Screen StartSequence(Console& console, GameState& state);
Screen AfterRegistration(Console& console, GameState& state);
// Abandons any open file and puts a fresh GameState in place before going back to Screen::Start.
Screen Restart(Console& console, GameState& state);
// Clears as Restart does and only then sets quickRestart, because the clearing would wipe a flag
// set earlier.
Screen QuickRestart(Console& console, GameState& state);
// title_screen.cpp
Screen TitleScreen(Console& console, GameState& state);
// player_registration.cpp
Screen PlayerRegistration(Console& console, GameState& state);
// scores_screen.cpp
Screen ScoresLoading(Console& console, GameState& state);
// N leads to Restart and C to NewBoard, in either case; any other key quits, not just E.
Screen ScoresMenu(Console& console, GameState& state);
// credits_screen.cpp
Screen QuitAction(Console& console, GameState& state);
// full_load.cpp
Screen FullLoad(Console& console, GameState& state);
Screen AssembleBoardStep(Console& console, GameState& state);
// board_screen.cpp
Screen BoardScreen(Console& console, GameState& state);
Screen NewBoard(Console& console, GameState& state);
// question_screen.cpp
Screen AskQuestion(Console& console, GameState& state);
Screen AnswerEntry(Console& console, GameState& state);
// turn_outcome.cpp
Screen ShowNearMiss(Console& console, GameState& state);
Screen RightAnswerScreen(Console& console, GameState& state);
Screen WrongAnswerScreen(Console& console, GameState& state);
Screen AnswerScreen(Console& console, GameState& state);
// winner_screen.cpp
Screen WinnerScreen(Console& console, GameState& state);
// tool_screens.cpp
Screen FileChooserScreen(Console& console, GameState& state);
Screen SetupMenuScreen(Console& console, GameState& state);
Screen QuestionEditorScreen(Console& console, GameState& state);

}  // namespace game
