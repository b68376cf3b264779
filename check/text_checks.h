#pragma once
// Findings about how one text item of a file is written.

#include <string_view>

#include "check/finding.h"
#include "bank/question_records.h"

namespace check {

// A quoted text without its closing double quote, a double quote inside a
// text, bytes passed over after the closing quote and, when printable is
// asked for, characters outside printable ASCII. False when the text ran on
// over its line end, so that nothing more is to be said about it.
bool CheckTextItem(Findings& findings, std::string_view file, const bank::TextItem& item, bool printable);

// The record's number item when it is not a plain number. numberUsed: the
// game groups the records by their numbers (question files), rather than
// passing over them (answer files).
void CheckNumberItem(Findings& findings, std::string_view file, const bank::Record& record, bool numberUsed);

// The record's text when it does not start on the line of its number.
void CheckRecordOnOneLine(Findings& findings, std::string_view file, const bank::Record& record);

}  // namespace check
