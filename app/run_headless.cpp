// The headless runner: the whole program on the scripted host.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include <sys/stat.h>

#include "app/options.h"
#include "app/run_program.h"
#include "bank/settings.h"
#include "console/console.h"
#include "game/high_score_table.h"
#include "console/item_file.h"
#include "console/item_reader.h"
#include "console/whole_file.h"
#include "host/headless/headless_host.h"
#include "host/headless/headless_shell.h"
#include "host/headless/key_script.h"
#include "host/headless/output_file.h"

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

// The files no output may go to: the script, and the files of the bank in
// the current folder (setup.dat, the catalogue it names, score.dat, every
// question and answer file).
void GuardGameFiles(const Options& options, host::GuardedFiles& guarded) {
  if (options.scriptFile != "-") guarded.Add(options.scriptFile);
  for (const char* name : {bank::kSettingsFile, game::kScoreFile}) guarded.Add(name);
  // Unreadable, it names no catalogue.
  const std::string settingsBytes = console::ReadWholeFile(bank::kSettingsFile).bytes.value_or("");
  console::ItemReader reader(settingsBytes);
  reader.ReadNumber();
  std::optional<std::string> catalogue;
  for (int item = 2; item <= bank::kCatalogueItemOfSettings; ++item) catalogue = reader.ReadText();
  if (catalogue && console::IsPlainFileName(*catalogue)) guarded.Add(*catalogue);
  std::error_code error;
  for (std::filesystem::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if (extension == ".qst" || extension == ".ans") guarded.Add(it->path().string());
  }
}

// An output file named by an option; nullptr after the message when it
// cannot be written there.
std::unique_ptr<host::OutputFile> OpenOutput(const std::string& name, const char* what,
                                             const host::GuardedFiles& guarded) {
  auto file = std::make_unique<host::OutputFile>();
  std::string error;
  if (!file->Open(name, error, &guarded)) {
    std::cerr << "quizzardly: the " << what << ": " << error << "\n";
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

  // Mended: an output naming the script or a file of the bank wrote over
  // it; such a path is refused before anything is written.
  host::GuardedFiles guarded;
  GuardGameFiles(options, guarded);
  if (!options.dumpFile.empty() && !options.soundLogFile.empty() &&
      host::SameFile(options.dumpFile, options.soundLogFile)) {
    std::cerr << "quizzardly: the dumps and the sound log cannot go to the same file " << options.dumpFile << "\n";
    return 2;
  }
  std::unique_ptr<host::OutputFile> dumpFile;
  if (!options.dumpFile.empty()) {
    dumpFile = OpenOutput(options.dumpFile, "dumps", guarded);
    if (!dumpFile) return 2;
  }
  std::unique_ptr<host::OutputFile> soundLog;
  if (!options.soundLogFile.empty()) {
    soundLog = OpenOutput(options.soundLogFile, "sound log", guarded);
    if (!soundLog) return 2;
  }
  // No shot may go where the dumps or the sound log go.
  for (const std::string* output : {&options.dumpFile, &options.soundLogFile})
    if (!output->empty()) guarded.AddOutput(*output);
  std::ostream& dumps = dumpFile ? dumpFile->Stream() : std::cout;

  host::ScriptStream commands(*script);
  host::HeadlessHost host(commands, options.clockSeconds, dumps, soundLog ? &soundLog->Stream() : nullptr);
  host.SetScriptName(scriptName);
  host.GuardFiles(&guarded);
  host::HeadlessShell shell(host);
  int status = 0;
  {
    console::Console console(host, ShellOffered(options) ? &shell : nullptr);
    status = RunProgram(console);
    host.WriteEndDump(console.Screen());
  }

  std::string error;
  if (dumpFile ? !dumpFile->Commit(error) : !std::cout.flush()) {
    std::cerr << "quizzardly: the dumps: " << (dumpFile ? error : "cannot write the standard output") << "\n";
    return 2;
  }
  if (soundLog && !soundLog->Commit(error)) {
    std::cerr << "quizzardly: the sound log: " << error << "\n";
    return 2;
  }
  return status;
}

}  // namespace app
