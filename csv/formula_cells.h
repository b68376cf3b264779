#pragma once
// Cells a spreadsheet would run as formulas. A cell that begins with "=",
// "+", "-", "@", a tab or a carriage return (after any apostrophes) is
// written with one more apostrophe in front, the form spreadsheets take as
// "text, not a formula"; reading takes that apostrophe off again, so a text
// goes to CSV and back unchanged.

#include <string>
#include <string_view>

namespace csv {

std::string ProtectedCell(std::string_view text);
std::string UnprotectedCell(std::string_view cell);

}  // namespace csv
