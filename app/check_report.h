#pragma once
// What the checker, the export and the import share on the command line.

#include <optional>
#include <string>
#include <string_view>

#include "check/bank_checker.h"

namespace app {

// Why the folder given on the command line cannot be used ("there is no
// folder 'x' to check"), or nullopt when it is a folder.
std::optional<std::string> FolderProblem(const std::string& folder, std::string_view purpose);

// FolderProblem's message on standard error after "quizzardly: "; true when
// there was one, and the command is to end with 2. Otherwise what a killed
// write left in the folder is finished first, as every start of the game
// does, so the command finds the bank as the game will.
bool ReportFolderProblem(const std::string& folder, std::string_view purpose);

// The findings, one line each, and the summary, on standard output. File
// names are shown as the folder was given, so that an editor started in the
// same place finds them.
void PrintCheckReport(const check::CheckReport& report, const std::string& folder);

}  // namespace app
