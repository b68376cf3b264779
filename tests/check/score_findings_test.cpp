// What the checker finds in score.dat, read as the scores screen reads it.

#include "check/checks.h"
#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

// The records of the clean file's one entry: Ann, 150 points.
const std::vector<std::string> kAnn = {"3,\"Whiz Kid\",\" 8905\"", "3,\"Whiz Kid\",\" 15070\"",
                                       "3,\"Whiz Kid\",\" 15070\"", "3,\"Whiz Kid\",\" 20550\""};

TEST(ScoreFindingsTest, TheFileAsTheScoresScreenReadsIt) {
  const std::string kLeftOut =
      "the game leaves it out, and keeps the file as it is in score.dat.damaged before it next writes the high scores; "
      "delete the damaged records";
  const std::string kBadLength =
      "the record's name length is not a whole number from 1 to 255, so the game cannot have written it: " + kLeftOut;
  ExpectFindings({
      {"missing", {Remove("score.dat")},
       {"score.dat: error: the high-score file is missing, so the game cannot start: it shows the high scores while the "
        "questions load, and the game stops with \"File not found\"; create an empty score.dat"},
       1},
      {"empty is sound", {Write("score.dat", "")}, {}, 0},
      {"a record cut short", {Write("score.dat", Lines({kAnn[0], kAnn[1], kAnn[2], kAnn[3], "3,\"Whiz Kid\""}))},
       {"score.dat:5: error: the file ends inside the entry that starts here, before its score: " + kLeftOut}, 1},
      {"an empty line after the last record is sound",
       {Write("score.dat", Lines({kAnn[0], kAnn[1], kAnn[2], kAnn[3], ""}))}, {}, 0},
      {"an end-of-file mark as the last byte is sound", {Write("score.dat", Lines(kAnn) + "\x1A")}, {}, 0},
      {"an end-of-file mark before records",
       {Write("score.dat", Lines({kAnn[0], kAnn[1], kAnn[2], kAnn[3]}) + "\x1A" + Lines(kAnn))},
       {"score.dat:5: error: an end-of-file mark (code 26) ends the file here, and records follow it that the game "
        "never reads: " + kLeftOut},
       1},
      {"a byte-order mark before the first record", {Write("score.dat", "\xEF\xBB\xBF" + Lines(kAnn))}, {}, 0},
      {"the file ends inside an entry", {Write("score.dat", Lines({kAnn[0], kAnn[1], kAnn[2]}))},
       {"score.dat:1: error: the file ends inside the entry that starts here, before its score: " + kLeftOut}, 1},
      {"the file cut inside its last value",
       {Write("score.dat", Lines({kAnn[0], kAnn[1], kAnn[2], kAnn[3], kAnn[0], kAnn[1], kAnn[2]}) + "3,\"Whiz Kid\",\" 123")},
       {"score.dat:5: error: the entry that starts here ends in a text without its closing double quote, so the file "
        "was cut short inside it: " + kLeftOut},
       1},
      {"nameless records",
       {Write("score.dat", Lines({"0,\"Whiz\",\" 9042\"", "0,\"Whiz\",\" 15207\"", kAnn[0], kAnn[1], kAnn[2], kAnn[3]}))},
       {"score.dat:1: error: " + kBadLength, "score.dat:2: error: " + kBadLength}, 1},
      {"lengths that are no whole number from 1 to 255",
       {Write("score.dat", Lines({"-2,\"Whiz\",\" 9042\"", "2.5,\"Whiz\",\" 9042\"", "256,\"Whiz\",\" 9042\"",
                                  kAnn[0], kAnn[1], kAnn[2], kAnn[3]}))},
       {"score.dat:1: error: " + kBadLength, "score.dat:2: error: " + kBadLength, "score.dat:3: error: " + kBadLength},
       1},
      {"lengths that differ within an entry",
       {Write("score.dat", Lines({kAnn[0], kAnn[1], "1,\"Whiz Kid\",\" 15070\"", kAnn[0], kAnn[1], kAnn[2], kAnn[3]}))},
       {"score.dat:1: error: the entry that starts here changes its name length on line 3, so it is damaged: " + kLeftOut,
        "score.dat:3: error: the entry that starts here changes its name length on line 4, so it is damaged: " + kLeftOut},
       1},
      {"a value not written by the game",
       {Write("score.dat", Lines({kAnn[0], "3,\"Whiz Kid\",\" 15071\"", kAnn[2], kAnn[3]}))},
       {"score.dat:2: warning: the record \" 15071\" holds no value the game writes (a name length, then a character code "
        "or score times 137), so the entry shows a wrong name or score; the file was damaged or written by another "
        "program: delete the entry"},
       0},
      {"more entries than the game keeps",
       {Write("score.dat", [] {
          std::string eighteen;
          for (int k = 0; k < 18; ++k) eighteen += Lines(kAnn);
          return eighteen + Lines(kAnn) + Lines(kAnn);
        }())},
       {"score.dat:73: error: the entries from here on are more than the 10 high scores and 8 winners the game keeps: " +
        kLeftOut},
       1},
  });
}

TEST(ScoreFindingsTest, AFileCutAtAnyByteIsAnErrorUnlessItEndsAfterAWholeEntry) {
  const std::string bytes = Lines(kAnn) + Lines(kAnn);
  const std::size_t entryEnd = Lines(kAnn).size();
  test_support::WorkingFolder folder;
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    test_support::WriteFile(folder.Path() / "score.dat", bytes.substr(0, cut));
    check::Findings findings;
    check::CheckScoreFile(check::FolderFiles(folder.Path()), findings);
    // The line end after an entry's last closing quote is no part of it.
    const bool whole = cut == 0 || (cut >= entryEnd - 2 && cut <= entryEnd) || cut >= bytes.size() - 2;
    EXPECT_EQ(check::ErrorCount(findings.All()), whole ? 0 : 1);
    for (const check::Finding& finding : findings.All()) EXPECT_EQ(finding.file, "score.dat");
  }
}

}  // namespace
}  // namespace check_test
