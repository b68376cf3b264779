#pragma once
// Code page 437 and Unicode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The Unicode character of a CP437 code (code 16 is U+25BA "►"; code 0 a blank).
char32_t Cp437ToUnicode(std::uint8_t code);
// The character of a CP437 code as UTF-8 (code 16 is "►", 176 "░"; code 0 a blank).
std::string Cp437ToUtf8(std::uint8_t code);
// The CP437 code of a Unicode character, where it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);
// Decodes one UTF-8 character at text[i], moving i past it; nullopt for a
// malformed sequence, of which one byte is passed over.
std::optional<char32_t> DecodeUtf8Character(std::string_view text, std::size_t& i);
// Decodes UTF-8 into CP437 codes; characters without a code are dropped.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace console
