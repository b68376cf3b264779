// What the checker finds in setup.dat.

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

// The count of 5 is part of the text, so it suits only the case that writes three items on one
// line and two on the next.
const std::string kFewItems =
    "the settings file holds 5 of its 8 items, so the game stops with \"Input past end of file\"; write it as one "
    "line such as 60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"";

TEST(SettingsFindingsTest, FileAndItems) {
  // A folder in place of setup.dat gives a name that exists but cannot be read as a file. This
  // works for every user, while permission bits would not hold back root. The findings for a
  // missing or unreadable file carry no line.
  ExpectFindings({
      {"missing",
       {Remove("setup.dat")},
       {"setup.dat: error: the settings file is missing, so the game cannot start: the game stops with \"File not "
        "found\"; write it as one line such as 60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\""},
       1},
      {"unreadable: a folder of that name",
       {MakeFolder("setup.dat")},
       {"setup.dat: error: the settings file cannot be read, so the game cannot start: the game stops with "
        "\"Path/File access error\"; write it as one line such as 60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\""},
       1},
      {"empty", {Write("setup.dat", "")},
       {"setup.dat: error: the settings file holds 0 of its 8 items, so the game stops with \"Input past end of "
        "file\"; write it as one line such as 60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\""},
       1},
      {"fewer than eight items, over two lines",
       {Write("setup.dat", Lines({"30,\"Y\",\"\"", "\"\",\"\""}))},
       {"setup.dat:2: error: " + kFewItems},
       1},
      {"more than eight items",
       {Write("setup.dat", Lines({"30,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"", "\"extra\""}))},
       {"setup.dat:2: warning: the game reads the first 8 items of the settings file and passes over the rest; "
        "remove them"},
       0},
  });
}

// Three bands matter. Outside 1 to 120 the game plays 60 seconds; from 1 to below 10 it plays the
// time as written, but a save would raise it to 10; from 10 to 120 there is nothing to report.
TEST(SettingsFindingsTest, AnswerTime) {
  // The time goes into the line as it stands, without added quotes, so that a case can pass a
  // quoted number too.
  auto setup = [](const std::string& timer) {
    return Write("setup.dat", Lines({timer + ",\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\""}));
  };
  // How a time is written and its range are checked one after the other. "45s" reads as 45, which
  // is in range, and gives one finding. The quoted 45 reads as 0, so it gives a second finding for
  // the range. Both are warnings, as the game can play on.
  ExpectFindings({
      {"0 plays 60", {setup("0")},
       {"setup.dat:1: warning: the answer time 0 is outside 1 to 120, so the game plays 60 seconds; write a time "
        "from 10 to 120"},
       0},
      {"121 plays 60", {setup("121")},
       {"setup.dat:1: warning: the answer time 121 is outside 1 to 120, so the game plays 60 seconds; write a time "
        "from 10 to 120"},
       0},
      {"a negative time plays 60", {setup("-5")},
       {"setup.dat:1: warning: the answer time -5 is outside 1 to 120, so the game plays 60 seconds; write a time "
        "from 10 to 120"},
       0},
      {"7.5 plays, a save writes 10", {setup("7.5")},
       {"setup.dat:1: warning: the answer time 7.5 is below 10: the game plays 7.5 seconds, but saving the settings "
        "in the setup menu writes 10; write a time from 10 to 120"},
       0},
      {"the ends of the range are sound", {setup("10")}, {}, 0},
      {"120 is sound", {setup("120")}, {}, 0},
      {"not a plain number", {setup("45s")},
       {"setup.dat:1: warning: the answer time \"45s\" is not a plain number, and the game reads it as 45; write "
        "the seconds as digits"},
       0},
      {"a quoted number reads as 0", {setup("\"45\"")},
       {"setup.dat:1: warning: the answer time \"45\" is not a plain number, and the game reads it as 0; write the "
        "seconds as digits",
        "setup.dat:1: warning: the answer time 0 is outside 1 to 120, so the game plays 60 seconds; write a time "
        "from 10 to 120"},
       0},
  });
}

// Each setting acts on one capital letter only, "N" for the board and "Y" for the tune. A
// lower-case letter therefore does the opposite of what it seems to say: "n" draws new categories
// and "y" plays no tune. An empty text is neither letter, yet it is accepted without a finding.
TEST(SettingsFindingsTest, YesNoTexts) {
  ExpectFindings({
      {"lower-case letters",
       {Write("setup.dat", Lines({"30,\"n\",\"\",\"\",\"\",\"\",\"y\",\"cat.dat\""}))},
       {"setup.dat:1: warning: the new-board setting \"n\" is neither \"Y\" nor \"N\", and only \"N\" keeps the "
        "categories for a new board, so every board draws new ones; write \"Y\" or \"N\"",
        "setup.dat:1: warning: the loading tune setting \"y\" is neither \"Y\" nor \"N\", and only \"Y\" plays the "
        "tune while the questions load; write \"Y\" or \"N\""},
       0},
      {"empty texts are sound",
       {Write("setup.dat", Lines({"30,\"\",\"\",\"\",\"\",\"\",\"\",\"cat.dat\""}))},
       {},
       0},
  });
}

// The name has to match a file of the bank's folder in letter case too, and it may not lead into
// another folder. Each of these findings is an error, since the game stops before it has a board.
TEST(SettingsFindingsTest, CatalogueFile) {
  // This one adds the double quotes itself, unlike the helper for the answer time. The case with a
  // quote inside the name therefore writes its whole line out.
  auto setup = [](const std::string& catalogue) {
    return Write("setup.dat", Lines({"30,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"" + catalogue + "\""}));
  };
  // In the last case the text ends at its second double quote, which leaves cat.dat, a file that
  // exists. The passed-over rest is thus the only finding, and it is still an error with status 1.
  ExpectFindings({
      {"missing", {setup("cats.dat")},
       {"setup.dat:1: error: the catalogue file cats.dat named here is missing, so the game stops with \"File not "
        "found\" before the first board; correct the name or create the file with one category name a line"},
       1},
      {"in another letter case", {setup("CAT.DAT")},
       {"setup.dat:1: error: the catalogue file CAT.DAT named here is missing (there is a cat.dat, but file names "
        "must match in letter case), so the game stops with \"File not found\" before the first board; correct the "
        "name or create the file with one category name a line"},
       1},
      {"in another folder", {setup("../cat.dat")},
       {"setup.dat:1: error: the catalogue file ../cat.dat named here is not a plain file name of the folder, so "
        "the game stops with \"Bad file name\" before the first board; correct the name or create the file with one "
        "category name a line"},
       1},
      {"empty", {setup("")},
       {"setup.dat:1: error: the catalogue file name (the last item) is empty, so the game stops with \"Bad file "
        "name\"; write the name of the file that lists the categories, such as \"cat.dat\""},
       1},
      {"a double quote inside",
       {Write("setup.dat", Lines({"30,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\" x"}))},
       {"setup.dat:1: error: a double quote inside the text ends it: the game reads only \"cat.dat\" and passes over "
        "\"\" x\"; leave double quotes out of texts (use ' instead)"},
       1},
  });
}

}  // namespace
}  // namespace check_test
