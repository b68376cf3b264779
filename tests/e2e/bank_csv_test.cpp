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
e2e::RunResult Import(const std::string& csv, std::vector<std::string> more = {}, RunOptions options = {}) {
  if (options.fixture.empty() && options.files.empty()) options.fixture = "basic";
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
      "Delta,Which letter of the radio alphabet comes after Charlie and before Echo?,delta\r\n");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_EQ(run.ReadFile("Delta.qst"),
            "1,\"Which letter of the radio alphabet comes\"\r\n1,\"after Charlie and before Echo?\"\r\n");
  EXPECT_EQ(run.ReadFile("Delta.ans"), "1,\"delta\"\r\n");
  EXPECT_EQ(run.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\nDelta\r\n");
}

TEST(BankCsv, AByteOrderMarkIsReadAsIfItWereNotThere) {
  const e2e::RunResult run = Import("\xEF\xBB\xBF" + kHeader + "Delta,Radio word for D?,,,delta\r\n");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_EQ(run.ReadFile("Delta.qst"), "1,\"Radio word for D?\"\r\n");
}

TEST(BankCsv, UnicodeBecomesTheGamesCharacters) {
  const e2e::RunResult run = Import(kHeader + "Caf\xC3\xA9s,Which drink is a caf\xC3\xA9 named for?,,,coffee\r\n");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_EQ(run.ReadFile("Caf\x82s.qst"), "1,\"Which drink is a caf\x82 named for?\"\r\n");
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
                                    "A very long name,Radio word for E?,,,echo\r\n",
                                    {"--dry-run"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.stdoutText,
            "in.csv:4: warning: the category \"A very long name\" has 16 characters, and the board centres names of "
            "at most 11 over their column; shorten it\n"
            "Delta: 1 question to add (a new category)\n"
            "Alpha: 1 question to add\n"
            "A very long name: 1 question to add (a new category)\n"
            "Nothing written (--dry-run).\n");
  EXPECT_EQ(run.ReadFile("cat.dat"), "Alpha\r\nBravo\r\nCharlie\r\n");
  EXPECT_FALSE(run.HasFile("Delta.qst"));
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
