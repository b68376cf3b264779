// The command shell on the window host: typed keys reach the shell, its
// output shows on the 80-column screen and in the window, and exit returns.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "console/console.h"
#include "console/render.h"
#include "host/sdl/sdl_host.h"
#include "host/shell/pty_shell.h"

namespace {

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
}

void PushReturn() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&event);
}

std::string ScreenText(const console::ScreenMemory& screen) {
  std::string text;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) text += static_cast<char>(screen.At(row, column).character);
    text += '\n';
  }
  return text;
}

TEST(ShellOnWindow, EchoThenExitReturnsToTheGame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SHELL", "/bin/sh", 1);
  host::SdlHost window(host::WindowSettings{});
  host::PtyShell shell;
  console::Console console(window, &shell);
  console.SetTextMode(80);
  // Fifteen keys at most: the keyboard buffer's size.
  for (const char* text : {"e", "c", "h", "o", " ", "h", "'", "'", "i", ";", "e", "x", "i", "t"}) PushText(text);
  PushReturn();
  console.RunShell();
  std::string text = ScreenText(console.Screen());
  EXPECT_NE(text.find("echo h''i;exit"), std::string::npos) << text;
  EXPECT_NE(text.find("\nhi "), std::string::npos) << text;
  EXPECT_EQ(console.Screen().mode, console::ScreenMode::Text80);
  // The window shows the shell's screen as the renderer draws it.
  console.Present();
  console::Picture shown = window.ReadWindow();
  EXPECT_GT(shown.widthPx, 0);
}

}  // namespace
