#pragma once
// One finding of the bank checker, and the compiler-style line it prints as.

#include <string>
#include <string_view>
#include <vector>

namespace check {

// Errors: the game will stop, or will ask a question wrongly (lost or cut
// text, a wrong answer, an answer no player can type, any answer right).
// Warnings: the game plays, but something looks odd or is left unused.
enum class Severity { Error, Warning };

struct Finding {
  std::string file;  // a plain name within the checked folder
  int line = 0;      // 1-based; 0 when the finding is about the whole file
  Severity severity = Severity::Error;
  std::string message;
  bool operator==(const Finding&) const = default;
};

// How many of the findings are errors.
int ErrorCount(const std::vector<Finding>& findings);

// "FILE:LINE: error: message", or "FILE: warning: message" without a line.
// folderPrefix goes before the file name ("" or "data/").
std::string FormatFinding(const Finding& finding, std::string_view folderPrefix = "");

// A text as a message shows it: between double quotes, with every byte
// outside printable ASCII written as \xNN, so nothing a file holds can
// reach the terminal as a control code.
std::string Quoted(std::string_view text);
// Quoted, cut to its first maxCharacters with "..." after the quotes.
std::string Excerpt(std::string_view text, std::size_t maxCharacters = 60);

// The same without the double quotes around it.
std::string Unquoted(std::string_view text);

// Collects findings in the order they are made.
class Findings {
 public:
  void Error(std::string_view file, int line, std::string message);
  void Warning(std::string_view file, int line, std::string message);
  void Add(Finding finding) { all_.push_back(std::move(finding)); }

  const std::vector<Finding>& All() const { return all_; }

 private:
  std::vector<Finding> all_;
};

}  // namespace check
