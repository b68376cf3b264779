#pragma once
// CSV as RFC 4180 writes it: fields separated by commas, a field holding a
// comma, a double quote or a line end written between double quotes with
// its double quotes doubled, rows ended by CR LF (LF alone is read too).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

struct CsvRow {
  int line = 0;  // where the row starts, 1-based
  std::vector<std::string> cells;
};

struct CsvTable {
  std::vector<CsvRow> rows;
  // The first fault that stops the reading, with its line (0 when none).
  int errorLine = 0;
  std::string error;
};

// Reads the rows of the text. Empty lines are passed over.
CsvTable ParseCsv(std::string_view text);

// One row as written, with its CR LF.
std::string FormatCsvRow(const std::vector<std::string>& cells);

}  // namespace csv
