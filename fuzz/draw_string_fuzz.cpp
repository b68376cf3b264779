// Any drawing-language string (and any circle) on the graphics screen: it
// finishes, and every pixel keeps a colour of 0-3.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/console.h"
#include "fuzz/quiet_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::QuietHost host;
  console::Console console(host);
  console.SetGraphicsMode();
  // Inputs starting with '@' first draw a circle from the next 48 bytes.
  if (size > 49 && data[0] == '@') {
    double values[6];
    std::memcpy(values, data + 1, sizeof values);
    console::CircleOptions options{values[3], values[4], values[5]};
    console.DrawCircle(values[0], values[1], values[2], data[1] & 3, options);
    data += 49;
    size -= 49;
  }
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Lines are separate strings, so the drawing state carries between them.
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    console.DrawString(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  for (std::uint8_t pixel : console.Screen().pixels)
    if (pixel > 3) std::abort();
  return 0;
}
