#pragma once
// The key script of the headless runner: one command a line, checked as a
// whole when it is loaded so that a bad line stops the run before it starts.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Key presses in order, each as ReadKey returns it, packed at about one byte
// a key so that a long keys line costs little more memory than its text: a
// key of one byte is that byte, an extended key (code 0 and a scan code) its
// two bytes, and a key of code 0 alone two zero bytes.
class KeySequence {
 public:
  void Push(std::string_view key);
  // Appends all of other's keys (moved when this one is empty).
  void Append(KeySequence&& other);
  // The first key, taken off; "" when there is none.
  std::string PopFront();
  bool Empty() const { return front_ >= bytes_.size(); }
  void Clear();
  // Every key left, for tests and checks.
  std::vector<std::string> All() const;

 private:
  std::string bytes_;
  std::size_t front_ = 0;  // bytes before it are taken
};

struct ScriptCommand {
  enum class Kind { Keys, Wait, Dump, Pixels, Shot };
  Kind kind = Kind::Keys;
  KeySequence keys;               // Keys (and line)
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
// memory than a short one. A line ends at LF, CR LF or a lone CR; a UTF-8
// byte-order mark before the first line is skipped. Blank lines and lines
// starting with '#' are skipped.
class ScriptStream {
 public:
  explicit ScriptStream(std::istream& in) : in_(in) {}
  // The next command; nullopt at the end of the script, or at a bad line
  // (then Error() says which) or a failed read (then ReadFailed()).
  std::optional<ScriptCommand> Next();
  const std::optional<ScriptError>& Error() const { return error_; }
  bool ReadFailed() const { return in_.bad(); }

 private:
  // The next line without its line end; false at the end of the script.
  bool ReadLine(std::string& line);

  std::istream& in_;
  int lineNumber_ = 0;
  std::optional<ScriptError> error_;
};

// Reads a whole script.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, ScriptError& error);

// The key presses of a keys text: characters (UTF-8, turned into code page
// 437; characters without a code are dropped), {Name} for a named key, {{
// for a literal {.
std::optional<KeySequence> ParseKeys(std::string_view text, std::string& error);

// The key a {Name} stands for (the name without braces, in any letter case).
std::optional<std::string> NamedKey(std::string_view name);

// A wait's seconds: a decimal number from 0 to kLongestWaitSeconds.
std::optional<double> ParseWaitSeconds(std::string_view text);

// One message for standard error: the script's name, the line number, what
// is wrong and the line itself (cut short when long, control bytes escaped).
std::string FormatScriptError(std::string_view scriptName, const ScriptError& error);

// A text of the script as a message shows it: at most its first 60 bytes
// (then "..."), with control bytes written as \xNN so that none reaches the
// terminal.
std::string ShownScriptText(std::string_view text);

}  // namespace host
