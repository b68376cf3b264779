/*
 * Checks how ItemReader splits bytes held in memory into texts and numbers, without any file or
 * console. ExpectReads carries out one table case: the kind of each expected value decides which
 * read is called, so the same bytes can be read as text in one case and as a number in another.
 * The remaining tests cover AtEnd before any read, quoted texts cut short by the end of the data,
 * and very long fields.
 */
#include "console/item_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace console {
namespace {

using namespace std::string_literals;

// One read: a text, a number, or "nothing left".
struct PastEnd {
  bool operator==(const PastEnd&) const = default;
};
using Read = std::variant<std::string, float, PastEnd>;

// Numbers too large for a float are expected to stop at this value, with their sign kept, rather
// than become infinite.
constexpr float kLargest = std::numeric_limits<float>::max();

// Reads with the kinds of the expected values and compares.
void ExpectReads(const std::string& bytes, const std::vector<Read>& expected, bool atEndAfter) {
  ItemReader reader(bytes);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("read " + std::to_string(i + 1));
    if (const auto* text = std::get_if<std::string>(&expected[i])) {
      std::optional<std::string> got = reader.ReadText();
      // ASSERT leaves ExpectReads when the value is missing, so the next line doesn't dereference
      // an empty optional. The table loop still goes on to the next case.
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, *text);
    } else if (const auto* number = std::get_if<float>(&expected[i])) {
      std::optional<float> got = reader.ReadNumber();
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, *number);
    } else {
      // At the end both kinds of read must give nothing, and the first of them must not disturb
      // the second.
      EXPECT_FALSE(reader.ReadText().has_value());
      EXPECT_FALSE(reader.ReadNumber().has_value());
    }
  }
  EXPECT_EQ(reader.AtEnd(), atEndAfter);
}

// A number field takes what it can and passes over the rest: "12abc 4" gives 12 and then 4, and
// "abc" gives 0. Code 26 ends the data even in the middle of a text.
TEST(ItemReaderTest, ReadingRules) {
  const struct {
    const char* name;
    // Some literals below are split, as in "\x1a" "3,4", because a hex escape takes in every hex
    // digit that follows it. Those with a NUL inside need the s suffix to keep their full length.
    std::string bytes;
    std::vector<Read> reads;
    bool atEndAfter;
  } cases[] = {
      {"number and quoted text", "30,\"cat.dat\"\r\n", {30.0f, "cat.dat"s}, true},
      {"unquoted texts lose their blanks", "  Paris  ,France\r\n", {"Paris"s, "France"s}, true},
      {"a quoted comma belongs to the text", "\"a, b\",c\r\n", {"a, b"s, "c"s}, true},
      {"quoted blanks are kept", "\"  x  \"\r\n", {"  x  "s}, true},
      {"number forms", "150,.5,-3,-.25,1E+07\r\n", {150.0f, 0.5f, -3.0f, -0.25f, 1e7f}, true},
      {"numbers end at a blank", "1 2,3\r\n", {1.0f, 2.0f, 3.0f}, true},
      {"blanks before a comma", "1 ,2 , \"x\" ,y\r\n", {1.0f, 2.0f, "x"s, "y"s}, true},
      {"records over several lines", "1,\"a\"\r\n2,\"b\"\r\n", {1.0f, "a"s, 2.0f, "b"s}, true},
      {"blank lines between records", "1\r\n\r\n  \r\n2\r\n", {1.0f, 2.0f}, true},
      {"line feed line ends", "a\nb\n1\n", {"a"s, "b"s, 1.0f}, true},
      {"carriage return line ends", "a\rb\r1\r", {"a"s, "b"s, 1.0f}, true},
      {"no line end at the end", "a,b", {"a"s, "b"s}, true},
      {"empty fields", ",,x", {""s, ""s, "x"s}, true},
      {"empty number field", ",5", {0.0f, 5.0f}, true},
      {"letters as a number", "abc,7", {0.0f, 7.0f}, true},
      {"text as a number keeps going", "12abc 4", {12.0f, 4.0f}, true},
      {"a number as text", "42,x", {"42"s, "x"s}, true},
      {"code 26 ends the data", "1,2\r\n\x1a" "3,4\r\n", {1.0f, 2.0f, PastEnd{}}, true},
      {"code 26 inside a text", "ab\x1a" "cd", {"ab"s, PastEnd{}}, true},
      {"empty file", "", {PastEnd{}}, true},
      {"only blanks and line ends", "  \r\n \n", {PastEnd{}}, true},
      {"ending inside quotes", "\"abc", {"abc"s, PastEnd{}}, true},
      {"lone quote", "\"", {""s, PastEnd{}}, true},
      {"text after the closing quote is passed over", "\"ab\"cd,ef", {"ab"s, "ef"s}, true},
      {"NUL bytes are characters", "a\0b,c"s, {"a\0b"s, "c"s}, true},
      {"number beyond single precision", "1e999,-1e999", {kLargest, -kLargest}, true},
      {"trailing blanks leave bytes to read", "1\r\n  ", {1.0f}, false},
      {"a byte-order mark at the start is skipped", "\xEF\xBB\xBF" "3,\"x\"", {3.0f, "x"s}, true},
      {"a byte-order mark alone is an empty file", "\xEF\xBB\xBF", {PastEnd{}}, true},
      {"a byte-order mark further on is text", "a,\xEF\xBB\xBF" "b", {"a"s, "\xEF\xBB\xBF" "b"s}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectReads(c.bytes, c.reads, c.atEndAfter);
  }
}

TEST(ItemReaderTest, AtEndBeforeReading) {
  EXPECT_TRUE(ItemReader("").AtEnd());
  EXPECT_TRUE(ItemReader("\x1a").AtEnd());
  EXPECT_TRUE(ItemReader("\x1a" "abc").AtEnd());
  // AtEnd looks at the bytes left, not at whether an item is left. A lone line end therefore isn't
  // the end, although a read would find nothing there.
  EXPECT_FALSE(ItemReader("\r\n").AtEnd());
  EXPECT_FALSE(ItemReader("x").AtEnd());
}

// TextClosedByEnd tells about the latest ReadText: it is false after "whole", which has its
// closing quote, and true after "cut", which hasn't.
TEST(ItemReaderTest, ATextClosedOnlyByTheEndIsToldAsCutShort) {
  ItemReader reader("\"whole\",\"cut");
  EXPECT_EQ(reader.ReadText(), "whole");
  EXPECT_FALSE(reader.TextClosedByEnd());
  EXPECT_EQ(reader.ReadText(), "cut");
  EXPECT_TRUE(reader.TextClosedByEnd());
  ItemReader unquoted("a,b");
  unquoted.ReadText();
  EXPECT_EQ(unquoted.ReadText(), "b");
  // An unquoted text may end with the data, so it doesn't count as cut short.
  EXPECT_FALSE(unquoted.TextClosedByEnd());
}

TEST(ItemReaderTest, VeryLongLine) {
  // 1,048,576 characters, read once unquoted and once quoted, so neither way may have a smaller
  // limit on length.
  std::string line(1 << 20, 'x');
  std::string bytes = line + ",\"" + line + "\"\r\n";
  ItemReader reader(bytes);
  EXPECT_EQ(reader.ReadText(), line);
  EXPECT_EQ(reader.ReadText(), line);
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace console
