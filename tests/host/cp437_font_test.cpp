// Code page 437 and the font drawn for it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/cp437.h"
#include "console/font.h"

namespace {

// The one character of a short UTF-8 text, as a code point.
char32_t Decode(const std::string& utf8) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  if (byte(0) < 0x80) return byte(0);
  if (utf8.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

TEST(Cp437, KnownCharacters) {
  const struct {
    int code;
    const char* utf8;
  } cases[] = {
      {0, " "},          {1, "\u263A"},   {7, "\u2022"},  {16, "\u25BA"}, {17, "\u25C4"}, {31, "\u25BC"},
      {32, " "},         {34, "\""},      {65, "A"},      {126, "~"},     {127, "\u2302"}, {128, "\u00C7"},
      {130, "\u00E9"},   {158, "\u20A7"}, {176, "\u2591"}, {177, "\u2592"}, {178, "\u2593"}, {196, "\u2500"},
      {201, "\u2554"},   {219, "\u2588"}, {224, "\u03B1"}, {225, "\u00DF"}, {227, "\u03C0"}, {236, "\u221E"},
      {248, "\u00B0"},   {254, "\u25A0"}, {255, "\u00A0"},
  };
  for (const auto& c : cases) EXPECT_EQ(console::Cp437ToUtf8(static_cast<std::uint8_t>(c.code)), c.utf8) << c.code;
}

TEST(Cp437, EveryCodeHasItsOwnCharacterAndComesBack) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t character = Decode(console::Cp437ToUtf8(static_cast<std::uint8_t>(code)));
    EXPECT_TRUE(seen.insert(character).second) << "code " << code << " repeats a character";
    // Codes 1-31 and 127 come back from their glyph characters.
    EXPECT_EQ(console::UnicodeToCp437(character), code) << code;
    EXPECT_EQ(console::Utf8ToCp437(console::Cp437ToUtf8(static_cast<std::uint8_t>(code))),
              std::string(1, static_cast<char>(code)))
        << code;
  }
}

TEST(Cp437, TheCodePointIsTheCharacterOfTheUtf8) {
  EXPECT_EQ(console::Cp437ToUnicode(0), U' ');
  for (int code = 0; code < 256; ++code) {
    const auto cp437 = static_cast<std::uint8_t>(code);
    EXPECT_EQ(console::Cp437ToUnicode(cp437), Decode(console::Cp437ToUtf8(cp437))) << code;
  }
}

TEST(Cp437, TextWithoutACodeIsDropped) {
  EXPECT_EQ(console::Utf8ToCp437("\xC2\xBD \xE2\x82\xAC \xE2\x96\x91"), "\xAB  \xB0");  // one half, euro, shade
  EXPECT_EQ(console::Utf8ToCp437("\xFF\xC3\x28z"), "(z");                            // broken bytes
  EXPECT_EQ(console::Utf8ToCp437("\xE2\x96"), "");                                     // cut short
  EXPECT_EQ(console::UnicodeToCp437(U'\u03B2'), 225);  // beta is shown as the sharp s
}

TEST(Font, BlankCodesAreEmptyAndEveryOtherGlyphHasPixels) {
  for (int code = 0; code < 256; ++code) {
    const auto& glyph = console::Glyph(static_cast<std::uint8_t>(code));
    int lit = 0;
    for (std::uint8_t row : glyph) lit += __builtin_popcount(row);
    if (code == 0 || code == 32 || code == 255) {
      EXPECT_EQ(lit, 0) << code;
    } else {
      EXPECT_GT(lit, 0) << code;
    }
  }
}

TEST(Font, EveryVisibleGlyphDiffersFromEveryOther) {
  std::set<std::array<std::uint8_t, 8>> seen;
  for (int code = 1; code < 255; ++code) {
    if (code == 32) continue;
    EXPECT_TRUE(seen.insert(console::Glyph(static_cast<std::uint8_t>(code))).second) << "code " << code;
  }
}

TEST(Font, ShadesGrowDarker) {
  auto lit = [](int code) {
    int count = 0;
    for (std::uint8_t row : console::Glyph(static_cast<std::uint8_t>(code))) count += __builtin_popcount(row);
    return count;
  };
  EXPECT_LT(lit(176), lit(177));
  EXPECT_LT(lit(177), lit(178));
  EXPECT_LT(lit(178), lit(219));
  EXPECT_EQ(lit(219), 64);
}

}  // namespace
