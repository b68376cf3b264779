#pragma once
// Appending questions and answers to a category's files.

#include <string>

#include "console/console.h"

namespace editor {

enum class EditorExit { ToFileChooser, ToBoard };

EditorExit QuestionEditor(console::Console& console, const std::string& questionFile,
                          const std::string& answerFile);

}  // namespace editor
