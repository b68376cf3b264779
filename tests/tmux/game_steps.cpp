#include "tmux/game_steps.h"

#include <string>

namespace tmux {

void WaitForTitle(Pane& pane) {
  pane.CaptureWhen([](const Capture& c) { return c.AllText().find("\u2580") != std::string::npos; });
}

void ToRegistration(Pane& pane) {
  WaitForTitle(pane);
  pane.SendKeys({"x"});
  pane.CaptureWhen([](const Capture& c) { return c.Contains("N u m b e r"); });
}

void ToTheBoard(Pane& pane) {
  ToRegistration(pane);
  pane.SendKeys({"1", "Enter"});
  pane.SendText("Al");
  pane.SendKeys({"Enter"});
  pane.CaptureWhen([](const Capture& c) { return c.Contains("S k y"); });
}

void ToTheChooser(Pane& pane) {
  ToTheBoard(pane);
  pane.SendText("+");
  pane.CaptureWhen([](const Capture& c) { return c.Contains("E n t e r"); });
}

}  // namespace tmux
