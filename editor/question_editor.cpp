#include "editor/question_editor.h"

#include <optional>

#include "bank/answer_characters.h"
#include "bank/question_records.h"
#include "console/errors.h"
#include "console/text_ops.h"
#include "editor/unanswered_question.h"

namespace editor {

namespace {

using console::End;

constexpr int kMaxLineLength = 40;
constexpr std::string_view kNoQuestion = "No question to answer: press Enter.";
constexpr std::string_view kAnswerNeeded = "Type its answer, or \"+\" to drop it.";

// The number of the question file's last record. Mended: a category with no
// question file yet, or an empty one, starts at question 1 instead of ending
// the program; its files are created by the appends that follow. Blank lines
// after the last record do no harm, as the next record follows them.
float FindLastNumber(console::Console& console, const std::string& questionFile) {
  try {
    console.OpenRead(questionFile);
  } catch (const console::FileError& error) {
    if (error.Kind() == console::FileErrorKind::FileNotFound) return 0;
    throw;
  }
  const bank::RecordFile file = bank::ReadRecords(console.FileReader());
  console.CloseFile();
  // The records appended next would be read as part of a record cut short.
  if (bank::EndsCutShort(file)) throw console::FileError(console::FileErrorKind::InputPastEndOfFile);
  const float lastNumber = file.records.empty() ? 0 : file.records.back().number.value;
  return lastNumber;
}

// One line of entry, cut to 40 characters. Mended: a double quote would be
// written inside the quoted text and shift every later record, so such an
// entry is refused on the next row and asked again. So is an answer with a
// character no player can type (codes above 125, such as an accented
// letter), which could never be answered right.
std::string EnterLine(console::Console& console, bool answer) {
  for (;;) {
    std::string line = console::Left(console.InputLine(""), kMaxLineLength);
    if (line.find('"') != std::string::npos) {
      console.PrintText("No \" marks in files: redo that line.", End::Newline);
    } else if (std::optional<char> c = answer ? bank::FirstUntypable(line) : std::nullopt) {
      console.PrintText("Players cannot type ");
      console.PrintText(std::string(1, *c));
      console.PrintText(": redo that line.", End::Newline);
    } else {
      return line;
    }
  }
}

void ShowQuestionScreen(console::Console& console, float newNumber, const std::string& questionFile) {
  console.ClearScreen();
  console.Locate(25);
  console.PrintText("Enter \"?\" for new file \"+\" to Exit", End::Newline);
  console.Locate(3);
  console.PrintText("Question # ");
  console.PrintNumber(newNumber, End::Newline);
  console.PrintText("", End::Newline);
  // The warning fills 39 columns, so the file name starts the next row.
  console.PrintText("NO \" or , marks in Files!!             ");
  console.PrintText(questionFile, End::Newline);
  console.PrintText("", End::Newline);
  console.PrintText("Question to ask", End::Newline);
}

}  // namespace

EditorExit QuestionEditor(console::Console& console, const std::string& questionFile,
                          const std::string& answerFile) {
  console.HoldQuitKey();
  for (;;) {
    float newNumber = FindLastNumber(console, questionFile) + 1;
    // Mended: a question is never left without its answer. Leaving it with
    // "+" or "?" before its first answer line takes its lines back out.
    UnansweredQuestion question(questionFile, answerFile);
    console.OpenAppend(questionFile);
    ShowQuestionScreen(console, newNumber, questionFile);
    for (;;) {
      std::string line = EnterLine(console, false);
      if (line.empty()) break;
      if (line == "+" || line == "?") {
        // The quit key stays held; it is armed again by the next board or save.
        console.CloseFile();
        question.TakeBack();
        return line == "+" ? EditorExit::ToBoard : EditorExit::ToFileChooser;
      }
      question.BeforeQuestionLine();
      console.WriteItems({newNumber, line});
    }
    console.CloseFile();

    console.OpenAppend(answerFile);
    console.PrintText("You may use closing ??? .... and !!!!", End::Newline);
    console.PrintText("", End::Newline);
    console.PrintText("Answer to the question", End::Newline);
    for (;;) {
      std::string line = EnterLine(console, true);
      if (line.empty()) {
        if (!question.AwaitsAnswer()) break;
        // Mended: the next question would follow this one without an answer.
        console.PrintText(kAnswerNeeded, End::Newline);
        continue;
      }
      if (line == "+") {
        console.CloseFile();
        question.TakeBack();
        console.ArmQuitKey();
        return EditorExit::ToBoard;
      }
      // Mended: an answer written for no question would be paired with the
      // next question added.
      if (!question.AwaitsAnswer()) {
        console.PrintText(kNoQuestion, End::Newline);
        continue;
      }
      console.WriteItems({newNumber, line});
      question.Answered();
    }
    console.CloseFile();
  }
}

}  // namespace editor
