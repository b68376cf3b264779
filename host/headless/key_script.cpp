/*
 * Turns the text of a script into commands. ScriptStream reads a line, ParseLine chooses the
 * command by its first word, and ParseKeys turns the text of keys and line commands into a packed
 * KeySequence. What goes wrong is passed up as a message to Next(), which adds the line and its
 * number and from then on gives no more commands. ParseScript runs the same stream over a string
 * and returns either all the commands or the first error.
 */
#include "host/headless/key_script.h"

#include <sstream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "console/cp437.h"
#include "console/text_ops.h"
#include "host/keyboard/pc_keys.h"

namespace host {

namespace {

struct NamedKeyEntry {
  std::string_view name;
  std::string key;
};

// Built on the first call and kept. The size is part of the type, so a new key needs a higher
// count here, and the list of names in the message of ParseKeys is written out separately.
const std::array<NamedKeyEntry, 25>& NamedKeys() {
  static const std::array<NamedKeyEntry, 25> table = {{
      {"Enter", "\r"},
      {"Esc", "\x1b"},
      {"Backspace", "\b"},
      {"Tab", "\t"},
      {"F1", FunctionKey(1)},
      {"F2", FunctionKey(2)},
      {"F3", FunctionKey(3)},
      {"F4", FunctionKey(4)},
      {"F5", FunctionKey(5)},
      {"F6", FunctionKey(6)},
      {"F7", FunctionKey(7)},
      {"F8", FunctionKey(8)},
      {"F9", FunctionKey(9)},
      {"F10", FunctionKey(10)},
      {"Up", NavigationKeyOf(NavigationKey::Up)},
      {"Down", NavigationKeyOf(NavigationKey::Down)},
      {"Left", NavigationKeyOf(NavigationKey::Left)},
      {"Right", NavigationKeyOf(NavigationKey::Right)},
      {"Home", NavigationKeyOf(NavigationKey::Home)},
      {"End", NavigationKeyOf(NavigationKey::End)},
      {"PgUp", NavigationKeyOf(NavigationKey::PageUp)},
      {"PgDn", NavigationKeyOf(NavigationKey::PageDown)},
      {"Ins", NavigationKeyOf(NavigationKey::Insert)},
      {"Del", NavigationKeyOf(NavigationKey::Delete)},
      {"Space", " "},
  }};
  return table;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && console::UpperCase(a) == console::UpperCase(b);
}

constexpr std::size_t kLongestShownText = 60;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AppendText(std::string_view utf8, KeySequence& keys) {
  // Passed with an explicit length of 1, since a zero byte would end a C string.
  for (char code : console::Utf8ToCp437(utf8)) keys.Push(std::string_view(&code, 1));
}

std::optional<ScriptCommand> ParseLine(std::string_view line, int lineNumber, std::string& message) {
  // Only the first blank separates word and argument; further ones belong to the argument, so
  // "keys" with two blanks and an a presses Space and then a. A line that starts with a blank has
  // an empty word and is refused as unknown.
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  const std::string_view argument = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
  ScriptCommand command;
  command.lineNumber = lineNumber;
  if (word == "keys" || word == "line") {
    std::optional<KeySequence> keys = ParseKeys(argument, message);
    if (!keys) return std::nullopt;
    command.kind = ScriptCommand::Kind::Keys;
    command.keys = std::move(*keys);
    // Enter follows the text, so line without an argument presses Enter alone.
    if (word == "line") command.keys.Push("\r");
  } else if (word == "wait") {
    std::optional<double> seconds = ParseWaitSeconds(argument);
    if (!seconds) {
      message = "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kLongestWaitSeconds)) +
                ", not \"" + ShownScriptText(argument) + "\"";
      return std::nullopt;
    }
    command.kind = ScriptCommand::Kind::Wait;
    command.waitSeconds = *seconds;
  } else if (word == "dump" || word == "pixels") {
    command.kind = word == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Pixels;
    command.argument = std::string(argument);
  } else if (word == "shot") {
    // Unlike a dump, which gets a number when it has no label, a shot has no name to fall back on.
    if (argument.empty()) {
      message = "shot needs a file name";
      return std::nullopt;
    }
    command.kind = ScriptCommand::Kind::Shot;
    command.argument = std::string(argument);
  } else {
    message = "unknown command \"" + ShownScriptText(word) + "\" (the commands are keys, line, wait, dump, pixels, shot)";
    return std::nullopt;
  }
  return command;
}

}  // namespace

std::optional<std::string> NamedKey(std::string_view name) {
  for (const NamedKeyEntry& entry : NamedKeys()) {
    if (SameIgnoringCase(entry.name, name)) return entry.key;
  }
  return std::nullopt;
}

void KeySequence::Push(std::string_view key) {
  // A lone zero byte is doubled, because PopFront takes a zero byte and the one after it as a
  // single key.
  if (key.size() == 1 && key[0] == '\0') {
    bytes_.append(2, '\0');
  } else {
    bytes_.append(key);
  }
}

void KeySequence::Append(KeySequence&& other) {
  // Taking over the other buffer avoids copying a long keys line.
  if (Empty()) {
    *this = std::move(other);
    return;
  }
  // The bytes already taken are dropped first, so the buffer does not grow with keys long gone;
  // front_ has to go back to 0 with them.
  bytes_.erase(0, front_);
  front_ = 0;
  bytes_.append(other.bytes_, other.front_);
  other.Clear();
}

std::string KeySequence::PopFront() {
  if (Empty()) return std::string();
  std::string key;
  // The bytes a, 0, 59, 0, 0 come off as three keys: a, the pair 0 59, and a single zero byte. A
  // zero with nothing after it is taken as a key of one byte.
  if (bytes_[front_] == '\0' && front_ + 1 < bytes_.size()) {
    key = bytes_[front_ + 1] == '\0' ? std::string(1, '\0') : bytes_.substr(front_, 2);
    front_ += 2;
  } else {
    key = bytes_.substr(front_, 1);
    front_ += 1;
  }
  // The buffer is given back as soon as the last key is out.
  if (Empty()) Clear();
  return key;
}

void KeySequence::Clear() {
  bytes_.clear();
  // clear() by itself usually keeps the memory reserved.
  bytes_.shrink_to_fit();
  front_ = 0;
}

std::vector<std::string> KeySequence::All() const {
  // Taken from a copy, so the sequence itself keeps its keys.
  KeySequence copy = *this;
  std::vector<std::string> keys;
  while (!copy.Empty()) keys.push_back(copy.PopFront());
  return keys;
}

// Plain text is converted in one piece up to each brace, before the key of that brace is pushed,
// which keeps the keys in order. The text ab{Enter}{{ gives a, b, Enter and {. A closing brace
// outside a name is plain text.
std::optional<KeySequence> ParseKeys(std::string_view text, std::string& error) {
  KeySequence keys;
  std::size_t start = 0;  // start of the plain text not yet taken
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '{') {
      ++i;
      continue;
    }
    // Cutting at a brace cannot split a character, as the bytes of a longer UTF-8 character are
    // all above the ASCII range.
    AppendText(text.substr(start, i - start), keys);
    // Tested before the search for a name, so {{Enter} gives a { followed by the plain text
    // Enter}.
    if (i + 1 < text.size() && text[i + 1] == '{') {
      keys.Push("{");
      i += 2;
    } else {
      const std::size_t close = text.find('}', i + 1);
      // The keys read so far are dropped with the whole line.
      if (close == std::string_view::npos) {
        error = "\"{\" without a closing \"}\" (write {{ for a { key)";
        return std::nullopt;
      }
      const std::string_view name = text.substr(i + 1, close - i - 1);
      std::optional<std::string> key = NamedKey(name);
      if (!key) {
        error = "unknown key name {" + ShownScriptText(name) +
                "} (the named keys are Enter, Esc, Backspace, Tab, F1 to F10, Up, Down, Left, Right, Home, End, "
                "PgUp, PgDn, Ins, Del, Space)";
        return std::nullopt;
      }
      keys.Push(*key);
      i = close + 1;
    }
    start = i;
  }
  AppendText(text.substr(start), keys);
  return keys;
}

std::optional<double> ParseWaitSeconds(std::string_view text) {
  // Digits with at most one decimal point, at least one digit.
  int digits = 0;
  int points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  // "5", ".5" and "5." pass; an empty text, "." and "1.2.3" do not. Signs and exponents were
  // already refused in the loop.
  if (digits == 0 || points > 1) return std::nullopt;
  // strtod needs a closing zero byte, which a string_view does not promise, hence the copy.
  const double seconds = std::strtod(std::string(text).c_str(), nullptr);
  // A very long row of digits overflows to infinity and is refused here.
  if (!std::isfinite(seconds) || seconds > kLongestWaitSeconds) return std::nullopt;
  return seconds;
}

bool ScriptStream::ReadLine(std::string& line) {
  line.clear();
  char c = 0;
  bool any = false;
  while (in_.get(c)) {
    any = true;
    if (c == '\n') return true;
    if (c == '\r') {
      // The LF of a CR LF is taken along, or it would count as an empty line and shift the line
      // numbers.
      if (in_.peek() == '\n') in_.get(c);
      return true;
    }
    line += c;
  }
  // True for a last line without a line end; a script that closes with a line end yields no extra
  // empty line.
  return any;
}

std::optional<ScriptCommand> ScriptStream::Next() {
  std::string text;
  // Once a line was bad, error_ stays set and each further call returns nullopt without reading
  // on.
  while (!error_ && ReadLine(text)) {
    // Skipped lines are counted too, so the numbers match those an editor shows.
    ++lineNumber_;
    std::string_view line = text;
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    // The # counts only as the very first character; after a blank the line goes to ParseLine and
    // is refused.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    std::string message;
    std::optional<ScriptCommand> command = ParseLine(line, lineNumber_, message);
    if (!command) {
      error_ = ScriptError{lineNumber_, std::string(line), message};
      return std::nullopt;
    }
    return command;
  }
  return std::nullopt;
}

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, ScriptError& error) {
  std::istringstream in{std::string(text)};
  ScriptStream stream(in);
  std::vector<ScriptCommand> commands;
  while (std::optional<ScriptCommand> command = stream.Next()) commands.push_back(std::move(*command));
  // Next() returns nullopt both at the end and at a bad line; only Error() tells them apart.
  if (stream.Error()) {
    error = *stream.Error();
    return std::nullopt;
  }
  return commands;
}

std::string FormatScriptError(std::string_view scriptName, const ScriptError& error) {
  return std::string(scriptName) + " line " + std::to_string(error.lineNumber) + ": " + error.message + ": " +
         ShownScriptText(error.lineText);
}

std::string ShownScriptText(std::string_view text) {
  // Counts bytes, not characters. If a two-byte character sits across the limit, as bytes 60 and
  // 61, the cut moves back to 59 and leaves it out whole.
  std::size_t length = std::min(text.size(), kLongestShownText);
  // Cut at the start of a UTF-8 character.
  while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  std::string shown;
  for (char c : text.substr(0, length)) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as control bytes in the
    // test below.
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[code >> 4];
      shown += kHex[code & 15];
    } else {
      shown += c;
    }
  }
  if (length < text.size()) shown += "...";
  return shown;
}

}  // namespace host
