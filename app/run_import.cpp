#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <sys/stat.h>

#include "app/check_report.h"
#include "app/options.h"
#include "check/folder_files.h"
#include "console/errors.h"
#include "console/file_journal.h"
#include "console/whole_file.h"
#include "csv/addition_line.h"
#include "csv/bank_contents.h"
#include "csv/bank_import.h"

namespace app {

namespace {

// The bytes of the CSV file, or nullopt after a message.
std::optional<std::string> ReadCsvFile(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) {
    std::cerr << "quizzardly: cannot read '" << name << "': " << console::FileErrorText(console::FileErrorKindOf(errno)) << "\n";
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    std::cerr << "quizzardly: '" << name << "' is not a file: give a CSV file\n";
    return std::nullopt;
  }
  if (static_cast<std::size_t>(status.st_size) > csv::kLargestImportBytes) {
    std::cerr << "quizzardly: '" << name << "' is larger than 10 MB, more than any bank holds: give a CSV file of "
              << "questions\n";
    return std::nullopt;
  }
  console::WholeFile file = console::ReadWholeFile(name);
  if (!file.bytes || file.bytes->size() > csv::kLargestImportBytes) {
    std::cerr << "quizzardly: cannot read '" << name << "'\n";
    return std::nullopt;
  }
  return std::move(file.bytes);
}

void PrintAdditions(const csv::ImportPlan& plan, bool written) {
  for (const csv::CategoryAddition& addition : plan.additions) std::cout << csv::AdditionLine(addition, written) << "\n";
}

}  // namespace

// Adds the rows of a CSV file to the bank of the folder, all or nothing:
// every row is checked first, and with any error nothing is written. Then
// the whole bank is checked as --check does.
int RunImport(const Options& options) {
  if (ReportFolderProblem(options.folder, "to import into")) return 2;
  const std::optional<std::string> bytes = ReadCsvFile(options.importFile);
  if (!bytes) return 1;
  const check::FolderFiles folder(options.folder);
  std::string error;
  const std::optional<csv::BankContents> bank = csv::ReadBankContents(folder, error, true);
  if (!bank) {
    std::cerr << "quizzardly: cannot import into the bank in '" << options.folder << "': " << error << "\n";
    return 1;
  }
  const csv::ImportPlan plan = csv::PlanImport(options.importFile, *bytes, *bank, folder);
  for (const check::Finding& finding : plan.findings) std::cout << check::FormatFinding(finding) << "\n";
  if (plan.HasErrors()) {
    std::cout << options.importFile << ": nothing imported; mend the rows above and import again\n";
    return 1;
  }
  if (options.dryRun) {
    PrintAdditions(plan, false);
    std::cout << "Nothing written (--dry-run).\n";
    return 0;
  }
  // The bank's files are written as the game writes them: each to a
  // temporary file that replaces it once complete.
  if (::chdir(options.folder.c_str()) != 0) {
    std::cerr << "quizzardly: cannot enter the folder '" << options.folder << "'\n";
    return 1;
  }
  // Every file of the import is written, or none: a kill on the way is
  // finished by the next start of the program.
  std::vector<console::JournalFile> files;
  for (const auto& [name, contents] : plan.files) files.push_back({name, contents});
  bool journalled = false;
  try {
    console::WriteFilesTogether(files, journalled);
  } catch (const console::FileError& failure) {
    std::cerr << "quizzardly: cannot write the bank in '" << options.folder << "': " << failure.what()
              << (journalled ? "; the next start of the program completes the import" : "; nothing imported")
              << "\n";
    return 1;
  }
  PrintAdditions(plan, true);
  const check::CheckReport report = check::CheckBank(".");
  PrintCheckReport(report, options.folder);
  // Errors the bank had before the import are still told, and fail.
  return check::ExitStatus(report);
}

}  // namespace app
