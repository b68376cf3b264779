#include "bank/file_stem.h"

#include "console/text_ops.h"

namespace bank {

std::string FileStem(std::string_view name) {
  std::string s = console::Left(name, 8);
  for (int i = 1; i <= 8; ++i) {
    const std::string c = console::Mid(s, i, 1);
    // Kept: the right part is always 8 - i long, so
    // in a name shorter than eight characters the start of the name repeats
    // after the replaced character ("US Gov" gives "US_S_Gov").
    if (c == " ") s = console::Left(s, i - 1) + "_" + console::Right(s, 8 - i);
    if (c == "'") s = console::Left(s, i - 1) + "-" + console::Right(s, 8 - i);
  }
  return console::Left(s, 8);
}

}  // namespace bank
