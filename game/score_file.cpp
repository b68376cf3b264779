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
  // A name length of 0 is no entry the reader keeps, so a nameless entry is
  // not written at all.
  if (name.empty()) return {};
  const float length = static_cast<float>(name.size());
  const std::string title = StorableTitle(entry.title);
  std::vector<ScoreRecord> records;
  for (char c : name) records.push_back({length, title, Encode(static_cast<unsigned char>(c))});
  records.push_back({length, title, Encode(std::clamp(entry.score, kLowestScore, kHighestScore))});
  return records;
}

std::optional<int> StoredNameLength(float value) {
  if (!(value >= 1 && value <= kLongestStoredName) || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

int StoredCharacterCode(std::string_view valueText) { return Decode(valueText, 1, 255); }

int StoredScore(std::string_view valueText) { return Decode(valueText, kLowestScore, kHighestScore); }

void EntryReader::Start(float nameLength, std::string_view valueText, std::vector<ScoreDamage>& damage) {
  const std::optional<int> length = StoredNameLength(nameLength);
  if (!length) {
    damage.push_back({ScoreDamage::Kind::BadLength, taken_, 1});
    return;
  }
  firstRecord_ = taken_;
  length_ = *length;
  name_.assign(1, static_cast<char>(StoredCharacterCode(valueText)));
}

EntryReader::Result EntryReader::Take(float nameLength, std::string_view title, std::string_view valueText,
                                      bool textCutShort) {
  Result result;
  if (length_ > 0 && nameLength != static_cast<float>(length_)) {
    // The open entry ends here as damage; this record may start the next.
    result.damage.push_back({ScoreDamage::Kind::LengthChanged, firstRecord_, taken_ - firstRecord_});
    CloseEntry();
  }
  if (length_ == 0) {
    Start(nameLength, valueText, result.damage);
  } else if (static_cast<int>(name_.size()) < length_) {
    name_ += static_cast<char>(StoredCharacterCode(valueText));
  } else {
    if (cutShort_ || textCutShort) {
      result.damage.push_back({ScoreDamage::Kind::CutShort, firstRecord_, taken_ + 1 - firstRecord_});
    } else {
      result.entry = ScoreEntry{name_, StoredScore(valueText), std::string(title)};
    }
    CloseEntry();
  }
  if (length_ > 0 && textCutShort) cutShort_ = true;
  ++taken_;
  return result;
}

std::optional<ScoreDamage> EntryReader::Finish(bool recordCut) {
  const int cutRecords = recordCut ? 1 : 0;
  if (length_ == 0) {
    if (!recordCut) return std::nullopt;
    return ScoreDamage{ScoreDamage::Kind::EndInsideEntry, taken_, cutRecords};
  }
  const ScoreDamage damage{cutShort_ ? ScoreDamage::Kind::CutShort : ScoreDamage::Kind::EndInsideEntry, firstRecord_,
                           taken_ + cutRecords - firstRecord_};
  CloseEntry();
  return damage;
}

void EntryReader::CloseEntry() {
  length_ = 0;
  cutShort_ = false;
  name_.clear();
}

}  // namespace game
