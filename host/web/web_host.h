#pragma once
// The browser host: the screen memory drawn on the page's canvas, keys from
// the page, the clock from the time of day, the speaker on WebAudio. Every
// wait hands control back to the page until a key, a page action, the next
// clock tick or the next blink phase, so a waiting game costs almost
// nothing and draws no frame while nothing changes.

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/screen_memory.h"
#include "host/web/dom_keys.h"
#include "host/web/web_audio.h"

namespace host {

class WebHost : public console::Host {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The host the page's events go to, or nullptr.
  static WebHost* Active();

  // Draws the screen when it differs from the one shown or its blink phase
  // is due; otherwise does nothing.
  void Present(const console::ScreenMemory& screen) override;
  // A key typed earlier, or waits for one until the next clock tick. Throws
  // RunEnd{0} when the page has asked for a new run.
  std::optional<std::string> PollKey() override;
  double TimeOfDaySeconds() override;
  // Keys typed meanwhile are kept for later polls.
  void Sleep(double seconds) override;
  void WaitNextTick() override;
  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // The page's events, taken while the game waits.
  // A key press: its shortcut, or the game's key kept in the buffer.
  DomKeyResult KeyDown(const DomKeyPress& press);
  void SetNoBlink(bool noBlink);
  // Ends the run at its next wait (the bank was replaced).
  void RequestNewRun();

  // The screen last drawn, or nullptr before the first.
  const console::ScreenMemory* ShownScreen() const { return hasScreen_ ? &shown_ : nullptr; }

  // After a run (status as RunProgram returns it): tells the page, and keeps the last screen up until the page
  // asks for a new run.
  void WaitForNewRun(int status);
  // A new run was asked for, and the run in progress ended for it.
  bool NewRunRequested() const { return newRunRequested_; }
  void ClearNewRunRequest() { newRunRequested_ = false; keys_.clear(); }

 private:
  using Clock = std::chrono::steady_clock;

  void WaitUntil(Clock::time_point deadline, bool stopAtKey);
  void RefreshIfDue();
  void Draw(bool blinkVisible);
  bool BlinkVisibleNow() const;

  console::ScreenMemory shown_{};
  bool hasScreen_ = false;
  bool usesBlink_ = false;
  bool noBlink_ = false;
  bool shownBlinkVisible_ = true;
  bool dirty_ = true;
  std::vector<std::uint8_t> rgba_;
  Clock::time_point openedAt_;

  std::deque<std::string> keys_;
  bool newRunRequested_ = false;
  WebAudio audio_;
};

}  // namespace host
