#include "console/console.h"

namespace console {

void Console::ShowErrorReport(std::string_view text, std::string_view detail) {
  if (screen_.cursorColumn != 1) PrintText("", End::Newline);
  PrintText(text, End::Newline);
  if (!detail.empty()) PrintText(detail, End::Newline);
  PrintText("Hit any key to return to system", End::Newline);
  WaitForKey();
}

}  // namespace console
