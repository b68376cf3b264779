#include "console/item_reader.h"

#include <algorithm>

#include "console/number_text.h"

namespace console {

namespace {

constexpr char kEndOfFileMark = 26;
// Editors on some systems start a UTF-8 file with this mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

}  // namespace

ItemReader::ItemReader(std::string_view bytes) : data_(WithoutByteOrderMark(bytes)) {
  const std::size_t mark = data_.find(kEndOfFileMark);
  if (mark == std::string_view::npos) return;
  pastEndMark_ = data_.substr(mark + 1);
  data_ = data_.substr(0, mark);
}

bool ItemReader::SkipToItem() {
  while (position_ < data_.size() && (data_[position_] == ' ' || IsLineEnd(data_[position_]))) ++position_;
  return position_ < data_.size();
}

bool ItemReader::SkipLineEnd() {
  if (position_ >= data_.size()) return false;
  if (data_[position_] == '\n') {
    ++position_;
    return true;
  }
  if (data_[position_] != '\r') return false;
  ++position_;
  if (position_ < data_.size() && data_[position_] == '\n') ++position_;
  return true;
}

void ItemReader::SkipDelimiter() {
  while (position_ < data_.size() && data_[position_] == ' ') ++position_;
  if (position_ < data_.size() && data_[position_] == ',') {
    ++position_;
    return;
  }
  SkipLineEnd();
}

int ItemReader::LineAt(std::size_t position) const {
  position = std::min(position, data_.size());
  if (position < countedTo_) {
    countedTo_ = 0;
    linesBefore_ = 0;
  }
  for (; countedTo_ < position; ++countedTo_) {
    const char c = data_[countedTo_];
    // A CR LF pair counts once, at its LF.
    const bool pairedCarriageReturn = c == '\r' && countedTo_ + 1 < data_.size() && data_[countedTo_ + 1] == '\n';
    if (IsLineEnd(c) && !pairedCarriageReturn) ++linesBefore_;
  }
  return linesBefore_ + 1;
}

int ItemReader::NextItemLine() const {
  std::size_t next = position_;
  while (next < data_.size() && (data_[next] == ' ' || IsLineEnd(data_[next]))) ++next;
  return LineAt(next);
}

std::optional<std::string> ItemReader::ReadText() {
  passedOver_ = std::string_view();
  textClosedByEnd_ = false;
  if (!SkipToItem()) return std::nullopt;
  if (data_[position_] == '"') {
    std::size_t start = position_ + 1;
    std::size_t close = data_.find('"', start);
    if (close == std::string_view::npos) {  // a file ending inside the quotes
      close = data_.size();
      textClosedByEnd_ = true;
    }
    std::string text(data_.substr(start, close - start));
    position_ = close < data_.size() ? close + 1 : close;
    // Anything between the closing quote and the delimiter is passed over, so
    // the next read starts at the next item.
    const std::size_t passedFrom = position_;
    while (position_ < data_.size() && data_[position_] != ',' && !IsLineEnd(data_[position_])) ++position_;
    passedOver_ = data_.substr(passedFrom, position_ - passedFrom);
    SkipDelimiter();
    return text;
  }
  std::size_t start = position_;
  while (position_ < data_.size() && data_[position_] != ',' && !IsLineEnd(data_[position_])) ++position_;
  std::string_view text = data_.substr(start, position_ - start);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  SkipDelimiter();
  return std::string(text);
}

std::optional<float> ItemReader::ReadNumber() {
  if (!SkipToItem()) return std::nullopt;
  std::size_t start = position_;
  while (position_ < data_.size() && data_[position_] != ',' && data_[position_] != ' ' &&
         !IsLineEnd(data_[position_]))
    ++position_;
  float value = NumberValue(data_.substr(start, position_ - start));
  SkipDelimiter();
  return value;
}

}  // namespace console
