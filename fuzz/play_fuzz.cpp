// Any keys and pauses played into the whole game on the headless host, from
// the title on, over the small three-category bank: the run ends as the
// program ends (the credits, the error report, the too-small stop or the end
// of the keys), and whatever was played, the settings and the scores the
// game wrote pass the bank checker without an error.
//
// Each input byte is one key: bytes 0x80-0x8F are the extended keys (arrows,
// F1-F10 and so on), a line feed is Enter, and a byte 0 followed by n waits
// n seconds, so the answer timer can run out.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "check/bank_checker.h"
#include "console/console.h"
#include "console/errors.h"
#include "fuzz/scratch_folder.h"
#include "game/flow.h"
#include "host/headless/headless_host.h"
#include "host/headless/headless_shell.h"
#include "host/headless/key_script.h"

namespace {

const char* const kExtendedKeys[] = {"Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn",
                                     "Ins", "Del", "F1", "F2", "F5", "F9", "F10", "Esc"};

std::map<std::string, std::string>& Bank() {
  static std::map<std::string, std::string> files;
  return files;
}

std::vector<host::ScriptCommand> Commands(const std::uint8_t* data, std::size_t size) {
  std::vector<host::ScriptCommand> commands;
  host::ScriptCommand keys;
  auto flush = [&] {
    if (!keys.keys.Empty()) commands.push_back(keys);
    keys.keys.Clear();
  };
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0 && i + 1 < size) {
      flush();
      host::ScriptCommand wait;
      wait.kind = host::ScriptCommand::Kind::Wait;
      wait.waitSeconds = data[++i] % 128;
      commands.push_back(wait);
    } else if (byte >= 0x80 && byte < 0x90) {
      keys.keys.Push(*host::NamedKey(kExtendedKeys[byte - 0x80]));
    } else if (byte == '\n') {
      keys.keys.Push("\r");
    } else {
      keys.keys.Push(std::string(1, static_cast<char>(byte)));
    }
  }
  flush();
  return commands;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (const auto& entry : std::filesystem::directory_iterator(QUIZZARDLY_FIXTURES "/basic")) {
    std::ifstream in(entry.path(), std::ios::binary);
    Bank()[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (Bank().empty()) std::abort();
  fuzz::MoveToScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearScratchFolder();
  for (const auto& [name, bytes] : Bank()) fuzz::WriteFile(name, bytes);

  std::ostringstream dumps;
  host::HeadlessHost host(Commands(data, size), 12 * 3600.0, dumps);
  host::HeadlessShell shell(host);
  {
    console::Console console(host, &shell);
    try {
      const int status = game::RunGame(console);
      if (status != 0) std::abort();  // the credits end with status 0
    } catch (const console::FileError&) {
      // The editor may be told to open what the bank lacks; the program
      // then ends through the error report.
    } catch (const console::RunEnd& end) {
      if (end.exitStatus != 1 && end.exitStatus != 3) std::abort();
    }
  }

  for (const check::Finding& finding : check::CheckBank(".").findings) {
    if (finding.severity != check::Severity::Error) continue;
    if (finding.file != "setup.dat" && finding.file != "score.dat") continue;
    std::fprintf(stderr, "the game wrote a damaged %s: %s\n", finding.file.c_str(),
                 check::FormatFinding(finding).c_str());
    std::abort();
  }
  return 0;
}
