// An author's CSV for the page, with the same columns, rules and findings
// as --import, and the bank as CSV for the page's download. The page
// imports into a folder of its own (a copy of the stored bank, or a bank
// with no categories) and stores it only when the import and the checker
// find no error.

#include <emscripten/emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "bank/question_bank.h"
#include "check/finding.h"
#include "check/folder_files.h"
#include "console/whole_file.h"
#include "csv/addition_line.h"
#include "csv/bank_contents.h"
#include "csv/bank_export.h"
#include "csv/bank_import.h"

extern "C" {

// Adds the rows of the CSV file at csvPath (named csvName in the findings)
// to the bank in folder, writing nothing when a row has an error; with
// replace, the rows take the place of the bank's categories (their files
// are removed first; the settings and the scores stay). The text:
// a first line with the number of errors, then the findings, then a line a
// category added to. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* page_import_csv(const char* folder, const char* csvPath, const char* csvName,
                                                 int replace) {
  static std::string text;
  try {
    const console::WholeFile csvFile = console::ReadWholeFile(csvPath);
    if (!csvFile.bytes || csvFile.bytes->size() > csv::kLargestImportBytes) {
      text = std::string("1\n") + csvName + ": cannot be read, or is larger than 10 MB\n";
      return text.c_str();
    }
    std::string error;
    std::optional<csv::BankContents> bank = csv::ReadBankContents(check::FolderFiles(folder), error);
    if (!bank) {
      text = "1\nthe stored bank cannot be read: " + error + "\n";
      return text.c_str();
    }
    if (replace) {
      for (const csv::BankCategory& category : bank->categories) {
        ::unlink((std::string(folder) + "/" + bank::QuestionFileName(category.name)).c_str());
        ::unlink((std::string(folder) + "/" + bank::AnswerFileName(category.name)).c_str());
      }
      bank->categories.clear();
      bank->catalogueBytes.clear();
      bank->catalogueNames = 0;
    }
    const check::FolderFiles files(folder);
    const csv::ImportPlan plan = csv::PlanImport(csvName, *csvFile.bytes, *bank, files);
    std::string lines;
    for (const check::Finding& finding : plan.findings) lines += check::FormatFinding(finding) + "\n";
    if (!plan.HasErrors()) {
      for (const auto& [name, contents] : plan.files) {
        const std::string path = std::string(folder) + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failed = fd < 0 ? errno : console::WriteAllBytes(fd, contents);
        if (fd >= 0) ::close(fd);
        if (failed != 0) throw std::runtime_error("cannot write " + name);
      }
      for (const csv::CategoryAddition& addition : plan.additions) lines += csv::AdditionLine(addition, true) + "\n";
    }
    text = std::to_string(check::ErrorCount(plan.findings)) + "\n" + lines;
  } catch (const std::exception& failure) {
    text = std::string("1\nthe CSV file could not be imported: ") + failure.what() + "\n";
  }
  return text.c_str();
}

// The bank in folder as CSV, as --export writes it; or a first line "!"
// and the reason it cannot be read.
EMSCRIPTEN_KEEPALIVE const char* page_export_csv(const char* folder) {
  static std::string text;
  std::string error;
  const std::optional<csv::BankContents> bank = csv::ReadBankContents(check::FolderFiles(folder), error);
  text = bank ? csv::ExportCsv(*bank) : "!\n" + error;
  return text.c_str();
}

}
