// Writes of several files carried out together, and journals left by a
// killed program finished at the next start.

#include "console/file_journal.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/working_folder.h"

namespace console {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::WriteFile;

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(FileJournalTest, AJournalReadsBackAsWrittenAndAnythingElseIsNoJournal) {
  const Journal journal{{{"a.qst", std::string("1,\"x\"\r\n\0\n end\n", 15)}, {"b.ans", std::nullopt}, {"c", ""}},
                        std::pair{std::string("a.ans"), off_t{42}}};
  const std::string bytes = JournalBytes(journal);
  const std::optional<Journal> back = ParseJournal(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->files.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(back->files[k].name, journal.files[k].name);
    EXPECT_EQ(back->files[k].contents, journal.files[k].contents);
  }
  EXPECT_EQ(back->whileSize, journal.whileSize);
  // Cut anywhere, it is no journal.
  for (size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_FALSE(ParseJournal(bytes.substr(0, cut))) << cut;
  EXPECT_FALSE(ParseJournal(JournalBytes({{{"../x", "y"}}, std::nullopt})));
}

TEST(FileJournalTest, WritingFilesTogetherLeavesOnlyTheFiles) {
  test_support::WorkingFolder folder;
  WriteFile("old.dat", "old");
  WriteFile("gone.dat", "x");
  bool journalled = false;
  WriteFilesTogether({{"old.dat", "new"}, {"made.dat", "made"}, {"gone.dat", std::nullopt}}, journalled);
  EXPECT_TRUE(journalled);
  EXPECT_EQ(ReadFile("old.dat"), "new");
  EXPECT_EQ(ReadFile("made.dat"), "made");
  EXPECT_EQ(Names(), (std::vector<std::string>{"made.dat", "old.dat"}));
}

TEST(FileJournalTest, TheNextStartFinishesWhatAGoneProcessLeft) {
  const pid_t gone = GonePid();
  const struct {
    const char* name;
    Journal journal;
    std::string journalName;
    std::string expected;  // a.dat after the start
    bool journalStays;
  } cases[] = {
      {"a gone process's journal is carried out", {{{"a.dat", "new"}}, std::nullopt},
       ".a.dat." + std::to_string(gone) + ".journal", "new", false},
      {"one of this process, at its start, too", {{{"a.dat", "new"}}, std::nullopt},
       ".a.dat." + std::to_string(::getpid()) + ".journal", "new", false},
      {"a live process's journal is left to it", {{{"a.dat", "new"}}, std::nullopt},
       ".a.dat." + std::to_string(::getppid()) + ".journal", "old", true},
      {"carried out while the other file is as it was", {{{"a.dat", "new"}}, std::pair{std::string("b.dat"), off_t{2}}},
       ".a.dat." + std::to_string(gone) + ".journal", "new", false},
      {"dropped once the other file has changed", {{{"a.dat", "new"}}, std::pair{std::string("b.dat"), off_t{1}}},
       ".a.dat." + std::to_string(gone) + ".journal", "old", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::WorkingFolder folder;
    WriteFile("a.dat", "old");
    WriteFile("b.dat", "bb");
    WriteFile(c.journalName, JournalBytes(c.journal));
    FinishJournals();
    EXPECT_EQ(ReadFile("a.dat"), c.expected);
    EXPECT_EQ(fs::exists(c.journalName), c.journalStays);
  }
  test_support::WorkingFolder folder;
  const std::string unreadable = ".a.dat." + std::to_string(gone) + ".journal";
  WriteFile(unreadable, "not a journal");
  EXPECT_EQ(FinishJournals(), 0);
  EXPECT_TRUE(fs::exists(unreadable));
}

}  // namespace
}  // namespace console
