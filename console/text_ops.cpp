/*
 * String helpers that count positions from 1 and work on single bytes. Counts or positions out of
 * range give shorter or empty results instead of errors, and case changes touch only ASCII
 * letters. All but MidReplace leave their input alone and return a new value.
 */
#include "console/text_ops.h"

#include <algorithm>

namespace console {

std::string Left(std::string_view text, int count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(count)));
}

std::string Right(std::string_view text, int count) {
  if (count <= 0) return {};
  size_t n = std::min(text.size(), static_cast<size_t>(count));
  return std::string(text.substr(text.size() - n));
}

// A negative count means the rest of the text; a count past the end is cut there. Position 2,
// count 3 of "HELLO" gives "ELL".
std::string Mid(std::string_view text, int position, int count) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) return {};
  size_t start = static_cast<size_t>(position - 1);
  if (count < 0) return std::string(text.substr(start));
  return std::string(text.substr(start, static_cast<size_t>(count)));
}

// Overwrites in place and never changes the length: "XYZ" at position 4 of "HELLO" gives "HELXY".
void MidReplace(std::string& text, int position, std::string_view replacement) {
  if (position < 1) return;
  for (size_t i = 0; i < replacement.size(); ++i) {
    size_t at = static_cast<size_t>(position - 1) + i;
    if (at >= text.size()) break;
    text[at] = replacement[i];
  }
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string TrimLeft(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

// Keeps the low eight bits, so 256 gives the character with code 0.
std::string CharacterOf(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

// The unsigned cast keeps codes above 127 positive where char is signed.
int CodeOf(std::string_view text) {
  return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

}  // namespace console
