#pragma once
// The project's own 8 x 8 font for all 256 CP437 codes.

#include <array>
#include <cstdint>

namespace console {

// Eight rows, top first; bit 7 is the leftmost pixel.
const std::array<std::uint8_t, 8>& Glyph(std::uint8_t code);

}  // namespace console
