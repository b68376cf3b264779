// The question editor on a console over the test host, in a folder of its own.

#include "editor/question_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "console/fake_host.h"
#include "tests/support/working_folder.h"

namespace {

using test_support::ReadFile;
using test_support::WriteFile;

class InFolder : public ::testing::Test {
 private:
  test_support::WorkingFolder folder_;
};

std::string TrimmedRow(const console::ScreenMemory& screen, int row) {
  std::string text = console::RowText(screen, row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(InFolder, ANewCategoryStartsAtQuestionOneAndGetsItsFiles) {
  console::FakeHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  host.TypeText("What is new?\r\r");
  host.TypeText("Delta\r\r");
  host.TypeText("+\r");
  EXPECT_EQ(editor::QuestionEditor(console, "Delta.qst", "Delta.ans"), editor::EditorExit::ToBoard);
  EXPECT_EQ(ReadFile("Delta.qst"), "1,\"What is new?\"\r\n");
  EXPECT_EQ(ReadFile("Delta.ans"), "1,\"Delta\"\r\n");
  EXPECT_EQ(TrimmedRow(console.Screen(), 3), "Question #  2");
}

TEST_F(InFolder, AnAnswerNoPlayerCanTypeIsRefusedAndAskedAgain) {
  // The entry takes codes 32-125: "~" is 126, code 130 an accented e. A
  // question line may hold them; an answer may not.
  const struct {
    const char* label;
    std::string answer;
    std::string shown;
  } cases[] = {
      {"an accented letter", "\x82 alpha", "\x82"},
      {"a tilde", "alpha~", "~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteFile("Delta.qst", "");
    WriteFile("Delta.ans", "");
    console::FakeHost host;
    console::Console console(host);
    console.SetGraphicsMode();
    host.TypeText("Caf\x82 or ~?\r\r");
    host.TypeText(c.answer + "\r");
    host.TypeText("alpha\r");
    host.TypeText("+\r");
    EXPECT_EQ(editor::QuestionEditor(console, "Delta.qst", "Delta.ans"), editor::EditorExit::ToBoard);
    EXPECT_EQ(ReadFile("Delta.qst"), "1,\"Caf\x82 or ~?\"\r\n");
    EXPECT_EQ(ReadFile("Delta.ans"), "1,\"alpha\"\r\n");
    bool refused = false;
    for (int row = 1; row <= 25; ++row)
      refused = refused || TrimmedRow(console.Screen(), row) == "Players cannot type " + c.shown + ": redo that line.";
    EXPECT_TRUE(refused);
  }
}

TEST_F(InFolder, AQuestionIsNeverLeftWithoutItsAnswer) {
  const std::string questions = "1,\"Q\"\r\n";
  const std::string answers = "1,\"A\"\r\n";
  const struct {
    const char* name;
    std::string typed;
    editor::EditorExit exit;
    std::string questions;  // Alpha.qst afterwards
    std::string answers;
  } cases[] = {
      {"\"+\" at the question prompt after a line", "Two\rlines\r+\r", editor::EditorExit::ToBoard, questions,
       answers},
      {"\"?\" at the question prompt after a line", "Two\r?\r", editor::EditorExit::ToFileChooser, questions, answers},
      {"\"+\" as the first answer line", "Two\r\r+\r", editor::EditorExit::ToBoard, questions, answers},
      {"\"+\" after an answer line keeps the question", "Two\r\rB\r+\r", editor::EditorExit::ToBoard,
       questions + "2,\"Two\"\r\n", answers + "2,\"B\"\r\n"},
      {"an empty answer asks again", "Two\r\r\rB\r\r?\r", editor::EditorExit::ToFileChooser,
       questions + "2,\"Two\"\r\n", answers + "2,\"B\"\r\n"},
      {"a second answer line is refused", "Two\r\rB\rC\r\r+\r", editor::EditorExit::ToBoard,
       questions + "2,\"Two\"\r\n", answers + "2,\"B\"\r\n"},
      {"no answer without a question", "\rLoose\r\r+\r", editor::EditorExit::ToBoard, questions, answers},
      {"an earlier question keeps its answer", "Two\r\rB\r\rThree\r\r+\r", editor::EditorExit::ToBoard,
       questions + "2,\"Two\"\r\n", answers + "2,\"B\"\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("Alpha.qst", questions);
    WriteFile("Alpha.ans", answers);
    console::FakeHost host;
    console::Console console(host);
    console.SetGraphicsMode();
    host.TypeText(c.typed);
    EXPECT_EQ(editor::QuestionEditor(console, "Alpha.qst", "Alpha.ans"), c.exit);
    EXPECT_EQ(ReadFile("Alpha.qst"), c.questions);
    EXPECT_EQ(ReadFile("Alpha.ans"), c.answers);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);
  }
}

TEST_F(InFolder, ANewCategoryLeftBeforeItsFirstAnswerHasNoFiles) {
  console::FakeHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  host.TypeText("What is new?\r?\r");
  EXPECT_EQ(editor::QuestionEditor(console, "Delta.qst", "Delta.ans"), editor::EditorExit::ToFileChooser);
  EXPECT_FALSE(std::filesystem::exists("Delta.qst"));
  EXPECT_FALSE(std::filesystem::exists("Delta.ans"));
}

TEST_F(InFolder, AFileCutShortIsNotAddedTo) {
  for (const std::string& cut : {std::string("1,\"Q\"\r\n2"), std::string("1,\"Q\"\r\n2,\"unclosed")}) {
    SCOPED_TRACE(cut);
    WriteFile("Alpha.qst", cut);
    console::FakeHost host;
    console::Console console(host);
    console.SetGraphicsMode();
    host.TypeText("More\r\rA\r+\r");
    EXPECT_THROW(editor::QuestionEditor(console, "Alpha.qst", "Alpha.ans"), console::FileError);
    EXPECT_EQ(ReadFile("Alpha.qst"), cut);
  }
}

TEST_F(InFolder, AnEmptyQuestionFileAlsoStartsAtOne) {
  WriteFile("Delta.qst", "");
  console::FakeHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  host.TypeText("?\r");
  EXPECT_EQ(editor::QuestionEditor(console, "Delta.qst", "Delta.ans"), editor::EditorExit::ToFileChooser);
  EXPECT_EQ(TrimmedRow(console.Screen(), 3), "Question #  1");
  EXPECT_EQ(ReadFile("Delta.qst"), "");
}

TEST_F(InFolder, TheQuitKeyIsHeldUntilPlusAtTheAnswerPrompt) {
  WriteFile("Alpha.qst", "1,\"Q\"\r\n");
  console::FakeHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  console.ArmQuitKey();
  host.Type({std::string("\0\x44", 2)});
  host.TypeText("Another\r\rA\r+\r");
  // The press is remembered while the editor holds the key and acted on when
  // "+" at the answer prompt arms it again.
  EXPECT_THROW(editor::QuestionEditor(console, "Alpha.qst", "Alpha.ans"), console::QuitRequest);
  EXPECT_EQ(ReadFile("Alpha.qst"), "1,\"Q\"\r\n2,\"Another\"\r\n");
  EXPECT_FALSE(console.FileOpen());
}

}  // namespace
