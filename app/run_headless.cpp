// The headless runner: the whole program on the scripted host.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <sys/stat.h>

#include "app/options.h"
#include "app/run_program.h"
#include "console/console.h"
#include "host/headless/headless_host.h"
#include "host/headless/headless_shell.h"
#include "host/headless/key_script.h"

namespace app {

namespace {

// The script as a stream read from its start: a file is read twice, once to
// check it whole and once as the run goes, so a long script is never held in
// memory; standard input is kept as read. nullptr with errno set when it
// cannot be read (a folder given as the script included).
std::unique_ptr<std::istream> OpenScript(const std::string& name) {
  if (name == "-") {
    auto text = std::make_unique<std::stringstream>();
    *text << std::cin.rdbuf();
    if (std::cin.bad()) return nullptr;
    text->clear();
    return text;
  }
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return nullptr;
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  auto file = std::make_unique<std::ifstream>(name, std::ios::binary);
  if (!*file) return nullptr;
  return file;
}

// Checks the whole script, then rewinds it for the run. False with the
// message written when a line is bad or the script cannot be read.
bool CheckScript(std::istream& script, const std::string& scriptName) {
  host::ScriptStream check(script);
  while (check.Next()) {
  }
  if (check.Error()) {
    std::cerr << "quizzardly: " << host::FormatScriptError(scriptName, *check.Error()) << "\n";
    return false;
  }
  if (check.ReadFailed()) {
    std::cerr << "quizzardly: cannot read the script " << scriptName << "\n";
    return false;
  }
  script.clear();
  script.seekg(0);
  return true;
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
  std::unique_ptr<std::istream> script = OpenScript(options.scriptFile);
  if (!script) {
    std::cerr << "quizzardly: cannot read the script " << scriptName
              << (errno ? std::string(": ") + std::strerror(errno) : std::string{}) << "\n";
    return 2;
  }
  if (!CheckScript(*script, scriptName)) return 2;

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

  host::ScriptStream commands(*script);
  host::HeadlessHost host(commands, options.clockSeconds, dumps, soundLog.get());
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
