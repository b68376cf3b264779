#pragma once
// The terminal host: the screen memory drawn in a text terminal (local, in
// tmux, over SSH) with ncurses, keys from the terminal, the clock from the
// time of day, beeps as the terminal's bell when asked for.

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "console/host.h"
#include "console/screen_memory.h"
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

class TerminalHost : public console::Host {
 public:
  // Takes the terminal; throws TerminalUnavailable when there is none.
  explicit TerminalHost(const TerminalSettings& settings);
  ~TerminalHost() override = default;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Writes what changed since the last frame; nothing when nothing did.
  void Present(const console::ScreenMemory& screen) override;
  // A key typed earlier, or waits for input or the next clock tick. Ctrl+C
  // and the stop signals throw RunEnd{0}.
  std::optional<std::string> PollKey() override;
  // The local time of day, less the time the game waited for a bigger
  // terminal, so that no answer time runs out unseen.
  double TimeOfDaySeconds() override;
  void Sleep(double seconds) override;
  void WaitNextTick() override;
  // Sounds are silent and take their time; a beep rings the bell with
  // TerminalSettings::bell.
  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // Keeps the last screen shown until a key or the seconds have passed.
  void Linger(double seconds);
  // A key has been handed out since the screen last changed.
  bool KeyTakenSinceScreenChanged() const { return keyTakenSinceChange_; }
  // The run was ended at once, by Ctrl+C or a stop signal.
  bool Stopped() const { return stopped_; }

  // For the shell: gives the terminal back to run a program in it, then
  // takes it again and draws the screen anew.
  void SuspendForProgram();
  void ResumeAfterProgram();

 private:
  using Clock = std::chrono::steady_clock;

  void Redraw();
  void ReadInput();
  void Handle(const InputEvent& event);
  void RingDueBells();
  [[noreturn]] void Stop();
  // Ctrl+Z or SIGTSTP: gives the terminal back, stops, and takes it again
  // when continued; the time stopped, which the game's clock does not count.
  Clock::duration StopUntilContinued();
  // Handles input and keeps the terminal up to date until the deadline, or
  // until a key is waiting when stopAtKey. While the terminal is too small
  // the wait goes on until it is big enough, and the deadline moves with it.
  void WaitUntil(Clock::time_point deadline, bool stopAtKey);

  TerminalSettings settings_;
  StopSignals stopSignals_;
  CursesTerminal terminal_;
  TerminalKeyDecoder decoder_;

  console::ScreenMemory shown_{};
  bool hasScreen_ = false;
  TerminalFrame frame_;

  std::deque<std::string> keys_;
  bool keyTakenSinceChange_ = false;
  bool stopped_ = false;
  bool suspendPending_ = false;  // a stop asked for, made at the next wait

  Clock::duration pausedFor_{};  // time spent waiting for a bigger terminal
  SilentQueue soundQueue_;  // the terminal plays no sound; the bell rings at each beep's start
  std::deque<Clock::time_point> bells_;  // when each queued beep starts
};

}  // namespace host
