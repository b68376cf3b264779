// The console over the window host, as the game runs it: what it prints is
// what the window shows, its key reads and line entry take the window's key
// events, and the quit key, pauses and foreground sound behave on real time.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/errors.h"
#include "console/render.h"
#include "host/sdl/frame_scaler.h"
#include "host/sdl/sdl_host.h"

namespace host {
namespace {

class ConsoleOnWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
}

void PushPress(SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
}

std::string RowText(const console::ScreenMemory& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.Columns(); ++column) text += static_cast<char>(screen.At(row, column).character);
  return text;
}

void ExpectWindowShows(SdlHost& window, const console::ScreenMemory& screen) {
  console::RenderOptions options;
  options.blinkVisible = window.ShownBlinkVisible();
  const console::Picture picture = console::RenderScreen(screen, options);
  const console::Picture shown = window.ReadWindow();
  const FrameLayout layout = LayoutFrame(shown.widthPx, shown.heightPx, picture.widthPx, picture.heightPx);
  std::vector<std::uint32_t> expected(shown.rgb.size());
  const int border = screen.mode == console::ScreenMode::Graphics ? screen.graphicsBackground : screen.borderColour;
  FrameScaler().Draw(picture, layout, console::PaletteRgb(border), expected.data(), shown.widthPx);
  EXPECT_TRUE(shown.rgb == expected);
}

TEST_F(ConsoleOnWindowTest, LineEntryEchoesTypedKeysOnTheWindow) {
  SdlHost window(WindowSettings{});
  console::Console console(window);
  console.SetTextMode(80);
  console.SetColor(14, 1);
  console.ClearScreen();
  console.Locate(3, 5);
  PushText("B");
  PushText("o");
  PushText("x");
  PushPress(SDLK_BACKSPACE);
  PushText("b");
  PushPress(SDLK_RETURN);
  EXPECT_EQ(console.InputLine("Name"), "Bob");
  EXPECT_EQ(RowText(console.Screen(), 3).substr(0, 16), "    Name? Bob   ");
  console.Present();
  ExpectWindowShows(window, console.Screen());
}

TEST_F(ConsoleOnWindowTest, TheArmedQuitKeyIsTheWindowsF10) {
  SdlHost window(WindowSettings{});
  console::Console console(window);
  console.SetGraphicsMode();
  console.ArmQuitKey();
  PushText("a");
  PushPress(SDLK_F10);
  EXPECT_EQ(console.WaitForKey(), "a");
  EXPECT_THROW(console.WaitForKey(), console::QuitRequest);
  console.Present();
  ExpectWindowShows(window, console.Screen());
}

TEST_F(ConsoleOnWindowTest, KeysTypedDuringAPauseOrASoundWaitForTheGame) {
  SdlHost window(WindowSettings{});
  console::Console console(window);
  console.SetTextMode(40);
  PushText("y");
  console.Pause(0.1);
  console.SoundTone(440, 3.64);  // 0.2 s in the foreground: waits until played
  EXPECT_EQ(window.SoundQueueSeconds(), 0);
  PushText("z");
  console.Beep();
  EXPECT_EQ(console.ReadKey(), "y");
  EXPECT_EQ(console.ReadKey(), "z");
  EXPECT_EQ(console.ReadKey(), "");
}

TEST(WindowProgram, WithoutADisplayNamesTheHeadlessRunnerAndExits2) {
  if (std::FILE* probe = std::fopen(QUIZZARDLY_BINARY, "rb")) {
    std::fclose(probe);
  } else {
    GTEST_SKIP() << "the quizzardly program is not built";
  }
  // On the sample bank, so that no data folder is looked for in the home folder.
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '") +
                              QUIZZARDLY_BINARY + "' --bank '" QUIZZARDLY_SOURCE_DIR "/data' 2>&1 </dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(output.find("cannot open a window"), std::string::npos) << output;
  EXPECT_NE(output.find("quizzardly --script FILE"), std::string::npos) << output;
}

}  // namespace
}  // namespace host
