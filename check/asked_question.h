#pragma once
// The questions of one category as a board deals them: each with its text
// and the answer that pairs with it by position.

#include <optional>
#include <string>
#include <vector>

namespace check {

struct AskedQuestion {
  int position = 0;  // from 1, in file order
  int line = 0;      // of its first record
  std::string text;  // its lines joined by blanks
  std::optional<std::string> answer;
  int answerLine = 0;
};

struct CategoryQuestions {
  std::string questionFile;
  std::string answerFile;
  std::vector<AskedQuestion> questions;
};

}  // namespace check
