#pragma once
// Dealing a board from the catalogue and the question bank.

#include <vector>

#include "bank/board.h"
#include "bank/catalogue.h"
#include "bank/question_bank.h"
#include "bank/settings.h"

namespace bank {

// The column on board row 3 where the name of category 0-2 starts, from the
// name's length in characters.
int CategoryColumn(int nameLength, int category);

// count different whole numbers in 1..n, in draw order; reseeds from the
// clock before every try and waits for the next tick before a repeat.
std::vector<int> DrawDistinct(console::Console& console, int count, int n);

// Draws the bonus pick and (unless kept) three categories, loads them, checks
// the counts, deals four questions each, then switches to the graphics
// screen and arms the quit key.
void AssembleBoard(console::Console& console, const Settings& settings, const Catalogue& catalogue,
                   QuestionBank& bank, Board& board, bool& firstBoard);

}  // namespace bank
