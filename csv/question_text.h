#pragma once
// The texts of a CSV row as the bank holds them: UTF-8 translated to CP437,
// and a question of one cell wrapped into lines of the screen's width.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

inline constexpr std::size_t kLineCharacters = 40;  // the editor's and the screen's width

// The CP437 bytes of a UTF-8 text, or nullopt with fault naming the first
// character that has no CP437 code or the first byte that is not UTF-8.
std::optional<std::string> ToCp437(std::string_view utf8, std::string& fault);

// The UTF-8 text of CP437 bytes.
std::string ToUtf8(std::string_view cp437);

// Words (runs between blanks) laid into lines of at most width characters,
// as many to a line as fit. A word longer than a line gets a line of its own.
std::vector<std::string> WrapAtBlanks(std::string_view text, std::size_t width = kLineCharacters);

}  // namespace csv
