#include "csv/bank_export.h"

#include "csv/csv_table.h"
#include "csv/formula_cells.h"
#include "csv/question_text.h"

namespace csv {

std::string ExportCsv(const BankContents& bank) {
  std::string out = std::string(kExportHeader) + "\r\n";
  for (const BankCategory& category : bank.categories) {
    for (const BankQuestion& question : category.questions) {
      std::vector<std::string> cells;
      for (const std::string& text : {category.name, question.lines[0], question.lines[1], question.lines[2], question.answer})
        cells.push_back(ProtectedCell(ToUtf8(text)));
      out += FormatCsvRow(cells);
    }
  }
  return out;
}

}  // namespace csv
