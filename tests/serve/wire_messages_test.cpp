#include "host/wire/wire_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

console::ScreenMemory GraphicsScreen() {
  console::ScreenMemory screen;
  screen.mode = console::ScreenMode::Graphics;
  screen.graphicsBackground = 9;
  screen.paletteSet = 0;
  for (int y = 0; y < console::kGraphicsHeightPx; ++y) {
    for (int x = 0; x < console::kGraphicsWidthPx; ++x) screen.Pixel(x, y) = static_cast<std::uint8_t>((x * 7 + y) % 4);
  }
  screen.At(3, 4).character = 'Q';
  return screen;
}

console::ScreenMemory TextScreen() {
  console::ScreenMemory screen;
  screen.mode = console::ScreenMode::Text80;
  screen.borderColour = 4;
  screen.cursorRow = 25;
  screen.cursorColumn = 80;
  screen.cursorVisible = true;
  screen.At(25, 80) = {0xDB, 0x9E};
  screen.At(1, 1) = {'A', 0x17};
  return screen;
}

TEST(WireScreen, EveryFieldComesBackAsItWent) {
  for (const console::ScreenMemory& screen : {TextScreen(), GraphicsScreen(), console::ScreenMemory{}}) {
    const std::optional<console::ScreenMemory> back = wire::DecodeScreen(wire::EncodeScreen(screen));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == screen);
  }
  // A graphics screen's pixels go four to a byte.
  EXPECT_EQ(wire::EncodeScreen(GraphicsScreen()).size(), 8u + 4000u + 16000u);
  EXPECT_EQ(wire::EncodeScreen(TextScreen()).size(), 8u + 4000u);
}

TEST(WireScreen, WhatNoScreenCouldHoldIsRefused) {
  const std::string good = wire::EncodeScreen(TextScreen());
  const auto with = [&](std::size_t at, char value) {
    std::string changed = good;
    changed[at] = value;
    return changed;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"another tag", with(0, 'K')},
      {"a fourth mode", with(1, 3)},
      {"a graphics screen without its pixels", with(1, 2)},
      {"a border past 15", with(2, 16)},
      {"a third palette", with(4, 2)},
      {"cursor row 0", with(5, 0)},
      {"cursor row 26", with(5, 26)},
      {"cursor column 81", with(6, 81)},
      {"cursor shown as 2", with(7, 2)},
      {"a byte short", good.substr(0, good.size() - 1)},
      {"a byte over", good + "x"},
  };
  for (const auto& [name, message] : cases) EXPECT_FALSE(wire::DecodeScreen(message)) << name;
  // Column 41 is past a 40-column screen's edge.
  std::string forty = with(1, 0);
  forty[6] = 41;
  EXPECT_FALSE(wire::DecodeScreen(forty));
}

TEST(WireSound, SoundsComeBackAndNonsenseIsRefused) {
  const console::SoundEvent note{console::SoundKind::Note, 523.25, 0.125};
  const auto back = wire::DecodeSound(wire::EncodeSound(note));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, note.kind);
  EXPECT_EQ(back->frequencyHz, note.frequencyHz);
  EXPECT_EQ(back->durationSeconds, note.durationSeconds);
  for (const console::SoundEvent& bad : {console::SoundEvent{console::SoundKind::Tone, -1, 1},
                                         console::SoundEvent{console::SoundKind::Tone, 440, -1},
                                         console::SoundEvent{console::SoundKind::Tone, 440, 1e9},
                                         console::SoundEvent{console::SoundKind::Tone, 0.0 / 0.0, 1}}) {
    EXPECT_FALSE(wire::DecodeSound(wire::EncodeSound(bad)));
  }
  std::string fifthKind = wire::EncodeSound(note);
  fifthKind[1] = 4;
  EXPECT_FALSE(wire::DecodeSound(fifthKind));
  EXPECT_FALSE(wire::DecodeSound(wire::EncodeSound(note) + "x"));
}

TEST(WireKeys, KeysAndScanCodesComeBackInOrder) {
  const std::vector<std::string> keys = {"a", "\0\x44"s, "\r", "\x08", "\0\x48"s, "."};
  const std::vector<std::string> messages = wire::EncodeKeys(keys);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(wire::DecodeKeys(messages[0]), keys);
}

TEST(WireKeys, ALongPasteIsCutIntoMessagesABrowserMaySend) {
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back(i % 10 == 0 ? "\0\x50"s : std::string(1, static_cast<char>('a' + i % 26)));
  std::vector<std::string> back;
  for (const std::string& message : wire::EncodeKeys(keys)) {
    EXPECT_LE(message.size(), wire::kMaxBrowserMessageBytes);
    const auto taken = wire::DecodeKeys(message);
    ASSERT_TRUE(taken);
    back.insert(back.end(), taken->begin(), taken->end());
  }
  EXPECT_EQ(back, keys);
}

TEST(WireKeys, MessagesThatAreNoKeysAreRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"the tag alone", "K"},
      {"another tag", "Xabc"},
      {"a scan code cut off", "Ka\0"s},
      {"a code 0 with scan code 0", "K\0\0"s},
      {"too long", "K" + std::string(wire::kMaxBrowserMessageBytes, 'a')},
  };
  for (const auto& [name, message] : cases) EXPECT_FALSE(wire::DecodeKeys(message)) << name;
  EXPECT_TRUE(wire::DecodeKeys("K" + std::string(wire::kMaxBrowserMessageBytes - 1, 'a')));
}

}  // namespace
