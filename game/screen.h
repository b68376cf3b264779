#pragma once
// The screens and steps of the flow. Each screen function reads and changes
// the GameState and returns the one that comes next.

namespace game {

enum class Screen {
  Start,              // start sequence: graphics screen, quit key armed, blue ground
  Title,              // the picture, then the key wait unless quick restart
  Registration,
  AfterRegistration,  // once the players are in: the scores screen while loading, or the board
  ScoresLoading,      // scores screen, loading form
  FullLoad,           // settings and catalogue
  AssembleBoard,
  Board,
  NewBoard,
  AskQuestion,
  AnswerEntry,
  NearMiss,
  RightAnswer,
  WrongAnswer,
  AnswerScreen,
  Winner,
  ScoresMenu,         // scores screen, menu form
  Restart,
  QuickRestart,
  FileChooser,
  SetupMenu,
  QuestionEditor,
  Quit,               // the quit action: credits
  End,
};

}  // namespace game
