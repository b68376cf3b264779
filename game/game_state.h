#pragma once
// Everything a run keeps in memory. A restart clears all of it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bank/board.h"
#include "bank/catalogue.h"
#include "bank/question_bank.h"
#include "bank/settings.h"
#include "game/high_score_table.h"

namespace game {

struct Player {
  std::string name;
  std::string title;
  std::int16_t score = 0;
};

// The question being played: handed from the board to the question step and
// on to the outcome screens.
struct Turn {
  std::string cellCode;           // "b2"
  char columnLetter = 'a';        // as typed on the board
  int questionNumber = 0;         // 1-12, the place asked
  std::vector<std::string> storedWords;  // SplitWords of the stored answer
  std::string typedText;          // the submitted text, "." included
  float shownSeconds = 0;
  double elapsedSeconds = 0;      // true time the entry took
  bool timedOut = false;
};

struct GameState {
  std::array<Player, 4> players;  // players[0] is player 1
  int playerCount = 0;
  int currentPlayer = 0;          // 1-based
  bank::Board board;
  bool boardRedrawPending = false;
  bool firstPass = false;
  bool firstBoard = false;
  bool gameHasWinner = false;
  bool quickRestart = false;
  bool nearMissUsed = false;
  int starColour = 0;
  int chooserPage = 0;
  bool settingsChanged = false;
  bank::Settings settings;
  bank::Catalogue catalogue;
  bank::QuestionBank questionBank;
  HighScoreTable highScoreTable;
  Turn turn;
  std::string editorQuestionFile;  // chosen in the file chooser
  std::string editorAnswerFile;

  Player& CurrentPlayer() { return players[static_cast<size_t>(currentPlayer - 1)]; }
};

}  // namespace game
