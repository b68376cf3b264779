#include "editor/question_editor.h"

namespace editor {

// Placeholder until the question editor is built.
EditorExit QuestionEditor(console::Console&, const std::string&, const std::string&) {
  return EditorExit::ToBoard;
}

}  // namespace editor
