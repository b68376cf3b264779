#include "check/bank_checker.h"

#include <algorithm>
#include <set>

#include "bank/file_stem.h"
#include "bank/question_bank.h"
#include "check/checks.h"
#include "check/giveaways.h"
#include "console/item_file.h"
#include "console/file_journal.h"
#include "console/temporary_files.h"

namespace check {

namespace {

std::string Counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Findings grouped by file, in the order each file was first reported,
// then by line; the order of findings on one line is kept.
void SortByFileAndLine(std::vector<Finding>& findings) {
  std::vector<std::string> fileOrder;
  for (const Finding& finding : findings)
    if (std::find(fileOrder.begin(), fileOrder.end(), finding.file) == fileOrder.end())
      fileOrder.push_back(finding.file);
  auto rank = [&](const Finding& finding) {
    return std::find(fileOrder.begin(), fileOrder.end(), finding.file) - fileOrder.begin();
  };
  std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return a.line < b.line;
  });
}

// Temporary files of a rewrite that was cut short (the program was killed).
void CheckLeftovers(const FolderFiles& folder, Findings& findings) {
  std::vector<std::string> leftovers;
  for (const std::string& name : folder.Names())
    if (console::TemporaryFileOwner(name)) leftovers.push_back(name);
  std::sort(leftovers.begin(), leftovers.end());
  for (const std::string& name : leftovers) {
    findings.Warning(name, 0,
                     "a temporary file left by a save that was cut short (the program was ended while writing); the "
                     "game removes it when it next starts here, or delete it");
  }
  // Every start finishes the journals of programs that have ended, so one
  // still here is being written, or could not be carried out.
  std::vector<std::string> journals;
  for (const std::string& name : folder.Names())
    if (console::JournalOwner(name)) journals.push_back(name);
  std::sort(journals.begin(), journals.end());
  for (const std::string& name : journals) {
    findings.Warning(name, 0,
                     "the journal of an import or an edit not yet finished (its program still runs, or the files it "
                     "names cannot be written); the program finishes it when it next starts here");
  }
}

}  // namespace

int CheckReport::ErrorCount() const { return check::ErrorCount(findings); }

int CheckReport::WarningCount() const { return static_cast<int>(findings.size()) - ErrorCount(); }

CheckReport CheckBank(const std::filesystem::path& folderPath) {
  const FolderFiles folder(folderPath);
  Findings findings;
  CheckReport report;

  if (std::optional<NamedFile> catalogue = CheckSettings(folder, findings)) {
    const std::vector<NamedFile> names = CheckCatalogue(folder, findings, catalogue->name);
    report.categoryCount = static_cast<int>(names.size());
    // Names that share a stem share their files: those are checked once.
    // Names already reported as unusable (empty, running over a line end,
    // reaching outside the folder) have no files to check.
    std::set<std::string> stemsChecked;
    std::vector<CategoryQuestions> categories;
    for (const NamedFile& name : names) {
      if (name.name.empty() || name.name.find_first_of("\r\n") != std::string::npos ||
          !console::IsPlainFileName(bank::QuestionFileName(name.name)))
        continue;
      if (!stemsChecked.insert(bank::FileStem(name.name)).second) continue;
      categories.push_back(CheckCategory(folder, findings, catalogue->name, name));
      report.questionCount += static_cast<int>(categories.back().questions.size());
    }
    CheckRepeatedQuestions(findings, categories);
  }
  CheckScoreFile(folder, findings);
  CheckLeftovers(folder, findings);

  report.findings = findings.All();
  SortByFileAndLine(report.findings);
  return report;
}

std::string SummaryLine(const CheckReport& report) {
  return Counted(report.categoryCount, "category", "categories") + ", " +
         Counted(report.questionCount, "question", "questions") +
         " checked: " + Counted(report.ErrorCount(), "error", "errors") + ", " +
         Counted(report.WarningCount(), "warning", "warnings");
}

std::string CheckReportText(const CheckReport& report, std::string_view folderPrefix) {
  std::string text;
  for (const Finding& finding : report.findings) text += FormatFinding(finding, folderPrefix) + "\n";
  return text + SummaryLine(report) + "\n";
}

int ExitStatus(const CheckReport& report) { return report.ErrorCount() > 0 ? 1 : 0; }

}  // namespace check
