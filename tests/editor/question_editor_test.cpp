// The question editor on a console over the test host, in a folder of its own.

#include "editor/question_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/fake_host.h"

namespace {

namespace fs = std::filesystem;

class InFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quizzardly-editor-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

 private:
  fs::path folder_;
  fs::path previous_;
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
  EXPECT_EQ(Read("Delta.qst"), "1,\"What is new?\"\r\n");
  EXPECT_EQ(Read("Delta.ans"), "1,\"Delta\"\r\n");
  EXPECT_EQ(TrimmedRow(console.Screen(), 3), "Question #  2");
}

TEST_F(InFolder, AnEmptyQuestionFileAlsoStartsAtOne) {
  Write("Delta.qst", "");
  console::FakeHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  host.TypeText("?\r");
  EXPECT_EQ(editor::QuestionEditor(console, "Delta.qst", "Delta.ans"), editor::EditorExit::ToFileChooser);
  EXPECT_EQ(TrimmedRow(console.Screen(), 3), "Question #  1");
  EXPECT_EQ(Read("Delta.qst"), "");
}

TEST_F(InFolder, TheQuitKeyIsHeldUntilPlusAtTheAnswerPrompt) {
  Write("Alpha.qst", "1,\"Q\"\r\n");
  console::FakeHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  console.ArmQuitKey();
  host.Type({std::string("\0\x44", 2)});
  host.TypeText("Another\r\r+\r");
  // The press is remembered while the editor holds the key and acted on when
  // "+" at the answer prompt arms it again.
  EXPECT_THROW(editor::QuestionEditor(console, "Alpha.qst", "Alpha.ans"), console::QuitRequest);
  EXPECT_EQ(Read("Alpha.qst"), "1,\"Q\"\r\n2,\"Another\"\r\n");
  EXPECT_FALSE(console.FileOpen());
}

}  // namespace
