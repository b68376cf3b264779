#include "app/options.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace app {

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "HH:MM:SS" (the hours may have one digit) to seconds since midnight.
std::optional<double> ParseClock(std::string_view text) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view hours = text.substr(0, first);
  const std::string_view minutes = text.substr(first + 1, second - first - 1);
  const std::string_view seconds = text.substr(second + 1);
  if (hours.size() > 2 || minutes.size() != 2 || seconds.size() != 2) return std::nullopt;
  if (!AllDigits(hours) || !AllDigits(minutes) || !AllDigits(seconds)) return std::nullopt;
  const int h = std::atoi(std::string(hours).c_str());
  const int m = std::atoi(std::string(minutes).c_str());
  const int s = std::atoi(std::string(seconds).c_str());
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return h * 3600.0 + m * 60.0 + s;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// OptionalValue takes the next argument unless it starts with "-";
// ValueThenFolder takes a value, then the bank folder in the same way.
enum class Takes { Nothing, Value, OptionalValue, ValueThenFolder };

// The modes an option belongs to, as bits.
using ModeSet = unsigned;
constexpr ModeSet Bit(Options::Mode mode) { return 1u << static_cast<unsigned>(mode); }
constexpr ModeSet kAnyMode = ~0u;

// How an option sets its value; false with error set when the value is bad.
using Setter = bool (*)(Options&, std::optional<std::string_view> value, std::string& error);

// The setters of the common kinds: a text taken as given, a switch.
template <std::string Options::*field>
bool SetText(Options& options, std::optional<std::string_view> value, std::string&) {
  options.*field = std::string(*value);
  return true;
}
template <bool Options::*flag>
bool SetFlag(Options& options, std::optional<std::string_view>, std::string&) {
  options.*flag = true;
  return true;
}

bool SetFolder(Options& options, std::optional<std::string_view> value, std::string&) {
  if (value) options.folder = *value;
  return true;
}

struct OptionForm {
  std::string_view name;
  Takes takes;
  std::string_view valueName;  // for messages
  // The mode this option selects; the window is the mode without an
  // option of its own.
  std::optional<Options::Mode> selects;
  ModeSet belongsTo;  // the modes it may be given in
  Setter set;
};

constexpr ModeSet kHeadless = Bit(Options::Mode::Headless);
constexpr ModeSet kWindow = Bit(Options::Mode::Window);
constexpr ModeSet kCheck = Bit(Options::Mode::Check);
constexpr ModeSet kImport = Bit(Options::Mode::Import);
constexpr ModeSet kTerminal = Bit(Options::Mode::Terminal);
constexpr ModeSet kServe = Bit(Options::Mode::Serve);

bool SetPort(Options& options, std::optional<std::string_view> value, std::string& error) {
  if (!AllDigits(*value) || value->size() > 5 || std::atoi(std::string(*value).c_str()) > 65535) {
    error = "option '--port' needs a port number from 0 to 65535, not " + Quoted(*value);
    return false;
  }
  options.port = std::atoi(std::string(*value).c_str());
  return true;
}

constexpr OptionForm kOptions[] = {
    {"--script", Takes::Value, "a file name (- for standard input)", Options::Mode::Headless, kHeadless,
     SetText<&Options::scriptFile>},
    {"--dump", Takes::Value, "a file name", std::nullopt, kHeadless, SetText<&Options::dumpFile>},
    {"--sound-log", Takes::Value, "a file name", std::nullopt, kHeadless, SetText<&Options::soundLogFile>},
    {"--clock", Takes::Value, "a time of day HH:MM:SS", std::nullopt, kHeadless,
     [](Options& o, std::optional<std::string_view> v, std::string& error) {
       const std::optional<double> seconds = ParseClock(*v);
       if (!seconds) {
         error = "option '--clock' needs a time of day HH:MM:SS from 00:00:00 to 23:59:59, not " + Quoted(*v);
         return false;
       }
       o.clockSeconds = *seconds;
       return true;
     }},
    {"--check", Takes::OptionalValue, "a folder", Options::Mode::Check, kCheck, SetFolder},
    {"--export", Takes::OptionalValue, "a folder", Options::Mode::Export, Bit(Options::Mode::Export), SetFolder},
    {"--import", Takes::ValueThenFolder, "a CSV file", Options::Mode::Import, kImport,
     SetText<&Options::importFile>},
    {"--dry-run", Takes::Nothing, "", std::nullopt, kImport, SetFlag<&Options::dryRun>},
    {"--bank", Takes::Value, "a folder", std::nullopt, kWindow | kTerminal | kServe, SetText<&Options::bankFolder>},
    {"--fullscreen", Takes::Nothing, "", std::nullopt, kWindow, SetFlag<&Options::fullscreen>},
    {"--mute", Takes::Nothing, "", std::nullopt, kWindow, SetFlag<&Options::mute>},
    {"--no-blink", Takes::Nothing, "", std::nullopt, kWindow | kTerminal, SetFlag<&Options::noBlink>},
    {"--terminal", Takes::Nothing, "", Options::Mode::Terminal, kTerminal,
     [](Options&, std::optional<std::string_view>, std::string&) { return true; }},
    {"--bell", Takes::Nothing, "", std::nullopt, kTerminal, SetFlag<&Options::bell>},
    {"--serve", Takes::Nothing, "", Options::Mode::Serve, kServe,
     [](Options&, std::optional<std::string_view>, std::string&) { return true; }},
    {"--port", Takes::Value, "a port number", std::nullopt, kServe, SetPort},
    {"--bind", Takes::Value, "an IP address", std::nullopt, kServe, SetText<&Options::bindAddress>},
    {"--site", Takes::Value, "a folder", std::nullopt, kServe, SetText<&Options::siteFolder>},
    {"--no-shell", Takes::Nothing, "", std::nullopt, kWindow | kTerminal | kHeadless, SetFlag<&Options::noShell>},
    // --help and --version answer at once, whatever else is given.
    {"--help", Takes::Nothing, "", Options::Mode::Help, kAnyMode, nullptr},
    {"--version", Takes::Nothing, "", Options::Mode::Version, kAnyMode, nullptr},
};

// How messages name a mode, and the option that selects it (empty for the
// window, which needs none).
struct ModeName {
  Options::Mode mode;
  std::string_view name;
  std::string_view selectedBy;
};

constexpr ModeName kModeNames[] = {
    {Options::Mode::Window, "the window", ""},
    {Options::Mode::Terminal, "the terminal", "--terminal"},
    {Options::Mode::Headless, "the headless runner", "--script FILE"},
    {Options::Mode::Check, "the checker", "--check"},
    {Options::Mode::Export, "the export", "--export"},
    {Options::Mode::Import, "the import", "--import FILE.csv"},
    {Options::Mode::Serve, "the served game", "--serve"},
};

// The name of the first mode of a set (the window's if none), for messages.
const ModeName& FirstModeNameOf(ModeSet modes) {
  for (const ModeName& name : kModeNames) {
    if (modes & Bit(name.mode)) return name;
  }
  return kModeNames[0];
}

const OptionForm* FindOption(std::string_view name) {
  for (const OptionForm& form : kOptions) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  std::vector<const OptionForm*> given;

  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    std::optional<std::string_view> value;
    if (!argument.starts_with("--")) {
      error = "unexpected argument " + Quoted(argument) + " (options start with --)";
      return std::nullopt;
    }
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
      argument = argument.substr(0, equals);
    }
    const OptionForm* form = FindOption(argument);
    if (!form) {
      error = "unknown option " + Quoted(argument);
      return std::nullopt;
    }
    if (!form->set) {
      options.mode = *form->selects;
      return options;
    }
    for (const OptionForm* earlier : given) {
      if (earlier == form) {
        error = "option " + Quoted(argument) + " is given twice";
        return std::nullopt;
      }
    }
    given.push_back(form);

    if (form->takes == Takes::Nothing && value) {
      error = "option " + Quoted(argument) + " takes no value";
      return std::nullopt;
    }
    const bool valueNeeded = form->takes == Takes::Value || form->takes == Takes::ValueThenFolder;
    const auto optionalArgument = [&]() -> std::optional<std::string_view> {
      if (i + 1 < argc && argv[i + 1][0] != '-') return std::string_view(argv[++i]);
      return std::nullopt;
    };
    if (valueNeeded && !value && i + 1 < argc) value = std::string_view(argv[++i]);
    if (form->takes == Takes::OptionalValue && !value) value = optionalArgument();
    if (form->takes != Takes::Nothing && value && value->empty()) value.reset();
    if (valueNeeded && !value) {
      error = "option " + Quoted(argument) + " needs " + std::string(form->valueName);
      return std::nullopt;
    }
    if (!form->set(options, value, error)) return std::nullopt;
    if (form->takes == Takes::ValueThenFolder) {
      const std::optional<std::string_view> folder = optionalArgument();
      if (folder && !folder->empty()) options.folder = *folder;
    }
  }

  // The mode: the one an option selects; two such options cannot go together.
  const OptionForm* selector = nullptr;
  for (const OptionForm& form : kOptions) {
    if (!form.selects || std::find(given.begin(), given.end(), &form) == given.end()) continue;
    if (selector) {
      error = "options " + Quoted(selector->name) + " and " + Quoted(form.name) + " cannot go together";
      return std::nullopt;
    }
    selector = &form;
  }
  options.mode = selector ? *selector->selects : Options::Mode::Window;

  for (const OptionForm* form : given) {
    if (form->belongsTo & Bit(options.mode)) continue;
    const ModeName& home = FirstModeNameOf(form->belongsTo);
    error = "option " + Quoted(form->name) + " belongs to " + std::string(home.name);
    if (!home.selectedBy.empty()) {
      error += " and needs " + Quoted(home.selectedBy);
    } else {
      error += " and cannot go with " + Quoted(selector->name);
    }
    return std::nullopt;
  }
  return options;
}

bool ShellOffered(const Options& options) {
  if (options.noShell) return false;
  if (options.mode != Options::Mode::Window && options.mode != Options::Mode::Terminal) return true;
  const char* refused = std::getenv("QUIZZARDLY_NO_SHELL");
  return refused == nullptr || *refused == '\0';
}

std::string HelpText() {
  return "Usage: quizzardly [--bank FOLDER] [--fullscreen] [--mute] [--no-blink]\n"
         "                  [--no-shell]\n"
         "       quizzardly --terminal [--bank FOLDER] [--no-blink] [--bell] [--no-shell]\n"
         "       quizzardly --script FILE [--dump FILE] [--sound-log FILE] [--clock HH:MM:SS]\n"
         "                  [--no-shell]\n"
         "       quizzardly --serve [--port N] [--bind ADDRESS] [--bank FOLDER]\n"
         "                  [--site FOLDER]\n"
         "       quizzardly --check [FOLDER]\n"
         "       quizzardly --export [FOLDER] > FILE.csv\n"
         "       quizzardly --import FILE.csv [FOLDER] [--dry-run]\n"
         "\n"
         "Quizzardly, a trivia quiz game for one to four players at one keyboard.\n"
         "It plays on the question bank in the current folder when that holds\n"
         "setup.dat, otherwise in ${XDG_DATA_HOME:-~/.local/share}/quizzardly,\n"
         "which starts as a copy of the sample bank.\n"
         "\n"
         "Playing: pick a cell by its column letter and row digit (b then 2), type\n"
         "the answer and end it with a full stop (< erases). E on the board shows the\n"
         "scores, where C deals a new board, N starts a new game and any other key\n"
         "ends. F10 quits. + on the board opens the tools: type a category's name\n"
         "(the question editor), setup (the setup menu), shell (a command shell),\n"
         "new (a new game at once), m (more names), l (the first names again), or\n"
         "Enter (back to the board).\n"
         "In the window Alt+Enter switches to the full screen, Ctrl+Alt+M the sound;\n"
         "in the terminal Ctrl+C ends the game at once and Ctrl+Z stops it until fg.\n"
         "\n"
         "The window:\n"
         "  --bank FOLDER       play on the question bank in FOLDER (the terminal too)\n"
         "  --fullscreen        start on the full screen\n"
         "  --mute              start without sound\n"
         "  --no-blink          show blinking text steadily, on a bright background\n"
         "  --no-shell          the tools' shell is not offered (also with\n"
         "                      QUIZZARDLY_NO_SHELL set, the terminal too)\n"
         "\n"
         "The terminal (also chosen when there is no display and standard input and\n"
         "output are a terminal; it needs 80 x 24, and a bigger one shows the\n"
         "pictures sharper):\n"
         "  --terminal          play in this text terminal, locally or over SSH\n"
         "  --no-blink          as in the window\n"
         "  --bell              ring the terminal's bell for the game's beeps\n"
         "  --no-shell          as in the window\n"
         "\n"
         "The served game (one game, played together from every browser that has\n"
         "the link it prints; anyone with the link can type into the game, nothing\n"
         "more; the tools offer no shell):\n"
         "  --serve             serve the game to browsers (the bank chosen as above)\n"
         "  --port N            listen on port N (8080; 0 takes any free port)\n"
         "  --bind ADDRESS      listen on this IP address (127.0.0.1: this machine only;\n"
         "                      0.0.0.0 the local network too)\n"
         "  --site FOLDER       the web build to serve (build/web of the sources)\n"
         "\n"
         "The headless runner (plays from a key script with a virtual clock):\n"
         "  --script FILE       the key script; - reads it from standard input\n"
         "  --dump FILE         write the screen dumps to FILE, not standard output\n"
         "  --sound-log FILE    write every sound to FILE\n"
         "  --clock HH:MM:SS    the time of day the virtual clock starts at (12:00:00)\n"
         "  --no-shell          as in the window\n"
         "\n"
         "Checking a question bank:\n"
         "  --check [FOLDER]    check the bank's files in FOLDER (the current folder)\n"
         "                      as the game reads them: setup.dat, the catalogue, every\n"
         "                      question and answer file, score.dat. Nothing is written.\n"
         "                      One line per finding, FILE:LINE: error|warning: what the\n"
         "                      game will do and how to mend it, then a summary:\n"
         "    cat.dat:7: error: Sports.qst, the question file of \"Sports\", is missing...\n"
         "    History.ans:12: error: a player who types \"10.\" for the answer \"10\" is ...\n"
         "    20 categories, 571 questions checked: 2 errors, 0 warnings\n"
         "                      Errors stop or mislead a game. Warnings look odd or\n"
         "                      leave something unused, or tell what a player meets:\n"
         "                      a question that gives an answer away (its own, as a\n"
         "                      choice with \"or\", or another's of its category), the\n"
         "                      same question twice, an answer with a full stop or\n"
         "                      hyphen inside, a number a player types in digits and\n"
         "                      is judged wrong. Exit status 0 without errors, 1 with\n"
         "                      errors, 2 when FOLDER is not a folder.\n"
         "\n"
         "Questions to and from a spreadsheet (CSV, UTF-8):\n"
         "  --export [FOLDER]   write the bank in FOLDER (the current folder) to standard\n"
         "                      output, a row a question: category,line1,line2,line3,answer\n"
         "  --import FILE.csv [FOLDER]\n"
         "                      add the questions of FILE.csv to the bank in FOLDER: rows\n"
         "                      of category,line1,line2,line3,answer or of\n"
         "                      category,question,answer (the question is wrapped into\n"
         "                      lines of 40). New categories join the catalogue. Every\n"
         "                      row is checked first; with any error nothing is written\n"
         "  --dry-run           with --import: say what would be added, write nothing\n"
         "\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "\n"
         "Exit status: 0 after the credits, 1 after a file error, a question file\n"
         "with too few questions or a question bank that cannot be used, 2 for bad\n"
         "options or a bad script, 3 when the script ended while the game waited for\n"
         "a key. The manual page quizzardly(6) tells more.\n";
}

}  // namespace app
