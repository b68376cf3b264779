// The records of score.dat as pure data: what an entry is written as, and how
// records (written or damaged) are read back.

#include "game/score_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console/number_text.h"

namespace game {
namespace {

// What a reader makes of records: the entries they complete, and the damage
// as "kind first+count" in the order it was found.
struct ReadOut {
  std::vector<ScoreEntry> entries;
  std::vector<std::string> damage;
};

std::string DamageText(const ScoreDamage& damage) {
  const char* kinds[] = {"length", "changed", "cut", "end", "mark", "beyond"};
  return std::string(kinds[static_cast<int>(damage.kind)]) + " " + std::to_string(damage.firstRecord) + "+" +
         std::to_string(damage.recordCount);
}

// The last record's text may be marked as closed by the end of the file.
ReadOut ReadAll(const std::vector<ScoreRecord>& records, bool lastCutShort = false) {
  EntryReader reader;
  ReadOut out;
  for (std::size_t k = 0; k < records.size(); ++k) {
    const ScoreRecord& record = records[k];
    EntryReader::Result read = reader.Take(std::get<float>(record.at(0)), std::get<std::string>(record.at(1)),
                                           std::get<std::string>(record.at(2)), lastCutShort && k + 1 == records.size());
    for (const ScoreDamage& damage : read.damage) out.damage.push_back(DamageText(damage));
    if (read.entry) out.entries.push_back(*read.entry);
  }
  if (std::optional<ScoreDamage> damage = reader.Finish()) out.damage.push_back(DamageText(*damage));
  return out;
}

std::vector<ScoreEntry> ReadBack(const std::vector<ScoreRecord>& records) {
  const ReadOut out = ReadAll(records);
  EXPECT_EQ(out.damage, std::vector<std::string>{});
  return out.entries;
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

TEST(ScoreFile, EntriesFollowOneAnotherAndANamelessOneIsNotWritten) {
  std::vector<ScoreRecord> records = EntryRecords({"Zed", 300, "Pin Head"});
  for (const ScoreRecord& record : EntryRecords({"", 40, "Zero..."})) records.push_back(record);
  for (const ScoreRecord& record : EntryRecords({"Al", 20, "Zero..."})) records.push_back(record);
  EXPECT_EQ(EntryRecords({"", 40, "Zero..."}).size(), 0u);
  EXPECT_EQ(ReadBack(records), (std::vector<ScoreEntry>{{"Zed", 300, "Pin Head"}, {"Al", 20, "Zero..."}}));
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

TEST(ScoreFile, OddValuesAreReadAsDefinedOnes) {
  struct Case {
    const char* label;
    std::vector<ScoreRecord> records;
    std::vector<ScoreEntry> entries;
  };
  const std::string t = "Worm";
  const Case cases[] = {
      {"codes outside 1-255 are their nearest end",
       {{3.0f, t, std::string(" 999999")}, {3.0f, t, std::string("-500")}, {3.0f, t, std::string("junk")},
        {3.0f, t, std::string(" 13700")}},
       {{"\xFF\x01\x01", 100, t}}},
      {"a code between two is its nearest",
       {{1.0f, t, std::string(" 8950")}, {1.0f, t, std::string(" 13700")}},
       {{"A", 100, t}}},
      {"a score beyond 16 bits is its nearest end",
       {{1.0f, t, std::string(" 8905")}, {1.0f, t, std::string(" 9E+20")}, {1.0f, t, std::string(" 8905")},
        {1.0f, t, std::string("-1E+07")}},
       {{"A", 32767, t}, {"A", -32768, t}}},
      {"a score with a fraction is its nearest whole number",
       {{1.0f, t, std::string(" 8905")}, {1.0f, t, std::string(" 100")}, {1.0f, t, std::string(" 8905")},
        {1.0f, t, std::string(" 205")}},
       {{"A", 1, t}, {"A", 1, t}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBack(c.records), c.entries) << c.label;
}

TEST(ScoreFile, RecordsTheGameCannotHaveWrittenAreDamageAndIntactEntriesStay) {
  struct Case {
    const char* label;
    std::vector<ScoreRecord> records;
    bool lastCutShort;
    std::vector<ScoreEntry> entries;
    std::vector<std::string> damage;
  };
  const std::string t = "Worm";
  const ScoreRecord a{2.0f, t, std::string(" 8905")};     // 'A'
  const ScoreRecord score{2.0f, t, std::string(" 13700")};  // 100
  const std::vector<ScoreEntry> aa = {{"AA", 100, t}};
  const Case cases[] = {
      {"intact", {a, a, score}, false, aa, {}},
      {"a length of 0 is one damaged record", {{0.0f, t, std::string(" 9042")}, a, a, score}, false, aa,
       {"length 0+1"}},
      {"a negative length", {{-3.0f, t, std::string(" 13700")}, a, a, score}, false, aa, {"length 0+1"}},
      {"a length with a fraction", {{2.5f, t, std::string(" 8905")}, a, a, score}, false, aa, {"length 0+1"}},
      {"a length past 255", {{256.0f, t, std::string(" 8905")}, a, a, score}, false, aa, {"length 0+1"}},
      {"a length no number gives", {{std::nanf(""), t, std::string(" 8905")}, a, a, score}, false, aa,
       {"length 0+1"}},
      {"two nameless records", {{0.0f, t, std::string(" 9042")}, {0.0f, t, std::string(" 15207")}}, false, {},
       {"length 0+1", "length 1+1"}},
      {"lengths that differ within an entry: the next length starts afresh",
       {a, {3.0f, t, std::string(" 8905")}, a, a, score}, false, aa, {"changed 0+1", "changed 1+1"}},
      {"a differing length that is itself damaged", {a, {0.5f, t, std::string(" 8905")}, a, a, score}, false, aa,
       {"changed 0+1", "length 1+1"}},
      {"the last value cut short", {a, a, score, a, a, score}, true, aa, {"cut 3+3"}},
      {"a name value cut short at the end", {a, a, score, a}, true, aa, {"cut 3+1"}},
      {"the file ends inside an entry", {a, a, score, a, a}, false, aa, {"end 3+2"}},
  };
  for (const Case& c : cases) {
    const ReadOut out = ReadAll(c.records, c.lastCutShort);
    EXPECT_EQ(out.entries, c.entries) << c.label;
    EXPECT_EQ(out.damage, c.damage) << c.label;
  }
}

}  // namespace
}  // namespace game
