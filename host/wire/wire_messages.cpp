#include "host/wire/wire_messages.h"

#include <cmath>
#include <cstring>

namespace wire {

namespace {

constexpr std::size_t kScreenHeadBytes = 8;
constexpr std::size_t kCellBytes = sizeof(console::ScreenMemory::cells);
constexpr std::size_t kPackedPixelBytes = console::kGraphicsWidthPx * console::kGraphicsHeightPx / 4;
constexpr std::size_t kSoundBytes = 2 + 2 * sizeof(double);
// The longest sound the game queues is a few seconds; a day is past any.
constexpr double kLongestSoundSeconds = 24 * 3600.0;

void AppendDouble(std::string& out, double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

double ReadDouble(const char* bytes) {
  double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

std::string EncodeScreen(const console::ScreenMemory& screen) {
  const bool graphics = screen.mode == console::ScreenMode::Graphics;
  std::string out;
  out.reserve(kScreenHeadBytes + kCellBytes + (graphics ? kPackedPixelBytes : 0));
  out += kScreenTag;
  out += static_cast<char>(screen.mode);
  out += static_cast<char>(screen.borderColour);
  out += static_cast<char>(screen.graphicsBackground);
  out += static_cast<char>(screen.paletteSet);
  out += static_cast<char>(screen.cursorRow);
  out += static_cast<char>(screen.cursorColumn);
  out += static_cast<char>(screen.cursorVisible ? 1 : 0);
  out.append(reinterpret_cast<const char*>(screen.cells.data()), kCellBytes);
  if (graphics) {
    for (std::size_t at = 0; at < screen.pixels.size(); at += 4) {
      out += static_cast<char>((screen.pixels[at] & 3) | (screen.pixels[at + 1] & 3) << 2 |
                               (screen.pixels[at + 2] & 3) << 4 | (screen.pixels[at + 3] & 3) << 6);
    }
  }
  return out;
}

std::optional<console::ScreenMemory> DecodeScreen(std::string_view message) {
  if (message.size() < kScreenHeadBytes || message[0] != kScreenTag) return std::nullopt;
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(message[at]); };
  if (byte(1) > static_cast<std::uint8_t>(console::ScreenMode::Graphics)) return std::nullopt;
  console::ScreenMemory screen;
  screen.mode = static_cast<console::ScreenMode>(byte(1));
  const bool graphics = screen.mode == console::ScreenMode::Graphics;
  if (message.size() != kScreenHeadBytes + kCellBytes + (graphics ? kPackedPixelBytes : 0)) return std::nullopt;
  if (byte(2) > 15 || byte(3) > 15 || byte(4) > 1 || byte(7) > 1) return std::nullopt;
  if (byte(5) < 1 || byte(5) > console::kRows || byte(6) < 1 || byte(6) > screen.Columns()) return std::nullopt;
  screen.borderColour = byte(2);
  screen.graphicsBackground = byte(3);
  screen.paletteSet = byte(4);
  screen.cursorRow = byte(5);
  screen.cursorColumn = byte(6);
  screen.cursorVisible = byte(7) == 1;
  std::memcpy(screen.cells.data(), message.data() + kScreenHeadBytes, kCellBytes);
  if (graphics) {
    const char* packed = message.data() + kScreenHeadBytes + kCellBytes;
    for (std::size_t at = 0; at < screen.pixels.size(); ++at) {
      screen.pixels[at] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(packed[at / 4]) >> (2 * (at % 4)) & 3);
    }
  }
  return screen;
}

std::string EncodeSound(const console::SoundEvent& sound) {
  std::string out;
  out += kSoundTag;
  out += static_cast<char>(sound.kind);
  AppendDouble(out, sound.frequencyHz);
  AppendDouble(out, sound.durationSeconds);
  return out;
}

std::optional<console::SoundEvent> DecodeSound(std::string_view message) {
  if (message.size() != kSoundBytes || message[0] != kSoundTag) return std::nullopt;
  const auto kind = static_cast<std::uint8_t>(message[1]);
  if (kind > static_cast<std::uint8_t>(console::SoundKind::Beep)) return std::nullopt;
  console::SoundEvent sound;
  sound.kind = static_cast<console::SoundKind>(kind);
  sound.frequencyHz = ReadDouble(message.data() + 2);
  sound.durationSeconds = ReadDouble(message.data() + 2 + sizeof(double));
  if (!std::isfinite(sound.frequencyHz) || sound.frequencyHz < 0) return std::nullopt;
  if (!std::isfinite(sound.durationSeconds) || sound.durationSeconds < 0 ||
      sound.durationSeconds > kLongestSoundSeconds) {
    return std::nullopt;
  }
  return sound;
}

std::string EncodePresence(int connected, int yours) {
  return {kPresenceTag, static_cast<char>(connected), static_cast<char>(yours)};
}

std::vector<std::string> EncodeKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> messages;
  for (const std::string& key : keys) {
    if (messages.empty() || messages.back().size() + key.size() > kMaxBrowserMessageBytes) {
      messages.emplace_back(1, kKeysTag);
    }
    messages.back() += key;
  }
  return messages;
}

std::optional<std::vector<std::string>> DecodeKeys(std::string_view message) {
  if (message.size() < 2 || message.size() > kMaxBrowserMessageBytes || message[0] != kKeysTag) return std::nullopt;
  std::vector<std::string> keys;
  for (std::size_t at = 1; at < message.size();) {
    // A code 0 is followed by its scan code, and a scan code is never 0.
    const std::size_t length = message[at] == '\0' ? 2 : 1;
    if (at + length > message.size() || (length == 2 && message[at + 1] == '\0')) return std::nullopt;
    keys.emplace_back(message.substr(at, length));
    at += length;
  }
  return keys;
}

}  // namespace wire
