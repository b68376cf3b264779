#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keyboard/pc_keys.h"

namespace host {
namespace {

TEST(PastedText, EachLineEndIsOneEnterAndTheRestAsTyped) {
  struct Case {
    const char* utf8;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"ab\ncd", {"a", "b", "\r", "c", "d"}},
      {"ab\r\ncd\r\n", {"a", "b", "\r", "c", "d", "\r"}},  // from a system that ends lines so
      {"a\rb", {"a", "\r", "b"}},
      {"\n\n", {"\r", "\r"}},                              // an empty line is an Enter of its own
      {"\r\r\n", {"\r", "\r"}},
      {"caf\xC3\xA9\t\xE2\x82\xAC!", {"c", "a", "f", "\x82", "\t", "!"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysOfPastedText(c.utf8), c.expected) << c.utf8;
}

}  // namespace
}  // namespace host
