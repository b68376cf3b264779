/*
 * Shows what follows an answer. A near miss goes straight back to answer entry, while a right or a
 * wrong answer gives its signal and passes on to the answer screen. The right answer adds points
 * and leaves the current player as it is; the wrong one replaces the current player through
 * NextPlayer. That has to happen before the answer screen, which names the current player as the
 * next one up.
 */
#include <string>

#include "console/number_text.h"
#include "game/rating_titles.h"
#include "game/scoring.h"
#include "game/screens.h"

namespace game {

namespace {

using console::End;

// The short pause after the signal of a right or a wrong answer.
constexpr double kOutcomePauseSeconds = 0.25;
// The flat ellipses of the wrong-answer picture.
constexpr double kFlatAspect = 110.0 / 256.0;

// The other circle options keep their defaults.
console::CircleOptions WithAspect(double aspect) {
  console::CircleOptions options;
  options.aspect = aspect;
  return options;
}

// The outlines are drawn before the fills, since a flood fill spreads until it meets an edge
// already on the screen.
void DrawWrongAnswerPicture(Console& console) {
  console.DrawCircle(145, 75, 20, 2, WithAspect(kFlatAspect));
  console.DrawCircle(145, 70, 20, 2, WithAspect(kFlatAspect));
  console.DrawLine(157, 77, 199, 93, 2);
  console.DrawLine(157, 83, 200, 99, 2);
  console.DrawLine(162, 74, 203, 89, 2);
  console.DrawCircle(202, 95, 4.6, 2, WithAspect(1.5));
  console.FloodFill(163, 70, 2);
  console.FloodFill(150, 80, 2);
  console.FloodFill(180, 90, 2);
}

// 31 falling tones, each 0.21 tick, then a long low one.
void Buzz(Console& console) {
  // d runs from 9 down to 1 and then wraps to 10, so it is never zero in the division. The tones
  // go from about 56 (500 / 9) up to 508 (508 / 1), drop to about 51 (509 / 10) and climb again.
  int d = 10;
  for (int x = 500; x <= 530; ++x) {
    d -= 1;
    if (d == 0) d = 10;
    console.SoundTone(console::ToWhole(static_cast<float>(x) / static_cast<float>(d)), 0.21);
  }
  console.SoundTone(40, 1.5);
}

// Five tones from 2500 to 4500 in steps of 500, then eight from 1275 to 2955 in steps of 240.
void RisingSignal(Console& console) {
  for (int x = 1; x <= 5; ++x) console.SoundTone(2000 + 500 * x, 1);
  for (int x = 3; x <= 10; ++x) console.SoundTone(240 * x + 555, 1);
}

void ShowStandings(Console& console, const GameState& state) {
  // At most four players are listed, even if playerCount is larger.
  for (int i = 1; i <= state.playerCount && i <= 4; ++i) {
    const Player& player = state.players[static_cast<size_t>(i - 1)];
    // Kept: the header is written again for every player.
    console.Locate(12, 3);
    console.PrintText("Name      Score      Standing", End::Newline);
    // Two rows a player: player 1 stands on row 16 and player 4 on row 22, below the header on row
    // 12.
    const int row = 14 + 2 * i;
    console.Locate(row, 3);
    console.PrintText(player.name);
    console.Locate(row, 13);
    console.PrintNumber(player.score, End::Newline);
    console.Locate(row, 25);
    console.PrintText(player.title, End::Newline);
  }
}

}  // namespace

Screen ShowNearMiss(Console& console, GameState&) {
  // The text does not fit in the rest of row 13, so it stands on row 14.
  console.Locate(13, 15);
  console.PrintText("You missed it by just alittle try again.", End::Newline);
  // The screen is not cleared here, so 39 blanks wipe columns 1 to 39 of row 15 before the answer
  // is entered again.
  console.Locate(15, 1);
  console.PrintText(std::string(39, ' '), End::Newline);
  return Screen::AnswerEntry;
}

Screen RightAnswerScreen(Console& console, GameState& state) {
  bank::Board& board = state.board;
  console.ClearScreen();
  console.SetColor(1, 7);
  console.Locate(10, 15);
  console.PrintText("You got it!!", End::Newline);
  RisingSignal(console);
  console.Pause(kOutcomePauseSeconds);
  Player& player = state.CurrentPlayer();
  // Picks count from 1 and the array from 0, so pick 1 is kept in slot 0. The check keeps the
  // index in range.
  if (bank::IsPick(board.pickCount))
    board.pickWinner[static_cast<size_t>(board.pickCount - 1)] = player.name;
  // Mended: graded by the true time taken; the shown value starts again at
  // 10 past 100 seconds and would score a slow answer as fast.
  double points = QuestionPoints(SpeedGrade(state.turn.elapsedSeconds), board.IsBonusPick(board.pickCount));
  player.score = AddPoints(player.score, points);
  // The title is looked up from the new total, so it has to follow AddPoints.
  player.title = TitleForScore(player.score);
  return Screen::AnswerScreen;
}

Screen WrongAnswerScreen(Console& console, GameState& state) {
  console.SetColor(1, 2);
  state.currentPlayer = NextPlayer(state.currentPlayer, state.playerCount);
  console.ClearScreen();
  DrawWrongAnswerPicture(console);
  Buzz(console);
  console.Locate(20, 17);
  console.PrintText("Wrong...", End::Newline);
  console.Pause(kOutcomePauseSeconds);
  // The picture had its own colours; the board's are set again before the next screen draws.
  console.SetColor(bank::kBoardBackground, bank::kBoardPalette);
  return Screen::AnswerScreen;
}

Screen AnswerScreen(Console& console, GameState& state) {
  // Both the right and the wrong answer come through here, so one reset covers them.
  state.nearMissUsed = false;
  console.ClearScreen();
  console.Locate(3, 3);
  console.PrintText("The Answer:", End::Newline);
  console.DrawLine(1, 60, 300, 60, 2);
  console.DrawLine(1, 75, 300, 75, 2);
  console.DrawLine(1, 60, 1, 200, 2);
  console.DrawLine(1, 199, 300, 199, 2);
  console.DrawLine(300, 199, 300, 60, 2);
  console.Locate(5, 3);
  const int question = state.turn.questionNumber;
  // A question number that is not a pick prints no answer instead of indexing outside the array.
  if (bank::IsPick(question))
    console.PrintText(state.board.answers[static_cast<size_t>(question - 1)], End::Newline);
  console.Locate(9, 5);
  console.PrintText("Next Player Up     ");
  console.PrintText(state.CurrentPlayer().name, End::Newline);
  ShowStandings(console, state);

  std::string key = console.WaitForKey();
  // Leaving for the scores menu skips the redraw request and the colour change below; any other
  // key goes through both.
  if (key == "e" || key == "E") return Screen::ScoresMenu;
  state.boardRedrawPending = true;
  console.SetColor(bank::kBoardBackground, bank::kBoardPalette);
  return AfterStandings(state.board, state.CurrentPlayer().name);
}

}  // namespace game
