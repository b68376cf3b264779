/*
 * Collects findings in order and turns each into one printable line. FormatFinding escapes the
 * finished message again, which leaves parts that went through Quoted before unchanged, because an
 * escape is itself made of printable characters.
 */
#include "check/finding.h"

#include <algorithm>
#include <cstdio>

namespace check {

int ErrorCount(const std::vector<Finding>& findings) {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [](const Finding& f) { return f.severity == Severity::Error; }));
}

std::string FormatFinding(const Finding& finding, std::string_view folderPrefix) {
  std::string text(folderPrefix);
  // A file name comes from the bank's own files: no control code of it
  // reaches the terminal.
  text += Unquoted(finding.file);
  if (finding.line > 0) text += ":" + std::to_string(finding.line);
  text += finding.severity == Severity::Error ? ": error: " : ": warning: ";
  // Mended: messages name files too, so they are shown the same way.
  text += Unquoted(finding.message);
  return text;
}

std::string Quoted(std::string_view text) {
  std::string shown = "\"";
  for (char c : text) {
    // Plain char may be signed: without the cast a byte such as 0xE9 would be negative and would
    // not print as two digits.
    const unsigned char code = static_cast<unsigned char>(c);
    if (code >= 32 && code <= 126) {
      shown += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      shown += escape;
    }
  }
  return shown + "\"";
}

std::string Excerpt(std::string_view text, std::size_t maxCharacters) {
  if (text.size() <= maxCharacters) return Quoted(text);
  // Cut before quoting, so that no escape is split; the limit counts bytes of the text, and the
  // escaped result can be longer.
  return Quoted(text.substr(0, maxCharacters)) + "...";
}

std::string Unquoted(std::string_view text) {
  const std::string quoted = Quoted(text);
  // Quoted returns at least its two quotes, so size() - 2 cannot wrap on an empty text.
  return quoted.substr(1, quoted.size() - 2);
}

void Findings::Error(std::string_view file, int line, std::string message) {
  all_.push_back(Finding{std::string(file), line, Severity::Error, std::move(message)});
}

void Findings::Warning(std::string_view file, int line, std::string message) {
  all_.push_back(Finding{std::string(file), line, Severity::Warning, std::move(message)});
}

}  // namespace check
