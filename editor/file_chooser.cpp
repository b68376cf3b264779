#include "editor/file_chooser.h"

#include "bank/board.h"
#include "bank/file_stem.h"
#include "console/item_file.h"
#include "console/text_ops.h"

namespace editor {

namespace {

using console::End;

constexpr int kNamesPerPage = 48;
constexpr int kRowsPerColumn = 16;
constexpr int kPageCount = 3;
constexpr int kListColumns[] = {1, 15, 30};
// Said for "shell" where the game is offered without a shell (a kiosk).
constexpr char kShellNotOffered[] = "Shell not offered here";

void DrawChooser(console::Console& console, const bank::Catalogue& catalogue, int page) {
  console.ClearScreen();
  if (catalogue.entryCount() > kNamesPerPage) {
    console.Locate(25);
    console.PrintText("   Enter \"M\" for more files.", End::Newline);
  }
  console.Locate(1);
  // Page p lists entries 48p+1 to 48p+48: sixteen to a column.
  int first = page * kNamesPerPage;
  for (int place = 0; place < kNamesPerPage; ++place) {
    int entry = first + place;
    if (entry >= catalogue.entryCount()) break;
    int listColumn = place / kRowsPerColumn;
    if (listColumn > 0) console.Locate(place % kRowsPerColumn + 1, kListColumns[listColumn]);
    console.PrintText(catalogue.entries[static_cast<size_t>(entry)], End::Newline);
  }
  console.Locate(17);
  console.PrintText("", End::Newline);
  console.PrintText("Spaces and ' marks can be used in       catalogue names, NO (.) or (?) in name",
                    End::Newline);
  console.PrintText("before the 8th space, 11 spaces maximum", End::Newline);
  console.PrintText("", End::Newline);
  console.PrintText("Enter the File to be edited as shown.", End::Newline);
}

// The notice for an entry that cannot be opened: the text on the row below
// the entry and two beeps.
void Refuse(console::Console& console, std::string_view text) {
  console.PrintText(text, End::Newline);
  console.Beep();
  console.Pause(0.3);
  console.Beep();
}

}  // namespace

ChooserResult FileChooser(console::Console& console, const bank::Catalogue& catalogue, int& chooserPage) {
  for (;;) {
    DrawChooser(console, catalogue, chooserPage);
    std::string entry = console.InputLine("");
    std::string command = console::LowerCase(entry);
    if (command == "shell" && !console.ShellOffered()) {
      Refuse(console, kShellNotOffered);
      continue;
    }
    if (command == "shell") {
      command.clear();
      console.SetTextMode(80);
      console.RunShell();
      console.SetGraphicsMode();
      console.SetColor(bank::kBoardBackground, bank::kBoardPalette);
    } else if (command == "setup") {
      return ChooserResult{ChooserResult::Exit::SetupMenu, "", ""};
    } else if (command == "m") {
      chooserPage = chooserPage + 1 > kPageCount - 1 ? 0 : chooserPage + 1;
      continue;
    } else if (command == "l") {
      chooserPage = 0;
      continue;
    } else if (command == "new") {
      return ChooserResult{ChooserResult::Exit::QuickRestart, "", ""};
    }
    if (command.empty()) return ChooserResult{ChooserResult::Exit::Board, "", ""};

    const std::string* match = nullptr;
    for (const std::string& name : catalogue.entries) {
      if (console::LowerCase(name) == command) {
        match = &name;
        break;
      }
    }
    if (!match) {
      Refuse(console, console::FileErrorText(console::FileErrorKind::FileNotFound));
      continue;
    }
    // The typed name and the catalogue's differ at most in letter case. On a
    // case-sensitive file system only the catalogue's spelling names the
    // files the game loads, so the stem is made from it.
    std::string stem = bank::FileStem(*match);
    // Mended: a stem that would leave the current folder is refused here
    // instead of ending the program in the editor.
    if (!console::IsPlainFileName(stem + ".qst")) {
      Refuse(console, console::FileErrorText(console::FileErrorKind::BadFileName));
      continue;
    }
    return ChooserResult{ChooserResult::Exit::Editor, stem + ".qst", stem + ".ans"};
  }
}

}  // namespace editor
