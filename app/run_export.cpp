#include <iostream>

#include "app/check_report.h"
#include "app/options.h"
#include "check/folder_files.h"
#include "csv/bank_contents.h"
#include "csv/bank_export.h"

namespace app {

// Writes the bank of the folder to standard output as CSV; writes nothing
// to the folder. 1 when a file of the bank cannot be read.
int RunExport(const Options& options) {
  if (ReportFolderProblem(options.folder, "to export")) return 2;
  std::string error;
  const std::optional<csv::BankContents> bank = csv::ReadBankContents(check::FolderFiles(options.folder), error);
  if (!bank) {
    std::cerr << "quizzardly: cannot export the bank in '" << options.folder << "': " << error << "\n";
    return 1;
  }
  std::cout << csv::ExportCsv(*bank) << std::flush;
  return std::cout ? 0 : 1;
}

}  // namespace app
