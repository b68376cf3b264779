// The tools' "shell": run where the host offers a shell, refused in the
// chooser's own manner (a line below the entry, two beeps) where it does not.

#include "editor/file_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fake_host.h"
#include "console/shell_service.h"

namespace {

// Keeps the screen at every pause, where the chooser's notices show.
class WatchingHost : public console::FakeHost {
 public:
  std::vector<console::ScreenMemory> atPauses;
  void Sleep(double seconds) override {
    atPauses.push_back(lastScreen);
    FakeHost::Sleep(seconds);
  }
};

class CountingShell : public console::ShellService {
 public:
  int runs = 0;
  void RunShell(console::Console&) override { ++runs; }
};

bank::Catalogue Sky() { return bank::Catalogue{{"Sky", "Sea", "Land"}}; }

int Beeps(const console::FakeHost& host) {
  int beeps = 0;
  for (const auto& queued : host.sounds) beeps += queued.sound.kind == console::SoundKind::Beep ? 1 : 0;
  return beeps;
}

TEST(FileChooser, ShellIsRefusedInTheChoosersMannerWhereNoneIsOffered) {
  WatchingHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  host.TypeText("SHELL\r\r");
  int page = 0;
  EXPECT_EQ(editor::FileChooser(console, Sky(), page).exit, editor::ChooserResult::Exit::Board);
  // The notice on the row below the entry.
  bool noticed = false;
  for (const console::ScreenMemory& screen : host.atPauses) {
    for (int row = 1; row < 25; ++row) {
      noticed |= console::RowText(screen, row).starts_with("? SHELL ") &&
                 console::RowText(screen, row + 1).starts_with("Shell not offered here ");
    }
  }
  EXPECT_TRUE(noticed);
  EXPECT_EQ(Beeps(host), 2);
}

TEST(FileChooser, ShellRunsWhereTheHostOffersOne) {
  WatchingHost host;
  CountingShell shell;
  console::Console console(host, &shell);
  console.SetGraphicsMode();
  host.TypeText("shell\r");
  int page = 0;
  EXPECT_EQ(editor::FileChooser(console, Sky(), page).exit, editor::ChooserResult::Exit::Board);
  EXPECT_EQ(shell.runs, 1);
  EXPECT_EQ(Beeps(host), 0);
}

}  // namespace
