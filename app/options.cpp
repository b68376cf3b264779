#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace app {

namespace {

enum class Takes { Nothing, Value, OptionalValue };

struct OptionForm {
  std::string_view name;
  Takes takes;
  std::string_view valueName;  // for messages
};

constexpr OptionForm kOptions[] = {
    {"--script", Takes::Value, "a file name (- for standard input)"},
    {"--dump", Takes::Value, "a file name"},
    {"--sound-log", Takes::Value, "a file name"},
    {"--clock", Takes::Value, "a time of day HH:MM:SS"},
    {"--check", Takes::OptionalValue, "a folder"},
    {"--fullscreen", Takes::Nothing, ""},
    {"--mute", Takes::Nothing, ""},
    {"--no-blink", Takes::Nothing, ""},
    {"--help", Takes::Nothing, ""},
    {"--version", Takes::Nothing, ""},
};

const OptionForm* FindOption(std::string_view name) {
  for (const OptionForm& form : kOptions) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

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

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  std::vector<std::string_view> seen;
  bool headlessOnly = false;   // --dump, --sound-log or --clock given
  bool windowOnly = false;     // --fullscreen, --mute or --no-blink given
  std::string_view headlessOnlyName;
  std::string_view windowOnlyName;
  bool script = false;
  bool check = false;

  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    std::optional<std::string_view> value;
    if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
        argument = argument.substr(0, equals);
      }
    } else {
      error = "unexpected argument " + Quoted(argument) + " (options start with --)";
      return std::nullopt;
    }
    const OptionForm* form = FindOption(argument);
    if (!form) {
      error = "unknown option " + Quoted(argument);
      return std::nullopt;
    }
    if (argument == "--help") {
      options.mode = Options::Mode::Help;
      return options;
    }
    if (argument == "--version") {
      options.mode = Options::Mode::Version;
      return options;
    }
    for (std::string_view name : seen) {
      if (name == argument) {
        error = "option " + Quoted(argument) + " is given twice";
        return std::nullopt;
      }
    }
    seen.push_back(argument);

    if (form->takes == Takes::Nothing && value) {
      error = "option " + Quoted(argument) + " takes no value";
      return std::nullopt;
    }
    if (form->takes == Takes::Value && !value) {
      if (i + 1 < argc) value = std::string_view(argv[++i]);
    }
    if (form->takes == Takes::OptionalValue && !value && i + 1 < argc && argv[i + 1][0] != '-') {
      value = std::string_view(argv[++i]);
    }
    if (form->takes != Takes::Nothing && value && value->empty()) value.reset();
    if (form->takes == Takes::Value && !value) {
      error = "option " + Quoted(argument) + " needs " + std::string(form->valueName);
      return std::nullopt;
    }

    if (argument == "--script") {
      script = true;
      options.scriptFile = std::string(*value);
    } else if (argument == "--dump" || argument == "--sound-log" || argument == "--clock") {
      headlessOnly = true;
      headlessOnlyName = argument;
      if (argument == "--dump") {
        options.dumpFile = std::string(*value);
      } else if (argument == "--sound-log") {
        options.soundLogFile = std::string(*value);
      } else {
        std::optional<double> seconds = ParseClock(*value);
        if (!seconds) {
          error = "option '--clock' needs a time of day HH:MM:SS from 00:00:00 to 23:59:59, not " + Quoted(*value);
          return std::nullopt;
        }
        options.clockSeconds = *seconds;
      }
    } else if (argument == "--check") {
      check = true;
      if (value) options.checkFolder = std::string(*value);
    } else {
      windowOnly = true;
      windowOnlyName = argument;
      if (argument == "--fullscreen") options.fullscreen = true;
      if (argument == "--mute") options.mute = true;
      if (argument == "--no-blink") options.noBlink = true;
    }
  }

  if (script && check) {
    error = "options '--script' and '--check' cannot go together";
    return std::nullopt;
  }
  if (headlessOnly && !script) {
    error = "option " + Quoted(headlessOnlyName) + " belongs to the headless runner and needs '--script FILE'";
    return std::nullopt;
  }
  if (windowOnly && (script || check)) {
    error = "option " + Quoted(windowOnlyName) + " belongs to the window and cannot go with " +
            (script ? "'--script'" : "'--check'");
    return std::nullopt;
  }
  options.mode = script ? Options::Mode::Headless : check ? Options::Mode::Check : Options::Mode::Window;
  return options;
}

std::string HelpText() {
  return "Usage: quizzardly [--fullscreen] [--mute] [--no-blink]\n"
         "       quizzardly --script FILE [--dump FILE] [--sound-log FILE] [--clock HH:MM:SS]\n"
         "       quizzardly --check [FOLDER]\n"
         "\n"
         "Quizzardly, a trivia quiz game for one to four players. It plays on the\n"
         "question bank in the current folder.\n"
         "\n"
         "The window:\n"
         "  --fullscreen        play on the whole screen\n"
         "  --mute              no sound\n"
         "  --no-blink          show blinking text steadily, on a bright background\n"
         "\n"
         "The headless runner (plays from a key script with a virtual clock):\n"
         "  --script FILE       the key script; - reads it from standard input\n"
         "  --dump FILE         write the screen dumps to FILE, not standard output\n"
         "  --sound-log FILE    write every sound to FILE\n"
         "  --clock HH:MM:SS    the time of day the virtual clock starts at (12:00:00)\n"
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
         "                      Errors stop or mislead a game, warnings look odd or\n"
         "                      leave something unused. Exit status 0 without errors,\n"
         "                      1 with errors, 2 when FOLDER is not a folder.\n"
         "\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "\n"
         "Exit status: 0 after the credits, 1 after a file error or a question file\n"
         "with too few questions, 2 for bad options or a bad script, 3 when the\n"
         "script ended while the game waited for a key.\n";
}

}  // namespace app
