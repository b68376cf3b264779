#pragma once
// The real program in a tmux pane of its own (a private tmux server): keys
// sent, the pane captured with its colours, resized; the run's exit status,
// standard error and the terminal's modes before and after it kept in files.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tmux/pane_capture.h"

namespace tmux {

// Checks until `holds` does, or the time is up; whether it held.
bool WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds timeout = std::chrono::seconds(20));

struct PaneOptions {
  std::string fixture;                      // folder under the e2e fixtures to play in
  std::vector<std::string> arguments = {"--terminal"};
  int columns = 80;
  int rows = 25;
  std::map<std::string, std::string> environment;  // set for the program ("" unsets)
  std::vector<std::string> removedFiles;           // taken out of the fixture's copy
  // Run by a shell with job control, as from a prompt: a stop gives the
  // shell the terminal, whose modes it notes, and Continue() has it `fg`.
  bool jobControl = false;
};

class Pane {
 public:
  explicit Pane(const PaneOptions& options);
  ~Pane();  // ends the tmux server and removes the folder
  Pane(const Pane&) = delete;
  Pane& operator=(const Pane&) = delete;

  // tmux key names ("Enter", "F10", "C-c") or literal text.
  void SendKeys(const std::vector<std::string>& names);
  void SendText(const std::string& text);
  void SendBytes(const std::vector<int>& bytes);
  // Pastes the text as tmux pastes a buffer: all of it written at once, line
  // ends as Enter; marked as a bracketed paste when the program asked for
  // that and bracketed is true.
  void Paste(const std::string& text, bool bracketed);
  void Resize(int columns, int rows);
  // Sends a signal to the program (the child of the pane's shell).
  bool Signal(int signalNumber);

  Capture CaptureNow();
  // Captures until the predicate holds or the time is up; the last capture.
  Capture CaptureWhen(const std::function<bool(const Capture&)>& holds,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // Waits until the program has ended and tmux has taken in all it wrote.
  // Then: its exit status, standard error, and `stty -a` before and after it.
  bool WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));
  int ExitStatus() const;
  std::string StandardError() const;
  std::string ModesBefore() const;
  std::string ModesAfter() const;
  // tmux's view of the pane now: "alternate cursor", as "0 1" once the
  // program has left the alternate screen with the cursor shown.
  std::string PaneFlags();
  // With jobControl: waits until the program has stopped and the shell has
  // noted the terminal's modes (`stty -a`) meanwhile, read before Continue.
  bool WaitForStop(std::chrono::milliseconds timeout = std::chrono::seconds(20));
  std::string ModesWhileStopped() const;
  void Continue();
  // The pane's scrolling region, rows from 0: "0 24" for all of 25 rows.
  std::string ScrollRegion();
  // The terminal's bell has rung in the pane (tmux has marked its window).
  bool BellRang();
  // Where the terminal's cursor is and whether it shows: "row,column shown"
  // from 0, as "9,58 1".
  std::string Cursor();
  // The folder the program plays in.
  const std::string& Folder() const { return folder_; }

 private:
  std::string Tmux(const std::string& arguments);

  std::string scratch_;
  std::string folder_;
  std::string socket_;
};

}  // namespace tmux
