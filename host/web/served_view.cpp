#include "host/web/served_view.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "host/wire/wire_messages.h"

extern "C" {
// Sends a message of count bytes to the served game (served_calls.js).
void page_served_send(const char* bytes, int count);
}

namespace host {

namespace {
ServedView* activeView = nullptr;
}  // namespace

ServedView* ServedView::Active() { return activeView; }

ServedView::ServedView() { activeView = this; }

ServedView::~ServedView() {
  if (activeView == this) activeView = nullptr;
}

bool ServedView::Take(std::string_view message) {
  if (std::optional<console::ScreenMemory> screen = wire::DecodeScreen(message)) {
    Present(*screen);
    return true;
  }
  if (std::optional<console::SoundEvent> sound = wire::DecodeSound(message)) {
    QueueSound(*sound);
    return true;
  }
  return false;
}

void ServedView::Run() {
  for (;;) {
    std::optional<std::string> key = AwaitKey();
    if (!key) continue;
    // Keys that came together (a paste) go together.
    std::vector<std::string> keys{*key};
    while (std::optional<std::string> more = Keys().Take()) keys.push_back(*more);
    for (const std::string& message : wire::EncodeKeys(keys)) {
      page_served_send(message.data(), static_cast<int>(message.size()));
    }
  }
}

}  // namespace host

extern "C" {

// A message from the served game, of count bytes: 1 when the view took it.
EMSCRIPTEN_KEEPALIVE int page_served_message(const char* bytes, int count) {
  host::ServedView* view = host::ServedView::Active();
  if (!view || !bytes || count < 0) return 0;
  return view->Take(std::string_view(bytes, static_cast<std::size_t>(count))) ? 1 : 0;
}

}
