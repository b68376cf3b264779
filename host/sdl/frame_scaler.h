#pragma once
// Where the picture goes in the window and how it is scaled there. The
// picture (320 x 200 or 640 x 200) is shown at 4:3, as a PC monitor
// stretched it, inside a 4:3 screen area that is letterboxed in black and
// filled with the border colour around the picture. Scaling is crisp: the
// height is a whole multiple of 200 wherever that fills the screen well, and
// each window pixel takes the colours of the picture pixels it covers, in
// proportion, so a whole-number scale copies pixels exactly and any other
// scale blends only along pixel edges, never blurs.

#include <cstdint>
#include <vector>

#include "console/render.h"

namespace host {

struct Rect {
  int xPx = 0;
  int yPx = 0;
  int widthPx = 0;
  int heightPx = 0;
  bool operator==(const Rect&) const = default;
};

struct FrameLayout {
  int outputWidthPx = 0;
  int outputHeightPx = 0;
  Rect screen;   // the 4:3 area; black outside it
  Rect picture;  // inside the screen area; the border colour around it
  bool operator==(const FrameLayout&) const = default;
};

FrameLayout LayoutFrame(int outputWidthPx, int outputHeightPx, int pictureWidthPx, int pictureHeightPx);

// Draws whole frames; keeps its scratch memory from one frame to the next.
class FrameScaler {
 public:
  // Writes layout.outputWidthPx x layout.outputHeightPx pixels (0xRRGGBB) to
  // out, rows pitchPx pixels apart.
  void Draw(const console::Picture& picture, const FrameLayout& layout, std::uint32_t borderRgb, std::uint32_t* out,
            int pitchPx);

 private:
  struct Tap {
    int source;
    int weight;  // in 1/256
  };
  struct Taps {
    std::vector<int> first;  // outputs + 1 offsets into taps
    std::vector<Tap> taps;
  };
  static void ComputeTaps(int sourceCount, int outputCount, Taps& result);

  Taps columns_;
  Taps rows_;
  std::vector<std::uint32_t> scaledRows_;  // every picture row scaled across
};

}  // namespace host
