#pragma once
// What SDL does not tell of a window on X11: its real size (a full-screen
// switch without a window manager leaves the window as it was, while SDL
// takes it for the screen's size), and its destruction by another program.
// Elsewhere these fall back to what SDL says.

#include <SDL2/SDL.h>

namespace host {

// Starts watching the window: a window destroyed from outside, and the X
// errors that requests on it then raise, end nothing by themselves.
void WatchWindow(SDL_Window* window);

// The window's size in pixels as the display has it; SDL's own otherwise.
void RealWindowSize(SDL_Window* window, int& widthPx, int& heightPx);

// True when this event, or an X error since the last call, says that the
// window is gone.
bool WindowDestroyed(const SDL_Event& event);
bool WindowGoneSinceLastAsked();

}  // namespace host
