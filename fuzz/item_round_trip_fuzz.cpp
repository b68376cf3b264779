// Records written by the console and read back give their items again:
// texts exactly (when they hold no double quote and no code 26, which the
// written form cannot carry), numbers in the same console number form.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/item_file.h"
#include "console/item_reader.h"
#include "console/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is a list of items: a byte 0 starts a number (four bytes of a
  // float follow), any other byte a text of that many following bytes.
  std::vector<console::Item> items;
  std::size_t i = 0;
  while (i < size) {
    std::uint8_t tag = data[i++];
    if (tag == 0) {
      float value = 0;
      std::size_t n = std::min<std::size_t>(sizeof value, size - i);
      std::memcpy(&value, data + i, n);
      i += n;
      items.emplace_back(value);
    } else {
      std::size_t n = std::min<std::size_t>(tag, size - i);
      std::string text(reinterpret_cast<const char*>(data + i), n);
      i += n;
      for (char& c : text)
        if (c == '"' || c == 26) c = '?';
      items.emplace_back(text);
    }
  }
  std::string bytes;
  // Several records: split the items in two.
  std::vector<console::Item> first(items.begin(), items.begin() + items.size() / 2);
  std::vector<console::Item> second(items.begin() + items.size() / 2, items.end());
  bytes += console::FormatRecord(first);
  bytes += console::FormatRecord(second);

  console::ItemReader reader(bytes);
  for (const console::Item& item : items) {
    if (const auto* text = std::get_if<std::string>(&item)) {
      std::optional<std::string> got = reader.ReadText();
      if (!got || *got != *text) std::abort();
    } else {
      std::optional<float> got = reader.ReadNumber();
      if (!got || console::NumberText(*got) != console::NumberText(std::get<float>(item))) std::abort();
    }
  }
  if (reader.ReadText() || reader.ReadNumber()) std::abort();
  return 0;
}
