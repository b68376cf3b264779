/*
 * Runs the SDL window host against real SDL events and reads its window back. Screens go in
 * through Present, and the pixels from ReadWindow are compared with what RenderScreen and
 * FrameScaler give for the same screen. Input is pushed into SDL's event queue and comes out
 * through PollKey, Sleep or WaitNextTick, which also carry out shortcuts and closing. SDL reads
 * its driver settings when it starts, so the environment has to be set before a host is
 * constructed.
 */
#include "host/sdl/sdl_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "console/errors.h"
#include "console/render.h"
#include "host/sdl/frame_scaler.h"
#include "host/realtime/tick_schedule.h"

namespace host {
namespace {

// The window host on SDL's offscreen video driver and dummy audio driver:
// a real window and renderer, no display needed.
class SdlHostTest : public ::testing::Test {
 protected:
  // Runs before each test and overwrites what is there, so the audio driver name left by the sound
  // queue test does not carry over into the next one.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

console::ScreenMemory TextScreen(console::ScreenMode mode) {
  console::ScreenMemory screen;
  screen.mode = mode;
  screen.borderColour = 1;
  const int columns = screen.Columns();
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      console::Cell& cell = screen.At(row, column);
      // The codes run on from cell to cell and wrap at 256: with 40 columns, row 6 column 15 gets
      // 255 and column 16 gets 0.
      cell.character = static_cast<std::uint8_t>((row * columns + column) % 256);
      // Foregrounds cover 0 to 15 and backgrounds 0 to 7. No cell blinks, which the redraw test
      // relies on when it expects no new frames.
      cell.attribute = console::MakeAttribute((row + column) % 16, row % 8, false);
    }
  }
  // These two cells hold the same codes at either width. The running pattern alone would put 227
  // in the first one at 40 columns and 195 at 80.
  screen.At(12, 3).character = 176;
  screen.At(12, 4).character = 16;
  return screen;
}

console::ScreenMemory GraphicsScreen() {
  console::ScreenMemory screen;
  screen.mode = console::ScreenMode::Graphics;
  // The border round the graphics picture is expected in this colour, PaletteRgb(1); borderColour
  // is not set here.
  screen.graphicsBackground = 1;
  screen.paletteSet = 0;
  for (int y = 0; y < console::kGraphicsHeightPx; ++y) {
    for (int x = 0; x < console::kGraphicsWidthPx; ++x) {
      // Gives colours 0 to 3 in an uneven pattern, so a shifted or swapped pixel shows up. At x =
      // 7, y = 4 the sum is 2 + 2 + 3 = 7, which gives colour 3.
      screen.Pixel(x, y) = static_cast<std::uint8_t>((x / 3 + y / 2 + (x * y) % 5) % 4);
    }
  }
  return screen;
}

console::RenderOptions Shown(const SdlHost& host) {
  console::RenderOptions options;
  // Takes the blink phase the window shows now, so a blinking cell is compared in the same phase.
  // Call it before the host gets another chance to redraw.
  options.blinkVisible = host.ShownBlinkVisible();
  return options;
}

// The window's pixels at the centre of every picture pixel are exactly the
// renderer's picture (the picture must be at least doubled for that).
void ExpectPictureAtPixelCentres(SdlHost& host, const console::ScreenMemory& screen, const char* name) {
  const console::Picture expected = console::RenderScreen(screen, Shown(host));
  const console::Picture window = host.ReadWindow();
  const FrameLayout layout = host.Layout();
  // A fatal assertion in this helper leaves only the helper; the calling test goes on with its
  // next step.
  ASSERT_GE(layout.picture.widthPx, expected.widthPx * 2) << name;
  ASSERT_GE(layout.picture.heightPx, expected.heightPx * 2) << name;
  for (int y = 0; y < expected.heightPx; ++y) {
    for (int x = 0; x < expected.widthPx; ++x) {
      // Maps the centre of picture pixel x to the window in whole numbers. For a picture 320 wide
      // drawn 640 wide, x = 0 lands on offset 1 and x = 1 on offset 3.
      const int wx = layout.picture.xPx + (2 * x + 1) * layout.picture.widthPx / (2 * expected.widthPx);
      const int wy = layout.picture.yPx + (2 * y + 1) * layout.picture.heightPx / (2 * expected.heightPx);
      ASSERT_EQ(window.rgb[static_cast<std::size_t>(wy) * window.widthPx + wx],
                expected.rgb[static_cast<std::size_t>(y) * expected.widthPx + x])
          << name << ": picture pixel " << x << "," << y;
    }
  }
}

// The whole window is the scaled picture with its border and bars.
void ExpectWholeFrame(SdlHost& host, const console::ScreenMemory& screen, std::uint32_t borderRgb, const char* name) {
  const console::Picture picture = console::RenderScreen(screen, Shown(host));
  const console::Picture window = host.ReadWindow();
  // Laid out afresh from the size read back, not taken from host.Layout(), so a host drawing for a
  // stale size fails here.
  const FrameLayout layout = LayoutFrame(window.widthPx, window.heightPx, picture.widthPx, picture.heightPx);
  std::vector<std::uint32_t> expected(window.rgb.size());
  FrameScaler().Draw(picture, layout, borderRgb, expected.data(), window.widthPx);
  ASSERT_EQ(window.rgb.size(), expected.size()) << name;
  std::size_t differing = 0;
  // Counts the wrong pixels so that a bad frame gives one message with a number instead of one per
  // pixel.
  for (std::size_t i = 0; i < expected.size(); ++i) differing += window.rgb[i] != expected[i];
  EXPECT_EQ(differing, 0u) << name;
  // Around the picture: the border colour, then black bars outside the 4:3 area.
  const int midY = layout.picture.yPx + layout.picture.heightPx / 2;
  // Looks one pixel above the picture at mid-width, so the layout must leave a border of at least
  // one pixel there.
  EXPECT_EQ(window.rgb[static_cast<std::size_t>(layout.picture.yPx - 1) * window.widthPx + window.widthPx / 2], borderRgb)
      << name;
  EXPECT_EQ(window.rgb[static_cast<std::size_t>(midY) * window.widthPx + layout.picture.xPx - 1], borderRgb) << name;
}

TEST_F(SdlHostTest, WindowShowsTheRenderersPictureOfEachKindOfScreen) {
  SdlHost host(WindowSettings{});
  const console::Picture opening = host.ReadWindow();
  EXPECT_EQ(opening.widthPx, 960);
  EXPECT_EQ(opening.heightPx, 720);

  const console::ScreenMemory text40 = TextScreen(console::ScreenMode::Text40);
  host.Present(text40);
  ExpectPictureAtPixelCentres(host, text40, "40 columns");
  ExpectWholeFrame(host, text40, console::PaletteRgb(1), "40 columns");

  const console::ScreenMemory text80 = TextScreen(console::ScreenMode::Text80);
  host.Present(text80);
  // At this window size the 80-column picture is not yet doubled, so the check at pixel centres
  // has to wait for the larger window below.
  ExpectWholeFrame(host, text80, console::PaletteRgb(1), "80 columns");

  const console::ScreenMemory graphics = GraphicsScreen();
  host.Present(graphics);
  ExpectPictureAtPixelCentres(host, graphics, "graphics");
  ExpectWholeFrame(host, graphics, console::PaletteRgb(1), "graphics");

  // A larger window, where 80 columns are doubled too.
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 1600, 1200);
  // No pause is wanted, only a turn for the host to take in the new size before it draws.
  host.Sleep(0);
  host.Present(text80);
  ExpectPictureAtPixelCentres(host, text80, "80 columns, larger window");
  ExpectWholeFrame(host, text80, console::PaletteRgb(1), "80 columns, larger window");
}

TEST_F(SdlHostTest, DrawsOnlyWhenTheScreenChangesOrBlinkIsDue) {
  SdlHost host(WindowSettings{});
  console::ScreenMemory screen = TextScreen(console::ScreenMode::Text40);
  host.Present(screen);
  host.Sleep(0.1);  // the window's own events on opening (shown, exposed) draw it again
  // The baseline is taken after the opening events have settled; taken earlier, their redraws
  // would be counted against the unchanged screen.
  const long afterFirst = host.FramesDrawn();
  host.Present(screen);
  host.Sleep(0.6);  // two blink phases pass: nothing blinks, nothing is drawn
  host.Present(screen);
  EXPECT_EQ(host.FramesDrawn(), afterFirst);

  screen.At(1, 1).character = 'Q';
  host.Present(screen);
  EXPECT_EQ(host.FramesDrawn(), afterFirst + 1);

  // A blinking cell: the host redraws it as the phases change, by itself.
  screen.At(5, 5).attribute = console::MakeAttribute(4, 1, true);
  host.Present(screen);
  const long beforeBlinking = host.FramesDrawn();
  host.Sleep(0.6);
  // At least one, not an exact count, because how many phase changes fall within the 0.6 seconds
  // depends on timing.
  EXPECT_GE(host.FramesDrawn(), beforeBlinking + 1);
  ExpectWholeFrame(host, screen, console::PaletteRgb(1), "blinking");
}

TEST_F(SdlHostTest, NoBlinkShowsBrightBackgroundsAndNeverRedraws) {
  WindowSettings settings;
  settings.noBlink = true;
  SdlHost host(settings);
  console::ScreenMemory screen = TextScreen(console::ScreenMode::Text40);
  // Blue background (1) with the blink bit set. Without blinking that bit brightens the background
  // instead: 1 + 8 = 9.
  screen.At(5, 5).attribute = console::MakeAttribute(4, 1, true);
  host.Present(screen);
  host.Sleep(0.1);  // the window's own events on opening
  const long afterOpening = host.FramesDrawn();
  host.Sleep(0.6);
  EXPECT_EQ(host.FramesDrawn(), afterOpening);
  console::RenderOptions options;
  // Shown() leaves this option unset, so the reference picture needs its own options here.
  options.noBlink = true;
  const console::Picture expected = console::RenderScreen(screen, options);
  const console::Picture window = host.ReadWindow();
  const FrameLayout layout = host.Layout();
  // The cell's background: bright blue (9), at the centre of its top-left pixel.
  const int x = 4 * 8;
  // Cells are 8 pixels wide and high and counted from 1, so row 5 starts at pixel (5 - 1) * 8 =
  // 32.
  const int y = 4 * 8;
  const int wx = layout.picture.xPx + (2 * x + 1) * layout.picture.widthPx / (2 * expected.widthPx);
  const int wy = layout.picture.yPx + (2 * y + 1) * layout.picture.heightPx / (2 * expected.heightPx);
  EXPECT_EQ(expected.rgb[static_cast<std::size_t>(y) * expected.widthPx + x], console::PaletteRgb(9));
  EXPECT_EQ(window.rgb[static_cast<std::size_t>(wy) * window.widthPx + wx], console::PaletteRgb(9));
}

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event starts zeroed and the copy stops one byte short, so the text stays terminated even
  // when it is cut. SDL copies the event into its queue, so the local may go out of scope.
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
}

// Needs a living host, since SDL's event queue works only once SDL has been started.
void PushPress(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.keysym.scancode = scancode;
  SDL_PushEvent(&event);
}

TEST_F(SdlHostTest, KeyEventsBecomeTheGamesKeysInOrder) {
  SdlHost host(WindowSettings{});
  host.Present(TextScreen(console::ScreenMode::Text40));
  PushText("a");
  PushText("\xC3\xA9");  // é
  PushPress(SDLK_F10);
  PushPress(SDLK_UP);
  PushPress(SDLK_c, KMOD_LCTRL);
  PushPress(SDLK_RETURN, KMOD_LALT);           // full screen: not the game's
  PushPress(SDLK_m, KMOD_LCTRL | KMOD_LALT);   // mute: not the game's
  PushText("\xE2\x82\xAC");                    // euro: no code, dropped
  PushPress(SDLK_RETURN);
  // The explicit length 2 keeps the leading NUL; without it the string would be empty. 0x44 is F10
  // (68) and 0x48 is Up (72).
  const std::vector<std::string> expected = {"a", "\x82", std::string("\0\x44", 2), std::string("\0\x48", 2),
                                             "\x03", "\r"};
  for (const std::string& key : expected) {
    const std::optional<std::string> got = host.PollKey();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, key);
  }
  // The mute shortcut was carried out while the keys around it were being polled, without yielding
  // a key of its own.
  EXPECT_TRUE(host.Muted());
  // Nothing more: the poll waits for the next clock tick and comes back empty.
  const long long tickBefore = static_cast<long long>(std::floor(host.TimeOfDaySeconds() * kTicksPerSecond));
  EXPECT_FALSE(host.PollKey().has_value());
  const long long tickAfter = static_cast<long long>(std::floor(host.TimeOfDaySeconds() * kTicksPerSecond));
  EXPECT_GE(tickAfter, tickBefore + 1);
  EXPECT_LE(tickAfter, tickBefore + 2);
}

TEST_F(SdlHostTest, KeysTypedDuringAPauseAreKeptForLaterPolls) {
  SdlHost host(WindowSettings{});
  host.Present(TextScreen(console::ScreenMode::Text40));
  PushText("x");
  PushPress(SDLK_F1);
  // The pause takes the events in and stores their keys in order.
  host.Sleep(0.1);
  EXPECT_EQ(host.PollKey(), std::optional<std::string>("x"));
  EXPECT_EQ(host.PollKey(), std::optional<std::string>(std::string("\0\x3b", 2)));
  // The keyboard buffer holds 15 keys; more are dropped, as a PC keyboard buffer does.
  for (int i = 0; i < 20; ++i) PushText("k");
  // Takes the 20 presses in before the first poll. The two polls above emptied the buffer, so 15
  // fit and 5 are lost.
  host.WaitNextTick();
  int kept = 0;
  while (host.PollKey()) ++kept;
  EXPECT_EQ(kept, 15);
}

TEST_F(SdlHostTest, TellsWhetherAKeyAnsweredTheScreenShown) {
  // The window keeps a stop's messages up at the end unless a key has
  // answered them already (the error report's "Hit any key").
  SdlHost host(WindowSettings{});
  console::ScreenMemory screen = TextScreen(console::ScreenMode::Text40);
  host.Present(screen);
  EXPECT_FALSE(host.KeyTakenSinceScreenChanged());
  PushText("k");
  EXPECT_EQ(host.PollKey(), std::optional<std::string>("k"));
  EXPECT_TRUE(host.KeyTakenSinceScreenChanged());
  host.Present(screen);  // the same screen again
  // Presenting an identical screen does not count as a change, so the answer stands; the altered
  // cell below clears it.
  EXPECT_TRUE(host.KeyTakenSinceScreenChanged());
  screen.At(2, 2).character = '!';
  host.Present(screen);
  EXPECT_FALSE(host.KeyTakenSinceScreenChanged());
  EXPECT_FALSE(host.PollKey().has_value());  // an empty poll answers nothing
  EXPECT_FALSE(host.KeyTakenSinceScreenChanged());
}

TEST_F(SdlHostTest, ClosingTheWindowEndsTheRunWithStatusZero) {
  {
    SdlHost host(WindowSettings{});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Caught by hand instead of with EXPECT_THROW because the exit status is checked too.
    try {
      host.PollKey();
      FAIL() << "no RunEnd";
    } catch (const console::RunEnd& end) {
      EXPECT_EQ(end.exitStatus, 0);
    }
    EXPECT_TRUE(host.Closed());
    host.Linger(5);  // returns at once once closed
  }
  {
    SdlHost host(WindowSettings{});
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    // The other way a close can arrive. The event's window ID stays 0, so a host that compared it
    // with its own window would ignore this one.
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    EXPECT_THROW(host.Sleep(1), console::RunEnd);
    EXPECT_TRUE(host.Closed());
  }
}

TEST_F(SdlHostTest, TheSoundQueueRunsOutInRealTime) {
  // One driver opens a device and the other cannot. The queue must run out the same way for both,
  // so its timing may not depend on a device.
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    WindowSettings settings;
    settings.mute = true;
    SdlHost host(settings);
    host.Present(TextScreen(console::ScreenMode::Text40));
    EXPECT_EQ(host.Audio()->DeviceOpen(), std::strcmp(driver, "dummy") == 0) << driver;
    EXPECT_TRUE(host.Muted()) << driver;
    EXPECT_EQ(host.SoundQueueSeconds(), 0) << driver;
    host.QueueSound({console::SoundKind::Tone, 440, 0.2});
    host.QueueSound({console::SoundKind::Rest, 0, 0.1});
    const double queued = host.SoundQueueSeconds();
    // The queue holds 0.2 + 0.1 = 0.3 seconds at most, and time already runs. The lower bound
    // leaves 0.1 seconds for a slow machine, the upper one a little for rounding.
    EXPECT_GT(queued, 0.2) << driver;
    EXPECT_LE(queued, 0.3 + 1e-9) << driver;
    host.Sleep(0.5);
    // 0.5 seconds outlast the 0.3 queued, and the remainder stops at exactly 0 instead of going
    // negative.
    EXPECT_EQ(host.SoundQueueSeconds(), 0) << driver;
  }
}

}  // namespace
}  // namespace host
