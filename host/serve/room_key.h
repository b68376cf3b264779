#pragma once
// The room key in the served game's link: 256 random bits as 64 hexadecimal
// digits. Without it nothing of the game is served; it is compared in
// constant time, so the time of a refusal tells nothing of the key.

#include <string>
#include <string_view>

namespace host {

// A new key from the system's random source; throws std::runtime_error when
// there is none.
std::string NewRoomKey();

// Whether given is the key, in a time that depends on the lengths only.
bool SameRoomKey(std::string_view given, std::string_view key);

}  // namespace host
