#include "host/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace host {
namespace {

console::Picture Pattern(int widthPx, int heightPx) {
  console::Picture picture;
  picture.widthPx = widthPx;
  picture.heightPx = heightPx;
  for (int y = 0; y < heightPx; ++y) {
    for (int x = 0; x < widthPx; ++x) {
      picture.rgb.push_back(static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF) << 16 | ((x * y) & 0xFF) << 8 |
                            ((x + y) % 2 ? 0xFF : 0x00));
    }
  }
  return picture;
}

console::Picture Flat(int widthPx, int heightPx, std::uint32_t rgb) {
  return {widthPx, heightPx, std::vector<std::uint32_t>(static_cast<std::size_t>(widthPx) * heightPx, rgb)};
}

std::vector<std::uint32_t> Draw(const console::Picture& picture, const FrameLayout& layout, std::uint32_t border) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(layout.outputWidthPx) * layout.outputHeightPx, 0xDEADBEEF);
  FrameScaler().Draw(picture, layout, border, out.data(), layout.outputWidthPx);
  return out;
}

TEST(FrameLayout, FitsA43ScreenWithThePictureInside) {
  struct LayoutCase {
    const char* name;
    int outputWidthPx, outputHeightPx, pictureWidthPx;
    Rect screen, picture;
  };
  const LayoutCase cases[] = {
      {"the opening window, 40 columns", 960, 720, 320, {0, 0, 960, 720}, {80, 60, 800, 600}},
      {"the opening window, 80 columns", 960, 720, 640, {0, 0, 960, 720}, {80, 60, 800, 600}},
      {"a wide desktop: bars left and right", 1920, 1080, 320, {240, 0, 1440, 1080}, {426, 140, 1067, 800}},
      {"a tall window: bars above and below", 800, 1000, 320, {0, 200, 800, 600}, {133, 300, 533, 400}},
      {"a whole multiple of 200 that fills enough", 700, 525, 320, {0, 0, 700, 525}, {83, 62, 533, 400}},
      {"too far from a multiple: any height", 500, 375, 320, {0, 0, 500, 375}, {42, 31, 416, 312}},
      {"the smallest window", 320, 240, 320, {0, 0, 320, 240}, {26, 20, 267, 200}},
  };
  for (const LayoutCase& c : cases) {
    const FrameLayout layout = LayoutFrame(c.outputWidthPx, c.outputHeightPx, c.pictureWidthPx, 200);
    EXPECT_EQ(layout.screen, c.screen) << c.name;
    EXPECT_EQ(layout.picture, c.picture) << c.name;
    EXPECT_EQ(layout.outputWidthPx, c.outputWidthPx) << c.name;
  }
  const FrameLayout none = LayoutFrame(0, 0, 320, 200);
  EXPECT_EQ(none.picture.widthPx, 0);
  EXPECT_TRUE(Draw(Pattern(320, 200), none, 0).empty());
}

TEST(FrameScaler, WholeMultiplesCopyPixelsExactly) {
  // 1920 x 1440: the picture is 1600 x 1200, five times across, six down.
  const console::Picture picture = Pattern(320, 200);
  const FrameLayout layout = LayoutFrame(1920, 1440, 320, 200);
  ASSERT_EQ(layout.picture, (Rect{160, 120, 1600, 1200}));
  const std::vector<std::uint32_t> out = Draw(picture, layout, 0x0000AA);
  for (int y = 0; y < 1440; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const std::uint32_t got = out[static_cast<std::size_t>(y) * 1920 + x];
      const bool inPicture = x >= 160 && x < 1760 && y >= 120 && y < 1320;
      const std::uint32_t expected =
          inPicture ? picture.rgb[static_cast<std::size_t>((y - 120) / 6) * 320 + (x - 160) / 5] : 0x0000AA;
      ASSERT_EQ(got, expected) << x << "," << y;
    }
  }
}

TEST(FrameScaler, OtherScalesBlendOnlyAlongPixelEdges) {
  // 640 columns into 800: every fifth window column holds one picture
  // column, the others straddle an edge and mix the two neighbours.
  console::Picture stripes = Flat(640, 200, 0);
  for (int y = 0; y < 200; ++y) {
    for (int x = 1; x < 640; x += 2) stripes.rgb[static_cast<std::size_t>(y) * 640 + x] = 0xFFFFFF;
  }
  const FrameLayout layout = LayoutFrame(960, 720, 640, 200);
  const std::vector<std::uint32_t> out = Draw(stripes, layout, 0);
  for (int y = layout.picture.yPx; y < layout.picture.yPx + layout.picture.heightPx; ++y) {
    for (int x = 0; x < layout.picture.widthPx; ++x) {
      const std::uint32_t got = out[static_cast<std::size_t>(y) * 960 + layout.picture.xPx + x];
      const std::uint32_t channel = got & 0xFF;
      ASSERT_EQ(got, channel * 0x010101u) << "grey only, " << x << "," << y;
      // Window column x covers [x * 640, (x + 1) * 640) in 1/800 of a
      // picture column; its white share is the part over odd columns.
      const int low = x * 640;
      const int high = low + 640;
      const int white = [&] {
        int share = 0;
        for (int i = low / 800; i * 800 < high; ++i) {
          if (i % 2 == 1) share += std::min(high, (i + 1) * 800) - std::max(low, i * 800);
        }
        return share;
      }();
      ASSERT_NEAR(static_cast<double>(channel), 255.0 * white / 640, 1.0) << x << "," << y;
    }
  }
  // Rows are whole multiples (three each), so rows never mix.
  const FrameLayout tall = LayoutFrame(960, 720, 320, 200);
  console::Picture bands = Flat(320, 200, 0);
  for (int x = 0; x < 320; ++x) bands.rgb[static_cast<std::size_t>(101) * 320 + x] = 0xFFFFFF;
  const std::vector<std::uint32_t> banded = Draw(bands, tall, 0);
  for (int y = tall.picture.yPx; y < tall.picture.yPx + tall.picture.heightPx; ++y) {
    const bool inBand = (y - tall.picture.yPx) / 3 == 101;
    ASSERT_EQ(banded[static_cast<std::size_t>(y) * 960 + 400], inBand ? 0xFFFFFFu : 0u) << y;
  }
}

TEST(FrameScaler, FlatPicturesStayFlatAtAnySize) {
  struct SizeCase {
    int outputWidthPx, outputHeightPx, pictureWidthPx;
  };
  const SizeCase cases[] = {{777, 555, 320}, {777, 555, 640}, {320, 240, 640}, {1000, 1000, 320}, {3840, 2160, 640}};
  for (const SizeCase& c : cases) {
    const FrameLayout layout = LayoutFrame(c.outputWidthPx, c.outputHeightPx, c.pictureWidthPx, 200);
    const std::vector<std::uint32_t> out = Draw(Flat(c.pictureWidthPx, 200, 0x55FF55), layout, 0xAA0000);
    for (int y = 0; y < c.outputHeightPx; ++y) {
      for (int x = 0; x < c.outputWidthPx; ++x) {
        const Rect& s = layout.screen;
        const Rect& p = layout.picture;
        const bool inScreen = x >= s.xPx && x < s.xPx + s.widthPx && y >= s.yPx && y < s.yPx + s.heightPx;
        const bool inPicture = x >= p.xPx && x < p.xPx + p.widthPx && y >= p.yPx && y < p.yPx + p.heightPx;
        const std::uint32_t expected = inPicture ? 0x55FF55 : inScreen ? 0xAA0000 : 0;
        ASSERT_EQ(out[static_cast<std::size_t>(y) * c.outputWidthPx + x], expected)
            << c.outputWidthPx << "x" << c.outputHeightPx << " at " << x << "," << y;
      }
    }
  }
}

TEST(FrameScaler, PixelCentresShowTheirPictureColour) {
  // Wherever the scale, the window pixel at the centre of a picture pixel
  // has that pixel's colour, unmixed, as long as the picture is enlarged.
  for (const auto& [widthPx, heightPx] : {std::pair{960, 720}, {1024, 768}, {1366, 768}, {640, 480}}) {
    for (int pictureWidthPx : {320, 640}) {
      const console::Picture picture = Pattern(pictureWidthPx, 200);
      const FrameLayout layout = LayoutFrame(widthPx, heightPx, pictureWidthPx, 200);
      if (layout.picture.widthPx < pictureWidthPx * 2 || layout.picture.heightPx < 400) continue;
      const std::vector<std::uint32_t> out = Draw(picture, layout, 0);
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < pictureWidthPx; ++x) {
          const int wx = layout.picture.xPx + (2 * x + 1) * layout.picture.widthPx / (2 * pictureWidthPx);
          const int wy = layout.picture.yPx + (2 * y + 1) * layout.picture.heightPx / 400;
          ASSERT_EQ(out[static_cast<std::size_t>(wy) * widthPx + wx], picture.rgb[static_cast<std::size_t>(y) * pictureWidthPx + x])
              << widthPx << "x" << heightPx << " picture " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace host
