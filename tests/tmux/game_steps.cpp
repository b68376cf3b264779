#include "tmux/game_steps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tmux {

namespace {

// Waits for the screen; a screen that does not come fails the test there.
void WaitForScreen(Pane& pane, const char* what, const std::function<bool(const Capture&)>& shows) {
  const Capture capture = pane.CaptureWhen(shows);
  if (!shows(capture)) ADD_FAILURE() << "the pane never showed " << what << ":\n" << capture.AllText();
}

}  // namespace

void WaitForTitle(Pane& pane) {
  WaitForScreen(pane, "the title", [](const Capture& c) { return c.AllText().find("\u2580") != std::string::npos; });
}

void ToRegistration(Pane& pane) {
  WaitForTitle(pane);
  pane.SendKeys({"x"});
  WaitForScreen(pane, "the registration", [](const Capture& c) { return c.Contains("N u m b e r"); });
}

void ToTheBoard(Pane& pane) {
  ToRegistration(pane);
  pane.SendKeys({"1", "Enter"});
  pane.SendText("Al");
  pane.SendKeys({"Enter"});
  WaitForScreen(pane, "the board", [](const Capture& c) { return c.Contains("S k y"); });
}

void ToTheChooser(Pane& pane) {
  ToTheBoard(pane);
  pane.SendText("+");
  WaitForScreen(pane, "the file chooser", [](const Capture& c) { return c.Contains("E n t e r"); });
}

double TimerSeconds(const Capture& capture, int row) {
  std::string number;
  for (const std::string& character : SplitUtf8(capture.Text(row))) {
    if (character.size() == 1 && (std::isdigit(static_cast<unsigned char>(character[0])) || character == ".")) {
      number += character;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) return -1;
  return std::stod(number);
}

}  // namespace tmux
