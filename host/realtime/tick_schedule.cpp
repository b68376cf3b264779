#include "host/realtime/tick_schedule.h"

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

double SecondsToNextTick(double timeOfDaySeconds) { return ToNextStep(timeOfDaySeconds, 1.0 / kTicksPerSecond); }

bool BlinkVisibleAt(double seconds) {
  return static_cast<long long>(std::floor(seconds / kBlinkPhaseSeconds)) % 2 == 0;
}

double SecondsToNextBlinkChange(double seconds) { return ToNextStep(seconds, kBlinkPhaseSeconds); }

}  // namespace host
