#pragma once
// When the sounds of a queue play: each starts when everything queued before
// it has played, or at once when the queue has run dry. Pure: the caller
// gives the time now, in any one unit (seconds, clock ticks), so a virtual
// and a real clock share the model.

namespace console {

class SoundQueueTiming {
 public:
  // Queues a sound of this length at time now and gives when it starts.
  // A length that is not a number, infinite or negative counts as none.
  double Queue(double now, double length);

  // How long after now the queue has played out; 0 when it has.
  double Left(double now) const;

 private:
  double end_ = 0;
};

// Not-a-number, infinite and negative lengths count as no time.
double CleanLength(double length);

}  // namespace console
