// The key poll and the quit key.

#include "console/console.h"
#include "console/errors.h"

namespace console {

namespace {

const std::string kQuitKey("\0\x44", 2);  // F10

}  // namespace

// One host poll per call: the headless host runs its script when its queue
// is empty, so polling ahead would run commands before the program waits.
std::string Console::ReadKey() {
  Present();
  return KeyOfPoll(host_.PollKey());
}

// The key a poll gave as ReadKey returns it: F10 is the quit key's.
std::string Console::KeyOfPoll(std::optional<std::string> key) {
  if (!key) return {};
  if (*key != kQuitKey) return *key;
  switch (quitKey_) {
    case QuitKeyState::Armed:
      throw QuitRequest{};
    case QuitKeyState::Held:
      quitKey_ = QuitKeyState::HeldWithPress;
      break;
    case QuitKeyState::HeldWithPress:
    case QuitKeyState::Disarmed:
      break;
  }
  return {};
}

// Nothing changes on the screen until the key: the host may sleep until it.
std::string Console::WaitForKey() {
  for (;;) {
    Present();
    std::string key = KeyOfPoll(host_.AwaitKey());
    if (!key.empty()) return key;
  }
}

void Console::ArmQuitKey() {
  bool pressed = quitKey_ == QuitKeyState::HeldWithPress;
  quitKey_ = QuitKeyState::Armed;
  if (pressed) throw QuitRequest{};
}

void Console::HoldQuitKey() {
  if (quitKey_ != QuitKeyState::HeldWithPress) quitKey_ = QuitKeyState::Held;
}

void Console::DisarmQuitKey() { quitKey_ = QuitKeyState::Disarmed; }

}  // namespace console
