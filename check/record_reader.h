#pragma once
// The records of a question or answer file, read with the game's item reader
// in the game's order (a number, a text, then the end test), with the lines
// they stand on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/item_reader.h"

namespace check {

// The number item as the game reads it, and the item as written.
struct NumberItem {
  float value = 0;
  std::string written;  // the item read as a text instead
  int line = 0;
  // True when the item is a number and nothing else, so it reads as written.
  bool plain = false;
  // A number between double quotes: it reads as 0, but the record is whole.
  bool quoted = false;
};

// Reads the next item as a number, noting how it was written; nullopt when
// no item is left.
std::optional<NumberItem> ReadNumberItem(console::ItemReader& reader);

struct TextItem {
  std::string text;
  int line = 0;
  std::string passedOver;  // bytes passed over after its closing double quote
  bool closedByEnd = false;  // a quoted text that only the end of the file closed
};

std::optional<TextItem> ReadTextItem(console::ItemReader& reader);

struct Record {
  NumberItem number;
  TextItem text;
};

// How the file ended for the game's loader.
enum class FileEnd {
  Complete,  // the end came right after a record
  Empty,     // no item at all: "Input past end of file" at once
  CutShort,  // a number without its text: "Input past end of file"
  LooseEnd,  // only blanks and line ends after the last record: the end test
             // fails, and the next read finds nothing
};

struct RecordFile {
  std::vector<Record> records;
  FileEnd end = FileEnd::Complete;
  int endLine = 0;  // CutShort: the number's line; LooseEnd: the line after the last record
};

RecordFile ReadRecords(std::string_view bytes);

}  // namespace check
