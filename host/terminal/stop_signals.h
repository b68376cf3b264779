#pragma once
// Signals that end a run in the terminal (SIGINT, SIGTERM, SIGHUP, SIGQUIT):
// their handlers only note the signal, and the host ends the run at its next
// wait, so the terminal is given back by the ordinary way out.

namespace host {

class StopSignals {
 public:
  StopSignals();   // installs the handlers
  ~StopSignals();  // puts the previous ones back
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // A stop signal came since the handlers were installed.
  static bool Received();

  // SIGTSTP came (a stop asked from outside: the game then gives the
  // terminal back and stops), or SIGCONT after a stop it could not see
  // (SIGSTOP: the terminal is to be taken again). Each reads and clears.
  static bool TakeSuspendRequest();
  static bool TakeContinued();
  // Stops the process as SIGTSTP's default does, and returns once it is
  // continued; at once where no job control can continue it (a process
  // group with no shell above it, as under an SSH forced command).
  static void StopHere();

  // While a program runs in the terminal, its keyboard's signals are its
  // own: they are ignored here, as a shell's caller does.
  class IgnoredMeanwhile {
   public:
    IgnoredMeanwhile();
    ~IgnoredMeanwhile();
    IgnoredMeanwhile(const IgnoredMeanwhile&) = delete;
    IgnoredMeanwhile& operator=(const IgnoredMeanwhile&) = delete;
  };
};

}  // namespace host
