#include "csv/csv_table.h"

namespace csv {

namespace {

bool NeedsQuotes(std::string_view cell) {
  return cell.find_first_of(",\"\r\n") != std::string_view::npos ||
         (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
}

}  // namespace

CsvTable ParseCsv(std::string_view text) {
  CsvTable table;
  std::size_t i = 0;
  int line = 1;
  // Moves past a line end (CR LF, LF or a lone CR) at i, if there is one.
  const auto skipLineEnd = [&]() {
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    ++line;
  };
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      skipLineEnd();
      continue;
    }
    CsvRow row;
    row.line = line;
    while (true) {
      std::string cell;
      if (i < text.size() && text[i] == '"') {
        const int openedOn = line;
        ++i;
        while (true) {
          if (i >= text.size()) {
            table.errorLine = openedOn;
            table.error = "a double quote opens a field that the end of the file closes; close the quotes";
            return table;
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              cell += '"';
              ++i;
              continue;
            }
            break;
          }
          if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n'))) ++line;
          cell += c;
        }
        if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          table.errorLine = line;
          table.error = "text follows the closing double quote of a field; write a double quote inside a field as "
                        "two double quotes";
          return table;
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          if (text[i] == '"') {
            table.errorLine = line;
            table.error = "a double quote inside a field that does not start with one; quote the whole field";
            return table;
          }
          cell += text[i++];
        }
      }
      row.cells.push_back(std::move(cell));
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    table.rows.push_back(std::move(row));
    if (i < text.size()) skipLineEnd();
  }
  return table;
}

std::string FormatCsvRow(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) out += ',';
    const std::string& cell = cells[k];
    if (!NeedsQuotes(cell)) {
      out += cell;
      continue;
    }
    out += '"';
    for (char c : cell) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out + "\r\n";
}

}  // namespace csv
