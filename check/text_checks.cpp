#include "check/text_checks.h"

#include "console/number_text.h"
#include "console/text_ops.h"

namespace check {

namespace {

bool Printable(char c) {
  const unsigned char code = static_cast<unsigned char>(c);
  return code >= 32 && code <= 126;
}

// The letters with accents the screen shows in code page 437: "\x80"-"\x9a"
// (from C cedilla to U umlaut) and "\xa0"-"\xa5" (from a acute to N tilde).
bool AccentedLetter(char c) {
  const unsigned char code = static_cast<unsigned char>(c);
  return (code >= 0x80 && code <= 0x9a) || (code >= 0xa0 && code <= 0xa5);
}

}  // namespace

bool CheckTextItem(Findings& findings, std::string_view file, const bank::TextItem& item, TextUse use) {
  const std::string& text = item.text;
  if (text.find_first_of("\r\n") != std::string::npos) {
    findings.Error(file, item.line,
                   "the text " + Excerpt(text.substr(0, text.find_first_of("\r\n"))) +
                       " has no closing double quote on its line, so the game reads on over the line end "
                       "to the next double quote; close the quotes");
    return false;
  }
  if (item.closedByEnd) {
    findings.Error(file, item.line,
                   "the text " + Excerpt(text) +
                       " has no closing double quote: the file ends inside it, so it was cut short, and the game "
                       "reads it as it stands; complete the text and close the quotes");
  }
  if (item.passedOver.find('"') != std::string::npos) {
    findings.Error(file, item.line,
                   "a double quote inside the text ends it: the game reads only " + Excerpt(text) +
                       " and passes over " + Excerpt(item.passedOver) +
                       "; leave double quotes out of texts (use ' instead)");
  } else if (!console::Trim(item.passedOver).empty()) {
    findings.Warning(file, item.line,
                     "the game passes over " + Excerpt(item.passedOver) +
                         " after the closing double quote; move it inside the quotes or remove it");
  }
  if (text.find('"') != std::string::npos) {
    findings.Warning(file, item.line,
                     "the text " + Excerpt(text) +
                         " holds a double quote: it reads as written here, but between double quotes, as "
                         "the game writes texts, it would end the text; use ' instead");
  }
  if (use == TextUse::Answer) return true;
  for (char c : text) {
    if (Printable(c)) continue;
    if (AccentedLetter(c)) {
      if (use == TextUse::Shown) continue;
      findings.Warning(file, item.line,
                       "the text " + Excerpt(text) + " holds " + Quoted(std::string(1, c)) +
                           ", an accented letter, which the screen shows as a letter, but this text names files "
                           "or is typed at the keyboard, where plain letters are surer; use plain letters");
    } else {
      findings.Warning(file, item.line,
                       "the text " + Excerpt(text) + " holds " + Quoted(std::string(1, c)) +
                           ", a character outside printable ASCII, which the screen shows as a graphics "
                           "sign; use plain letters");
    }
    break;
  }
  return true;
}

void CheckNumberItem(Findings& findings, std::string_view file, const bank::Record& record, bool numberUsed) {
  const bank::NumberItem& number = record.number;
  if (number.plain) return;
  const std::string readAs = console::Trim(console::NumberText(number.value));
  if (number.quoted) {
    const std::string message = "the number " + number.written + " is written between double quotes, so the game reads it as " + readAs;
    if (numberUsed) {
      findings.Error(file, number.line, message + ", and the records it belongs to are grouped wrongly; write the number without quotes");
    } else {
      findings.Warning(file, number.line, message + "; write the number without quotes");
    }
    return;
  }
  findings.Error(file, number.line,
                 "the record starts with " + Excerpt(number.written) + ", not with a number: the game reads its number as " +
                     readAs + " and its text as " + Excerpt(record.text.text) +
                     "; begin the record with its question number and a comma");
}

void CheckRecordOnOneLine(Findings& findings, std::string_view file, const bank::Record& record) {
  if (record.text.line == record.number.line) return;
  findings.Warning(file, record.number.line,
                   "the record's text " + Excerpt(record.text.text) + " is on line " +
                       std::to_string(record.text.line) +
                       ", not on the line of its number: the game reads them as one record, but records "
                       "stand one to a line, so look for a missing text or an extra item here");
}

}  // namespace check
