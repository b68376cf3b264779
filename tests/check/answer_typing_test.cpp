// Answers typed back as a player types them, judged by the game's matching.

#include "check/answer_typing.h"

#include <gtest/gtest.h>

namespace check {
namespace {

TEST(AnswerTypingTest, TheTextAPlayerTypes) {
  const struct {
    const char* stored;
    const char* typed;
  } cases[] = {
      {"Paris", "Paris."},
      {"St. Louis", "St Louis."},          // "." would end the entry
      {"Paris, France", "Paris France."},  // "," erases
      {"a<b", "a b."},                     // "<" erases
      {"  New   York ", "New York."},      // blanks as a player types them
      {"Who?", "Who?."},
      {"Caf\x82", "Caf."},                 // not on the keyboard
      {"tilde~", "tilde."},
      {"", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedAnswer(c.stored), c.typed) << c.stored;
}

// Answers the game's matching accepts when typed back: none is reported.
TEST(AnswerTypingTest, SoundAnswersHaveNoProblems) {
  const char* sound[] = {
      "Paris",        "The Beatles",  "Paris ",        "St. Louis",  "Rock 'n' roll", "1984",
      "5 apples",     "Eight",        "Who?",          "Pac-Man",    "New York",      "Paris, France",
      "Bora Bora",    "O'Brien",      "Ten Downing Street",
  };
  for (const char* answer : sound) EXPECT_EQ(JudgeAnswer(answer), std::vector<AnswerProblem>{}) << answer;
}

TEST(AnswerTypingTest, EachTrapIsNamed) {
  const struct {
    const char* stored;
    const char* reasonPart;
  } cases[] = {
      {" Paris", "starts with a blank"},
      {"New  York", "two blanks in a row"},
      {"10", "is read as \"ten\""},
      {"0", "is read as \"zero\""},
      {"U.S.A.", "\"u s a\" one word"},
      {"Washington D.C.", "\"d c\" one word"},
      {"na\xefve", "cannot be typed"},
  };
  for (const auto& c : cases) {
    const std::vector<AnswerProblem> problems = JudgeAnswer(c.stored);
    ASSERT_EQ(problems.size(), 1u) << c.stored;
    EXPECT_EQ(problems[0].severity, Severity::Error) << c.stored;
    EXPECT_NE(problems[0].message.find(c.reasonPart), std::string::npos) << problems[0].message;
  }
}

}  // namespace
}  // namespace check
