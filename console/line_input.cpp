// Prompted entry of one line of text or one number.

#include "console/console.h"
#include "console/number_text.h"
#include "console/text_ops.h"

namespace console {

namespace {

constexpr std::size_t kMaxEntryLength = 255;
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr std::string_view kRedo = "Redo from start";

}  // namespace

std::string Console::InputLine(std::string_view prompt) {
  for (;;) {
    PrintText(prompt);
    PrintText("? ");
    std::string entry = EditLine();
    // A comma would end the one value asked for.
    if (entry.find(',') == std::string::npos) return Trim(entry);
    PrintText(kRedo, End::Newline);
  }
}

float Console::InputNumber(std::string_view prompt) {
  for (;;) {
    PrintText(prompt);
    PrintText("? ");
    std::string entry = Trim(EditLine());
    if (entry.find(',') == std::string::npos) {
      if (entry.empty()) return 0;
      if (NumberLength(entry) == entry.size()) return NumberValue(entry);
    }
    PrintText(kRedo, End::Newline);
  }
}

// Echoed editing at the cursor until Enter; the cursor then moves to
// column 1 of the next row.
std::string Console::EditLine() {
  std::string entry;
  screen_.cursorVisible = true;
  for (;;) {
    std::string key;
    try {
      key = WaitForKey();
    } catch (...) {
      screen_.cursorVisible = false;
      throw;
    }
    if (key.size() != 1) continue;  // extended keys
    const auto code = static_cast<std::uint8_t>(key[0]);
    if (code == kEnter) break;
    if (code == kBackspace) {
      if (!entry.empty()) {
        entry.pop_back();
        EraseLastCharacter();
      }
    } else if (code >= 32 && entry.size() < kMaxEntryLength) {
      entry += key[0];
      PutCharacter(code);
    }
  }
  screen_.cursorVisible = false;
  PrintText("", End::Newline);
  return entry;
}

}  // namespace console
