#pragma once
// The key script of the headless runner: one command a line, checked as a
// whole when it is loaded so that a bad line stops the run before it starts.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ScriptCommand {
  enum class Kind { Keys, Wait, Dump, Pixels, Shot };
  Kind kind = Kind::Keys;
  std::vector<std::string> keys;  // Keys (and line): each as ReadKey returns it
  double waitSeconds = 0;         // Wait
  std::string argument;           // Dump, Pixels: the label ("" for none); Shot: the file
  int lineNumber = 0;             // 1-based line of the script
};

struct ScriptError {
  int lineNumber = 0;
  std::string lineText;
  std::string message;
};

// The longest wait a script may ask for, in seconds: one day.
inline constexpr double kLongestWaitSeconds = 24 * 3600.0;

// Reads a script's commands one at a time, so a long script costs no more
// memory than a short one. Blank lines and lines starting with '#' are
// skipped; a carriage return before the line end is dropped.
class ScriptStream {
 public:
  explicit ScriptStream(std::istream& in) : in_(in) {}
  // The next command; nullopt at the end of the script, or at a bad line
  // (then Error() says which) or a failed read (then ReadFailed()).
  std::optional<ScriptCommand> Next();
  const std::optional<ScriptError>& Error() const { return error_; }
  bool ReadFailed() const { return in_.bad(); }

 private:
  std::istream& in_;
  int lineNumber_ = 0;
  std::optional<ScriptError> error_;
};

// Reads a whole script.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, ScriptError& error);

// The key presses of a keys text: characters (UTF-8, turned into code page
// 437; characters without a code are dropped), {Name} for a named key, {{
// for a literal {.
std::optional<std::vector<std::string>> ParseKeys(std::string_view text, std::string& error);

// The key a {Name} stands for (the name without braces, in any letter case).
std::optional<std::string> NamedKey(std::string_view name);

// A wait's seconds: a decimal number from 0 to kLongestWaitSeconds.
std::optional<double> ParseWaitSeconds(std::string_view text);

// One message for standard error: the script's name, the line number, what
// is wrong and the line itself.
std::string FormatScriptError(std::string_view scriptName, const ScriptError& error);

}  // namespace host
