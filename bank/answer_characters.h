#pragma once
// The characters a player can type at the answer entry, which decides what
// a stored answer may hold.

namespace bank {

// Kept: the entry takes codes 32 to 125 and passes
// over every other key.
inline constexpr int kLowestAnswerCode = 32;
inline constexpr int kHighestAnswerCode = 125;

inline bool AnswerEntryTakes(int code) { return code >= kLowestAnswerCode && code <= kHighestAnswerCode; }

}  // namespace bank
