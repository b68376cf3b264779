#pragma once
// A quiet host whose clock moves on: one tick at every wait for the next tick
// and the length of every pause, so that draws repeated until they differ
// come to an end.

#include "fuzz/quiet_host.h"

namespace console {

class TickingHost : public QuietHost {
 public:
  double TimeOfDaySeconds() override { return seconds_; }
  void Sleep(double seconds) override { seconds_ += seconds > 0 ? seconds : 0; }
  void WaitNextTick() override { seconds_ += 1 / kTicksPerSecond; }

 private:
  double seconds_ = 12 * 3600.0;
};

}  // namespace console
