#pragma once
// The keys a real-time host holds for the game. Keys typed one at a time go
// into the PC's keyboard buffer: while 15 of them wait, another is lost, so a
// key held down through a pause does not pile up repeats. Keys that come in
// one burst from outside (a paste, a stalled link delivering at once) are all
// kept, in order, and handed out as the game reads them; they take no room
// in the buffer.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace host {

class KeyQueue {
 public:
  // One key typed.
  void Typed(std::string key);
  // A burst: every key kept.
  void Pasted(std::vector<std::string> keys);
  // Keys read together: one is a typed key, more are a burst.
  void Arrived(std::vector<std::string> keys);
  // The front key, taken; nullopt when none waits.
  std::optional<std::string> Take();
  bool Empty() const { return keys_.empty(); }
  void Clear();

 private:
  struct Waiting {
    std::string key;
    bool typed;
  };
  std::deque<Waiting> keys_;
  std::size_t typedWaiting_ = 0;
};

}  // namespace host
