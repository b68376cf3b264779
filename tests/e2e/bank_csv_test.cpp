// The bank as CSV and back through the program: --export, --import and
// --dry-run, and every refusal leaving the bank as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::RunArguments;
using e2e::RunOptions;

const std::string kEmptyBankSetup = "60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n";
const std::string kHeader = "category,line1,line2,line3,answer\r\n";

// Three more rows of a new category, so that it holds the four questions a
// board takes from it.
std::string ThreeMore(const std::string& category) {
  std::string rows;
  for (const char* word : {"kilo", "lima", "mike"})
    rows += category + ",Radio word for " + std::string(1, static_cast<char>(word[0] - 32)) + "?,,," + word + "\r\n";
  return rows;
}

RunOptions Basic() {
  RunOptions options;
  options.fixture = "basic";
  return options;
}

// Every file of the run's folder, name to bytes.
std::map<std::string, std::string> Contents(const e2e::RunResult& run) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(run.folder))
    files[entry.path().filename().string()] = run.ReadFile(entry.path().filename().string());
  return files;
}

// Runs the import of csv (as "in.csv") in a copy of the fixture, the files
// of extra added first.
e2e::RunResult Import(const std::string& csv, std::vector<std::string> more = {}, RunOptions options = Basic()) {
  options.files["in.csv"] = csv;
  std::vector<std::string> arguments = {"--import", "in.csv"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return RunArguments(arguments, options);
}

TEST(BankCsv, ExportThenImportIntoAnEmptyBankGivesTheSameBank) {
  const e2e::RunResult exported = RunArguments({"--export"}, Basic());
  ASSERT_EQ(exported.exitStatus, 0) << exported.stderrText;
  EXPECT_EQ(exported.stdoutText.substr(0, kHeader.size()), kHeader);
  EXPECT_NE(exported.stdoutText.find("Alpha,First letter of the radio alphabet?,,,alpha\r\n"), std::string::npos);

  RunOptions empty;
  empty.files = {{"setup.dat", kEmptyBankSetup}, {"cat.dat", ""}};
  const e2e::RunResult imported = Import(exported.stdoutText, {}, empty);
  EXPECT_EQ(imported.exitStatus, 0) << imported.stdoutText << imported.stderrText;
  EXPECT_NE(imported.stdoutText.find("Alpha: 5 questions added (a new category)\n"), std::string::npos)
      << imported.stdoutText;
  EXPECT_TRUE(imported.stdoutText.ends_with("3 categories, 15 questions checked: 0 errors, 0 warnings\n"))
      << imported.stdoutText;
  EXPECT_EQ(imported.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\n");
  EXPECT_EQ(imported.ReadFile("Alpha.qst").substr(0, 41), "1,\"First letter of the radio alphabet?\"\r\n");

  // The imported bank exports as the same CSV.
  RunOptions again;
  for (const auto& [name, bytes] : Contents(imported))
    if (name != "in.csv") again.files[name] = bytes;
  const e2e::RunResult reexported = RunArguments({"--export"}, again);
  EXPECT_EQ(reexported.stdoutText, exported.stdoutText);
}

TEST(BankCsv, TheSampleBankGoesToCsvAndBackUnchanged) {
  const e2e::RunResult exported = RunArguments({"--export", QUIZZARDLY_SOURCE_DIR "/data"});
  ASSERT_EQ(exported.exitStatus, 0) << exported.stderrText;
  RunOptions empty;
  empty.files = {{"setup.dat", kEmptyBankSetup}, {"cat.dat", ""}};
  const e2e::RunResult imported = Import(exported.stdoutText, {}, empty);
  EXPECT_EQ(imported.exitStatus, 0) << imported.stdoutText;
  EXPECT_NE(imported.stdoutText.find(" questions checked: 0 errors"), std::string::npos) << imported.stdoutText;
  EXPECT_EQ(RunArguments({"--export", imported.folder}).stdoutText, exported.stdoutText);
}

TEST(BankCsv, ExportWritesNothingAndNamesAnUnreadableFile) {
  const e2e::RunResult run = RunArguments({"--export"}, Basic());
  const e2e::RunResult reference = RunArguments({"--version"}, Basic());
  EXPECT_EQ(Contents(run), Contents(reference)) << "export writes nothing to the folder";

  std::filesystem::remove(reference.folder + "/Bravo.ans");
  const e2e::RunResult broken = RunArguments({"--export", reference.folder});
  EXPECT_EQ(broken.exitStatus, 1);
  EXPECT_NE(broken.stderrText.find("Bravo.ans cannot be read: File not found"), std::string::npos)
      << broken.stderrText;
  EXPECT_EQ(broken.stdoutText, "");
}

TEST(BankCsv, ImportingIntoAnExistingCategoryContinuesItsNumbers) {
  const e2e::RunResult run =
      Import(kHeader + "bravo,What comes after Alpha,in the radio alphabet?,,Bravo\r\n");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_NE(run.stdoutText.find("Bravo: 1 question added\n"), std::string::npos) << run.stdoutText;
  const std::string questions = run.ReadFile("Bravo.qst");
  EXPECT_TRUE(questions.ends_with("4,\"Well done, in one word?\"\r\n"
                                  "5,\"What comes after Alpha\"\r\n5,\"in the radio alphabet?\"\r\n"))
      << questions;
  EXPECT_TRUE(run.ReadFile("Bravo.ans").ends_with("5,\"Bravo\"\r\n"));
  EXPECT_EQ(run.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\n") << "the category is not added twice";
}

TEST(BankCsv, TheQuestionFormWrapsAtBlanks) {
  const e2e::RunResult run = Import(
      "category,question,answer\r\n"
      "Delta,Which letter of the radio alphabet comes after Charlie and before Echo?,delta\r\n"
      "Delta,Radio word for K?,kilo\r\nDelta,Radio word for L?,lima\r\nDelta,Radio word for M?,mike\r\n");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_TRUE(run.ReadFile("Delta.qst")
                  .starts_with("1,\"Which letter of the radio alphabet comes\"\r\n1,\"after Charlie and before Echo?\"\r\n"
                               "2,\"Radio word for K?\"\r\n"));
  EXPECT_TRUE(run.ReadFile("Delta.ans").starts_with("1,\"delta\"\r\n"));
  EXPECT_EQ(run.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\nDelta\r\n");
}

TEST(BankCsv, AByteOrderMarkIsReadAsIfItWereNotThere) {
  const e2e::RunResult run = Import("\xEF\xBB\xBF" + kHeader + "Delta,Radio word for D?,,,delta\r\n" + ThreeMore("Delta"));
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_TRUE(run.ReadFile("Delta.qst").starts_with("1,\"Radio word for D?\"\r\n"));
}

TEST(BankCsv, UnicodeBecomesTheGamesCharacters) {
  const e2e::RunResult run =
      Import(kHeader + "Caf\xC3\xA9s,Which drink is a caf\xC3\xA9 named for?,,,coffee\r\n" + ThreeMore("Caf\xC3\xA9s"));
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_TRUE(run.ReadFile("Caf\x82s.qst").starts_with("1,\"Which drink is a caf\x82 named for?\"\r\n"));
  // The question may show the accented letter; the name, which names files, is warned of it.
  EXPECT_NE(run.stdoutText.find("cat.dat:4: warning: the text \"Caf\\x82s\" holds \"\\x82\", an accented letter"),
            std::string::npos)
      << run.stdoutText;
  for (const char* questionLine : {"in.csv:2:", "Caf\\x82s.qst:1:"})
    EXPECT_EQ(run.stdoutText.find(questionLine), std::string::npos) << run.stdoutText;
  const e2e::RunResult exported = RunArguments({"--export", run.folder});
  EXPECT_NE(exported.stdoutText.find("Caf\xC3\xA9s,Which drink is a caf\xC3\xA9 named for?,,,coffee\r\n"),
            std::string::npos);
}

// Each bad file is refused with the line of its fault, and not a byte of the
// bank changes.
TEST(BankCsv, ARefusedImportChangesNothing) {
  const std::string good = "Delta,Radio word for D?,,,delta\r\n";
  const struct {
    std::string name;
    std::string csv;
    std::string finding;
  } cases[] = {
      {"a quote inside a text", kHeader + good + "Delta,\"The \"\"D\"\" word?\",,,delta\r\n",
       "in.csv:3: error: the line1 cell holds a double quote"},
      {"a 41-character line", kHeader + "Delta," + std::string(41, 'x') + ",,,delta\r\n",
       "in.csv:2: error: the line \"xxxxx"},
      {"a fourth line", "category,question,answer\r\nDelta," + std::string(130, 'x').replace(40, 1, " ").replace(81, 1, " ").replace(122, 1, " ") + ",delta\r\n",
       "in.csv:2: error: the question takes 4 lines"},
      {"a character CP437 lacks", kHeader + "Delta,Radio word for \xE2\x82\xAC?,,,delta\r\n",
       "in.csv:2: error: in the line1 cell, the character U+20AC has no place"},
      {"bytes that are not UTF-8", kHeader + "Delta,Radio word for \xE9?,,,delta\r\n",
       "in.csv:2: error: in the line1 cell, the byte 0xE9 is not UTF-8"},
      {"a path-like category", kHeader + "../Delta,Radio word for D?,,,delta\r\n",
       "in.csv:2: error: the category \"../Delta\" holds \",\", \".\" or \"?\""},
      {"a slash in the category", kHeader + "a/b,Radio word for D?,,,delta\r\n",
       "in.csv:2: error: the category \"a/b\" gives the file name \"a/b.qst\""},
      {"a cell with a line end", kHeader + "Delta,\"Radio word\r\nfor D?\",,,delta\r\n" + good,
       "in.csv:2: error: the line1 cell holds a line end"},
      {"a missing column", kHeader + good + "Delta,Radio word for D?,,delta\r\n",
       "in.csv:3: error: the row has 4 cells for the 5 columns"},
      {"an empty answer", kHeader + "Delta,Radio word for D?,,,\r\n", "in.csv:2: error: the answer is empty"},
      {"an answer no player can type", kHeader + "Delta,Radio word for D?,,,\" delta\"\r\n", "in.csv:2: error: "},
      {"files sharing a stem", kHeader + "Deltaforce,Radio word for D?,,,delta\r\nDeltafork,Radio D?,,,delta\r\n",
       "in.csv:3: error: the category \"Deltafork\" would share the files \"Deltafor\".qst and .ans with "
       "\"Deltaforce\""},
      {"an unclosed quote", kHeader + "Delta,\"Radio word for D?,,,delta\r\n",
       "in.csv:2: error: a double quote opens a field that the end of the file closes"},
      {"no columns to go by", "Delta,Radio word for D?,delta,more\r\n", "in.csv:1: error: the row has 4 cells"},
      {"an empty file", "", "in.csv: error: the file holds no rows"},
      {"only the header", kHeader, "in.csv: error: the file holds only its header row"},
      {"not text", std::string("PK\x03\x04\0\0", 6), "in.csv: error: the file holds NUL bytes"},
      {"a new category too small for a board", kHeader + good + ThreeMore("Echo").substr(0, 27),
       "in.csv:2: error: the new category \"Delta\" gets 1 question, and a board takes 4 questions from each "
       "category, so the game stops (\"Question file Delta is too small!!\") when it is drawn; give it at least 4"},
      {"a header naming a column twice", "category,line1,line1,line3,answer\r\n" + good + ThreeMore("Delta"),
       "in.csv:1: error: the header row names a column twice, or lacks one"},
      {"a header lacking a column", "category,line1,line2,line3\r\n" + good,
       "in.csv:1: error: the header row names a column twice, or lacks one"},
  };
  const e2e::RunResult before = RunArguments({"--version"}, Basic());
  std::map<std::string, std::string> bank = Contents(before);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::vector<std::string>& more : {std::vector<std::string>{}, {"--dry-run"}}) {
      const e2e::RunResult run = Import(c.csv, more);
      EXPECT_EQ(run.exitStatus, 1);
      EXPECT_NE(run.stdoutText.find(c.finding), std::string::npos) << run.stdoutText;
      EXPECT_TRUE(run.stdoutText.ends_with("in.csv: nothing imported; mend the rows above and import again\n"));
      std::map<std::string, std::string> after = Contents(run);
      after.erase("in.csv");
      EXPECT_EQ(after, bank);
    }
  }
}

TEST(BankCsv, ADryRunSaysWhatItWouldAddAndWritesNothing) {
  const e2e::RunResult run = Import(kHeader + "Delta,Radio word for D?,,,delta\r\nAlpha,Radio A?,,,alpha\r\n"
                                    "A very long name,Radio word for E?,,,echo\r\n" + ThreeMore("Delta") +
                                    ThreeMore("A very long name"),
                                    {"--dry-run"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.stdoutText,
            "in.csv:4: warning: the category \"A very long name\" has 16 characters, and the board centres names of "
            "at most 11 over their column; shorten it\n"
            "Delta: 4 questions to add (a new category)\n"
            "Alpha: 1 question to add\n"
            "A very long name: 4 questions to add (a new category)\n"
            "Nothing written (--dry-run).\n");
  EXPECT_EQ(run.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\n");
  EXPECT_FALSE(run.HasFile("Delta.qst"));
}

TEST(BankCsv, WhatTheGameWouldStopOnOrNeverReadIsRefused) {
  // Answers out of step: added answers would pair with the wrong questions.
  RunOptions outOfStep = Basic();
  outOfStep.files["Bravo.ans"] = "1,\"bravo\"\r\n";
  // 144 names in the catalogue: one more would never be read.
  RunOptions full = Basic();
  std::string names = "Alpha\r\nBravo\r\nCharlie\r\n";
  for (int k = 4; k <= 144; ++k) names += "Cat" + std::to_string(k) + "\r\n";
  full.files["cat.dat"] = names;
  for (int k = 4; k <= 144; ++k) {
    full.files["Cat" + std::to_string(k) + ".qst"] = "1,\"a?\"\r\n2,\"b?\"\r\n3,\"c?\"\r\n4,\"d?\"\r\n";
    full.files["Cat" + std::to_string(k) + ".ans"] = "1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n4,\"d\"\r\n";
  }
  RunOptions cutShort = Basic();
  cutShort.files["Bravo.ans"] = "1,\"bravo\"\r\n2,\"bravo\"\r\n3,\"bravo\"\r\n4,\"bravo";
  RunOptions empty;
  std::string many = kHeader;
  for (int k = 1; k <= 151; ++k) many += "Delta,Question " + std::to_string(k) + "?,,,answer " + std::to_string(k) + "\r\n";
  const struct {
    std::string name;
    RunOptions options;
    std::string csv;
    std::string finding;
  } cases[] = {
      {"more questions than the game keeps", Basic(), many,
       "in.csv:2: error: \"Delta\" would hold 151 questions, and the game keeps 150"},
      {"an existing category out of step", outOfStep, kHeader + "Bravo,Radio B?,,,bravo\r\n",
       "in.csv:2: error: Bravo.ans holds 1 answers for the 4 questions of Bravo.qst, and answers pair with questions "
       "by position"},
      {"a category whose last answer is cut short", cutShort, kHeader + "Bravo,Radio B?,,,bravo\r\n",
       "in.csv:2: error: the last record of Bravo.ans is cut short"},
      {"a 145th category", full, kHeader + "Delta,Radio word for D?,,,delta\r\n" + ThreeMore("Delta"),
       "in.csv:2: error: the catalogue would hold more than 144 names, and the game reads the first 144, so "
       "\"Delta\" and the categories after it would never be drawn"},
      {"a new bank of two categories", empty, kHeader + "Delta,Radio word for D?,,,delta\r\n" + ThreeMore("Delta") +
       "Echo,Radio word for E?,,,echo\r\n" + ThreeMore("Echo"),
       "in.csv: error: the catalogue would hold 2 names, and a board takes 3 categories, so the game stops "
       "(\"Catalogue cat.dat is too small!!\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const e2e::RunResult run = Import(c.csv, {}, c.options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.stdoutText.find(c.finding), std::string::npos) << run.stdoutText;
    std::map<std::string, std::string> after = Contents(run);
    after.erase("in.csv");
    std::map<std::string, std::string> given = c.options.files;
    if (!c.options.fixture.empty()) {
      const e2e::RunResult untouched = RunArguments({"--version"}, c.options);
      given = Contents(untouched);
    }
    EXPECT_EQ(after, given);
  }
}

TEST(BankCsv, ImportingTheSameFileTwiceAddsNothingTwice) {
  const std::string csv = kHeader + "Alpha,Radio A again?,,,alpha\r\nDelta,Radio word for D?,,,delta\r\n" + ThreeMore("Delta");
  const e2e::RunResult first = Import(csv);
  ASSERT_EQ(first.exitStatus, 0) << first.stdoutText;
  RunOptions again;
  again.files = Contents(first);
  const e2e::RunResult second = Import(csv, {}, again);
  EXPECT_EQ(second.exitStatus, 0) << second.stdoutText;
  EXPECT_NE(second.stdoutText.find("Alpha: 0 questions added (1 question of the file is in it already)\n"),
            std::string::npos)
      << second.stdoutText;
  EXPECT_NE(second.stdoutText.find("Delta: 0 questions added (4 questions of the file are in it already)\n"),
            std::string::npos)
      << second.stdoutText;
  EXPECT_EQ(Contents(second), Contents(first));
}

TEST(BankCsv, AddedRecordsGoWhereTheGameReadsThem) {
  RunOptions options = Basic();
  options.files["Alpha.qst"] = "1,\"Q1?\"\r\n2,\"Q2?\"\r\n3,\"Q3?\"\r\n4,\"Q4?\"\x1A";
  options.files["Alpha.ans"] = "1,\"one\"\r\n2,\"two\"\r\n3,\"six\"\r\n4,\"ten\"";
  const e2e::RunResult run = Import(kHeader + "Alpha,Radio A?,,,alpha\r\n", {}, options);
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_EQ(run.ReadFile("Alpha.qst"), "1,\"Q1?\"\r\n2,\"Q2?\"\r\n3,\"Q3?\"\r\n4,\"Q4?\"\r\n5,\"Radio A?\"\r\n\x1A");
  EXPECT_EQ(run.ReadFile("Alpha.ans"), "1,\"one\"\r\n2,\"two\"\r\n3,\"six\"\r\n4,\"ten\"\r\n5,\"alpha\"\r\n");
  EXPECT_TRUE(run.stdoutText.ends_with("0 errors, 0 warnings\n")) << run.stdoutText;
}

TEST(BankCsv, ErrorsLeftInTheBankFailTheImportsOwnCheck) {
  RunOptions options = Basic();
  options.files["Bravo.ans"] = "1,\"bravo\"\r\n2,\"bravo\"\r\n3,\"bravo\"\r\n4,\"two  blanks\"\r\n";
  const e2e::RunResult run = Import(kHeader + "Alpha,Radio A?,,,alpha\r\n", {}, options);
  EXPECT_EQ(run.exitStatus, 1) << run.stdoutText;
  EXPECT_NE(run.stdoutText.find("Alpha: 1 question added\n"), std::string::npos) << run.stdoutText;
  EXPECT_NE(run.stdoutText.find("Bravo.ans:4: error:"), std::string::npos) << run.stdoutText;
}

TEST(BankCsv, FormulasEmptyLinesAndANewFolderGoToCsvAndBackByteForByte) {
  RunOptions options = Basic();
  options.files["Alpha.qst"] = "1,\"=1+1 is what?\"\r\n2,\"Top line\"\r\n2,\"\"\r\n2,\"-3 or +3?\"\r\n"
                               "3,\"'=quoted\"\r\n4,\"@home\"\r\n";
  options.files["Alpha.ans"] = "1,\"two\"\r\n2,\"minus three\"\r\n3,\"quoted\"\r\n4,\"home\"\r\n";
  const e2e::RunResult exported = RunArguments({"--export"}, options);
  ASSERT_EQ(exported.exitStatus, 0) << exported.stderrText;
  for (const char* row : {"Alpha,'=1+1 is what?,,,two\r\n", "Alpha,Top line,,'-3 or +3?,minus three\r\n",
                          "Alpha,''=quoted,,,quoted\r\n", "Alpha,'@home,,,home\r\n"})
    EXPECT_NE(exported.stdoutText.find(row), std::string::npos) << row << exported.stdoutText;

  // Into a folder with nothing in it: the settings and the catalogue are made.
  const e2e::RunResult imported = Import(exported.stdoutText, {}, RunOptions{});
  EXPECT_EQ(imported.exitStatus, 0) << imported.stdoutText << imported.stderrText;
  EXPECT_EQ(imported.ReadFile("setup.dat"), kEmptyBankSetup);
  EXPECT_EQ(imported.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\n");
  EXPECT_EQ(imported.ReadFile("Alpha.qst"), options.files["Alpha.qst"]);
  EXPECT_EQ(imported.ReadFile("Alpha.ans"), options.files["Alpha.ans"]);
  RunOptions again;
  for (const auto& [name, bytes] : Contents(imported))
    if (name != "in.csv") again.files[name] = bytes;
  EXPECT_EQ(RunArguments({"--export"}, again).stdoutText, exported.stdoutText);
  EXPECT_EQ(RunArguments({"--check"}, again).exitStatus, 0);
}

TEST(BankCsv, BadFilesAndFolders) {
  RunOptions noSetup;
  noSetup.files = {{"cat.dat", "Alpha\r\n"}};
  const struct {
    std::string name;
    std::vector<std::string> arguments;
    RunOptions options;
    int status;
    std::string message;
  } cases[] = {
      {"no such file", {"--import", "missing.csv"}, Basic(), 1, "cannot read 'missing.csv': File not found"},
      {"a folder for the file", {"--import", "."}, Basic(), 1, "'.' is not a file"},
      {"no such folder", {"--import", "in.csv", "nowhere"}, Basic(), 2, "there is no folder 'nowhere'"},
      {"no setup.dat", {"--import", "in.csv"}, noSetup, 1,
       "cannot import into the bank in '.': the settings file setup.dat cannot be read: File not found"},
      {"export without setup.dat", {"--export"}, noSetup, 1, "cannot export the bank in '.'"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    c.options.files["in.csv"] = kHeader;
    const e2e::RunResult run = RunArguments(c.arguments, c.options);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
  }
}

}  // namespace
