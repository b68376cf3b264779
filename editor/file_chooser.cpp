#include "editor/file_chooser.h"

namespace editor {

// Placeholder until the file chooser is built: back to the board.
ChooserResult FileChooser(console::Console& console, const bank::Catalogue&, int&) {
  console.ClearScreen();
  return ChooserResult{};
}

}  // namespace editor
