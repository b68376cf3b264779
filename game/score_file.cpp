#include "game/score_file.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"

namespace game {

namespace {

// The stored value divided by the factor, to the nearest whole number within
// lowest..highest; a value that is no number at all counts as 0.
int Decode(std::string_view valueText, int lowest, int highest) {
  double value = static_cast<double>(console::NumberValue(valueText)) / kNameFactor;
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, static_cast<double>(lowest), static_cast<double>(highest));
  return console::ToWhole(value);
}

std::string Encode(int value) { return console::NumberText(static_cast<float>(value * kNameFactor)); }

// A title goes into every record as one quoted item: a double quote, a line
// end or an end-of-file mark inside it would cut the record, so they are
// left out.
std::string StorableTitle(std::string_view title) {
  std::string kept;
  for (char c : title)
    if (c != '"' && c != '\r' && c != '\n' && c != '\x1A') kept += c;
  return kept;
}

}  // namespace

std::vector<ScoreRecord> EntryRecords(const ScoreEntry& entry) {
  const std::string name = entry.name.substr(0, kLongestStoredName);
  const float length = static_cast<float>(name.size());
  const std::string title = StorableTitle(entry.title);
  std::vector<ScoreRecord> records;
  for (char c : name) records.push_back({length, title, Encode(static_cast<unsigned char>(c))});
  records.push_back({length, title, Encode(std::clamp(entry.score, kLowestScore, kHighestScore))});
  return records;
}

int StoredNameLength(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::floor(std::clamp(value, 0.0f, static_cast<float>(kLongestStoredName))));
}

int StoredCharacterCode(std::string_view valueText) { return Decode(valueText, 1, 255); }

int StoredScore(std::string_view valueText) { return Decode(valueText, kLowestScore, kHighestScore); }

std::optional<ScoreEntry> EntryReader::Take(float nameLength, std::string_view title, std::string_view valueText) {
  ++record_;
  if (record_ <= StoredNameLength(nameLength)) {
    name_ += static_cast<char>(StoredCharacterCode(valueText));
    return std::nullopt;
  }
  ScoreEntry entry{name_, StoredScore(valueText), std::string(title)};
  name_.clear();
  record_ = 0;
  return entry;
}

}  // namespace game
