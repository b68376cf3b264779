#include "host/terminal/stop_signals.h"

#include <csignal>
#include <iterator>

namespace host {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kKeyboardSignals[] = {SIGINT, SIGQUIT};

volatile std::sig_atomic_t gReceived = 0;
struct sigaction gPrevious[std::size(kStopSignals)];
struct sigaction gOurs[std::size(kKeyboardSignals)];

void Note(int) { gReceived = 1; }

}  // namespace

StopSignals::StopSignals() {
  gReceived = 0;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &gPrevious[i]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &gPrevious[i], nullptr);
}

bool StopSignals::Received() { return gReceived != 0; }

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
