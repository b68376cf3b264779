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
  // The data ends at the first code 26 (the end-of-file mark), if any. The
  // bytes are not copied: they must outlive the reader.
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

 private:
  // Skips blanks and line ends; false when nothing is left.
  bool SkipToItem();
  // Moves past blanks, then one comma or one line end (CR LF, LF or CR).
  void SkipDelimiter();
  bool SkipLineEnd();

  std::string_view data_;
  std::size_t position_ = 0;
};

}  // namespace console
