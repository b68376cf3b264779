#pragma once
// The one open item file of the console, and the written form of records.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "console/console.h"
#include "console/errors.h"
#include "console/item_reader.h"

namespace console {

enum class FileMode { Read, Write, Append };

// One record as written: items separated by commas, texts in double quotes
// (not escaped), numbers in the console number form without blanks, then
// carriage return and line feed.
std::string FormatRecord(const std::vector<Item>& items);

// The bytes of a file with records added where the reader reads them: before
// the first end-of-file mark (code 26), which stays with whatever follows
// it, and on a line of their own when the data before them ends without one.
std::string AppendedTo(std::string_view old, std::string_view records);

// Names are plain file names in the current folder: empty names, "." and
// "..", and names holding a path separator or a NUL are refused.
bool IsPlainFileName(std::string_view name);

// A file opened for reading is read whole at once. A file opened for writing
// is written to a temporary file beside it that replaces the old file only
// when Close has written everything. An appended record is on disk as soon as
// it is written; one cut short by a failure is taken back. Every failure throws FileError, after which the file is
// closed and the old contents are as they were.
class ItemFile {
 public:
  static std::unique_ptr<ItemFile> Open(std::string_view name, FileMode mode);
  // Drops an unfinished write; complete appended records stay.
  ~ItemFile();
  ItemFile(const ItemFile&) = delete;
  ItemFile& operator=(const ItemFile&) = delete;

  FileMode Mode() const { return mode_; }
  ItemReader& Reader() { return reader_; }
  void Write(std::string_view bytes);
  // Completes the file: written data is on disk afterwards.
  void Close();
  void Abandon();

 private:
  ItemFile(std::string name, FileMode mode);
  void OpenForReading();
  void OpenForWriting();
  void OpenForAppending();
  void Flush();
  [[noreturn]] void Fail(int errorNumber);
  [[noreturn]] void Fail(FileErrorKind kind);

  std::string name_;
  FileMode mode_;
  int fd_ = -1;
  std::string contents_;  // reading: the whole file
  ItemReader reader_{std::string_view()};
  std::string buffer_;    // writing: not yet written
  std::string target_;         // writing: the file the temporary one replaces
  std::string temporaryName_;
  off_t completeLength_ = -1;  // appending: the length after the last complete record
  // Appending to a file with an end-of-file mark, or whose last line has no
  // line end: its bytes as opened, and the records written since. Each
  // record then rewrites the whole file (through a temporary file).
  std::optional<std::string> original_;
  std::string appended_;
};

}  // namespace console
