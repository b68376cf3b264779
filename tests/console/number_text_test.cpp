#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace console {
namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();

TEST(NumberTextTest, ConsoleNumberForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {150, " 150"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {10000000, " 1E+07"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {123456.7f, " 123456.7"},
      {0, " 0"},
      {-0.0f, " 0"},
      {-3, "-3"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {9999999.5f, " 1E+07"},  // rounds up to eight digits
      {0.1f, " .1"},
      {0.001f, " .001"},
      {0.0000001f, " .0000001"},
      {0.00000001f, " 1E-08"},
      {1.0f / 30, " 3.333334E-02"},
      {-2.5e-12f, "-2.5E-12"},
      {kMaxFloat, " 3.402823E+38"},
      {std::numeric_limits<float>::infinity(), " 3.402823E+38"},
      {-std::numeric_limits<float>::infinity(), "-3.402823E+38"},
      {std::nanf(""), " 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberTextTest, ShortFormsReadBackAsTheSameFloat) {
  for (int hundredths = -20000; hundredths <= 20000; ++hundredths) {
    float value = static_cast<float>(hundredths) / 100.0f;
    std::string text = NumberText(value);
    ASSERT_EQ(NumberValue(text), value) << text;
    ASSERT_LE(text.size(), 8u) << text;  // sign and at most 7 digits or point
  }
}

TEST(NumberValueTest, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"10.", 10},
      {"abc", 0},
      {"", 0},
      {"   42", 42},
      {"-7.5", -7.5f},
      {"+3", 3},
      {"-.25", -0.25f},
      {"007", 7},
      {"1.5E3", 1500},
      {"2e-2", 0.02f},
      {"1D2", 100},
      {"4d", 4},
      {"1E+", 1},
      {"12abc", 12},
      {"1.2.3", 1.2f},
      {"3 4", 3},
      {".", 0},
      {"-", 0},
      {"-0", 0},
      {" 1E+07", 10000000},
      {" 1.234568E+07", 12345680},
      {"1e999", kMaxFloat},
      {"-1e999", -kMaxFloat},
      {"1e99999999999999999999", kMaxFloat},
      {"1e-999", 0},
      {"1000000000000000000000000000000000000000000000000000000000000", kMaxFloat},
      {"0.000000000000000000000000000000000000000000000000000000001e60", 1000},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << "text \"" << c.text << "\"";
  EXPECT_FALSE(std::signbit(NumberValue("-0.0")));
}

TEST(NumberValueTest, RoundsToTheNearestFloatTiesToEven) {
  const float denormMin = std::numeric_limits<float>::denorm_min();
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"16777217", 16777216},         // halfway: the even neighbour
      {"16777219", 16777220},         // halfway: the even neighbour, upwards
      {"16777217.0000001", 16777218}, // just past halfway
      {"16777216.9999999", 16777216}, // just short of halfway
      {"1.00000005960464477539062500001", 1.00000012f},
      {"1.000000059604644775390625", 1},
      {"340282356779733661637539395458142568447", kMaxFloat},  // just under overflow
      {"1.4e-45", denormMin},
      {"7.1e-46", denormMin},  // more than half the smallest float
      {"7e-46", 0},            // less than half
      {"1.17549421e-38", 1.17549421e-38f},  // just under the smallest normal float
  };
  for (const auto& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << "text \"" << c.text << "\"";
}

TEST(NumberValueTest, NineDigitsReadBackAsEveryFloat) {
  // Nine significant digits name every float; a sweep over the whole range,
  // subnormal floats included.
  for (std::uint64_t bits = 1; bits < 0x7f800000u; bits += 9973) {
    const auto pattern = static_cast<std::uint32_t>(bits);
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    char text[32];
    std::snprintf(text, sizeof text, "%.8e", static_cast<double>(value));
    ASSERT_EQ(NumberValue(text), value) << text;
  }
}

TEST(NumberValueTest, LengthOfTheNumberRead) {
  const struct {
    const char* text;
    std::size_t length;
  } cases[] = {
      {"12abc", 2}, {"  5", 3}, {"abc", 0}, {"", 0}, {".", 0}, {"+", 0},
      {"1e5x", 3},  {"10.", 3}, {"-2.5E-3", 7}, {"1E", 2}, {"1 2", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberLength(c.text), c.length) << "text \"" << c.text << "\"";
}

TEST(ToWholeTest, NearestWithTiesToEven) {
  const struct {
    double value;
    int whole;
  } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-3.7, -4}, {7, 7},
      {1e300, std::numeric_limits<int>::max()}, {-1e300, std::numeric_limits<int>::min()},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWhole(c.value), c.whole) << "value " << c.value;
}

}  // namespace
}  // namespace console
