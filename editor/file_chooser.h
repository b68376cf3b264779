#pragma once
// The gateway from the board to the tools.

#include <string>

#include "bank/catalogue.h"
#include "console/console.h"

namespace editor {

struct ChooserResult {
  enum class Exit { Editor, SetupMenu, Board, QuickRestart } exit = Exit::Board;
  std::string questionFile;  // for Exit::Editor
  std::string answerFile;
};

// Runs the chooser until an entry leads elsewhere ("shell" runs the shell
// and leads back to the board). chooserPage is kept between visits.
ChooserResult FileChooser(console::Console& console, const bank::Catalogue& catalogue, int& chooserPage);

}  // namespace editor
