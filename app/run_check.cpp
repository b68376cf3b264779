#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/check_report.h"
#include "app/options.h"
#include "console/file_journal.h"

namespace app {

std::optional<std::string> FolderProblem(const std::string& folder, std::string_view purpose) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) return "there is no folder '" + folder + "' " + std::string(purpose);
  if (!std::filesystem::is_directory(status))
    return "'" + folder + "' is not a folder: give the folder that holds setup.dat";
  return std::nullopt;
}

bool ReportFolderProblem(const std::string& folder, std::string_view purpose) {
  const std::optional<std::string> problem = FolderProblem(folder, purpose);
  if (problem) {
    std::cerr << "quizzardly: " << *problem << "\n";
    return true;
  }
  // The journals name files of their own folder.
  const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here >= 0 && ::chdir(folder.c_str()) == 0) {
    console::FinishJournals();
    [[maybe_unused]] const int back = ::fchdir(here);
  }
  if (here >= 0) ::close(here);
  return false;
}

void PrintCheckReport(const check::CheckReport& report, const std::string& folder) {
  std::string prefix;
  if (folder != ".") {
    prefix = folder;
    if (!prefix.ends_with('/')) prefix += '/';
  }
  std::cout << check::CheckReportText(report, prefix);
}

// Checks the question bank in the folder: findings and the summary on
// standard output; 0 without errors, 1 with errors, 2 when there is no such
// folder.
int RunCheck(const Options& options) {
  if (ReportFolderProblem(options.folder, "to check")) return 2;
  const check::CheckReport report = check::CheckBank(options.folder);
  PrintCheckReport(report, options.folder);
  return check::ExitStatus(report);
}

}  // namespace app
