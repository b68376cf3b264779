// Text pasted into the terminal reaches the game whole, however much of it
// comes at once: the keyboard buffer's 15 keys hold only keys typed one at a
// time.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/working_folder.h"
#include "tmux/game_steps.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Waits until the file holds the text, or the time is up; what it holds.
std::string WhenFileHolds(const std::string& path, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string held = test_support::ReadFile(path);
  while (held.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    held = test_support::ReadFile(path);
  }
  return held;
}

// 200 characters into the answer entry: 98 letters each erased by "<", and
// the answer. With any key lost the answer would not be "blue".
TEST(TerminalPaste, TwoHundredCharactersIntoTheAnswerEntryAllArrive) {
  const std::string pasted = Repeated("x<", 98) + "blue";
  ASSERT_EQ(pasted.size(), 200u);
  tmux::PaneOptions inPane;
  inPane.fixture = "one-category";
  for (const bool bracketed : {false, true}) {
    Pane pane(inPane);
    tmux::ToTheBoard(pane);
    pane.SendText("a1");
    pane.CaptureWhen([](const Capture& c) { return c.Contains("Q u e s t i o n"); });
    pane.Paste(pasted, bracketed);
    pane.CaptureWhen([](const Capture& c) { return c.Contains("b l u e"); });
    pane.SendText(".");
    // Right: points in the standings (30, 20 or 10 by the time it took, two
    // and a half times that on the bonus question).
    const Capture standings = pane.CaptureWhen([](const Capture& c) { return c.Contains("S t a n d i n g"); });
    bool scored = false;
    for (const char* points : {"3 0", "2 0", "1 0", "7 5", "5 0", "2 5"}) scored = scored || standings.Contains(points);
    EXPECT_TRUE(scored)
        << (bracketed ? "bracketed" : "plain") << "\n" << standings.AllText();
  }
}

// A whole question pasted into the question editor: every line saved whole,
// the answer with it.
TEST(TerminalPaste, AQuestionPastedIntoTheEditorIsSavedWhole) {
  tmux::PaneOptions inPane;
  inPane.fixture = "one-category";
  for (const bool bracketed : {false, true}) {
    const char* how = bracketed ? "bracketed" : "plain";
    Pane pane(inPane);
    tmux::ToTheChooser(pane);
    pane.SendText("Sky");
    pane.SendKeys({"Enter"});
    pane.CaptureWhen([](const Capture& c) { return c.Contains("Q u e s t i o n   t o   a s k"); });
    pane.Paste("Which sea creature has eight arms?\nAnd three hearts?\n\nOctopus\n\n", bracketed);
    const std::string answers = WhenFileHolds(pane.Folder() + "/Sky.ans", "5,\"Octopus\"");
    EXPECT_NE(answers.find("5,\"Octopus\""), std::string::npos) << how << "\n" << answers;
    const std::string questions = test_support::ReadFile(pane.Folder() + "/Sky.qst");
    EXPECT_NE(questions.find("5,\"Which sea creature has eight arms?\"\r\n5,\"And three hearts?\""), std::string::npos)
        << how << "\n" << questions;
  }
}

}  // namespace
