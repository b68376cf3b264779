#pragma once
// Code page 437 and Unicode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The character of a CP437 code as UTF-8 (code 16 is "►", 176 "░"; code 0 a blank).
std::string Cp437ToUtf8(std::uint8_t code);
// The CP437 code of a Unicode character, where it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);
// Decodes UTF-8 into CP437 codes; characters without a code are dropped.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace console
