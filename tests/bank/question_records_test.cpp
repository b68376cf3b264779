// Records read with their lines, how a file ends for the loader, and how
// records make questions.

#include "bank/question_records.h"

#include <gtest/gtest.h>

#include "console/item_reader.h"

namespace bank {
namespace {

TEST(RecordReaderTest, LinesOfTheItemsForEveryLineEnd) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<int> lines;  // number line of each record
  } cases[] = {
      {"CR LF", "1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n", {1, 2, 3}},
      {"LF", "1,\"a\"\n2,\"b\"\n3,\"c\"", {1, 2, 3}},
      {"CR", "1,\"a\"\r2,\"b\"\r3,\"c\"\r", {1, 2, 3}},
      {"empty lines and blanks between records", "1,\"a\"\r\n\r\n   \r\n2,\"b\"\r\n", {1, 4}},
      {"two records on one line", "1,\"a\",2,\"b\"\r\n3,\"c\"\r\n", {1, 1, 2}},
      {"a quoted text over a line end", "1,\"a\r\nb\"\r\n2,\"c\"\r\n", {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordFile file = ReadRecords(c.bytes);
    EXPECT_EQ(file.end, FileEnd::Complete);
    std::vector<int> lines;
    for (const Record& record : file.records) lines.push_back(record.number.line);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(RecordReaderTest, HowTheFileEnds) {
  const struct {
    const char* name;
    std::string bytes;
    FileEnd end;
    int endLine;
    size_t records;
  } cases[] = {
      {"complete", "1,\"a\"\r\n", FileEnd::Complete, 0, 1},
      {"no line end at the end", "1,\"a\"", FileEnd::Complete, 0, 1},
      {"end-of-file mark after the last record", "1,\"a\"\r\n\x1A junk", FileEnd::Complete, 0, 1},
      {"empty", "", FileEnd::Empty, 0, 0},
      {"only line ends", "\r\n\r\n", FileEnd::Empty, 0, 0},
      {"only an end-of-file mark", "\x1A", FileEnd::Empty, 0, 0},
      {"a number without its text", "1,\"a\"\r\n2,\r\n", FileEnd::CutShort, 2, 1},
      {"a number alone", "1,\"a\"\r\n2", FileEnd::CutShort, 2, 1},
      {"an empty line after the last record", "1,\"a\"\r\n2,\"b\"\r\n\r\n", FileEnd::LooseEnd, 3, 2},
      {"a comma after the last record", "1,\"a\",\r\n", FileEnd::LooseEnd, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordFile file = ReadRecords(c.bytes);
    EXPECT_EQ(file.end, c.end);
    EXPECT_EQ(file.endLine, c.endLine);
    EXPECT_EQ(file.records.size(), c.records);
  }
}

TEST(RecordReaderTest, HowEachItemWasWritten) {
  const RecordFile file = ReadRecords(
      "1,\"plain\"\r\n"
      "\"2\",\"quoted number\"\r\n"
      "3x,unquoted text\r\n"
      "4,\"cut \"here\" off\"\r\n"
      "5,\r\n\"next line\"\r\n");
  ASSERT_EQ(file.records.size(), 5u);
  const Record& plain = file.records[0];
  EXPECT_TRUE(plain.number.plain);
  EXPECT_EQ(plain.number.value, 1);
  EXPECT_EQ(plain.text.text, "plain");
  EXPECT_EQ(plain.text.passedOver, "");

  const Record& quoted = file.records[1];
  EXPECT_FALSE(quoted.number.plain);
  EXPECT_TRUE(quoted.number.quoted);
  EXPECT_EQ(quoted.number.value, 0);
  EXPECT_EQ(quoted.number.written, "2");

  const Record& trailing = file.records[2];
  EXPECT_FALSE(trailing.number.plain);
  EXPECT_FALSE(trailing.number.quoted);
  EXPECT_EQ(trailing.number.value, 3);
  EXPECT_EQ(trailing.text.text, "unquoted text");

  const Record& cut = file.records[3];
  EXPECT_EQ(cut.text.text, "cut ");
  EXPECT_EQ(cut.text.passedOver, "here\" off\"");

  const Record& spread = file.records[4];
  EXPECT_EQ(spread.number.line, 5);
  EXPECT_EQ(spread.text.line, 6);
}

TEST(RecordReaderTest, TheItemReaderTellsItsLineWithoutMoving) {
  console::ItemReader reader("a\r\n\r\n  b\rc\nd");
  EXPECT_EQ(reader.NextItemLine(), 1);
  ASSERT_EQ(reader.ReadText(), "a");
  EXPECT_EQ(reader.Line(), 2);
  EXPECT_EQ(reader.NextItemLine(), 3);
  EXPECT_FALSE(reader.AtEnd());
  ASSERT_EQ(reader.ReadText(), "b");
  EXPECT_EQ(reader.NextItemLine(), 4);
  ASSERT_EQ(reader.ReadText(), "c");
  ASSERT_EQ(reader.ReadText(), "d");
  EXPECT_EQ(reader.Line(), 5);
  EXPECT_TRUE(reader.AtEnd());
  // A copy counts on its own.
  console::ItemReader again("x\r\ny");
  console::ItemReader copy = again;
  ASSERT_EQ(copy.ReadText(), "x");
  EXPECT_EQ(copy.NextItemLine(), 2);
  EXPECT_EQ(again.NextItemLine(), 1);
}

TEST(QuestionGroupingTest, EqualNumbersInARowAreOneQuestion) {
  const struct {
    const char* name;
    std::vector<int> numbers;
    std::vector<size_t> counts;  // records of each question
  } cases[] = {
      {"1 1 2 3 3 3 4", {1, 1, 2, 3, 3, 3, 4}, {2, 1, 3, 1}},
      {"the numbers themselves do not matter", {5, 5, 9, 2}, {2, 1, 1}},
      {"a first record numbered 0 starts a question", {0, 0, 1}, {2, 1}},
      {"a repeat further down starts a new one", {1, 2, 1}, {1, 1, 1}},
      {"lines past the third stay with their question", {7, 7, 7, 7}, {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    for (int number : c.numbers) bytes += std::to_string(number) + ",\"x\"\r\n";
    const RecordFile file = ReadRecords(bytes);
    std::vector<size_t> counts;
    size_t next = 0;
    for (const QuestionRecords& question : GroupQuestions(file.records)) {
      EXPECT_EQ(question.first, next);
      next += question.count;
      counts.push_back(question.count);
    }
    EXPECT_EQ(counts, c.counts);
  }
}

TEST(QuestionGroupingTest, PlacesGoUpTo150AndTheRestTakePlace150) {
  EXPECT_EQ(PlaceOf(1), 1);
  EXPECT_EQ(PlaceOf(150), 150);
  EXPECT_EQ(PlaceOf(160), 150);
  EXPECT_EQ(UsableQuestionCount(30, 29), 29);
  EXPECT_EQ(UsableQuestionCount(3, 30), 3);
}

}  // namespace
}  // namespace bank
