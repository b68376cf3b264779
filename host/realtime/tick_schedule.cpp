#include "host/realtime/tick_schedule.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {

namespace {
// Seconds from t to the next multiple of step, in (0, step].
double ToNextStep(double t, double step) {
  const double next = (std::floor(t / step) + 1.0) * step;
  const double left = next - t;
  return left > 0 ? left : step;
}
}  // namespace

int MillisecondsUntil(std::chrono::steady_clock::time_point until) {
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
  return static_cast<int>(std::clamp<long long>(milliseconds, 0, INT_MAX));
}

double SecondsToNextTick(double timeOfDaySeconds) { return ToNextStep(timeOfDaySeconds, 1.0 / kTicksPerSecond); }

bool BlinkVisibleAt(double seconds) {
  return static_cast<long long>(std::floor(seconds / kBlinkPhaseSeconds)) % 2 == 0;
}

double SecondsToNextBlinkChange(double seconds) { return ToNextStep(seconds, kBlinkPhaseSeconds); }

}  // namespace host
