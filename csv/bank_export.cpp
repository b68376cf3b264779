#include "csv/bank_export.h"

#include "csv/csv_table.h"
#include "csv/question_text.h"

namespace csv {

std::string ExportCsv(const BankContents& bank) {
  std::string out = std::string(kExportHeader) + "\r\n";
  for (const BankCategory& category : bank.categories) {
    for (const BankQuestion& question : category.questions) {
      out += FormatCsvRow({ToUtf8(category.name), ToUtf8(question.lines[0]), ToUtf8(question.lines[1]),
                           ToUtf8(question.lines[2]), ToUtf8(question.answer)});
    }
  }
  return out;
}

}  // namespace csv
