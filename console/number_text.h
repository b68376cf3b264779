#pragma once
// The console number form and its reading, in single precision.

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// " 150", " .5", "-.25", " 1E+07": a blank before zero and positive values,
// at most 7 significant digits, no zero before the point, no trailing blank.
std::string NumberText(float value);

// Skips leading blanks, reads sign, digits, one point and an optional
// exponent, stops at the first character that cannot continue the number;
// no number at all gives 0. Values beyond single precision give +-infinity
// clamped to the largest float.
float NumberValue(std::string_view text);

// How many characters of text NumberValue reads as its number, leading
// blanks included; 0 when the text does not start with a number.
std::size_t NumberLength(std::string_view text);

// A number used as a count, index, row or column: nearest whole number, ties
// to even.
int ToWhole(double value);

}  // namespace console
