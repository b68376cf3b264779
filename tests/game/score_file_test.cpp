// The records of score.dat as pure data: what an entry is written as, and how
// records (written or damaged) are read back.

#include "game/score_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/number_text.h"

namespace game {
namespace {

// Feeds the records to a reader and collects the entries they complete.
std::vector<ScoreEntry> ReadBack(const std::vector<ScoreRecord>& records) {
  EntryReader reader;
  std::vector<ScoreEntry> entries;
  for (const ScoreRecord& record : records) {
    auto entry = reader.Take(std::get<float>(record.at(0)), std::get<std::string>(record.at(1)),
                             std::get<std::string>(record.at(2)));
    if (entry) entries.push_back(*entry);
  }
  return entries;
}

TEST(ScoreFile, ANameOfFiveCharactersTakesSixRecords) {
  const std::vector<ScoreRecord> records = EntryRecords({"Alice", 150, "Plankton"});
  const std::vector<ScoreRecord> expected = {
      {5.0f, std::string("Plankton"), std::string(" 8905")},   // 'A' 65 x 137
      {5.0f, std::string("Plankton"), std::string(" 14796")},  // 'l' 108
      {5.0f, std::string("Plankton"), std::string(" 14385")},  // 'i' 105
      {5.0f, std::string("Plankton"), std::string(" 13563")},  // 'c' 99
      {5.0f, std::string("Plankton"), std::string(" 13837")},  // 'e' 101
      {5.0f, std::string("Plankton"), std::string(" 20550")},  // the score, 150
  };
  EXPECT_EQ(records, expected);
}

TEST(ScoreFile, EveryCharacterAndEverySixteenBitScoreComesBack) {
  for (int code = 1; code <= 255; ++code) {
    const ScoreEntry entry{std::string(1, static_cast<char>(code)), 1, "Worm"};
    ASSERT_EQ(ReadBack(EntryRecords(entry)), std::vector<ScoreEntry>{entry}) << code;
  }
  for (int code = 0; code <= 255; ++code) {
    ASSERT_EQ(console::NumberValue(console::NumberText(static_cast<float>(code * kNameFactor))),
              static_cast<float>(code * kNameFactor));
  }
  for (int score = kLowestScore; score <= kHighestScore; ++score) {
    const ScoreEntry entry{"Bo", score, "Nerd"};
    ASSERT_EQ(ReadBack(EntryRecords(entry)), std::vector<ScoreEntry>{entry}) << score;
  }
}

TEST(ScoreFile, EntriesFollowOneAnotherAndAnEmptyNameIsOneRecord) {
  std::vector<ScoreRecord> records = EntryRecords({"Zed", 300, "Pin Head"});
  for (const ScoreRecord& record : EntryRecords({"", 40, "Zero..."})) records.push_back(record);
  for (const ScoreRecord& record : EntryRecords({"Al", 20, "Zero..."})) records.push_back(record);
  EXPECT_EQ(EntryRecords({"", 40, "Zero..."}).size(), 1u);
  EXPECT_EQ(ReadBack(records),
            (std::vector<ScoreEntry>{{"Zed", 300, "Pin Head"}, {"", 40, "Zero..."}, {"Al", 20, "Zero..."}}));
}

TEST(ScoreFile, WhatCannotBeStoredIsLeftOutOrCut) {
  // A score beyond 16 bits stops at its end; a title loses what would cut
  // its quoted item; a name keeps its first 255 characters.
  const ScoreEntry entry{std::string(300, 'x'), 99999, "Say \"Hi\"\r\n\x1A"};
  const std::vector<ScoreRecord> records = EntryRecords(entry);
  ASSERT_EQ(records.size(), 256u);
  EXPECT_EQ(std::get<float>(records[0][0]), 255.0f);
  EXPECT_EQ(std::get<std::string>(records[0][1]), "Say Hi");
  EXPECT_EQ(std::get<std::string>(records.back()[2]), console::NumberText(32767.0f * kNameFactor));
  EXPECT_EQ(ReadBack(records), (std::vector<ScoreEntry>{{std::string(255, 'x'), 32767, "Say Hi"}}));
}

TEST(ScoreFile, DamagedValuesAreReadAsDefinedOnes) {
  struct Case {
    const char* label;
    std::vector<ScoreRecord> records;
    std::vector<ScoreEntry> entries;
  };
  const std::string t = "Worm";
  const Case cases[] = {
      {"negative length: the first record is the score",
       {{-3.0f, t, std::string(" 13700")}},
       {{"", 100, t}}},
      {"a length with a fraction counts its whole part",
       {{1.5f, t, std::string(" 8905")}, {1.5f, t, std::string(" 13700")}},
       {{"A", 100, t}}},
      {"codes outside 1-255 are their nearest end",
       {{3.0f, t, std::string(" 999999")}, {3.0f, t, std::string("-500")}, {3.0f, t, std::string("junk")},
        {3.0f, t, std::string(" 13700")}},
       {{"\xFF\x01\x01", 100, t}}},
      {"a code between two is its nearest",
       {{1.0f, t, std::string(" 8950")}, {1.0f, t, std::string(" 13700")}},
       {{"A", 100, t}}},
      {"a score beyond 16 bits is its nearest end",
       {{0.0f, t, std::string(" 9E+20")}, {0.0f, t, std::string("-1E+07")}},
       {{"", 32767, t}, {"", -32768, t}}},
      {"a score with a fraction is its nearest whole number",
       {{0.0f, t, std::string(" 100")}, {0.0f, t, std::string(" 205")}},
       {{"", 1, t}, {"", 1, t}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBack(c.records), c.entries) << c.label;

  // A huge length is read as 255: the 256th record is the score.
  std::vector<ScoreRecord> huge(255, ScoreRecord{1e30f, t, std::string(" 13152")});  // '`' 96
  huge.push_back({1e30f, t, std::string(" 6850")});
  EXPECT_EQ(ReadBack(huge), (std::vector<ScoreEntry>{{std::string(255, '`'), 50, t}}));
}

}  // namespace
}  // namespace game
