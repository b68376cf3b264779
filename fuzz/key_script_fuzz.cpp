// Any text as a key script: it is taken or refused as a whole; a taken
// script holds only keys as ReadKey gives them and waits within one day, and
// run on the headless host (shots left out: they would write where the
// script says) it writes dumps and pixels in their exact formats. The keys
// also switch screens and draw: F1 40 columns, F2 80 columns, F3 graphics,
// F4 a drawn string; other keys are printed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/errors.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"

namespace {

constexpr int kPolls = 3000;  // keeps long waits short

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "R,C"
bool IsCursor(std::string_view text) {
  const size_t comma = text.find(',');
  return comma != std::string_view::npos && IsDigits(text.substr(0, comma)) && IsDigits(text.substr(comma + 1));
}

bool IsTextMode(std::string_view word) { return word == "text40" || word == "text80"; }

// A header "=== LABEL: " followed by count words: the words, or none when the
// header has fewer or what stands before them is not "=== LABEL:".
std::vector<std::string_view> LastWords(std::string_view header, size_t count) {
  std::vector<std::string_view> words(count);
  for (size_t k = count; k-- > 0;) {
    const size_t blank = header.rfind(' ');
    if (blank == std::string_view::npos) return {};
    words[k] = header.substr(blank + 1);
    header = header.substr(0, blank);
  }
  if (header.size() < 5 || header.substr(0, 4) != "=== " || header.back() != ':') return {};
  return words;
}

// "background B palette P" as the last four words.
bool IsColours(const std::vector<std::string_view>& words) {
  const size_t n = words.size();
  return n >= 4 && words[n - 4] == "background" && IsDigits(words[n - 3]) && words[n - 2] == "palette" &&
         (words[n - 1] == "0" || words[n - 1] == "1");
}

size_t CodePoints(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// Row r of a dump: " r|" + width characters (or hex digits) + "|".
bool IsRow(std::string_view line, int row, size_t width, bool hex) {
  const std::string number = (row < 10 ? " " : "") + std::to_string(row) + "|";
  if (line.size() < number.size() + 1 || line.substr(0, number.size()) != number || line.back() != '|') return false;
  const std::string_view inside = line.substr(number.size(), line.size() - number.size() - 1);
  if (!hex) return CodePoints(inside) == width;
  return inside.size() == width && inside.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void CheckDumps(const std::string& stream) {
  std::vector<std::string_view> lines;
  std::string_view rest(stream);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) std::abort();  // every line is ended
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  size_t i = 0;
  auto expectRows = [&](size_t width, bool hex) {
    for (int row = 1; row <= 25; ++row)
      if (i >= lines.size() || !IsRow(lines[i++], row, width, hex)) std::abort();
  };
  while (i < lines.size()) {
    const std::string_view header = lines[i++];
    if (auto w = LastWords(header, 2); w.size() == 2 && w[0] == "pixels" && IsTextMode(w[1])) continue;
    if (auto w = LastWords(header, 6); w.size() == 6 && w[0] == "pixels" && w[1] == "graphics" && IsColours(w)) {
      for (int y = 0; y < 200; ++y) {
        if (i >= lines.size()) std::abort();
        const std::string_view pixels = lines[i++];
        if (pixels.size() != 320 || pixels.find_first_not_of("0123") != std::string_view::npos) std::abort();
      }
      continue;
    }
    if (auto w = LastWords(header, 7); w.size() == 7 && w[0] == "graphics" && w[1] == "cursor" && IsCursor(w[2]) &&
                                          IsColours(w)) {
      expectRows(40, false);
      continue;
    }
    auto w = LastWords(header, 3);
    if (w.size() != 3 || !IsTextMode(w[0]) || w[1] != "cursor" || !IsCursor(w[2])) std::abort();
    const size_t width = w[0] == "text80" ? 80 : 40;
    expectRows(width, false);
    if (i >= lines.size() || lines[i++] != "--- attributes") std::abort();
    expectRows(2 * width, true);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  host::ScriptError error;
  std::optional<std::vector<host::ScriptCommand>> script = host::ParseScript(text, error);
  if (!script) {
    if (error.lineNumber < 1 || error.message.empty()) std::abort();
    return 0;
  }
  std::vector<host::ScriptCommand> run;
  int lastLine = 0;
  for (host::ScriptCommand& command : *script) {
    if (command.lineNumber <= lastLine) std::abort();
    lastLine = command.lineNumber;
    for (const std::string& key : command.keys.All())
      if (!(key.size() == 1 || (key.size() == 2 && key[0] == '\0'))) std::abort();
    if (command.kind == host::ScriptCommand::Kind::Wait &&
        !(command.waitSeconds >= 0 && command.waitSeconds <= host::kLongestWaitSeconds))
      std::abort();
    if (command.kind != host::ScriptCommand::Kind::Shot) run.push_back(std::move(command));
  }

  std::ostringstream dumps;
  host::HeadlessHost host(std::move(run), 12 * 3600.0, dumps);
  {
    console::Console console(host);
    try {
      for (int poll = 0; poll < kPolls; ++poll) {
        const std::string key = console.ReadKey();
        if (key == std::string("\0\x3B", 2)) {
          console.SetTextMode(40);
        } else if (key == std::string("\0\x3C", 2)) {
          console.SetTextMode(80);
        } else if (key == std::string("\0\x3D", 2)) {
          console.SetGraphicsMode();
        } else if (key == std::string("\0\x3E", 2)) {
          console.DrawString("c2 r40 d30 l40 u30 br5 bd5 p1,2");
        } else if (key == "\r") {
          console.PrintText("", console::End::Newline);
        } else if (key.size() == 1) {
          console.PrintText(key);
        }
      }
    } catch (const console::RunEnd& end) {
      if (end.exitStatus != 3) std::abort();
    }
    host.WriteEndDump(console.Screen());
  }
  CheckDumps(dumps.str());
  return 0;
}
