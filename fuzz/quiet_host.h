#pragma once
// A host that shows nothing, has no keys and plays sound instantly, for the
// fuzz targets.

#include <optional>
#include <string>

#include "console/host.h"

namespace console {

class QuietHost : public Host {
 public:
  void Present(const ScreenMemory&) override {}
  std::optional<std::string> PollKey() override { return std::nullopt; }
  double TimeOfDaySeconds() override { return 12 * 3600.0; }
  void Sleep(double) override {}
  void WaitNextTick() override {}
  void QueueSound(const SoundEvent&) override {}
  double SoundQueueSeconds() override { return 0; }
};

}  // namespace console
