#include <filesystem>
#include <iostream>

#include "app/options.h"
#include "check/bank_checker.h"

namespace app {

// Checks the question bank in the folder: findings and the summary on
// standard output; 0 without errors, 1 with errors, 2 when there is no such
// folder.
int RunCheck(const Options& options) {
  const std::filesystem::path folder(options.checkFolder);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (!std::filesystem::exists(status)) {
    std::cerr << "quizzardly: there is no folder '" << options.checkFolder << "' to check\n";
    return 2;
  }
  if (!std::filesystem::is_directory(status)) {
    std::cerr << "quizzardly: '" << options.checkFolder << "' is not a folder: give the folder that holds setup.dat\n";
    return 2;
  }

  const check::CheckReport report = check::CheckBank(folder);
  // File names are shown as the folder was given, so that an editor started
  // in the same place finds them.
  std::string prefix;
  if (options.checkFolder != ".") {
    prefix = options.checkFolder;
    if (!prefix.ends_with('/')) prefix += '/';
  }
  for (const check::Finding& finding : report.findings) std::cout << check::FormatFinding(finding, prefix) << "\n";
  std::cout << check::SummaryLine(report) << "\n";
  return check::ExitStatus(report);
}

}  // namespace app
