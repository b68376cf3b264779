#include "host/realtime/silent_queue.h"

#include <chrono>

namespace host {

namespace {

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double SilentQueue::Queue(double durationSeconds) {
  const double now = NowSeconds();
  return timing_.Queue(now, durationSeconds) - now;
}

double SilentQueue::Seconds() const { return timing_.Left(NowSeconds()); }

}  // namespace host
