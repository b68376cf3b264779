// The question bank checker for the page: a bank the player loads is
// checked by the game's own checker before it replaces the stored one.

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

#include "check/bank_checker.h"

extern "C" {

// Checks the bank in the folder. The text: a first line with the number of
// errors and of warnings, then one line per finding and the summary line.
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* page_check_bank(const char* folder) {
  static std::string text;
  try {
    const check::CheckReport report = check::CheckBank(folder ? folder : ".");
    text = std::to_string(report.ErrorCount()) + " " + std::to_string(report.WarningCount()) + "\n" +
           check::CheckReportText(report);
  } catch (const std::exception& error) {
    text = std::string("1 0\nthe bank could not be checked: ") + error.what() + "\n";
  }
  return text.c_str();
}

}
