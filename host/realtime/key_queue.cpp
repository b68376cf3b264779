#include "host/realtime/key_queue.h"

#include "host/keyboard/pc_keys.h"

namespace host {

void KeyQueue::Typed(std::string key) {
  if (typedWaiting_ >= kKeyBufferSize) return;
  keys_.push_back({std::move(key), true});
  ++typedWaiting_;
}

void KeyQueue::Pasted(std::vector<std::string> keys) {
  for (std::string& key : keys) keys_.push_back({std::move(key), false});
}

void KeyQueue::Arrived(std::vector<std::string> keys) {
  if (keys.size() == 1) {
    Typed(std::move(keys.front()));
  } else {
    Pasted(std::move(keys));
  }
}

std::optional<std::string> KeyQueue::Take() {
  if (keys_.empty()) return std::nullopt;
  Waiting front = std::move(keys_.front());
  keys_.pop_front();
  if (front.typed) --typedWaiting_;
  return std::move(front.key);
}

void KeyQueue::Clear() {
  keys_.clear();
  typedWaiting_ = 0;
}

}  // namespace host
