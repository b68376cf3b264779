#pragma once
// Runs the real program through the headless runner in a fresh folder and
// reads back its dumps, sound log, files and exit status.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// One "dump" of the run.
struct Dump {
  std::string label;
  std::string mode;  // "text40", "text80" or "graphics"
  int cursorRow = 0;
  int cursorColumn = 0;
  int background = -1;  // graphics only
  int palette = -1;     // graphics only
  std::vector<std::string> rows;        // 25 rows, UTF-8, exactly the screen's width in characters
  std::vector<std::string> attributes;  // 25 rows of two hex digits per cell (text modes)

  // Row r (1-based) as UTF-8.
  const std::string& Row(int row) const;
  // The attribute of one cell (1-based) as two hex digits, "07".
  std::string Attribute(int row, int column) const;
};

// One "pixels" command of the run, on the graphics screen.
struct PixelDump {
  std::string label;
  int background = -1;
  int palette = -1;
  std::vector<std::string> rows;  // 200 rows of 320 digits 0-3; empty on a text screen
  // The colour number at a pixel; -1 outside the dump (a text screen has none).
  int At(int xPx, int yPx) const;
};

struct RunOptions {
  std::string fixture;                         // folder under tests/e2e/fixtures to copy; "" for an empty folder
  std::map<std::string, std::string> files;    // written into the folder before the run (name -> bytes)
  std::string clock = "12:00:00";
  std::vector<std::string> extraArgs;
  std::string standardInput;                   // fed to the program's standard input (else it is empty)
  long fileSizeLimitBytes = 0;                 // a limit on the size of files the program writes (0: none)
  // Called with the run's folder once the files are in it, before the run
  // (for links, device nodes and the like).
  std::function<void(const std::string& folder)> prepare;
};

struct RunResult {
  int exitStatus = -1;
  std::string stdoutText;
  std::string stderrText;
  std::string soundLog;
  std::vector<Dump> dumps;         // in order; the last is "end"
  std::vector<PixelDump> pixels;
  std::string folder;              // the run's folder, kept until the result is destroyed
  std::string scratchFolder;       // holds the run's folder, the script and the sound log

  // The last dump; fails the test when the run wrote none.
  const Dump& Last() const;
  // The dump with this label; fails the test when there is none.
  const Dump& Find(const std::string& label) const;
  const PixelDump& FindPixels(const std::string& label) const;
  // The bytes of a file in the run's folder ("" when missing).
  std::string ReadFile(const std::string& name) const;
  bool HasFile(const std::string& name) const;

  RunResult() = default;
  RunResult(RunResult&&) noexcept;
  RunResult& operator=(RunResult&&) noexcept;
  ~RunResult();  // removes the folder
};

// Runs `quizzardly --script <script> --sound-log <log>` in a fresh copy of the
// fixture, with the dumps on standard output.
RunResult RunScript(const std::string& script, const RunOptions& options = {});

// Runs `quizzardly <arguments>` exactly (no script or sound log is added) in
// a fresh copy of the fixture; the clock and extraArgs of options are unused.
RunResult RunArguments(const std::vector<std::string>& arguments, const RunOptions& options = {});

// Parses the dump stream the runner writes.
void ParseDumpStream(const std::string& text, std::vector<Dump>& dumps, std::vector<PixelDump>& pixels);

}  // namespace e2e
