#pragma once
// A bank as CSV: a header row, then one row a question in catalogue order and
// file order, with its category, its three lines and its answer in UTF-8.

#include <string>

#include "csv/bank_contents.h"

namespace csv {

inline constexpr const char* kExportHeader = "category,line1,line2,line3,answer";

std::string ExportCsv(const BankContents& bank);

}  // namespace csv
