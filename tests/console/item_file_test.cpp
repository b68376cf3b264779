#include "console/item_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "console/console.h"
#include "console/errors.h"
#include "console/temporary_files.h"
#include "tests/console/fake_host.h"
#include "tests/support/working_folder.h"

namespace console {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test runs in a fresh, empty current folder.
class ItemFileTest : public ::testing::Test {
 protected:
  static void WriteBytes(const std::string& name, const std::string& bytes) { test_support::WriteFile(name, bytes); }
  static std::string Bytes(const std::string& name) { return test_support::ReadFile(name); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The text of the FileError the operation throws, "" when it throws none.
  // The text is always the one of the error's kind.
  template <typename Operation>
  static std::string ErrorOf(Operation operation) {
    try {
      operation();
    } catch (const FileError& error) {
      EXPECT_STREQ(error.what(), FileErrorText(error.Kind()));
      return error.what();
    }
    return "";
  }

  test_support::WorkingFolder folder_{"quizzardly-files"};
  FakeHost host;
  Console console{host};
};

TEST_F(ItemFileTest, RecordsRoundTrip) {
  const struct {
    const char* name;
    std::vector<std::vector<Item>> records;
    std::string bytes;
  } cases[] = {
      {"number and text", {{30.0f, "cat.dat"s}}, "30,\"cat.dat\"\r\n"},
      {"number forms", {{150.0f, 0.5f, -3.0f}}, "150,.5,-3\r\n"},
      {"negative and fractional", {{-0.25f, 123456.7f, 1e7f, -1e-8f}}, "-.25,123456.7,1E+07,-1E-08\r\n"},
      {"a text with a comma", {{"Rome, Italy"s, 7.0f}}, "\"Rome, Italy\",7\r\n"},
      {"blanks inside quotes", {{"  two  "s}}, "\"  two  \"\r\n"},
      {"empty text", {{""s, 0.0f}}, "\"\",0\r\n"},
      {"several records", {{1.0f, "a"s}, {2.0f, "b"s}, {"c"s}}, "1,\"a\"\r\n2,\"b\"\r\n\"c\"\r\n"},
      {"an empty record list", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    console.OpenWrite("items.dat");
    for (const auto& record : c.records) console.WriteItems(record);
    console.CloseFile();
    EXPECT_EQ(Bytes("items.dat"), c.bytes);

    console.OpenRead("items.dat");
    for (const auto& record : c.records) {
      for (const Item& item : record) {
        if (const auto* text = std::get_if<std::string>(&item)) {
          EXPECT_EQ(console.ReadText(), *text);
        } else {
          EXPECT_EQ(console.ReadNumber(), std::get<float>(item));
        }
      }
    }
    EXPECT_TRUE(console.AtEnd());
    console.CloseFile();
    EXPECT_FALSE(console.FileOpen());
  }
}

TEST_F(ItemFileTest, ReadingFilesWrittenElsewhere) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> texts;
  } cases[] = {
      {"blanks around an unquoted text", "  Paris  ,France\r\n", {"Paris", "France"}},
      {"line feeds only", "History\nScience\n", {"History", "Science"}},
      {"code 26 after the last record", "Art\r\n\x1a", {"Art"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("list.dat", c.bytes);
    console.OpenRead("list.dat");
    for (const std::string& text : c.texts) {
      EXPECT_FALSE(console.AtEnd());
      EXPECT_EQ(console.ReadText(), text);
    }
    EXPECT_TRUE(console.AtEnd());
    EXPECT_EQ(ErrorOf([&] { console.ReadText(); }), "Input past end of file");
    EXPECT_EQ(ErrorOf([&] { console.ReadNumber(); }), "Input past end of file");
    console.CloseFile();
  }
}

TEST_F(ItemFileTest, MissingFile) {
  EXPECT_EQ(ErrorOf([&] { console.OpenRead("missing.dat"); }), "File not found");
  EXPECT_FALSE(console.FileOpen());
  EXPECT_TRUE(Names().empty());
}

TEST_F(ItemFileTest, NamesOutsideTheFolderAreRefused) {
  fs::create_directory("sub");
  const std::string names[] = {"", ".", "..", "sub/x.dat", "../x.dat", "/tmp/x.dat", "..\\x.dat", "a\0b"s};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorOf([&] { console.OpenRead(name); }), "Bad file name");
    EXPECT_EQ(ErrorOf([&] { console.OpenWrite(name); }), "Bad file name");
    EXPECT_EQ(ErrorOf([&] { console.OpenAppend(name); }), "Bad file name");
    EXPECT_FALSE(console.FileOpen());
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(fs::is_empty("sub"));
}

TEST_F(ItemFileTest, WriteReplacesTheOldFileOnlyWhenClosed) {
  WriteBytes("score.dat", "old\r\n");
  console.OpenWrite("score.dat");
  console.WriteItems({1.0f, "new"s});
  EXPECT_EQ(Bytes("score.dat"), "old\r\n");
  console.CloseFile();
  EXPECT_EQ(Bytes("score.dat"), "1,\"new\"\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"});
}

TEST_F(ItemFileTest, ARewriteOfALinkedFileGoesToItsTargetAndTheLinkStays) {
  fs::create_directory("kept");
  WriteBytes("kept/scores", "old\r\n");
  fs::create_symlink("kept/scores", "score.dat");
  fs::create_symlink("nowhere/yet", "dangling.dat");
  fs::create_directory("nowhere");
  for (const char* name : {"score.dat", "dangling.dat"}) {
    console.OpenWrite(name);
    console.WriteItems({1.0f, "new"s});
    console.CloseFile();
    EXPECT_TRUE(fs::is_symlink(name)) << name;
    EXPECT_EQ(Bytes(name), "1,\"new\"\r\n") << name;
  }
  EXPECT_EQ(Bytes("kept/scores"), "1,\"new\"\r\n");
  EXPECT_EQ(Bytes("nowhere/yet"), "1,\"new\"\r\n");
  EXPECT_EQ(fs::directory_iterator("kept")->path().filename(), "scores") << "no temporary file is left";
}

TEST(TemporaryFilesTest, TheNamesOfTemporaryFilesAndTheirOwners) {
  EXPECT_EQ(TemporaryFileName("score.dat", 4321, 0), ".score.dat.4321-0.tmp");
  EXPECT_EQ(TemporaryFileOwner(TemporaryFileName("score.dat", 4321, 7)), 4321);
  EXPECT_EQ(TemporaryFileOwner(TemporaryFileName(std::string(80, 'x'), 12, 0)), 12);
  for (const char* other : {"score.dat", ".score.dat.tmp", ".score.dat.12-x.tmp", ".score.dat.-0.tmp",
                            "score.dat.12-0.tmp", ".score.dat.12-0.tmpx", "..12-0.tmp", ".x.0-0.tmp",
                            ".x.1234567890-0.tmp"}) {
    EXPECT_EQ(TemporaryFileOwner(other), std::nullopt) << other;
  }
}

TEST_F(ItemFileTest, LeftoversOfProcessesThatAreGoneAreRemoved) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::string gone = TemporaryFileName("score.dat", child, 0);
  const std::string mine = TemporaryFileName("setup.dat", ::getpid(), 0);
  for (const std::string& name : {gone, mine, std::string(".other.tmp")}) WriteBytes(name, "x");
  fs::create_directory(TemporaryFileName("folder", child, 1));
  EXPECT_EQ(RemoveLeftoverFiles(), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{TemporaryFileName("folder", child, 1), ".other.tmp", mine}));
}

TEST_F(ItemFileTest, UnfinishedWritesLeaveTheOldFile) {
  WriteBytes("score.dat", "old\r\n");

  console.OpenWrite("score.dat");
  console.WriteItems({"lost"s});
  console.AbandonFile();
  EXPECT_FALSE(console.FileOpen());

  {
    Console ending(host);
    ending.OpenWrite("score.dat");
    ending.WriteItems({std::string(200000, 'x')});  // more than one buffer's worth
  }

  EXPECT_EQ(Bytes("score.dat"), "old\r\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"score.dat"}));
}

TEST_F(ItemFileTest, AppendedRecordsAreOnDiskAsSoonAsWritten) {
  WriteBytes("log.dat", "first\r\n");
  console.OpenAppend("log.dat");
  console.WriteItems({"kept"s});
  // Before the file is closed, and after it is dropped unfinished.
  EXPECT_EQ(Bytes("log.dat"), "first\r\n\"kept\"\r\n");
  console.AbandonFile();
  {
    Console ending(host);
    ending.OpenAppend("log.dat");
    ending.WriteItems({2.0f, "also kept"s});
  }
  EXPECT_EQ(Bytes("log.dat"), "first\r\n\"kept\"\r\n2,\"also kept\"\r\n");
}

TEST_F(ItemFileTest, AppendWritesAfterTheLastByte) {
  WriteBytes("a.qst", "1,\"one\"\r\n");
  console.OpenAppend("a.qst");
  console.WriteItems({2.0f, "two"s});
  console.CloseFile();
  EXPECT_EQ(Bytes("a.qst"), "1,\"one\"\r\n2,\"two\"\r\n");

  console.OpenAppend("b.qst");
  console.WriteItems({"first"s});
  console.CloseFile();
  EXPECT_EQ(Bytes("b.qst"), "\"first\"\r\n");
}

TEST_F(ItemFileTest, AppendsGoWhereTheReaderReadsThem) {
  const struct {
    const char* name;
    std::string before;
    std::string after;  // with the records 2,"two" and 3,"three" appended
  } cases[] = {
      {"a last line without its line end", "1,\"one\"", "1,\"one\"\r\n2,\"two\"\r\n3,\"three\"\r\n"},
      {"a final end mark", "1,\"one\"\r\n\x1A", "1,\"one\"\r\n2,\"two\"\r\n3,\"three\"\r\n\x1A"},
      {"an end mark right after the last record", "1,\"one\"\x1A\r\n",
       "1,\"one\"\r\n2,\"two\"\r\n3,\"three\"\r\n\x1A\r\n"},
      {"bytes after the end mark stay after it", "1,\"one\"\r\n\x1Aold\x1A",
       "1,\"one\"\r\n2,\"two\"\r\n3,\"three\"\r\n\x1Aold\x1A"},
      {"a file of an end mark alone", "\x1A", "2,\"two\"\r\n3,\"three\"\r\n\x1A"},
      {"LF line ends", "1,\"one\"\n", "1,\"one\"\n2,\"two\"\r\n3,\"three\"\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("a.qst", c.before);
    console.OpenAppend("a.qst");
    console.WriteItems({2.0f, "two"s});
    console.WriteItems({3.0f, "three"s});
    console.CloseFile();
    EXPECT_EQ(Bytes("a.qst"), c.after);
    EXPECT_EQ(AppendedTo(c.before, "2,\"two\"\r\n3,\"three\"\r\n"), c.after);
    console.OpenRead("a.qst");
    std::vector<std::string> texts;
    while (!console.AtEnd()) {
      console.ReadNumber();
      texts.push_back(console.ReadText());
    }
    console.CloseFile();
    EXPECT_EQ(texts.back(), "three");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.qst"}));
  }
}

// Lets the process write files of at most this many bytes while it lives,
// so that a write fails with the disk full part way through.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(ItemFileTest, WriteFailingMidwayLeavesTheOldFile) {
  std::string old;
  for (int i = 0; i < 100; ++i) old += std::to_string(i) + ",\"entry\"\r\n";
  WriteBytes("score.dat", old);
  WriteBytes("a.ans", old);
  const struct {
    const char* name;
    const char* file;
    bool append;
  } cases[] = {{"write", "score.dat", false}, {"append", "a.ans", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    {
      FileSizeLimit limit(old.size() + 100);
      error = ErrorOf([&] {
        c.append ? console.OpenAppend(c.file) : console.OpenWrite(c.file);
        for (int i = 0; i < 10000; ++i) console.WriteItems({static_cast<float>(i), "a longer entry than before"s});
        console.CloseFile();
      });
    }
    EXPECT_EQ(error, "Disk full");
    EXPECT_FALSE(console.FileOpen());
    if (!c.append) {
      EXPECT_EQ(Bytes(c.file), old);
      continue;
    }
    // An append keeps the records written before the failure, and no part
    // of the one that failed.
    std::string bytes = Bytes(c.file);
    std::string expected = old;
    for (int i = 0; expected.size() < bytes.size(); ++i)
      expected += std::to_string(i) + ",\"a longer entry than before\"\r\n";
    EXPECT_EQ(bytes, expected);
    EXPECT_GT(bytes.size(), old.size());
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ans", "score.dat"}));
}

TEST_F(ItemFileTest, ReplacedFileKeepsItsPermissions) {
  WriteBytes("setup.dat", "old\r\n");
  fs::permissions("setup.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  console.OpenWrite("setup.dat");
  console.WriteItems({"new"s});
  console.CloseFile();
  EXPECT_EQ(fs::status("setup.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ItemFileTest, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  WriteBytes("setup.dat", "old\r\n");
  fs::permissions("setup.dat", fs::perms::owner_read);
  EXPECT_EQ(ErrorOf([&] { console.OpenWrite("setup.dat"); }), "Permission denied");
  EXPECT_EQ(ErrorOf([&] { console.OpenAppend("setup.dat"); }), "Permission denied");
  EXPECT_EQ(Bytes("setup.dat"), "old\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"setup.dat"});
}

TEST_F(ItemFileTest, FolderInPlaceOfAFile) {
  fs::create_directory("score.dat");
  EXPECT_EQ(ErrorOf([&] { console.OpenRead("score.dat"); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { console.OpenWrite("score.dat"); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { console.OpenAppend("score.dat"); }), "Path/File access error");
  EXPECT_FALSE(console.FileOpen());
  EXPECT_TRUE(fs::is_directory("score.dat"));
}

TEST_F(ItemFileTest, APipeADeviceASocketOrAHugeFileIsRefusedBeforeItIsRead) {
  const auto makeSocket = [](const char* name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, name);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
  };
  const auto sized = [](const char* name, off_t bytes) {
    WriteBytes(name, "");
    ASSERT_EQ(::truncate(name, bytes), 0);
  };
  const off_t largest = static_cast<off_t>(kLargestReadBytes);
  const struct {
    const char* label;
    std::function<void()> make;
    std::optional<FileErrorKind> kind;
    const char* detail;
  } cases[] = {
      // Opening a pipe for reading waits for a writer unless told not to.
      {"a pipe", [] { ASSERT_EQ(::mkfifo("Alpha.qst", 0644), 0); }, FileErrorKind::NotAFile,
       "Alpha.qst is not a plain file"},
      {"a link to an endless device", [] { fs::create_symlink("/dev/zero", "Alpha.qst"); }, FileErrorKind::NotAFile,
       "Alpha.qst is not a plain file"},
      {"a socket", [&] { makeSocket("Alpha.qst"); }, FileErrorKind::NotAFile,
       "Alpha.qst is not a plain file"},
      {"one byte more than the largest", [&] { sized("Alpha.qst", largest + 1); }, FileErrorKind::FileTooLarge,
       "Alpha.qst is larger than 16 MB"},
      {"the largest", [&] { sized("Alpha.qst", largest); }, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove("Alpha.qst");
    c.make();
    try {
      console.OpenRead("Alpha.qst");
      EXPECT_FALSE(c.kind);
      EXPECT_FALSE(console.AtEnd());
      console.CloseFile();
    } catch (const FileError& error) {
      ASSERT_TRUE(c.kind) << error.what();
      EXPECT_EQ(error.Kind(), *c.kind);
      EXPECT_STREQ(error.what(), "Path/File access error");
      EXPECT_EQ(error.Detail(), c.detail);
      EXPECT_FALSE(console.FileOpen());
    }
  }
}

TEST_F(ItemFileTest, OneFileAtATimeAndEachInItsMode) {
  WriteBytes("a.dat", "1,2\r\n");
  EXPECT_EQ(ErrorOf([&] { console.ReadText(); }), "Bad file number");
  EXPECT_EQ(ErrorOf([&] { console.AtEnd(); }), "Bad file number");
  EXPECT_EQ(ErrorOf([&] { console.WriteItems({1.0f}); }), "Bad file number");
  console.CloseFile();  // nothing open: nothing happens

  console.OpenRead("a.dat");
  EXPECT_EQ(ErrorOf([&] { console.OpenWrite("b.dat"); }), "File already open");
  EXPECT_EQ(ErrorOf([&] { console.WriteItems({1.0f}); }), "Bad file mode");
  EXPECT_EQ(console.ReadNumber(), 1);  // the open file is still usable
  console.CloseFile();

  console.OpenWrite("b.dat");
  EXPECT_EQ(ErrorOf([&] { console.ReadNumber(); }), "Bad file mode");
  EXPECT_EQ(ErrorOf([&] { console.AtEnd(); }), "Bad file mode");
  console.CloseFile();
  EXPECT_EQ(Bytes("b.dat"), "");
}

TEST(FileErrorTextTest, SystemErrorsGiveTheConsoleTexts) {
  const struct {
    int errorNumber;
    const char* text;
  } cases[] = {
      {ENOENT, "File not found"},        {ENOTDIR, "Path not found"},  {EACCES, "Permission denied"},
      {EPERM, "Permission denied"},      {EROFS, "Permission denied"}, {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},             {EFBIG, "Disk full"},         {EISDIR, "Path/File access error"},
      {EBUSY, "Path/File access error"}, {ENAMETOOLONG, "Bad file name"}, {EMFILE, "Too many files"},
      {ENFILE, "Too many files"},        {EIO, "Device I/O error"},    {ENXIO, "Disk not ready"},
      {ENOMEDIUM, "Disk not ready"},     {0, "Device I/O error"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(FileErrorText(FileErrorKindOf(c.errorNumber))), c.text) << c.errorNumber;
}

TEST(ErrorReportTest, TextThenPromptThenOneKey) {
  const struct {
    const char* before;  // printed before the report
    int textRow;
  } cases[] = {{"", 1}, {"abcd", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    FakeHost host;
    Console console(host);
    console.SetTextMode(40);
    console.PrintText(c.before);
    host.TypeText("xy");
    console.ShowErrorReport("File not found");
    EXPECT_EQ(RowText(console.Screen(), c.textRow), "File not found" + std::string(26, ' '));
    EXPECT_EQ(RowText(console.Screen(), c.textRow + 1), "Hit any key to return to system" + std::string(9, ' '));
    EXPECT_EQ(console.CursorRow(), c.textRow + 2);
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(host.keys.size(), 1u);  // one key taken
  }
}

TEST(ErrorReportTest, ADetailGoesOnItsOwnLineUnderTheText) {
  FakeHost host;
  Console console(host);
  console.SetTextMode(40);
  host.TypeText("x");
  console.ShowErrorReport("Path/File access error", "Alpha.qst is larger than 16 MB");
  EXPECT_EQ(RowText(console.Screen(), 1), "Path/File access error" + std::string(18, ' '));
  EXPECT_EQ(RowText(console.Screen(), 2), "Alpha.qst is larger than 16 MB" + std::string(10, ' '));
  EXPECT_EQ(RowText(console.Screen(), 3), "Hit any key to return to system" + std::string(9, ' '));
}

}  // namespace
}  // namespace console
