#include "tmux/tmux_pane.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/working_folder.h"

namespace tmux {

namespace fs = std::filesystem;

namespace {

constexpr char kEndedTitle[] = "quizzardly-ended";

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a command and returns its standard output.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  pclose(pipe);
  return output;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!holds()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

Pane::Pane(const PaneOptions& options) {
  // Under /tmp: the tmux socket inside it needs a short path.
  scratch_ = test_support::MakeTemporaryFolder("quizzardly-tmux", "/tmp").string();
  folder_ = scratch_ + "/bank";
  socket_ = scratch_ + "/tmux.socket";
  fs::create_directories(folder_);
  if (!options.fixture.empty()) {
    fs::copy(fs::path(QUIZZARDLY_FIXTURES) / options.fixture, folder_, fs::copy_options::recursive);
  }
  for (const std::string& name : options.removedFiles) fs::remove(fs::path(folder_) / name);
  std::string run = "cd " + Quoted(folder_) + "\nexport LANG=C.UTF-8 LC_ALL=C.UTF-8\nunset DISPLAY WAYLAND_DISPLAY\n";
  for (const auto& [name, value] : options.environment) {
    run += value.empty() ? "unset " + name + "\n" : "export " + name + "=" + Quoted(value) + "\n";
  }
  if (options.jobControl) run += "set -m\n";
  run += "ulimit -c 0\nstty -a > ../before\n" + Quoted(QUIZZARDLY_BINARY);
  for (const std::string& argument : options.arguments) run += " " + Quoted(argument);
  if (options.jobControl) {
    // Stopped (128 + SIGTSTP): the modes noted, then `fg` once asked for.
    run += " 2> ../stderr\nstatus=$?\nwhile [ $status -eq 148 ]; do\n"
           "  stty -a > ../stopped.part && mv ../stopped.part ../stopped\n"
           "  while [ ! -e ../continue ]; do sleep 0.05; done\n"
           "  rm -f ../continue ../stopped\n  fg > /dev/null; status=$?\ndone\n(exit $status)";
  } else {
    run += " 2> ../stderr";
  }
  // Each file is whole once it has its name. Then the pane's title tells
  // that tmux has taken in all the program wrote, as it reads the pane's
  // output in order.
  run += "\necho $? > ../status.part && mv ../status.part ../status\n"
         "stty -a > ../after.part && mv ../after.part ../after\n"
         "printf '\\033]2;%s\\033\\\\' " + std::string(kEndedTitle) + "\nexec sleep 600\n";
  std::ofstream(scratch_ + "/run.sh") << run;
  Tmux("new-session -d -s game -x " + std::to_string(options.columns) + " -y " + std::to_string(options.rows) +
       " " + Quoted((options.jobControl ? "bash " : "sh ") + scratch_ + "/run.sh"));
  // A bell in the pane marks its window (the session has no client).
  Tmux("set-option -g monitor-bell on \\; set-option -g bell-action any");
}

bool Pane::BellRang() { return Tmux("display-message -p -t game '#{window_bell_flag}'") == "1\n"; }

Pane::~Pane() {
  Tmux("kill-server");
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

std::string Pane::Tmux(const std::string& arguments) {
  return Output("LC_ALL=C.UTF-8 tmux -S " + Quoted(socket_) + " -f /dev/null " + arguments + " 2>&1");
}

void Pane::SendKeys(const std::vector<std::string>& names) {
  std::string arguments = "send-keys -t game";
  for (const std::string& name : names) arguments += " " + Quoted(name);
  Tmux(arguments);
}

void Pane::SendText(const std::string& text) { Tmux("send-keys -t game -l " + Quoted(text)); }

void Pane::SendBytes(const std::vector<int>& bytes) {
  std::string arguments = "send-keys -t game -H";
  char hex[8];
  for (int byte : bytes) {
    std::snprintf(hex, sizeof hex, " %02x", byte & 0xFF);
    arguments += hex;
  }
  Tmux(arguments);
}

void Pane::Paste(const std::string& text, bool bracketed) {
  Tmux("set-buffer -b pasted -- " + Quoted(text));
  Tmux(std::string("paste-buffer -d -b pasted -t game") + (bracketed ? " -p" : ""));
}

void Pane::Resize(int columns, int rows) {
  Tmux("resize-window -t game -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

bool Pane::Signal(int signalNumber) {
  const std::string shell = Tmux("display-message -p -t game '#{pane_pid}'");
  const int shellPid = std::atoi(shell.c_str());
  if (shellPid <= 0) return false;
  const std::string path = "/proc/" + std::to_string(shellPid) + "/task/" + std::to_string(shellPid) + "/children";
  const int program = std::atoi(ReadFile(path).c_str());
  return program > 0 && kill(program, signalNumber) == 0;
}

Capture Pane::CaptureNow() { return ParseCapture(Tmux("capture-pane -e -N -p -t game")); }

Capture Pane::CaptureWhen(const std::function<bool(const Capture&)>& holds, std::chrono::milliseconds timeout) {
  Capture capture;
  WaitUntil([&] { return holds(capture = CaptureNow()); }, timeout);
  return capture;
}

bool Pane::WaitForExit(std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&] {
        return fs::exists(scratch_ + "/status") && fs::exists(scratch_ + "/after") &&
               Tmux("display-message -p -t game '#{pane_title}'") == std::string(kEndedTitle) + "\n";
      },
      timeout);
}

int Pane::ExitStatus() const {
  const std::string text = ReadFile(scratch_ + "/status");
  return text.empty() ? -1 : std::atoi(text.c_str());
}

std::string Pane::StandardError() const { return ReadFile(scratch_ + "/stderr"); }
std::string Pane::ModesBefore() const { return ReadFile(scratch_ + "/before"); }
std::string Pane::ModesAfter() const { return ReadFile(scratch_ + "/after"); }

bool Pane::WaitForStop(std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return fs::exists(scratch_ + "/stopped"); }, timeout);
}

std::string Pane::ModesWhileStopped() const { return ReadFile(scratch_ + "/stopped"); }

void Pane::Continue() {
  std::ofstream(scratch_ + "/continue") << "\n";
}

std::string Pane::Cursor() {
  std::string cursor = Tmux("display-message -p -t game '#{cursor_y},#{cursor_x} #{cursor_flag}'");
  while (!cursor.empty() && (cursor.back() == '\n' || cursor.back() == '\r')) cursor.pop_back();
  return cursor;
}

std::string Pane::ScrollRegion() {
  std::string region = Tmux("display-message -p -t game '#{scroll_region_upper} #{scroll_region_lower}'");
  while (!region.empty() && (region.back() == '\n' || region.back() == '\r')) region.pop_back();
  return region;
}

std::string Pane::PaneFlags() {
  std::string flags = Tmux("display-message -p -t game '#{alternate_on} #{cursor_flag}'");
  while (!flags.empty() && (flags.back() == '\n' || flags.back() == '\r')) flags.pop_back();
  return flags;
}

}  // namespace tmux
