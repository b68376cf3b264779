#pragma once
// The text operations the game uses by their ordinary meaning. Positions
// count from 1; out-of-range arguments give what is there (never throw).

#include <string>
#include <string_view>

namespace console {

std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
// From 1-based position for count characters (all the rest when count < 0).
std::string Mid(std::string_view text, int position, int count = -1);
// Replaces characters in place from position; never changes the length.
void MidReplace(std::string& text, int position, std::string_view replacement);
// ASCII letters only.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string TrimLeft(std::string_view text);   // leading blanks
std::string TrimRight(std::string_view text);  // trailing blanks
std::string Trim(std::string_view text);
std::string CharacterOf(int code);
int CodeOf(std::string_view text);  // code of the first character, 0 when empty

}  // namespace console
