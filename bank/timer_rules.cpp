/*
 * Applies the loading and saving rules to the answer time: 5 loads as 5 but saves as 10, and 150
 * loads as 60 but saves as 120.
 */
#include "bank/timer_rules.h"

namespace bank {

float LoadedTimerSeconds(float fileValue) {
  if (fileValue < kLowestLoadedTimerSeconds) fileValue = kDefaultTimerSeconds;
  if (fileValue > kHighestTimerSeconds) fileValue = kDefaultTimerSeconds;
  return fileValue;
}

float SavedTimerSeconds(float value) {
  if (value < kLowestSavedTimerSeconds) value = kLowestSavedTimerSeconds;
  if (value > kHighestTimerSeconds) value = kHighestTimerSeconds;
  return value;
}

}  // namespace bank
