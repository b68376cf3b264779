// What the checker finds in the catalogue.

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

TEST(CatalogueFindingsTest, TheFileAndItsSize) {
  ExpectFindings({
      {"empty", {Write("cat.dat", "")},
       {"cat.dat: error: the catalogue is empty, so the game stops with \"Input past end of file\"; write one category "
        "name a line"},
       1},
      {"an empty line after the last name", {Write("cat.dat", Lines({"Rivers", "Planets", "Old Games", ""}))},
       {"cat.dat:4: error: only blanks or empty lines follow the last name, so the game reads past the end and stops "
        "with \"Input past end of file\"; delete them"},
       1},
      {"a last name without its line end is sound", {Write("cat.dat", "Rivers\r\nPlanets\r\nOld Games")}, {}, 0},
      {"two names on one line are sound", {Write("cat.dat", Lines({"Rivers,Planets", "Old Games"}))}, {}, 0},
      {"fewer than three names", {Write("cat.dat", Lines({"Rivers", "Planets"}))},
       {"cat.dat: error: the catalogue holds only 2 names, and a board needs 3 different categories, so the game stops "
        "(\"Catalogue cat.dat is too small!!\"); add names"},
       1},
  });
}

TEST(CatalogueFindingsTest, MoreThan144NamesAreNeverRead) {
  std::vector<std::string> extra;
  std::vector<FileChange> changes;
  for (int n = 1; n <= 141; ++n) {
    extra.push_back("Extra" + std::to_string(n));
    changes = With(changes, CategoryFiles("Extra" + std::to_string(n), " of extra " + std::to_string(n)));
  }
  extra.push_back("Unread");  // the 145th name: it needs no files
  changes.push_back(CatalogueWith(extra));
  const BankFolder folder(changes);
  const check::CheckReport report = check::CheckBank(folder.Path());
  EXPECT_EQ(FindingLines(report),
            std::vector<std::string>{"cat.dat:145: warning: the catalogue holds more than 144 names, and the game never "
                                     "reads the names from here on; move them to another bank"});
  EXPECT_EQ(check::SummaryLine(report), "144 categories, 576 questions checked: 0 errors, 1 warning");
  EXPECT_EQ(check::ExitStatus(report), 0);
}

TEST(CatalogueFindingsTest, Names) {
  ExpectFindings({
      {"longer than the board centres", With({CatalogueWith({"Rivers of Europe"})}, CategoryFiles("Rivers_o")),
       {"cat.dat:4: warning: the name \"Rivers of Europe\" has 16 characters, and the board centres names of at most 11 "
        "over their column (this one runs on to the right); shorten it"},
       0},
      {"eleven characters are centred", With({CatalogueWith({"Board Games"})}, CategoryFiles("Board_Ga")), {}, 0},
      {"a full stop in the file names", With({CatalogueWith({"Dr. Who"})}, CategoryFiles("Dr.__Who")),
       {"cat.dat:4: warning: the name \"Dr. Who\" has \".\" within its first 8 characters, so the file names carry it "
        "(Dr.__Who.qst); leave \".\" and \"?\" out of names"},
       0},
      {"a question mark in the file names", With({CatalogueWith({"Who?"})}, CategoryFiles("Who?")),
       {"cat.dat:4: warning: the name \"Who?\" has \"?\" within its first 8 characters, so the file names carry it "
        "(Who?.qst); leave \".\" and \"?\" out of names"},
       0},
      {"a question mark past the eighth character stays out of the file names",
       With({CatalogueWith({"Guess Who?"})}, CategoryFiles("Guess_Wh")), {}, 0},
      {"two names with one stem", With({CatalogueWith({"Old Gamer"})}, {}),
       {"cat.dat:4: error: the names \"Old Gamer\" and \"Old Games\" (line 3) both give the file stem \"Old_Game\", so "
        "they share Old_Game.qst and Old_Game.ans; make their first 8 characters differ"},
       1},
      {"the same name twice", {CatalogueWith({"Rivers"})},
       {"cat.dat:4: error: the name \"Rivers\" is also on line 1: both entries use Rivers.qst and Rivers.ans, and a "
        "board may show the category twice; remove one"},
       1},
      {"a stem that leaves the folder", {CatalogueWith({"AC/DC"})},
       {"cat.dat:4: error: the name \"AC/DC\" gives the file names AC/DC.qst and AC/DC.ans, which are no plain file "
        "names of the folder, so the game stops with \"Bad file name\" when the category is drawn; leave \"/\" and "
        "\"\\\" out of the first 8 characters"},
       1},
      {"an empty name", {CatalogueWith({"\"\""})},
       {"cat.dat:4: error: an empty name: the board shows no heading for it and the game looks for the files .qst and "
        ".ans; remove it or write the name"},
       1},
      {"an accented letter", With({CatalogueWith({"Caf\x82"})}, CategoryFiles("Caf\x82")),
       {"cat.dat:4: warning: the text \"Caf\\x82\" holds \"\\x82\", an accented letter, which the screen shows as "
        "a letter, but this text names files or is typed at the keyboard, where plain letters are surer; use plain "
        "letters"},
       0},
      {"a character outside printable ASCII", With({CatalogueWith({"Caf\xb0"})}, CategoryFiles("Caf\xb0")),
       {"cat.dat:4: warning: the text \"Caf\\xB0\" holds \"\\xB0\", a character outside printable ASCII, which the "
        "screen shows as a graphics sign; use plain letters"},
       0},
      {"a name without its closing double quote", {Write("cat.dat", Lines({"Rivers", "\"Planets", "Old Games\""}))},
       {"cat.dat: error: the catalogue holds only 2 names, and a board needs 3 different categories, so the game stops "
        "(\"Catalogue cat.dat is too small!!\"); add names",
        "cat.dat:2: error: the text \"Planets\" has no closing double quote on its line, so the game reads on over the "
        "line end to the next double quote; close the quotes"},
       1},
  });
}

}  // namespace
}  // namespace check_test
