// The page's events, called from JavaScript while the game waits. Each
// returns at once; the page then wakes the waiting game.

#include <emscripten/emscripten.h>

#include <string>

#include "console/cp437.h"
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

// Text pasted into the page (UTF-8): all of it reaches the game, in order.
EMSCRIPTEN_KEEPALIVE void page_paste(const char* text) {
  host::WebHost* webHost = host::WebHost::Active();
  if (webHost && text) webHost->Paste(text);
}

EMSCRIPTEN_KEEPALIVE void page_set_no_blink(int noBlink) {
  if (host::WebHost* webHost = host::WebHost::Active()) webHost->SetNoBlink(noBlink != 0);
}

EMSCRIPTEN_KEEPALIVE void page_new_run() {
  if (host::WebHost* webHost = host::WebHost::Active()) webHost->RequestNewRun();
}

// The text of the screen last drawn, for the page's text mirror: a first
// line "COLUMNS CURSOR_ROW CURSOR_COLUMN CURSOR_SHOWN", then its 25 rows in
// UTF-8; empty before the first frame. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* page_screen_text() {
  static std::string text;
  text.clear();
  const host::WebHost* webHost = host::WebHost::Active();
  const console::ScreenMemory* screen = webHost ? webHost->ShownScreen() : nullptr;
  if (!screen) return text.c_str();
  text = std::to_string(screen->Columns()) + " " + std::to_string(screen->cursorRow) + " " +
         std::to_string(screen->cursorColumn) + " " + (screen->cursorVisible ? "1" : "0") + "\n";
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= screen->Columns(); ++column) text += console::Cp437ToUtf8(screen->At(row, column).character);
    text += '\n';
  }
  return text.c_str();
}

}
