// Any bytes as a CSV file imported into a small bank: the planner never
// crashes, every finding it prints is printable text, a plan with errors
// writes nothing, and a plan without errors writes only records that read
// back as whole records.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/finding.h"
#include "check/folder_files.h"
#include "bank/question_records.h"
#include "csv/bank_contents.h"
#include "csv/bank_import.h"

namespace {

bool Printable(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  return true;
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A bank of two categories, held in memory; the folder has no files, so
  // nothing is read from or written to the disk.
  static const check::FolderFiles files("/nonexistent/quizzardly-fuzz");
  static const csv::BankContents bank = [] {
    csv::BankContents contents;
    contents.catalogueFile = "cat.dat";
    contents.catalogueBytes = "Alpha\r\nBravo\r\n";
    contents.catalogueNames = 2;
    contents.categories = {
        {"Alpha", {{{"First letter?", "", ""}, "alpha"}}, 1, "1,\"First letter?\"\r\n", "1,\"alpha\"\r\n"},
        {"Bravo", {{{"Second letter?", "", ""}, "bravo"}}, 1, "1,\"Second letter?\"\r\n", "1,\"bravo\"\r\n"}};
    return contents;
  }();

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const csv::ImportPlan plan = csv::PlanImport("in.csv", bytes, bank, files);
  for (const check::Finding& finding : plan.findings) {
    const std::string line = check::FormatFinding(finding);
    if (!Printable(line)) Fail("a finding is not printable", line);
  }
  if (plan.HasErrors() && !plan.files.empty()) Fail("a refused import writes files", plan.files.front().first);
  for (const auto& [name, contents] : plan.files) {
    if (name == "cat.dat" || name == "score.dat") continue;
    const bank::RecordFile records = bank::ReadRecords(contents);
    if (records.end != bank::FileEnd::Complete && !contents.empty()) Fail("a written file is cut short", name);
  }
  return 0;
}
