// The page's events, called from JavaScript while the game waits. Each
// returns at once; the page then wakes the waiting game.

#include <emscripten/emscripten.h>

#include "host/web/web_host.h"

namespace {

// What the page does with a key press.
enum PageKeyAction { kBrowserKey = 0, kGameKey = 1, kToggleFullscreen = 2, kToggleMute = 3 };

enum ModifierBits { kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8 };

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int page_key_down(const char* key, const char* code, int modifiers) {
  host::WebHost* webHost = host::WebHost::Active();
  if (!webHost || !key || !code) return kBrowserKey;
  host::DomKeyPress press;
  press.key = key;
  press.code = code;
  press.modifiers.shift = (modifiers & kShift) != 0;
  press.modifiers.ctrl = (modifiers & kCtrl) != 0;
  press.modifiers.alt = (modifiers & kAlt) != 0;
  press.meta = (modifiers & kMeta) != 0;
  const host::DomKeyResult result = webHost->KeyDown(press);
  switch (result.shortcut) {
    case host::WindowShortcut::ToggleFullscreen: return kToggleFullscreen;
    case host::WindowShortcut::ToggleMute: return kToggleMute;
    case host::WindowShortcut::None: break;
  }
  return result.key.empty() ? kBrowserKey : kGameKey;
}

EMSCRIPTEN_KEEPALIVE void page_set_no_blink(int noBlink) {
  if (host::WebHost* webHost = host::WebHost::Active()) webHost->SetNoBlink(noBlink != 0);
}

EMSCRIPTEN_KEEPALIVE void page_new_run() {
  if (host::WebHost* webHost = host::WebHost::Active()) webHost->RequestNewRun();
}

}
