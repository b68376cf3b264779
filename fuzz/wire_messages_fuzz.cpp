// Any bytes as a message a browser sends the served game (and as one the
// page takes from it): each reader takes it or refuses it whole; what it
// takes is what the writer writes back byte for byte, and the keys taken
// are keys as ReadKey gives them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/wire/wire_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view message(reinterpret_cast<const char*>(data), size);
  if (const auto keys = wire::DecodeKeys(message)) {
    if (keys->empty()) std::abort();
    for (const std::string& key : *keys) {
      const bool plain = key.size() == 1 && key[0] != '\0';
      const bool scanCode = key.size() == 2 && key[0] == '\0' && key[1] != '\0';
      if (!plain && !scanCode) std::abort();
    }
    const auto written = wire::EncodeKeys(*keys);
    if (written.size() != 1 || written[0] != message) std::abort();
  }
  if (const auto screen = wire::DecodeScreen(message)) {
    if (wire::EncodeScreen(*screen) != message) std::abort();
  }
  if (const auto sound = wire::DecodeSound(message)) {
    if (wire::EncodeSound(*sound) != message) std::abort();
  }
  return 0;
}
