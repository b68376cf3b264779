#pragma once
// Findings about how one text item of a file is written.

#include <string_view>

#include "check/finding.h"
#include "bank/question_records.h"

namespace check {

// What a text is for, which decides the characters it may hold.
enum class TextUse {
  Answer,    // judged by what can be typed, which covers its characters
  Shown,     // a question line, only read on the screen: accented letters are letters
  Named,     // a category name or a setting: it names files or is typed, so plain ASCII
};

// A quoted text without its closing double quote, a double quote inside a
// text, bytes passed over after the closing quote and, for a shown or named
// text, characters outside printable ASCII. False when the text ran on over
// its line end, so that nothing more is to be said about it.
bool CheckTextItem(Findings& findings, std::string_view file, const bank::TextItem& item, TextUse use);

// The record's number item when it is not a plain number. numberUsed: the
// game groups the records by their numbers (question files), rather than
// passing over them (answer files).
void CheckNumberItem(Findings& findings, std::string_view file, const bank::Record& record, bool numberUsed);

// The record's text when it does not start on the line of its number.
void CheckRecordOnOneLine(Findings& findings, std::string_view file, const bank::Record& record);

}  // namespace check
