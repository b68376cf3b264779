#pragma once
// Adding the rows of a CSV file to a bank. Every row is checked first with
// the game's own rules; the bank's files are written only when no row has
// an error, so a refused file changes nothing.

#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "csv/bank_contents.h"

namespace csv {

inline constexpr std::size_t kLargestImportBytes = 10 * 1024 * 1024;

struct CategoryAddition {
  std::string name;  // as the catalogue writes it
  bool isNew = false;
  int questionCount = 0;
  int alreadyThere = 0;  // rows left out as the category holds them already
};

struct ImportPlan {
  std::vector<check::Finding> findings;  // about the CSV file, by line
  std::vector<CategoryAddition> additions;  // in the order the rows name them
  // The new whole contents of every file the import changes, by file name,
  // in the order to write them: the catalogue last, so that it names only
  // categories whose files are complete.
  std::vector<std::pair<std::string, std::string>> files;
  bool HasErrors() const;
};

// Checks the rows of csvBytes (csvName names the file in findings) against
// the bank and lays out what adding them writes.
ImportPlan PlanImport(std::string_view csvName, std::string_view csvBytes, const BankContents& bank,
                      const check::FolderFiles& folder);

}  // namespace csv
