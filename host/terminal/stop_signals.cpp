#include "host/terminal/stop_signals.h"

#include <csignal>
#include <iterator>

namespace host {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kKeyboardSignals[] = {SIGINT, SIGQUIT};

volatile std::sig_atomic_t gReceived = 0;
volatile std::sig_atomic_t gSuspendRequested = 0;
volatile std::sig_atomic_t gContinued = 0;
struct sigaction gPrevious[std::size(kStopSignals)];
struct sigaction gOurs[std::size(kKeyboardSignals)];
struct sigaction gPreviousSuspend;
struct sigaction gPreviousContinue;

void Note(int) { gReceived = 1; }
void NoteSuspend(int) { gSuspendRequested = 1; }
void NoteContinued(int) { gContinued = 1; }

}  // namespace

StopSignals::StopSignals() {
  gReceived = 0;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &gPrevious[i]);
  gSuspendRequested = 0;
  gContinued = 0;
  action.sa_handler = NoteSuspend;
  sigaction(SIGTSTP, &action, &gPreviousSuspend);
  action.sa_handler = NoteContinued;
  sigaction(SIGCONT, &action, &gPreviousContinue);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &gPrevious[i], nullptr);
  sigaction(SIGTSTP, &gPreviousSuspend, nullptr);
  sigaction(SIGCONT, &gPreviousContinue, nullptr);
}

bool StopSignals::Received() { return gReceived != 0; }

bool StopSignals::TakeSuspendRequest() {
  const bool requested = gSuspendRequested != 0;
  gSuspendRequested = 0;
  return requested;
}

bool StopSignals::TakeContinued() {
  const bool continued = gContinued != 0;
  gContinued = 0;
  return continued;
}

void StopSignals::StopHere() {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
  std::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  // The continuation is this stop's own.
  gContinued = 0;
  gSuspendRequested = 0;
}

StopSignals::IgnoredMeanwhile::IgnoredMeanwhile() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (std::size_t i = 0; i < std::size(kKeyboardSignals); ++i) {
    sigaction(kKeyboardSignals[i], &ignore, &gOurs[i]);
  }
}

StopSignals::IgnoredMeanwhile::~IgnoredMeanwhile() {
  for (std::size_t i = 0; i < std::size(kKeyboardSignals); ++i) sigaction(kKeyboardSignals[i], &gOurs[i], nullptr);
}

}  // namespace host
