#pragma once
// The terminal host: the screen memory drawn in a text terminal (local, in
// tmux, over SSH) with ncurses, keys from the terminal, the clock from the
// time of day, beeps as the terminal's bell when asked for; a driver under
// the shared real-time host, which keeps the clock, the keys and the frame
// gate. Blinking is the terminal's own.

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/screen_memory.h"
#include "host/realtime/realtime_host.h"
#include "host/realtime/silent_queue.h"
#include "host/terminal/curses_terminal.h"
#include "host/terminal/stop_signals.h"
#include "host/terminal/terminal_frame.h"
#include "host/terminal/terminal_keys.h"

namespace host {

struct TerminalSettings {
  bool noBlink = false;  // bright backgrounds instead of blinking text
  bool bell = false;     // ring the terminal's bell for beeps
};

class TerminalHost : public RealtimeHost {
 public:
  // Takes the terminal; throws TerminalUnavailable when there is none.
  explicit TerminalHost(const TerminalSettings& settings);
  ~TerminalHost() override = default;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Sounds are silent and take their time; a beep rings the bell with
  // TerminalSettings::bell.
  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // The run was ended at once, by Ctrl+C or a stop signal.
  bool Stopped() const { return stopped_; }

  // For the shell: gives the terminal back to run a program in it, then
  // takes it again and draws the screen anew.
  void SuspendForProgram();
  void ResumeAfterProgram();

 private:
  // The driver: writes what changed since the last frame; waits in poll on
  // standard input (Ctrl+C and the stop signals throw RunEnd{0}); rings the
  // bell at each due beep. While the terminal is too small for the screen,
  // keys are not taken and the game waits with its clock stopped.
  bool ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) override;
  void AwaitInput(Clock::time_point until) override;
  double FeedAudio() override;
  bool ScreenSeen() const override { return !frame_.tooSmall; }
  bool EndedFromOutside() const override { return stopped_; }

  // Takes in everything waiting; false when nothing was.
  bool ReadInput();
  void Handle(const InputEvent& event);
  // The keys read so far go to the queue: a paste's as a burst.
  void DeliverKeys();
  [[noreturn]] void Stop();
  // Ctrl+Z or SIGTSTP: gives the terminal back, stops, and takes it again
  // when continued; the time stopped is not on the game's clock.
  void StopUntilContinued();

  TerminalSettings settings_;
  StopSignals stopSignals_;
  CursesTerminal terminal_;
  TerminalKeyDecoder decoder_;
  TerminalFrame frame_;

  std::vector<std::string> arrived_;  // keys read and not yet delivered
  bool inPaste_ = false;              // between a bracketed paste's marks
  bool stopped_ = false;
  bool suspendPending_ = false;  // a stop asked for, made at the next wait

  SilentQueue soundQueue_;  // the terminal plays no sound; the bell rings at each beep's start
  std::deque<Clock::time_point> bells_;  // when each queued beep starts
};

}  // namespace host
