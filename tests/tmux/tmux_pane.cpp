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
  run += "ulimit -c 0\nstty -a > ../before\n" + Quoted(QUIZZARDLY_BINARY);
  for (const std::string& argument : options.arguments) run += " " + Quoted(argument);
  run += " 2> ../stderr\necho $? > ../status.part && mv ../status.part ../status\nstty -a > ../after\nexec sleep 600\n";
  std::ofstream(scratch_ + "/run.sh") << run;
  Tmux("new-session -d -s game -x " + std::to_string(options.columns) + " -y " + std::to_string(options.rows) +
       " " + Quoted("sh " + scratch_ + "/run.sh"));
  // A bell in the pane leaves a file behind.
  Tmux("set-option -g monitor-bell on \\; set-option -g bell-action any \\; set-hook -g alert-bell " +
       Quoted("run-shell " + Quoted("touch " + Quoted(scratch_ + "/bell"))));
}

bool Pane::BellRang() const { return fs::exists(scratch_ + "/bell"); }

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
  const auto until = std::chrono::steady_clock::now() + timeout;
  Capture capture = CaptureNow();
  while (!holds(capture) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    capture = CaptureNow();
  }
  return capture;
}

bool Pane::WaitForExit(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!fs::exists(scratch_ + "/status") || !fs::exists(scratch_ + "/after")) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The modes file is written by stty as it goes: wait until it is whole.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return true;
}

int Pane::ExitStatus() const {
  const std::string text = ReadFile(scratch_ + "/status");
  return text.empty() ? -1 : std::atoi(text.c_str());
}

std::string Pane::StandardError() const { return ReadFile(scratch_ + "/stderr"); }
std::string Pane::ModesBefore() const { return ReadFile(scratch_ + "/before"); }
std::string Pane::ModesAfter() const { return ReadFile(scratch_ + "/after"); }

std::string Pane::Cursor() {
  std::string cursor = Tmux("display-message -p -t game '#{cursor_y},#{cursor_x} #{cursor_flag}'");
  while (!cursor.empty() && (cursor.back() == '\n' || cursor.back() == '\r')) cursor.pop_back();
  return cursor;
}

std::string Pane::PaneFlags() {
  std::string flags = Tmux("display-message -p -t game '#{alternate_on} #{cursor_flag}'");
  while (!flags.empty() && (flags.back() == '\n' || flags.back() == '\r')) flags.pop_back();
  return flags;
}

}  // namespace tmux
