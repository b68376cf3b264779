// Cells a spreadsheet would run as formulas, written as text and read back.

#include "csv/formula_cells.h"

#include <gtest/gtest.h>

#include <string>

namespace csv {
namespace {

TEST(FormulaCells, FormulasAreWrittenAsTextAndEveryTextReadsBackAsItWas) {
  const struct {
    std::string text;
    std::string cell;
  } cases[] = {
      {"=1+1", "'=1+1"},       {"+3", "'+3"},           {"-3 degrees", "'-3 degrees"}, {"@home", "'@home"},
      {"\tx", "'\tx"},         {"\rx", "'\rx"},         {"'=quoted", "''=quoted"},     {"''-x", "'''-x"},
      {"plain", "plain"},      {"'Tis", "'Tis"},        {"'", "'"},                    {"", ""},
      {"a=b", "a=b"},          {" =x", " =x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProtectedCell(c.text), c.cell) << c.text;
    EXPECT_EQ(UnprotectedCell(ProtectedCell(c.text)), c.text) << c.text;
  }
}

}  // namespace
}  // namespace csv
