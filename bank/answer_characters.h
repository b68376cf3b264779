#pragma once
// The characters a player can type at the answer entry, which decides what
// a stored answer may hold.

#include <optional>
#include <string_view>

namespace bank {

// Kept: the entry takes codes 32 to 125 and passes
// over every other key.
inline constexpr int kLowestAnswerCode = 32;
inline constexpr int kHighestAnswerCode = 125;

inline bool AnswerEntryTakes(int code) { return code >= kLowestAnswerCode && code <= kHighestAnswerCode; }

// The first character of the text that the answer entry never takes, or
// nothing.
inline std::optional<char> FirstUntypable(std::string_view text) {
  for (char c : text)
    if (!AnswerEntryTakes(static_cast<unsigned char>(c))) return c;
  return std::nullopt;
}

}  // namespace bank
