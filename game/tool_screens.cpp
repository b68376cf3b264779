/*
 * Runs the file chooser, the setup menu and the question editor as screens and turns the exit
 * value of each into the next Screen. The chooser and the editor meet only through GameState,
 * which carries the two file names from one to the other.
 */
#include "editor/file_chooser.h"
#include "editor/question_editor.h"
#include "game/screens.h"
#include "setup/setup_menu.h"

namespace game {

Screen FileChooserScreen(Console& console, GameState& state) {
  editor::ChooserResult result = editor::FileChooser(console, state.catalogue, state.chooserPage);
  switch (result.exit) {
    case editor::ChooserResult::Exit::Editor:
      // Stored before the return, because the result is local and QuestionEditorScreen reads both
      // names from the state.
      state.editorQuestionFile = result.questionFile;
      state.editorAnswerFile = result.answerFile;
      return Screen::QuestionEditor;
    case editor::ChooserResult::Exit::SetupMenu: return Screen::SetupMenu;
    case editor::ChooserResult::Exit::QuickRestart: return Screen::QuickRestart;
    case editor::ChooserResult::Exit::Board: break;
  }
  return Screen::Board;
}

Screen SetupMenuScreen(Console& console, GameState& state) {
  setup::SetupExit exit = setup::SetupMenu(console, state.settings, state.settingsChanged);
  return exit == setup::SetupExit::ToFileChooser ? Screen::FileChooser : Screen::Board;
}

Screen QuestionEditorScreen(Console& console, GameState& state) {
  editor::EditorExit exit = editor::QuestionEditor(console, state.editorQuestionFile, state.editorAnswerFile);
  return exit == editor::EditorExit::ToFileChooser ? Screen::FileChooser : Screen::Board;
}

}  // namespace game
