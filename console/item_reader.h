#pragma once
// The reading rules of item files, over the bytes of a whole file. Pure: any
// bytes give a defined result.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

class ItemReader {
 public:
  // The data ends at the first code 26 (the end-of-file mark), if any. A
  // UTF-8 byte-order mark at the start is skipped. The bytes are not copied:
  // they must outlive the reader.
  explicit ItemReader(std::string_view bytes);

  // The next item as a text: a quoted text runs to the next double quote
  // (or the end), an unquoted one to the next comma or line end with its
  // trailing blanks dropped. Reading moves past the comma or line end that
  // follows. nullopt when no item is left.
  std::optional<std::string> ReadText();

  // The next item as a number, read as NumberValue reads it from the bytes up
  // to the next comma, blank or line end; reading moves past that delimiter
  // (blanks, then one comma or line end). nullopt when no item is left.
  std::optional<float> ReadNumber();

  // True when no further byte can be read.
  bool AtEnd() const { return position_ >= data_.size(); }

  // The bytes after the first end-of-file mark (the mark not included):
  // the reader never reads them. Empty when the data has no mark.
  std::string_view PastEndMark() const { return pastEndMark_; }

  // Where reading stands, for messages about a file: the 1-based line of the
  // reading position, and the line where the next item starts (the line of
  // the data's end when no item is left). CR LF, LF and CR each end a line.
  int Line() const { return LineAt(position_); }
  int NextItemLine() const;
  // The line the data ends on (where an end-of-file mark stands, if any).
  int EndLine() const { return LineAt(data_.size()); }

  // The bytes the last ReadText passed over between a closing double quote
  // and the comma or line end after it (empty after an unquoted text).
  std::string_view PassedOver() const { return passedOver_; }

  // True when the last ReadText was a quoted text that only the end of the
  // data closed: the text was cut short.
  bool TextClosedByEnd() const { return textClosedByEnd_; }

 private:
  // Skips blanks and line ends; false when nothing is left.
  bool SkipToItem();
  // Moves past blanks, then one comma or one line end (CR LF, LF or CR).
  void SkipDelimiter();
  bool SkipLineEnd();
  int LineAt(std::size_t position) const;

  std::string_view data_;
  std::string_view pastEndMark_;
  std::size_t position_ = 0;
  std::string_view passedOver_;
  bool textClosedByEnd_ = false;
  // Lines counted so far: linesBefore_ line ends lie before countedTo_.
  mutable std::size_t countedTo_ = 0;
  mutable int linesBefore_ = 0;
};

}  // namespace console
