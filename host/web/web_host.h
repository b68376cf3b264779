#pragma once
// The browser host: the screen memory drawn on the page's canvas, keys from
// the page, the speaker on WebAudio; a driver under the shared real-time
// host, which keeps the clock, the keys and the frame gate. Every wait hands
// control back to the page until a key, a page action or the wait's end (the
// next clock tick, blink phase or piece of sound; none at all while the game
// waits for a key with nothing changing), so a waiting game costs almost
// nothing and draws no frame while nothing changes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/screen_memory.h"
#include "host/realtime/realtime_host.h"
#include "host/web/dom_keys.h"
#include "host/web/web_audio.h"

namespace host {

class WebHost : public RealtimeHost {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The host the page's events go to, or nullptr.
  static WebHost* Active();

  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // The page's events, taken while the game waits.
  // A key press: its shortcut, or the game's key kept in the buffer.
  DomKeyResult KeyDown(const DomKeyPress& press);
  // Text pasted into the page: every character reaches the game, in order.
  void Paste(std::string_view utf8);
  void SetNoBlink(bool noBlink) { RealtimeHost::SetNoBlink(noBlink); }
  // Ends the run at its next wait (the bank was replaced).
  void RequestNewRun();

  // The screen last drawn, or nullptr before the first.
  const console::ScreenMemory* ShownScreen() const { return HasScreen() ? &Shown() : nullptr; }

  // After a run (status as RunProgram returns it): tells the page, and keeps the last screen up until the page
  // asks for a new run.
  void WaitForNewRun(int status);
  // A new run was asked for, and the run in progress ended for it.
  bool NewRunRequested() const { return newRunRequested_; }
  void ClearNewRunRequest();

 private:
  // The driver: draws on the canvas, hands control to the page until the
  // time or its next event (a new run asked for throws RunEnd{0}), feeds the
  // page's audio.
  bool ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) override;
  void AwaitInput(Clock::time_point until) override;
  double FeedAudio() override { return audio_.Pump(); }

  void EndRunIfAsked() const;

  std::vector<std::uint8_t> rgba_;
  bool newRunRequested_ = false;
  WebAudio audio_;
};

}  // namespace host
