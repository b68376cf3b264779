/*
 * Keeps a single end time: a sound starts at the later of now and that end, then pushes the end on
 * by its cleaned length.
 */
#include "console/sound_queue_timing.h"

#include <cmath>

namespace console {

double SoundQueueTiming::Queue(double now, double length) {
  const double start = std::fmax(now, end_);
  end_ = start + CleanLength(length);
  return start;
}

double SoundQueueTiming::Left(double now) const { return end_ > now ? end_ - now : 0; }

double CleanLength(double length) { return std::isfinite(length) && length > 0 ? length : 0; }

}  // namespace console
