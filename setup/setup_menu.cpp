#include "setup/setup_menu.h"

#include "bank/board.h"

namespace setup {

namespace {

using console::End;

void DrawMenu(console::Console& console, const bank::Settings& settings) {
  console.SetTextMode(80);
  console.SetColor(7, 8);
  console.ClearScreen();
  // Written on row 24; its newline scrolls it up to row 23.
  console.Locate(24);
  console.PrintText("    Press \"S\" to save changes, Press \"?\" to return to previous screen", End::Newline);
  console.Locate(3);
  console.SetColor(9, 8);
  console.PrintText("                        Enter letter of set-up to change.", End::Newline);
  console.PrintText("", End::Newline);
  console.SetColor(3);
  console.PrintText("A> Timer time currently set to ");
  console.PrintNumber(settings.timerSeconds, End::Newline);
  console.PrintText("B> New Board gets new catagories, current setting is. " + settings.newBoardNewCategories,
                    End::Newline);
  console.PrintText(
      "C> Manual or Automatic catagory selection current setting is. " + settings.categorySelection,
      End::Newline);
  console.PrintText("", End::Newline);
  console.PrintText("E> Music \"ON\" during question load. " + settings.loadMusic, End::Newline);
  console.PrintText("F> Catagory file name " + settings.catalogueFile + ".", End::Newline);
}

std::string Toggled(const std::string& value) { return value == "y" || value == "Y" ? "N" : "Y"; }

void Save(console::Console& console, bank::Settings& settings, bool& settingsChanged) {
  settingsChanged = false;
  console.Locate(12, 33);
  console.PrintText("Saving...", End::Newline);
  bank::SaveSettings(console, settings);
}

}  // namespace

SetupExit SetupMenu(console::Console& console, bank::Settings& settings, bool& settingsChanged) {
  DrawMenu(console, settings);
  for (;;) {
    std::string key;
    while (key.empty()) {
      console.SetColor(9);
      key = console.ReadKey();
      console.Locate(3, 70);
      console.PrintText(console.ClockTimeText(), End::Newline);
    }
    if (key == "a" || key == "A") {
      settingsChanged = true;
      console.Locate(5, 32);
      settings.timerSeconds = console.InputNumber("");
    } else if (key == "b" || key == "B") {
      settingsChanged = true;
      settings.newBoardNewCategories = Toggled(settings.newBoardNewCategories);
      console.Locate(6, 55);
      console.PrintText(settings.newBoardNewCategories, End::Newline);
    } else if (key == "e" || key == "E") {
      settingsChanged = true;
      settings.loadMusic = Toggled(settings.loadMusic);
      console.Locate(9, 37);
      console.PrintText(settings.loadMusic, End::Newline);
    } else if (key == "s" || key == "S") {
      Save(console, settings, settingsChanged);
      console.Locate(12, 33);
      console.PrintText("         ", End::Newline);
    } else if (key == "n" || key == "N") {
      DrawMenu(console, settings);
    } else if (key == "?" || key == "q" || key == "Q") {
      std::string answer = "N";
      if (settingsChanged) {
        console.Locate(16, 5);
        answer = console.InputLine("You have made changes. Do you wish to save them (Y, n)");
      }
      if (answer != "n" && answer != "N") Save(console, settings, settingsChanged);
      settingsChanged = false;
      console.SetGraphicsMode();
      console.SetColor(bank::kBoardBackground, bank::kBoardPalette);
      return key == "?" ? SetupExit::ToFileChooser : SetupExit::ToBoard;
    }
  }
}

}  // namespace setup
