#include "host/serve/key_rate.h"

#include <algorithm>
#include <cmath>

namespace host {

std::size_t KeyRate::Admit(std::size_t count, double seconds) {
  if (lastSeconds_ >= 0 && seconds > lastSeconds_) {
    tokens_ = std::min(kBurstKeys, tokens_ + (seconds - lastSeconds_) * kKeysPerSecond);
  }
  if (lastSeconds_ < 0 || seconds > lastSeconds_) lastSeconds_ = seconds;
  const auto admitted = std::min(count, static_cast<std::size_t>(std::floor(tokens_)));
  tokens_ -= static_cast<double>(admitted);
  return admitted;
}

}  // namespace host
