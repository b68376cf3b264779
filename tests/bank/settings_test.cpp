/*
 * Checks how the settings are read from and written to setup.dat, and what loading and saving do
 * to the quit key and the sound queue. Load tests write the file as raw text, call LoadSettings
 * and compare the fields; save tests fill a Settings, call SaveSettings, and then compare the
 * file's text or load it back. The console and host belong to the fixture, so key state and queued
 * sounds carry over between the cases of a loop unless a case sets them again or builds its own.
 * The two directions treat the timer differently: loading replaces a value outside 1 to 120 with
 * 60, while saving moves it to the nearer end of 10 to 120.
 */
#include "bank/settings.h"

#include <gtest/gtest.h>

#include "console/errors.h"
#include "tests/bank/bank_test_support.h"

namespace {

using bank_test::BankTest;
using bank_test::ReadFile;
using bank_test::WriteFile;

class SettingsTest : public BankTest {};

// The timer goes in unquoted, so a case can write text that is not a number. SetupLine("45") gives
// 45,"Y","","","","","N","cat.dat" and a line end. Music defaults to "N", which keeps the tune out
// of tests that are not about it.
std::string SetupLine(const std::string& timer, const std::string& music = "N") {
  return timer + ",\"Y\",\"\",\"\",\"\",\"\",\"" + music + "\",\"cat.dat\"\r\n";
}

TEST_F(SettingsTest, LoadReadsTheEightItemsInFileOrderAndLeavesTheQuitKeyHeld) {
  // Nearly every item has a value of its own, so two items read in the wrong order show up in the
  // comparisons.
  WriteFile("setup.dat", "45,\"N\",\"Auto\",\"r1\",\"r2\",\"r3\",\"N\",\"my cat.dat\"\r\n");
  // Armed beforehand, so finding the key Held afterwards proves that the load changed it.
  console.ArmQuitKey();
  bank::Settings settings;
  bank::LoadSettings(console, settings);
  EXPECT_EQ(settings.timerSeconds, 45);
  EXPECT_EQ(settings.newBoardNewCategories, "N");
  EXPECT_EQ(settings.categorySelection, "Auto");
  EXPECT_EQ(settings.reserved1, "r1");
  EXPECT_EQ(settings.reserved2, "r2");
  EXPECT_EQ(settings.reserved3, "r3");
  EXPECT_EQ(settings.loadMusic, "N");
  EXPECT_EQ(settings.catalogueFile, "my cat.dat");
  EXPECT_EQ(console.QuitKey(), console::QuitKeyState::Held);
  EXPECT_FALSE(console.FileOpen());
}

TEST_F(SettingsTest, LoadAcceptsItemsSpreadOverSeveralLines) {
  // The lines hold 1, 2, 3, 1 and 1 items, eight in all; a line end separates items just as a
  // comma does.
  WriteFile("setup.dat", "30\r\n\"Y\",\"\"\r\n\"\",\"\",\"\"\r\n\"Y\"\r\n\"cat.dat\"\r\n");
  bank::Settings settings;
  bank::LoadSettings(console, settings);
  EXPECT_EQ(settings.timerSeconds, 30);
  EXPECT_EQ(settings.loadMusic, "Y");
  EXPECT_EQ(settings.catalogueFile, "cat.dat");
}

TEST_F(SettingsTest, LoadPutsATimerOutsideOneTo120At60) {
  const struct {
    const char* written;
    float loaded;
  } cases[] = {
      {"0", 60}, {"-5", 60}, {"121", 60}, {".5", 60}, {"1", 1}, {"120", 120}, {"7.5", 7.5f},
      {"5", 5},  {"60", 60}, {"1E+09", 60}, {"abc", 60},  // not a number reads as 0
  };
  for (const auto& c : cases) {
    WriteFile("setup.dat", SetupLine(c.written));
    bank::Settings settings;
    bank::LoadSettings(console, settings);
    EXPECT_EQ(settings.timerSeconds, c.loaded) << "timer written as " << c.written;
  }
}

TEST_F(SettingsTest, OnlyAnUpperCaseYPlaysTheLoadingTune) {
  const struct {
    const char* loadMusic;
    bool plays;
  } cases[] = {{"Y", true}, {"y", false}, {"N", false}, {"", false}, {"Yes", false}, {" Y", false}};
  for (const auto& c : cases) {
    // Each case needs its own host, because sounds collect in the list: after the "Y" case a
    // shared host would look as if the later cases had played the tune too.
    console::FakeHost freshHost;
    console::Console freshConsole(freshHost);
    WriteFile("setup.dat", SetupLine("60", c.loadMusic));
    bank::Settings settings;
    bank::LoadSettings(freshConsole, settings);
    EXPECT_EQ(!freshHost.sounds.empty(), c.plays) << "loadMusic \"" << c.loadMusic << "\"";
  }
}

TEST_F(SettingsTest, TheLoadingTunePlaysInTheBackground) {
  WriteFile("setup.dat", SetupLine("60", "Y"));
  bank::Settings settings;
  // Only the time spent inside the load counts, so the clock is read before it and subtracted.
  const double before = host.elapsedSeconds;
  bank::LoadSettings(console, settings);
  ASSERT_FALSE(host.sounds.empty());
  // Loading goes on at once while the tune, several seconds long, plays.
  EXPECT_LT(host.elapsedSeconds - before, 0.5);
  // More than five seconds of tune are still queued once the load has returned.
  EXPECT_GT(host.SoundQueueSeconds(), 5.0);
}

TEST_F(SettingsTest, LoadFailuresEndWithTheConsoleErrorTexts) {
  bank::Settings settings;
  try {
    // No setup.dat has been written yet in this test, so opening it is what fails.
    bank::LoadSettings(console, settings);
    // Reached only if the load returns without throwing, which would otherwise pass unnoticed.
    FAIL() << "a missing setup.dat must fail";
  } catch (const console::FileError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  // Holds the timer and three texts, so the load runs out of file at the fifth item. The console
  // that has just failed to open the file is used again and must still be able to read.
  WriteFile("setup.dat", "60,\"Y\",\"\",\"\"\r\n");
  try {
    bank::LoadSettings(console, settings);
    FAIL() << "a setup.dat of four items must fail";
  } catch (const console::FileError& error) {
    EXPECT_STREQ(error.what(), "Input past end of file");
  }
}

TEST_F(SettingsTest, SaveWritesOneRecordInTheFileForm) {
  // The values follow the order of the items in the file: timer, new board, category selection,
  // three reserved texts, music, catalogue file.
  bank::Settings settings{60, "Y", "", "", "", "", "N", "cat.dat"};
  bank::SaveSettings(console, settings);
  EXPECT_EQ(ReadFile("setup.dat"), "60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n");
  EXPECT_FALSE(console.FileOpen());
}

TEST_F(SettingsTest, SaveClampsTheTimerToTenTo120) {
  const struct {
    float timer;
    float saved;
    const char* written;
  } cases[] = {{5, 10, "10,"},      {500, 120, "120,"}, {45, 45, "45,"},  {10, 10, "10,"},
               {120, 120, "120,"},  {9.5f, 10, "10,"},  {0, 10, "10,"},   {-3, 10, "10,"},
               {120.5f, 120, "120,"}, {12.5f, 12.5f, "12.5,"}};
  for (const auto& c : cases) {
    bank::Settings settings{c.timer, "Y", "", "", "", "", "N", "cat.dat"};
    bank::SaveSettings(console, settings);
    // SaveSettings also writes the clamped timer back into the caller's settings, so memory and
    // file agree after a save.
    EXPECT_EQ(settings.timerSeconds, c.saved) << "timer " << c.timer;
    const std::string file = ReadFile("setup.dat");
    // Takes the text up to and including the first comma, such as "12.5,". Without a comma, find
    // gives npos, adding 1 wraps it to 0, and the empty result fails the comparison.
    EXPECT_EQ(file.substr(0, file.find(',') + 1), c.written) << "timer " << c.timer;
  }
}

TEST_F(SettingsTest, SaveWritesAnEmptyNewBoardValueAsYAndEveryOtherTextAsRead) {
  // The lower case "y" for music and the leading blank in " r 1" must reach the file as they are;
  // only the empty new board value is filled in.
  bank::Settings settings{30, "", "Manual", " r 1", "", "x", "y", "cat.dat"};
  bank::SaveSettings(console, settings);
  EXPECT_EQ(settings.newBoardNewCategories, "Y");
  EXPECT_EQ(ReadFile("setup.dat"), "30,\"Y\",\"Manual\",\" r 1\",\"\",\"x\",\"y\",\"cat.dat\"\r\n");
}

TEST_F(SettingsTest, ATextWithACommaSurvivesASaveAndALoad) {
  // The quotes around each text keep its commas from being read as item separators.
  bank::Settings saved{25, "N", "Auto, or not", "a,b", "", "", "N", "my,cat.dat"};
  bank::SaveSettings(console, saved);
  bank::Settings loaded;
  bank::LoadSettings(console, loaded);
  EXPECT_EQ(loaded.timerSeconds, 25);
  EXPECT_EQ(loaded.categorySelection, "Auto, or not");
  EXPECT_EQ(loaded.reserved1, "a,b");
  EXPECT_EQ(loaded.catalogueFile, "my,cat.dat");
}

TEST_F(SettingsTest, AFractionalTimerSurvivesASaveAndALoad) {
  bank::Settings saved{12.5f, "Y", "", "", "", "", "N", "cat.dat"};
  bank::SaveSettings(console, saved);
  bank::Settings loaded;
  bank::LoadSettings(console, loaded);
  // 12.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(loaded.timerSeconds, 12.5f);
}

TEST_F(SettingsTest, SaveArmsTheQuitKeyWhateverItsStateBefore) {
  for (auto before : {0, 1, 2}) {
    // The state is set anew on each pass, because the save of the pass before has left the key
    // armed.
    if (before == 0) console.DisarmQuitKey();
    if (before == 1) console.ArmQuitKey();
    if (before == 2) console.HoldQuitKey();
    bank::Settings settings{60, "Y", "", "", "", "", "N", "cat.dat"};
    bank::SaveSettings(console, settings);
    EXPECT_EQ(console.QuitKey(), console::QuitKeyState::Armed) << "state before: " << before;
  }
}

TEST_F(SettingsTest, AQuitKeyPressedBeforeTheSaveActsOnlyOnceTheFileIsWritten) {
  console.ArmQuitKey();
  console.HoldQuitKey();
  // The length is given because the key's text starts with a null byte; built from the literal
  // alone, the string would be empty.
  host.Type({std::string("\0\x44", 2)});
  // The press is seen by the next look at the keys and remembered while held.
  EXPECT_EQ(console.ReadKey(), "");
  bank::Settings settings{60, "Y", "", "", "", "", "N", "cat.dat"};
  // The save arms the key again, and the remembered press then throws. The file is compared
  // afterwards to show that the whole record was written before that happened.
  EXPECT_THROW(bank::SaveSettings(console, settings), console::QuitRequest);
  EXPECT_EQ(ReadFile("setup.dat"), "60,\"Y\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n");
}

}  // namespace
