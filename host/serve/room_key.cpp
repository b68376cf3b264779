#include "host/serve/room_key.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace host {

std::string NewRoomKey() {
  unsigned char bytes[32];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("no random source for the room key");
    }
    filled += static_cast<std::size_t>(got);
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string key;
  for (const unsigned char byte : bytes) {
    key += kDigits[byte >> 4];
    key += kDigits[byte & 15];
  }
  return key;
}

bool SameRoomKey(std::string_view given, std::string_view key) {
  if (given.size() != key.size()) return false;
  unsigned char difference = 0;
  for (std::size_t at = 0; at < key.size(); ++at) {
    difference |= static_cast<unsigned char>(given[at] ^ key[at]);
  }
  // Read through a volatile, so the loop is not cut short when a
  // difference is found.
  volatile unsigned char result = difference;
  return result == 0;
}

}  // namespace host
