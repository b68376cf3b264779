#pragma once
// How many keys one browser may send: a bucket of kBurstKeys that fills
// again at kKeysPerSecond, so a paste goes through whole and a flood is cut
// to a typist's pace. Pure: the caller passes the time.

#include <cstddef>

namespace host {

class KeyRate {
 public:
  static constexpr double kKeysPerSecond = 40;
  static constexpr double kBurstKeys = 2048;

  // How many of count keys, arriving at this many seconds, are let through.
  std::size_t Admit(std::size_t count, double seconds);

 private:
  double tokens_ = kBurstKeys;
  double lastSeconds_ = -1;
};

}  // namespace host
