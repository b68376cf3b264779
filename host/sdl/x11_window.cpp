#include "host/sdl/x11_window.h"

// SDL's window-system header brings in Xlib's where SDL has its X11 driver:
// built without the X11 development files, only the fallbacks below are.
#ifdef QUIZZARDLY_X11
#include <SDL2/SDL_syswm.h>
#endif

#include <atomic>

namespace host {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(QUIZZARDLY_X11)

namespace {

std::atomic<bool> windowGone{false};
Window watched = 0;
XErrorHandler earlierHandler = nullptr;

// Requests on a window that another program destroyed fail with these; the
// default handler would end the program with status 1.
int OnXError(Display* failed, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable ||
      (error->error_code == BadMatch && error->resourceid == watched)) {
    windowGone = true;
    return 0;
  }
  return earlierHandler ? earlierHandler(failed, error) : 0;
}

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

void WatchWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  watched = info.info.x11.window;
  earlierHandler = XSetErrorHandler(OnXError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void RealWindowSize(SDL_Window* window, int& widthPx, int& heightPx) {
  SDL_GetWindowSize(window, &widthPx, &heightPx);
  SDL_SysWMinfo info;
  if (windowGone || !X11Info(window, info)) return;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) && attributes.width > 0 &&
      attributes.height > 0) {
    widthPx = attributes.width;
    heightPx = attributes.height;
  }
}

bool WindowDestroyed(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == watched;
}

bool WindowGoneSinceLastAsked() { return windowGone.exchange(false); }

#else

void WatchWindow(SDL_Window*) {}

void RealWindowSize(SDL_Window* window, int& widthPx, int& heightPx) { SDL_GetWindowSize(window, &widthPx, &heightPx); }

bool WindowDestroyed(const SDL_Event&) { return false; }

bool WindowGoneSinceLastAsked() { return false; }

#endif

}  // namespace host
