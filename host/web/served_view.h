#pragma once
// The page as a view of a game served from another machine (quizzardly
// --serve): the browser host with no game under it. The screens and sounds
// the served game sends are shown and played as the web build shows and
// plays its own, and the keys typed here (a key press, a paste, the touch
// strip) are handed to the page to send, each burst in one message.

#include <string_view>

#include "host/web/web_host.h"

namespace host {

class ServedView : public WebHost {
 public:
  // The view the page's messages go to, or nullptr.
  static ServedView* Active();

  ServedView();
  ~ServedView() override;

  // A message of the served game (a screen or a sound), taken at once,
  // while the view waits. False for one that is not the game's.
  bool Take(std::string_view message);

  // Waits for keys and sends them, for as long as the page is open.
  [[noreturn]] void Run();
};

}  // namespace host
