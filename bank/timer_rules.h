#pragma once
// The two rules for the answer time of setup.dat: loading and saving differ.

namespace bank {

inline constexpr float kDefaultTimerSeconds = 60;
inline constexpr float kLowestLoadedTimerSeconds = 1;
inline constexpr float kLowestSavedTimerSeconds = 10;
inline constexpr float kHighestTimerSeconds = 120;

// On loading, a value below 1 or above 120 becomes 60; a fraction stays.
float LoadedTimerSeconds(float fileValue);

// On saving, the value is clamped to 10-120.
float SavedTimerSeconds(float value);

}  // namespace bank
