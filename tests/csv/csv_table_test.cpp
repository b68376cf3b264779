#include "csv/csv_table.h"

#include <gtest/gtest.h>

#include "csv/question_text.h"

namespace {

using Cells = std::vector<std::string>;

TEST(CsvTable, RowsAsSpreadsheetsWriteThem) {
  const struct {
    std::string name;
    std::string text;
    std::vector<Cells> rows;
    std::vector<int> lines;
  } cases[] = {
      {"CR LF rows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"LF rows, no last line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"empty cells", ",,\r\n", {{"", "", ""}}, {1}},
      {"quoted comma and doubled quote", "\"a, b\",\"say \"\"hi\"\"\"\r\n", {{"a, b", "say \"hi\""}}, {1}},
      {"a quoted line end counts as a line", "\"a\r\nb\",c\r\nd\r\n", {{"a\r\nb", "c"}, {"d"}}, {1, 3}},
      {"empty lines passed over", "a\r\n\r\n\r\nb\r\n", {{"a"}, {"b"}}, {1, 4}},
      {"blanks kept", " a , b \r\n", {{" a ", " b "}}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const csv::CsvTable table = csv::ParseCsv(c.text);
    EXPECT_EQ(table.error, "");
    ASSERT_EQ(table.rows.size(), c.rows.size());
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      EXPECT_EQ(table.rows[k].cells, c.rows[k]);
      EXPECT_EQ(table.rows[k].line, c.lines[k]);
    }
  }
}

TEST(CsvTable, FaultsStopTheReadingAtTheirLine) {
  const struct {
    std::string text;
    int line;
  } cases[] = {{"a\r\n\"b,c\r\nd\r\n", 2}, {"a\r\n\"b\"c\r\n", 2}, {"a\r\nb\"c\r\n", 2}};
  for (const auto& c : cases) {
    const csv::CsvTable table = csv::ParseCsv(c.text);
    EXPECT_NE(table.error, "") << c.text;
    EXPECT_EQ(table.errorLine, c.line) << c.text;
  }
}

TEST(CsvTable, WrittenRowsReadBackTheSame) {
  const std::vector<Cells> rows = {{"plain", "", "a, comma"}, {"\"quoted\"", " blank ", "line\r\nend"}};
  std::string text;
  for (const Cells& row : rows) text += csv::FormatCsvRow(row);
  EXPECT_EQ(text, "plain,,\"a, comma\"\r\n\"\"\"quoted\"\"\",\" blank \",\"line\r\nend\"\r\n");
  const csv::CsvTable table = csv::ParseCsv(text);
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].cells, rows[0]);
  EXPECT_EQ(table.rows[1].cells, rows[1]);
}

TEST(QuestionText, WrapsAtBlanksIntoLinesOfForty) {
  EXPECT_EQ(csv::WrapAtBlanks("  two   words "), (Cells{"two words"}));
  EXPECT_EQ(csv::WrapAtBlanks(std::string(40, 'a') + " b"), (Cells{std::string(40, 'a'), "b"}));
  EXPECT_EQ(csv::WrapAtBlanks("aaa bbb ccc", 7), (Cells{"aaa bbb", "ccc"}));
  EXPECT_EQ(csv::WrapAtBlanks(std::string(45, 'x'), 40), (Cells{std::string(45, 'x')})) << "a long word stays whole";
  EXPECT_EQ(csv::WrapAtBlanks(""), Cells{});
}

}  // namespace
