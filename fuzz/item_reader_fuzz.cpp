// Any bytes as an item file: every read gives a defined result and reading
// always moves on. The first byte chooses the kinds of the reads.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/item_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint8_t kinds = data[0];
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  console::ItemReader reader(bytes);
  // Each read that finds an item uses up at least one byte.
  for (std::size_t read = 0;; ++read) {
    if (read > bytes.size()) std::abort();
    bool atEnd = reader.AtEnd();
    bool found = (kinds >> (read % 8)) & 1 ? reader.ReadNumber().has_value() : reader.ReadText().has_value();
    if (atEnd && found) std::abort();
    if (!found) break;
  }
  if (!reader.AtEnd()) std::abort();
  return 0;
}
