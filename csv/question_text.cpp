#include "csv/question_text.h"

#include <cstdio>

#include "console/cp437.h"

namespace csv {

std::optional<std::string> ToCp437(std::string_view utf8, std::string& fault) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    const std::optional<char32_t> character = console::DecodeUtf8Character(utf8, i);
    if (!character) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(utf8[start]));
      fault = std::string("the byte ") + byte + " is not UTF-8; save the file as UTF-8";
      return std::nullopt;
    }
    const std::optional<std::uint8_t> code = console::UnicodeToCp437(*character);
    if (!code) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*character));
      fault = std::string("the character ") + name +
              " has no place in the game's character set (code page 437); write it with other letters";
      return std::nullopt;
    }
    out += static_cast<char>(*code);
  }
  return out;
}

std::string ToUtf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) out += console::Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return out;
}

std::vector<std::string> WrapAtBlanks(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(i, end - i);
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width) {
      lines.back() += ' ';
      lines.back() += word;
    } else {
      lines.emplace_back(word);
    }
    i = end;
  }
  return lines;
}

}  // namespace csv
