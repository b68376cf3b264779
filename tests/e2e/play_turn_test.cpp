// A turn through the headless runner: points by the time taken and on the
// bonus pick, the near miss and its one retry, the time-out, the turn passing
// on, the answer screen and the sounds of the board and the outcome.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/play_support.h"

namespace {

using e2e::RunScript;
using play::Row;

// Bob's row of the standings.
std::string BobsRow(const std::string& score, const std::string& title) {
  return Row({{3, "Bob"}, {13, score}, {25, title}});
}

class PlayTurn : public ::testing::Test {
 protected:
  static std::string ClockWithBonusFirst(bool bonusFirst) {
    return play::FindClock(play::Register({"Bob"}) + "keys c2\nwait 0.2\ndump probe\n", play::Basic(),
                           [&](const e2e::Dump& dump) { return play::ShowsBonus(dump) == bonusFirst; });
  }
};

TEST_F(PlayTurn, RightAnswerScoresByTheTimeTaken) {
  struct Case {
    const char* waitSeconds;
    const char* points;
    const char* bonusPoints;
  };
  const Case cases[] = {{"10.9", " 30 ", " 75 "}, {"11", " 20 ", " 50 "}, {"20", " 20 ", " 50 "}, {"21", " 10 ", " 25 "}};
  for (bool bonus : {false, true}) {
    const std::string clock = ClockWithBonusFirst(bonus);
    ASSERT_FALSE(clock.empty()) << "no clock found with the bonus " << (bonus ? "on" : "off") << " the first pick";
    for (const Case& c : cases) {
      auto result = RunScript(play::Register({"Bob"}) + "keys c2\nwait " + c.waitSeconds + "\ndump question\nkeys " +
                                  play::kRight + "\ndump answer\n",
                              play::Basic(clock));
      const e2e::Dump& question = result.Find("question");
      EXPECT_EQ(play::ShowsBonus(question), bonus) << clock;
      const std::string points = bonus ? c.bonusPoints : c.points;
      // 25 points keep "Zero...", 50 and more earn "Ameboe".
      const std::string title = points == " 50 " || points == " 75 " ? "Ameboe" : "Zero...";
      EXPECT_EQ(result.Find("answer").Row(16), BobsRow(points, title)) << c.waitSeconds << "s, bonus " << bonus;
      EXPECT_EQ(result.Find("answer").Row(9), Row({{5, "Next Player Up     Bob"}}));
    }
  }
}

TEST_F(PlayTurn, NearMissThenRightScoresByTheRetryAlone) {
  auto result = RunScript(play::Register({"Ann"}) +
                              "keys b3\nwait 15\nkeys " + play::kPairsNear + "\ndump near\n"
                              "wait 5\nkeys " + play::kPairsRight + "\ndump answer\n",
                          play::Pairs());
  const e2e::Dump& near = result.Find("near");
  EXPECT_EQ(near.Row(13), play::Blank());
  EXPECT_EQ(near.Row(14), "You missed it by just alittle try again.");
  EXPECT_EQ(near.Row(15), Row({{14, "►"}}));  // the typed answer is gone, a fresh entry begins
  const e2e::Dump& answer = result.Find("answer");
  EXPECT_EQ(answer.Row(16), Row({{3, "Ann"}, {13, " 30 "}, {25, "Zero..."}}));
  EXPECT_EQ(answer.Row(9), Row({{5, "Next Player Up     Ann"}}));
}

TEST_F(PlayTurn, SecondNearMissIsWrongAndPassesTheTurn) {
  auto result = RunScript(play::Register({"Ann", "Bob"}) + "keys a4\nkeys " + play::kPairsNear + "\nkeys " +
                              play::kPairsNear + "\ndump answer\nkeys x\ndump board\n",
                          play::Pairs());
  const e2e::Dump& answer = result.Find("answer");
  EXPECT_EQ(answer.Row(9), Row({{5, "Next Player Up     Bob"}}));
  EXPECT_EQ(answer.Row(16), Row({{3, "Ann"}, {13, " 0 "}, {25, "Zero..."}}));
  EXPECT_EQ(result.Find("board").Row(1).substr(0, 3), "Bob");
  const auto sounds = play::ParseSoundLog(result.soundLog);
  EXPECT_NE(play::FindRun(sounds, {56, 63, 72, 84, 101}), std::string::npos);
}

TEST_F(PlayTurn, TimeOutAtTheLimitIsAWrongAnswer) {
  auto result = RunScript(play::Register({"Ann", "Bob"}) + "keys a1\nkeys red fo\nwait 31\ndump answer\n",
                          play::Pairs());
  const e2e::Dump& answer = result.Find("answer");
  EXPECT_EQ(answer.Row(3), Row({{3, "The Answer:"}}));
  EXPECT_TRUE(answer.Row(5) == Row({{3, "Red Fox"}}) || answer.Row(5) == Row({{3, "red fox"}}) ||
              answer.Row(5) == Row({{3, "Green Frog"}}) || answer.Row(5) == Row({{3, "green frog"}}) ||
              answer.Row(5) == Row({{3, "Blue Whale"}}) || answer.Row(5) == Row({{3, "blue whale"}}))
      << answer.Row(5);
  EXPECT_EQ(answer.Row(9), Row({{5, "Next Player Up     Bob"}}));
  // The buzz begins 30 seconds after the entry did: the two tones and the
  // third of a second of the fill come first.
  const auto sounds = play::ParseSoundLog(result.soundLog);
  const size_t tones = play::FindRun(sounds, {225, 1000});
  const size_t buzz = play::FindRun(sounds, {56, 63, 72});
  ASSERT_NE(tones, std::string::npos);
  ASSERT_NE(buzz, std::string::npos);
  const double entrySeconds = sounds[buzz].startSeconds - sounds[tones].startSeconds - 0.055 - 1.0 / 3;
  EXPECT_GE(entrySeconds, 29.95);
  EXPECT_LE(entrySeconds, 30.1);
}

TEST_F(PlayTurn, LimitPastNinetyNineSecondsEndsTheEntry) {
  e2e::RunOptions options = play::Pairs();
  options.files["setup.dat"] = "110,\"N\",\"\",\"\",\"\",\"\",\"N\",\"cat.dat\"\r\n";
  auto result = RunScript(play::Register({"Ann"}) + "keys a1\nwait 109\ndump before\nwait 1.1\ndump after\n", options);
  // Past 99 seconds the timer shows the first two digits only.
  EXPECT_EQ(result.Find("before").Row(23), Row({{35, " 10"}}));
  EXPECT_EQ(result.Find("before").Row(2), Row({{12, "The Question is...."}}));
  EXPECT_EQ(result.Find("after").Row(3), Row({{3, "The Answer:"}}));
}

TEST_F(PlayTurn, EntryAcrossMidnightStillTimesOut) {
  auto result = RunScript(play::Register({"Ann"}) + "keys a1\nwait 31\ndump answer\n", play::Pairs("23:59:50"));
  EXPECT_EQ(result.Find("answer").Row(3), Row({{3, "The Answer:"}}));
  EXPECT_EQ(result.Find("answer").Row(16), Row({{3, "Ann"}, {13, " 0 "}, {25, "Zero..."}}));
}

TEST_F(PlayTurn, TurnPassesOnWrongAnswersAndStaysOnRightOnes) {
  auto result = RunScript(play::Register({"Ann", "Bob", "Cy"}) +
                              "dump board\n"
                              "keys a1\nkeys " + play::kWrong + "\ndump after1\nkeys x\n"
                              "keys a2\nkeys " + play::kWrong + "\ndump after2\nkeys x\n"
                              "keys a3\nkeys " + play::kWrong + "\ndump after3\nkeys x\n"
                              "keys a4\nkeys " + play::kRight + "\ndump after4\nkeys x\n"
                              "dump board5\n",
                          play::Basic());
  const struct {
    const char* dump;
    const char* next;
  } steps[] = {{"after1", "Bob"}, {"after2", "Cy"}, {"after3", "Ann"}, {"after4", "Ann"}};
  for (const auto& step : steps)
    EXPECT_EQ(result.Find(step.dump).Row(9), Row({{5, std::string("Next Player Up     ") + step.next}})) << step.dump;
  EXPECT_EQ(result.Find("board5").Row(1).substr(0, 4), "Ann ");

  // The answer screen with three players, row by row.
  std::string columnA = result.Find("board").Row(3).substr(0, 12);
  columnA = columnA.substr(columnA.find_first_not_of(' '));
  columnA = columnA.substr(0, columnA.find(' '));
  for (char& c : columnA) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const e2e::Dump& standings = result.Find("after4");
  EXPECT_EQ(standings.mode, "graphics");
  EXPECT_EQ(standings.background, 1);  // blue after a right answer
  EXPECT_EQ(standings.palette, 1);
  std::vector<std::string> expected(26, play::Blank());
  expected[3] = Row({{3, "The Answer:"}});
  expected[5] = Row({{3, columnA}});
  expected[9] = Row({{5, "Next Player Up     Ann"}});
  expected[12] = Row({{3, "Name      Score      Standing"}});
  expected[16] = Row({{3, "Ann"}, {13, " 30 "}, {25, "Zero..."}});
  expected[18] = Row({{3, "Bob"}, {13, " 0 "}, {25, "Zero..."}});
  expected[20] = Row({{3, "Cy"}, {13, " 0 "}, {25, "Zero..."}});
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(standings.Row(row), expected[static_cast<size_t>(row)]) << "row " << row;
  EXPECT_EQ(result.Find("after1").background, 3);  // cyan after a wrong one
  EXPECT_EQ(result.Find("after1").palette, 0);
}

TEST_F(PlayTurn, SoundsOfTheBoardAndTheOutcomes) {
  auto result = RunScript(play::Register({"Ann"}) + "keys b1\nkeys " + play::kRight + "\nkeys x\nkeys b2\nkeys " +
                              play::kWrong + "\ndump answer\n",
                          play::Basic());
  const auto sounds = play::ParseSoundLog(result.soundLog);
  // The pick: 225 Hz, then 1000 Hz, each half a tick.
  const size_t pick = play::FindRun(sounds, {225, 1000});
  ASSERT_NE(pick, std::string::npos);
  for (size_t i = pick; i < pick + 2; ++i) {
    EXPECT_EQ(sounds[i].kind, "tone");
    EXPECT_NEAR(sounds[i].seconds, 0.0275, 0.0001);
  }
  // The right answer: thirteen rising tones of one tick each.
  const std::vector<int> rising{2500, 3000, 3500, 4000, 4500, 1275, 1515, 1755, 1995, 2235, 2475, 2715, 2955};
  const size_t right = play::FindRun(sounds, rising, pick);
  ASSERT_NE(right, std::string::npos);
  for (size_t i = right; i < right + rising.size(); ++i) EXPECT_NEAR(sounds[i].seconds, 0.0549, 0.0001);
  // The wrong answer: the buzz of 31 short tones and a long low one.
  const std::vector<int> buzz{56, 63, 72, 84, 101, 126, 169, 254, 508, 51, 57};
  const size_t wrong = play::FindRun(sounds, buzz, right);
  ASSERT_NE(wrong, std::string::npos);
  EXPECT_EQ(play::FindRun(sounds, {225, 1000}, right), wrong - 2);  // the second pick's tones came first
  ASSERT_GE(sounds.size(), wrong + 32);
  for (size_t i = wrong; i < wrong + 31; ++i) EXPECT_NEAR(sounds[i].seconds, 0.0115, 0.0001) << i;
  EXPECT_EQ(sounds[wrong + 31].hertz, 40);
  EXPECT_NEAR(sounds[wrong + 31].seconds, 0.0824, 0.0001);
}

}  // namespace
