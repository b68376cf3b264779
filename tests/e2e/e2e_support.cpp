#include "e2e/e2e_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "tests/support/working_folder.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {

// A run that takes longer than this has hung; it is killed and the test fails.
constexpr int kRunTimeoutSeconds = 120;

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool WriteWholeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return static_cast<bool>(file.flush());
}

// A fresh folder under the system's temporary folder.
std::string MakeScratchFolder() {
  try {
    return test_support::MakeTemporaryFolder("quizzardly-e2e").string();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
    return {};
  }
}

struct ProcessOutput {
  int exitStatus = -1;
  std::string stdoutText;
  std::string stderrText;
};

// Runs the program in folder without a shell and collects what it writes.
ProcessOutput RunProgram(const std::vector<std::string>& arguments, const std::string& folder,
                         const std::string& inputFile, long fileSizeLimitBytes) {
  ProcessOutput output;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return output;
  }
  if (pipe(errPipe) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    close(outPipe[0]);
    close(outPipe[1]);
    return output;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    return output;
  }
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int input = open(inputFile.c_str(), O_RDONLY);
    if (input >= 0) dup2(input, STDIN_FILENO);
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]);
    close(errPipe[0]);
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (fileSizeLimitBytes > 0) {
      const rlimit limit{static_cast<rlim_t>(fileSizeLimitBytes), static_cast<rlim_t>(fileSizeLimitBytes)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRunTimeoutSeconds);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&output.stdoutText, &output.stderrText};
  int openCount = 2;
  bool timedOut = false;
  char buffer[65536];
  while (openCount > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t count = read(fds[k].fd, buffer, sizeof buffer);
      if (count > 0) {
        sinks[k]->append(buffer, static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        close(fds[k].fd);
        fds[k].fd = -1;
        --openCount;
      }
    }
  }
  if (timedOut) {
    kill(pid, SIGKILL);
    ADD_FAILURE() << "the run did not end within " << kRunTimeoutSeconds << " seconds and was stopped";
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    output.exitStatus = WEXITSTATUS(status);
    if (output.exitStatus == 127) ADD_FAILURE() << "cannot start " << arguments[0];
  } else if (WIFSIGNALED(status)) {
    output.exitStatus = 128 + WTERMSIG(status);
    if (!timedOut) ADD_FAILURE() << "the run was ended by signal " << WTERMSIG(status) << "\n" << output.stderrText;
  }
  return output;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// "R,C" into row and column.
void ParseCursor(const std::string& text, int& row, int& column) {
  std::sscanf(text.c_str(), "%d,%d", &row, &column);
}

// Reads "background B palette P" from words starting at index.
void ParseColours(const std::vector<std::string>& words, std::size_t index, int& background, int& palette) {
  for (std::size_t k = index; k + 1 < words.size(); k += 2) {
    if (words[k] == "background") background = std::atoi(words[k + 1].c_str());
    if (words[k] == "palette") palette = std::atoi(words[k + 1].c_str());
  }
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The inside of a row " 1|...|"; the text unchanged when it has no such frame.
std::string RowBody(const std::string& line) {
  if (line.size() >= 4 && line[2] == '|' && line.back() == '|') return line.substr(3, line.size() - 4);
  ADD_FAILURE() << "not a dump row: " << line;
  return line;
}

}  // namespace

const std::string& Dump::Row(int row) const {
  if (row < 1 || row > static_cast<int>(rows.size())) {
    ADD_FAILURE() << "dump " << label << " has no row " << row;
    return EmptyText();
  }
  return rows[row - 1];
}

std::string Dump::Attribute(int row, int column) const {
  if (row < 1 || row > static_cast<int>(attributes.size()) || column < 1 ||
      static_cast<std::size_t>(column) * 2 > attributes[row - 1].size()) {
    ADD_FAILURE() << "dump " << label << " has no attribute at " << row << "," << column;
    return {};
  }
  return attributes[row - 1].substr((column - 1) * 2, 2);
}

int PixelDump::At(int xPx, int yPx) const {
  if (yPx < 0 || yPx >= static_cast<int>(rows.size()) || xPx < 0 || xPx >= static_cast<int>(rows[yPx].size())) {
    ADD_FAILURE() << "pixels " << label << " have no pixel at " << xPx << "," << yPx;
    return -1;
  }
  return rows[yPx][xPx] - '0';
}

const Dump& RunResult::Last() const {
  if (dumps.empty()) {
    ADD_FAILURE() << "the run wrote no dump\n" << stderrText;
    static const Dump empty{};
    return empty;
  }
  return dumps.back();
}

const Dump& RunResult::Find(const std::string& label) const {
  for (const Dump& dump : dumps) {
    if (dump.label == label) return dump;
  }
  ADD_FAILURE() << "no dump labelled " << label << "\n" << stderrText;
  static const Dump empty{};
  return empty;
}

const PixelDump& RunResult::FindPixels(const std::string& label) const {
  for (const PixelDump& dump : pixels) {
    if (dump.label == label) return dump;
  }
  ADD_FAILURE() << "no pixels labelled " << label << "\n" << stderrText;
  static const PixelDump empty{};
  return empty;
}

std::string RunResult::ReadFile(const std::string& name) const {
  if (folder.empty()) return {};
  return ReadWholeFile(fs::path(folder) / name);
}

bool RunResult::HasFile(const std::string& name) const {
  std::error_code error;
  return !folder.empty() && fs::exists(fs::path(folder) / name, error);
}

RunResult::RunResult(RunResult&& other) noexcept { *this = std::move(other); }

RunResult& RunResult::operator=(RunResult&& other) noexcept {
  if (this == &other) return *this;
  if (!scratchFolder.empty()) {
    std::error_code error;
    fs::remove_all(scratchFolder, error);
  }
  exitStatus = other.exitStatus;
  stdoutText = std::move(other.stdoutText);
  stderrText = std::move(other.stderrText);
  soundLog = std::move(other.soundLog);
  dumps = std::move(other.dumps);
  pixels = std::move(other.pixels);
  folder = std::move(other.folder);
  scratchFolder = std::move(other.scratchFolder);
  other.folder.clear();
  other.scratchFolder.clear();
  return *this;
}

RunResult::~RunResult() {
  if (scratchFolder.empty()) return;
  std::error_code error;
  fs::remove_all(scratchFolder, error);
}

void ParseDumpStream(const std::string& text, std::vector<Dump>& dumps, std::vector<PixelDump>& pixels) {
  const std::vector<std::string> lines = SplitLines(text);
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string& line = lines[i++];
    if (!line.starts_with("=== ") || line == "=== shell") continue;
    // The label is everything up to the last ": "; the mode words follow.
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string::npos || colon < 4) {
      ADD_FAILURE() << "not a dump header: " << line;
      continue;
    }
    const std::string label = line.substr(4, colon - 4);
    const std::vector<std::string> words = Words(line.substr(colon + 2));
    if (words.empty()) {
      ADD_FAILURE() << "not a dump header: " << line;
      continue;
    }
    if (words[0] == "pixels") {
      PixelDump dump;
      dump.label = label;
      if (words.size() > 1 && words[1] == "graphics") {
        ParseColours(words, 2, dump.background, dump.palette);
        for (int row = 0; row < 200 && i < lines.size(); ++row) dump.rows.push_back(lines[i++]);
        if (dump.rows.size() != 200 || dump.rows.back().size() != 320) ADD_FAILURE() << "short pixels " << label;
      }
      pixels.push_back(std::move(dump));
      continue;
    }
    Dump dump;
    dump.label = label;
    dump.mode = words[0];
    if (words.size() > 2 && words[1] == "cursor") ParseCursor(words[2], dump.cursorRow, dump.cursorColumn);
    if (dump.mode == "graphics") ParseColours(words, 3, dump.background, dump.palette);
    for (int row = 0; row < 25 && i < lines.size(); ++row) dump.rows.push_back(RowBody(lines[i++]));
    if (dump.mode != "graphics" && i < lines.size() && lines[i] == "--- attributes") {
      ++i;
      for (int row = 0; row < 25 && i < lines.size(); ++row) dump.attributes.push_back(RowBody(lines[i++]));
    }
    if (dump.rows.size() != 25) ADD_FAILURE() << "short dump " << label;
    dumps.push_back(std::move(dump));
  }
}

namespace {

// A fresh scratch folder holding "run", the copy of the fixture with the
// extra files, where the program runs.
RunResult PrepareRun(const RunOptions& options) {
  RunResult result;
  result.scratchFolder = MakeScratchFolder();
  if (result.scratchFolder.empty()) return result;
  const fs::path folder = fs::path(result.scratchFolder) / "run";
  result.folder = folder.string();
  std::error_code error;
  fs::create_directory(folder, error);
  if (!options.fixture.empty()) {
    const fs::path fixture = fs::path(QUIZZARDLY_FIXTURES) / options.fixture;
    fs::copy(fixture, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) ADD_FAILURE() << "cannot copy the fixture " << options.fixture << ": " << error.message();
  }
  for (const auto& [name, bytes] : options.files) {
    if (!WriteWholeFile(folder / name, bytes)) ADD_FAILURE() << "cannot write " << name;
  }
  if (options.prepare) options.prepare(result.folder);
  return result;
}

void Execute(RunResult& result, std::vector<std::string> arguments, const RunOptions& options) {
  const fs::path input = fs::path(result.scratchFolder) / "input.txt";
  if (!WriteWholeFile(input, options.standardInput)) ADD_FAILURE() << "cannot write the standard input";
  arguments.insert(arguments.begin(), QUIZZARDLY_BINARY);
  ProcessOutput output = RunProgram(arguments, result.folder, input.string(), options.fileSizeLimitBytes);
  result.exitStatus = output.exitStatus;
  result.stdoutText = std::move(output.stdoutText);
  result.stderrText = std::move(output.stderrText);
  ParseDumpStream(result.stdoutText, result.dumps, result.pixels);
}

}  // namespace

RunResult RunScript(const std::string& script, const RunOptions& options) {
  RunResult result = PrepareRun(options);
  if (result.scratchFolder.empty()) return result;
  const fs::path scratch(result.scratchFolder);
  const fs::path scriptFile = scratch / "script.txt";
  const fs::path soundLog = scratch / "sound.log";
  if (!WriteWholeFile(scriptFile, script)) ADD_FAILURE() << "cannot write the script";
  std::vector<std::string> arguments = {"--script", scriptFile.string(), "--sound-log", soundLog.string(),
                                        "--clock", options.clock};
  arguments.insert(arguments.end(), options.extraArgs.begin(), options.extraArgs.end());
  Execute(result, std::move(arguments), options);
  result.soundLog = ReadWholeFile(soundLog);
  return result;
}

RunResult RunArguments(const std::vector<std::string>& arguments, const RunOptions& options) {
  RunResult result = PrepareRun(options);
  if (!result.scratchFolder.empty()) Execute(result, arguments, options);
  return result;
}

}  // namespace e2e
