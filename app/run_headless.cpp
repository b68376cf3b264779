// The headless runner: the whole program on the scripted host.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/run_program.h"
#include "console/console.h"
#include "host/headless/headless_host.h"
#include "host/headless/headless_shell.h"
#include "host/headless/key_script.h"

namespace app {

namespace {

// The whole script, or nullopt with errno set when it cannot be read (a
// folder given as the script included).
std::optional<std::string> ReadScript(const std::string& name) {
  std::FILE* file = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string text;
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  const int readError = errno;
  if (file != stdin) std::fclose(file);
  if (failed) {
    errno = readError;
    return std::nullopt;
  }
  return text;
}

std::unique_ptr<std::ofstream> OpenOutput(const std::string& name, const char* what) {
  errno = 0;
  auto file = std::make_unique<std::ofstream>(name, std::ios::binary | std::ios::trunc);
  if (!*file) {
    std::cerr << "quizzardly: cannot write the " << what << " " << name
              << (errno ? std::string(": ") + std::strerror(errno) : std::string{}) << "\n";
    return nullptr;
  }
  return file;
}

}  // namespace

int RunHeadless(const Options& options) {
  const std::string scriptName = options.scriptFile == "-" ? "standard input" : options.scriptFile;
  errno = 0;
  std::optional<std::string> text = ReadScript(options.scriptFile);
  if (!text) {
    std::cerr << "quizzardly: cannot read the script " << scriptName
              << (errno ? std::string(": ") + std::strerror(errno) : std::string{}) << "\n";
    return 2;
  }
  host::ScriptError scriptError;
  std::optional<std::vector<host::ScriptCommand>> script = host::ParseScript(*text, scriptError);
  if (!script) {
    std::cerr << "quizzardly: " << host::FormatScriptError(scriptName, scriptError) << "\n";
    return 2;
  }

  std::unique_ptr<std::ofstream> dumpFile;
  if (!options.dumpFile.empty()) {
    dumpFile = OpenOutput(options.dumpFile, "dumps to");
    if (!dumpFile) return 2;
  }
  std::unique_ptr<std::ofstream> soundLog;
  if (!options.soundLogFile.empty()) {
    soundLog = OpenOutput(options.soundLogFile, "sound log");
    if (!soundLog) return 2;
  }
  std::ostream& dumps = dumpFile ? static_cast<std::ostream&>(*dumpFile) : std::cout;

  host::HeadlessHost host(std::move(*script), options.clockSeconds, dumps, soundLog.get());
  host::HeadlessShell shell(host);
  int status = 0;
  {
    console::Console console(host, &shell);
    status = RunProgram(console);
    host.WriteEndDump(console.Screen());
  }

  dumps.flush();
  if (!dumps) {
    std::cerr << "quizzardly: cannot write the dumps"
              << (options.dumpFile.empty() ? std::string{} : " to " + options.dumpFile) << "\n";
    return 2;
  }
  if (soundLog) {
    soundLog->close();
    if (!*soundLog) {
      std::cerr << "quizzardly: cannot write the sound log " << options.soundLogFile << "\n";
      return 2;
    }
  }
  return status;
}

}  // namespace app
