// The window as the world outside treats it: no display at all, no sound
// card, a window manager missing or another program destroying the window.
// Under Xvfb, which has no window manager and no sound card behind it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "tests/support/sanitizers.h"
#include "tests/support/working_folder.h"

// Last: its macros (None, Bool, Status) would clash with the names above.
#ifdef QUIZZARDLY_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace {

namespace fs = std::filesystem;

// An Xvfb server of its own for the test, stopped at its end.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipeFds[1], 9);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", "9", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(pipeFds[1]);
    char number[16] = {};
    pollfd ready{pipeFds[0], POLLIN, 0};
    if (poll(&ready, 1, 30000) > 0 && read(pipeFds[0], number, sizeof number - 1) > 0)
      name_ = ":" + std::string(number, std::strcspn(number, "\n"));
    close(pipeFds[0]);
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct Ended {
  int status = -1;
  std::string standardError;
};

// The program in a fresh copy of the basic bank, with the environment
// changed as given ("NAME=" alone unsets NAME).
class Program {
 public:
  explicit Program(const std::vector<std::string>& environment) {
    for (const auto& entry : fs::directory_iterator(fs::path(QUIZZARDLY_FIXTURES) / "basic"))
      fs::copy(entry.path(), folder_.Path() / entry.path().filename());
    int errorPipe[2];
    if (pipe(errorPipe) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      for (const std::string& entry : environment) {
        const std::size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        if (equals + 1 == entry.size()) {
          unsetenv(name.c_str());
        } else {
          setenv(name.c_str(), entry.substr(equals + 1).c_str(), 1);
        }
      }
      dup2(errorPipe[1], STDERR_FILENO);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      execl(QUIZZARDLY_BINARY, QUIZZARDLY_BINARY, nullptr);
      _exit(127);
    }
    close(errorPipe[1]);
    errorFd_ = errorPipe[0];
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (errorFd_ >= 0) close(errorFd_);
  }

  // Waits at most the given time for the program to end.
  std::optional<Ended> End(std::chrono::seconds within) {
    Ended ended;
    const auto deadline = std::chrono::steady_clock::now() + within;
    char buffer[4096];
    for (;;) {
      pollfd ready{errorFd_, POLLIN, 0};
      if (poll(&ready, 1, 100) > 0) {
        const ssize_t got = read(errorFd_, buffer, sizeof buffer);
        if (got > 0) ended.standardError.append(buffer, static_cast<std::size_t>(got));
      }
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        ssize_t got;
        while ((got = read(errorFd_, buffer, sizeof buffer)) > 0) ended.standardError.append(buffer, static_cast<std::size_t>(got));
        ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return ended;
      }
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    }
  }

 private:
  test_support::WorkingFolder folder_;
  pid_t pid_ = -1;
  int errorFd_ = -1;
};

#ifdef QUIZZARDLY_X11
// The top-level window titled Quizzardly, or 0.
Window FindGameWindow(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned int k = 0; k < count && !found; ++k) {
    char* name = nullptr;
    if (XFetchName(display, children[k], &name) && name) {
      if (std::string(name).starts_with("Quizzardly")) found = children[k];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// The window holds more than one colour: a frame has been drawn in it.
bool ShowsAPicture(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool drawn = false;
  for (int y = 0; y < attributes.height && !drawn; y += 2) {
    for (int x = 0; x < attributes.width && !drawn; x += 2) drawn = XGetPixel(image, x, y) != first;
  }
  XDestroyImage(image);
  return drawn;
}

// Checks until `holds` does, for at most half a minute; whether it held.
bool Eventually(const std::function<bool()>& holds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}
#endif

TEST(WindowOutside, WithoutADisplayTheProgramSaysSoAndEndsWithStatusTwo) {
  Program program({"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  const std::optional<Ended> ended = program.End(std::chrono::seconds(30));
  ASSERT_TRUE(ended) << "the program went on without a display";
  EXPECT_EQ(ended->status, 2);
  EXPECT_EQ(ended->standardError,
            "quizzardly: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"
            "To play in a text terminal: quizzardly --terminal; without one, the headless runner: "
            "quizzardly --script FILE\n");
}

TEST(WindowOutside, AWindowDestroyedByAnotherProgramEndsTheRunWithStatusZeroAndNoSoundCardSaysOneLine) {
#ifndef QUIZZARDLY_X11
  GTEST_SKIP() << "built without the X11 development files";
#else
  // On a real display SDL brings in system libraries whose own leaks the
  // sanitizer build would report.
  if (test_support::kSanitized) GTEST_SKIP() << "system libraries leak under the sanitizers";
  VirtualDisplay server;
  if (server.Name().empty()) GTEST_SKIP() << "no Xvfb";
  Program program({"DISPLAY=" + server.Name(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER="});
  Display* display = XOpenDisplay(server.Name().c_str());
  ASSERT_NE(display, nullptr);
  Window window = 0;
  EXPECT_TRUE(Eventually([&] { return (window = FindGameWindow(display)) != 0; }));
  ASSERT_NE(window, 0u) << "no window came up";
  // The sound device opens with the first frame: the title is drawn first.
  ASSERT_TRUE(Eventually([&] { return ShowsAPicture(display, window); })) << "the window stayed blank";
  XDestroyWindow(display, window);
  XSync(display, False);
  const std::optional<Ended> ended = program.End(std::chrono::seconds(30));
  XCloseDisplay(display);
  ASSERT_TRUE(ended) << "the program went on without its window";
  EXPECT_EQ(ended->status, 0) << ended->standardError;
  // Only the program's own line, if any: nothing of the audio library.
  EXPECT_EQ(ended->standardError.find("ALSA lib"), std::string::npos) << ended->standardError;
  std::size_t lines = 0;
  for (char c : ended->standardError) lines += c == '\n';
  EXPECT_LE(lines, 1u) << ended->standardError;
  if (lines == 1) {
    EXPECT_TRUE(ended->standardError.starts_with("quizzardly: no sound device")) << ended->standardError;
  }
#endif
}

TEST(WindowOutside, FullScreenWithoutAWindowManagerKeepsThePictureInsideTheWindow) {
#ifndef QUIZZARDLY_X11
  GTEST_SKIP() << "built without the X11 development files";
#else
  // On a real display SDL brings in system libraries whose own leaks the
  // sanitizer build would report.
  if (test_support::kSanitized) GTEST_SKIP() << "system libraries leak under the sanitizers";
  VirtualDisplay server;
  if (server.Name().empty()) GTEST_SKIP() << "no Xvfb";
  setenv("DISPLAY", server.Name().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    host::SdlHost host(host::WindowSettings{});
    console::ScreenMemory screen;
    screen.mode = console::ScreenMode::Text40;
    host.Present(screen);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_RETURN;
    event.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&event);
    host.PollKey();
    host.Present(screen);

    Display* display = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(display, nullptr);
    const Window window = FindGameWindow(display);
    ASSERT_NE(window, 0u);
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
    XCloseDisplay(display);
    const host::FrameLayout layout = host.Layout();
    // No window manager carried the switch out: the window kept its size,
    // and the picture is laid out for that size, not the screen's.
    EXPECT_LT(attributes.width, 1280);
    EXPECT_EQ(layout.outputWidthPx, attributes.width);
    EXPECT_EQ(layout.outputHeightPx, attributes.height);
    EXPECT_LE(layout.screen.xPx + layout.screen.widthPx, attributes.width);
    EXPECT_LE(layout.screen.yPx + layout.screen.heightPx, attributes.height);
  }
  unsetenv("DISPLAY");
#endif
}

}  // namespace
