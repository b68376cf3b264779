#include "bank/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/errors.h"
#include "tests/bank/bank_test_support.h"

namespace {

using bank_test::BankTest;
using bank_test::WriteFile;

class CatalogueTest : public BankTest {
 protected:
  bank::Settings settings{60, "Y", "", "", "", "", "N", "cat.dat"};

  std::vector<std::string> Load(const std::string& bytes) {
    WriteFile("cat.dat", bytes);
    bank::Catalogue catalogue;
    bank::LoadCatalogue(console, settings, catalogue);
    return catalogue.entries;
  }
};

std::string Names(int count, const std::string& lineEnd = "\r\n") {
  std::string text;
  for (int n = 1; n <= count; ++n) text += "Name " + std::to_string(n) + lineEnd;
  return text;
}

TEST_F(CatalogueTest, NamesAreTakenAsTheItemReaderReturnsThem) {
  using Names = std::vector<std::string>;
  const struct {
    const char* label;
    std::string bytes;
    Names names;
  } cases[] = {
      {"one name a line", "History\r\nWorld's Best\r\nMovies\r\n", {"History", "World's Best", "Movies"}},
      {"last name without a line end", "History\r\nMovies", {"History", "Movies"}},
      {"unquoted blanks dropped", "  Sports  \r\n", {"Sports"}},
      {"quoted blanks kept", "\"  Sports  \"\r\n", {"  Sports  "}},
      {"two names on a line", "History,Movies\r\nArt\r\n", {"History", "Movies", "Art"}},
      {"a quoted comma", "\"Arts, Crafts\",Music\r\n", {"Arts, Crafts", "Music"}},
      {"plain line feeds", "History\nMovies\n", {"History", "Movies"}},
      {"code 26 ends the file", "History\r\nMovies\r\n\x1a" "Ignored\r\n", {"History", "Movies"}},
      {"names kept as written", "history\r\nUS Gov\r\nQuiz.A?\r\n", {"history", "US Gov", "Quiz.A?"}},
      {"an empty quoted name", "\"\"\r\nArt\r\n", {"", "Art"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.bytes), c.names) << c.label;
}

TEST_F(CatalogueTest, AtMost144NamesAreRead) {
  for (int count : {143, 144, 145, 200}) {
    const auto names = Load(Names(count));
    ASSERT_EQ(names.size(), static_cast<size_t>(std::min(count, 144))) << count << " names";
    EXPECT_EQ(names.front(), "Name 1");
    EXPECT_EQ(names.back(), "Name " + std::to_string(std::min(count, 144)));
  }
  EXPECT_FALSE(console.FileOpen());
}

TEST_F(CatalogueTest, ALoadReplacesTheCatalogueInMemory) {
  bank::Catalogue catalogue;
  WriteFile("cat.dat", Names(10));
  bank::LoadCatalogue(console, settings, catalogue);
  WriteFile("cat.dat", "Art\r\n");
  bank::LoadCatalogue(console, settings, catalogue);
  EXPECT_EQ(catalogue.entries, std::vector<std::string>{"Art"});
  EXPECT_EQ(catalogue.entryCount(), 1);
}

TEST_F(CatalogueTest, TheFileIsTheOneTheSettingsName) {
  settings.catalogueFile = "other.cat";
  WriteFile("cat.dat", "Wrong\r\n");
  WriteFile("other.cat", "Right\r\n");
  bank::Catalogue catalogue;
  bank::LoadCatalogue(console, settings, catalogue);
  EXPECT_EQ(catalogue.entries, std::vector<std::string>{"Right"});
}

TEST_F(CatalogueTest, TheQuitKeyStaysHeld) {
  console.HoldQuitKey();
  Load("History\r\n");
  EXPECT_EQ(console.QuitKey(), console::QuitKeyState::Held);
}

TEST_F(CatalogueTest, AMissingOrEmptyFileEndsWithTheConsoleErrorTexts) {
  bank::Catalogue catalogue;
  try {
    bank::LoadCatalogue(console, settings, catalogue);
    FAIL() << "a missing catalogue must fail";
  } catch (const console::FileError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  WriteFile("cat.dat", "");
  try {
    bank::LoadCatalogue(console, settings, catalogue);
    FAIL() << "an empty catalogue must fail";
  } catch (const console::FileError& error) {
    EXPECT_STREQ(error.what(), "Input past end of file");
  }
}

TEST_F(CatalogueTest, FewerThanThreeNamesEndTheRunWithAMessage) {
  for (int count : {0, 1, 2}) {
    console::FakeHost freshHost;
    console::Console freshConsole(freshHost);
    bank::Catalogue catalogue;
    for (int n = 1; n <= count; ++n) catalogue.entries.push_back("Name " + std::to_string(n));
    try {
      bank::CheckCatalogueSize(freshConsole, settings, catalogue);
      FAIL() << count << " names must end the run";
    } catch (const console::RunEnd& end) {
      EXPECT_EQ(end.exitStatus, 1);
    }
    EXPECT_EQ(bank_test::ScreenLines(freshConsole.Screen()),
              (std::vector<std::string>{"Catalogue cat.dat is too small!!", "Check the file(s) listed!!!"}))
        << count << " names";
  }
}

TEST_F(CatalogueTest, ThreeNamesAreEnough) {
  bank::Catalogue catalogue{{"A", "B", "C"}};
  EXPECT_NO_THROW(bank::CheckCatalogueSize(console, settings, catalogue));
  EXPECT_TRUE(bank_test::ScreenLines(console.Screen()).empty());
}

}  // namespace
