#pragma once
// What the served game and its browsers say to each other over the
// WebSocket, as binary messages whose first byte names them. From the game:
// the screen memory whole, a sound as it is queued, and who is connected.
// From a browser: keys. Pure, so the server, the page and the fuzz target
// share one reading of every message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/screen_memory.h"

namespace wire {

inline constexpr char kScreenTag = 'S';
inline constexpr char kSoundTag = 'A';
inline constexpr char kPresenceTag = 'P';
inline constexpr char kKeysTag = 'K';

// The longest message a browser may send: a piece of a paste.
inline constexpr std::size_t kMaxBrowserMessageBytes = 1024;

// The screen memory, every field of it (a graphics screen's pixels four to
// a byte).
std::string EncodeScreen(const console::ScreenMemory& screen);
// nullopt for a message that is no screen the game could show.
std::optional<console::ScreenMemory> DecodeScreen(std::string_view message);

std::string EncodeSound(const console::SoundEvent& sound);
std::optional<console::SoundEvent> DecodeSound(std::string_view message);

// How many browsers are connected, and which of them this one is (1-16).
std::string EncodePresence(int connected, int yours);

// Keys as ReadKey returns them (one byte, or 0 and a scan code), one after
// another. Keys too many for one message are cut into several.
std::vector<std::string> EncodeKeys(const std::vector<std::string>& keys);
// nullopt for a message that is not keys: another tag, no key, a key cut
// short, or one that is too long.
std::optional<std::vector<std::string>> DecodeKeys(std::string_view message);

}  // namespace wire
