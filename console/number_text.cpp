#include "console/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace console {

namespace {

constexpr int kMaxDigits = 7;

// digits x 10^exponent, correctly rounded to the nearest float (infinity
// beyond the largest, zero below the smallest). The text given to strtof has
// no decimal point, so the locale cannot change how it reads.
float DecimalValue(const std::string& digits, long long exponent) {
  std::string text = digits + "e" + std::to_string(exponent);
  return std::strtof(text.c_str(), nullptr);
}

// The decimal digits of a positive float and the exponent of the first one:
// the fewest digits (at most 7) that read back as the same float.
struct Decimal {
  std::string digits;  // no trailing zeros
  int exponent = 0;    // value = 0.d1d2... x 10^(exponent + 1)
};

// Of a scientific form "d.ddddde+XX" (or "de+XX" for one digit): the digits
// without the point (whatever character the locale makes it), and the
// exponent.
std::string Digits(std::string_view scientific) {
  std::string digits;
  for (char c : scientific.substr(0, scientific.find('e')))
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

int ExponentOf(std::string_view scientific) {
  std::size_t e = scientific.find('e');
  int exponent = 0;
  std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(), exponent);
  return exponent;
}

Decimal ShortestDecimal(float value) {
  char buffer[32];
  std::string_view text;
  for (int precision = 0; precision < kMaxDigits; ++precision) {
    // Correctly rounded, as every C library of today prints; a float is
    // exactly the double it is passed as.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    text = std::string_view(buffer, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
    if (DecimalValue(Digits(text), ExponentOf(text) - precision) == value) break;
  }
  Decimal decimal;
  decimal.digits = Digits(text);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  decimal.exponent = ExponentOf(text);
  return decimal;
}

struct Scan {
  std::size_t length = 0;  // 0: no number
  float value = 0;
};

Scan ScanNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

  std::string digits;            // significant digits, leading zeros dropped
  long long beforePoint = 0;     // significant digits before the point
  long long zerosAfterPoint = 0; // zeros between the point and the first significant digit
  bool anyDigit = false;
  bool seenPoint = false;
  for (; at < text.size(); ++at) {
    char c = text[at];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (c == '0' && digits.empty()) {
        if (seenPoint) ++zerosAfterPoint;
        continue;
      }
      digits += c;
      if (!seenPoint) ++beforePoint;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return {};

  long long exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    ++at;
    bool exponentNegative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) exponentNegative = text[at++] == '-';
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
      if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
    if (exponentNegative) exponent = -exponent;
  }

  Scan scan;
  scan.length = at;
  if (digits.empty()) return scan;  // all zeros

  // value = 0.digits x 10^magnitude
  long long integerDigits = beforePoint > 0 ? beforePoint : -zerosAfterPoint;
  long long magnitude = integerDigits + exponent;

  float value;
  if (magnitude > 40) {
    value = std::numeric_limits<float>::max();
  } else if (magnitude < -50) {
    value = 0;
  } else {
    value = DecimalValue(digits, magnitude - static_cast<long long>(digits.size()));
    if (std::isinf(value)) value = std::numeric_limits<float>::max();
  }
  scan.value = negative && value != 0 ? -value : value;
  return scan;
}

}  // namespace

std::string NumberText(float value) {
  // Mended: an overflowed or undefined value prints as the nearest float
  // rather than as text no reader of the number form understands.
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  if (value == 0) return " 0";

  std::string text = value < 0 ? "-" : " ";
  Decimal decimal = ShortestDecimal(std::fabs(value));
  const std::string& d = decimal.digits;
  int count = static_cast<int>(d.size());
  int e = decimal.exponent;

  // Plain digits serve while the whole part has at most seven places: 150 has digits "15" and e =
  // 2, so one zero is added.
  if (e >= 0 && e + 1 <= kMaxDigits) {
    if (count <= e + 1) {
      text += d + std::string(static_cast<std::size_t>(e + 1 - count), '0');
    } else {
      text += d.substr(0, static_cast<std::size_t>(e + 1)) + "." + d.substr(static_cast<std::size_t>(e + 1));
    }
  } else if (e < 0 && -e - 1 + count <= kMaxDigits) {
    text += "." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
  } else {
    text += d.substr(0, 1);
    if (count > 1) text += "." + d.substr(1);
    int magnitude = e < 0 ? -e : e;
    text += e < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  }
  return text;
}

float NumberValue(std::string_view text) { return ScanNumber(text).value; }

std::size_t NumberLength(std::string_view text) { return ScanNumber(text).length; }

// Limits are tested before the cast, since converting an out-of-range double to int is undefined.
// A tie moves up only from an odd floor: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3 and gives
// -2.
int ToWhole(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  if (value <= kLowest) return std::numeric_limits<int>::min();
  if (value >= kHighest) return std::numeric_limits<int>::max();
  double below = std::floor(value);
  double fraction = value - below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) below += 1;
  return static_cast<int>(below);
}

}  // namespace console
