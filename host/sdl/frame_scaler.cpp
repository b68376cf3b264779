#include "host/sdl/frame_scaler.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The picture fills 5/6 of the screen area's height and width, as the
// active area did on a monitor, with the border around it.
constexpr int kPictureShareNumerator = 5;
constexpr int kPictureShareDenominator = 6;
// A whole-number height is used when it fills at least this much of that.
constexpr double kWholeScaleMinimumFill = 0.8;

std::uint32_t Blend(const std::uint32_t* sources, const int* weights, int count) {
  unsigned red = 0, green = 0, blue = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t rgb = sources[i];
    red += ((rgb >> 16) & 0xFF) * weights[i];
    green += ((rgb >> 8) & 0xFF) * weights[i];
    blue += (rgb & 0xFF) * weights[i];
  }
  return (((red + 128) >> 8) << 16) | (((green + 128) >> 8) << 8) | ((blue + 128) >> 8);
}

}  // namespace

FrameLayout LayoutFrame(int outputWidthPx, int outputHeightPx, int pictureWidthPx, int pictureHeightPx) {
  FrameLayout layout;
  layout.outputWidthPx = std::max(0, outputWidthPx);
  layout.outputHeightPx = std::max(0, outputHeightPx);
  if (layout.outputWidthPx == 0 || layout.outputHeightPx == 0 || pictureWidthPx <= 0 || pictureHeightPx <= 0) {
    return layout;
  }
  Rect& screen = layout.screen;
  if (static_cast<long long>(layout.outputWidthPx) * 3 >= static_cast<long long>(layout.outputHeightPx) * 4) {
    screen.heightPx = layout.outputHeightPx;
    screen.widthPx = std::min(layout.outputWidthPx, static_cast<int>(std::lround(screen.heightPx * 4.0 / 3.0)));
  } else {
    screen.widthPx = layout.outputWidthPx;
    screen.heightPx = std::min(layout.outputHeightPx, static_cast<int>(std::lround(screen.widthPx * 3.0 / 4.0)));
  }
  screen.xPx = (layout.outputWidthPx - screen.widthPx) / 2;
  screen.yPx = (layout.outputHeightPx - screen.heightPx) / 2;

  Rect& picture = layout.picture;
  const int fullHeight = std::max(1, screen.heightPx * kPictureShareNumerator / kPictureShareDenominator);
  const int multiple = fullHeight / pictureHeightPx;
  if (multiple >= 1 && multiple * pictureHeightPx >= kWholeScaleMinimumFill * fullHeight) {
    picture.heightPx = multiple * pictureHeightPx;
  } else {
    picture.heightPx = fullHeight;
  }
  picture.widthPx = std::clamp(static_cast<int>(std::lround(picture.heightPx * 4.0 / 3.0)), 1, screen.widthPx);
  picture.xPx = screen.xPx + (screen.widthPx - picture.widthPx) / 2;
  picture.yPx = screen.yPx + (screen.heightPx - picture.heightPx) / 2;
  return layout;
}

// Output o covers [o * sourceCount, (o + 1) * sourceCount) and source pixel i
// covers [i * outputCount, (i + 1) * outputCount), both in 1/outputCount of a
// source pixel; each share is rounded so the shares of an output add to 256.
void FrameScaler::ComputeTaps(int sourceCount, int outputCount, Taps& result) {
  result.first.assign(static_cast<std::size_t>(outputCount) + 1, 0);
  result.taps.clear();
  const long long source = sourceCount;
  const long long output = outputCount;
  for (long long o = 0; o < output; ++o) {
    result.first[o] = static_cast<int>(result.taps.size());
    const long long low = o * source;
    const long long high = low + source;
    long long covered = 0;
    for (long long i = low / output; i * output < high && i < source; ++i) {
      const long long overlap = std::min(high, (i + 1) * output) - std::max(low, i * output);
      const long long before = (covered * 256 + source / 2) / source;
      covered += overlap;
      const long long after = (covered * 256 + source / 2) / source;
      if (after > before) result.taps.push_back({static_cast<int>(i), static_cast<int>(after - before)});
    }
  }
  result.first[outputCount] = static_cast<int>(result.taps.size());
}

void FrameScaler::Draw(const console::Picture& picture, const FrameLayout& layout, std::uint32_t borderRgb,
                       std::uint32_t* out, int pitchPx) {
  const Rect& screen = layout.screen;
  const Rect& area = layout.picture;
  const bool hasPicture = area.widthPx > 0 && area.heightPx > 0 && picture.widthPx > 0 && picture.heightPx > 0;
  if (hasPicture) {
    ComputeTaps(picture.widthPx, area.widthPx, columns_);
    ComputeTaps(picture.heightPx, area.heightPx, rows_);
    scaledRows_.resize(static_cast<std::size_t>(area.widthPx) * picture.heightPx);
    std::uint32_t sources[16];
    int weights[16];
    for (int y = 0; y < picture.heightPx; ++y) {
      const std::uint32_t* in = &picture.rgb[static_cast<std::size_t>(y) * picture.widthPx];
      std::uint32_t* scaled = &scaledRows_[static_cast<std::size_t>(y) * area.widthPx];
      for (int x = 0; x < area.widthPx; ++x) {
        const int first = columns_.first[x];
        const int count = columns_.first[x + 1] - first;
        if (count == 1) {
          scaled[x] = in[columns_.taps[first].source];
          continue;
        }
        // A picture pixel shrunk to less than a sixteenth of a window pixel
        // is too small a window to matter; its share is dropped.
        const int used = std::min(count, 16);
        for (int k = 0; k < used; ++k) {
          sources[k] = in[columns_.taps[first + k].source];
          weights[k] = columns_.taps[first + k].weight;
        }
        scaled[x] = Blend(sources, weights, used);
      }
    }
  }

  std::uint32_t sources[16];
  int weights[16];
  for (int y = 0; y < layout.outputHeightPx; ++y) {
    std::uint32_t* row = out + static_cast<std::size_t>(y) * pitchPx;
    const bool inScreen = y >= screen.yPx && y < screen.yPx + screen.heightPx;
    if (!inScreen) {
      std::fill(row, row + layout.outputWidthPx, 0u);
      continue;
    }
    std::fill(row, row + screen.xPx, 0u);
    std::fill(row + screen.xPx + screen.widthPx, row + layout.outputWidthPx, 0u);
    const bool inPicture = hasPicture && y >= area.yPx && y < area.yPx + area.heightPx;
    if (!inPicture) {
      std::fill(row + screen.xPx, row + screen.xPx + screen.widthPx, borderRgb);
      continue;
    }
    std::fill(row + screen.xPx, row + area.xPx, borderRgb);
    std::fill(row + area.xPx + area.widthPx, row + screen.xPx + screen.widthPx, borderRgb);
    std::uint32_t* target = row + area.xPx;
    const int outputRow = y - area.yPx;
    const int first = rows_.first[outputRow];
    const int count = rows_.first[outputRow + 1] - first;
    if (count == 1) {
      const std::uint32_t* scaled = &scaledRows_[static_cast<std::size_t>(rows_.taps[first].source) * area.widthPx];
      std::copy(scaled, scaled + area.widthPx, target);
      continue;
    }
    const int used = std::min(count, 16);
    for (int x = 0; x < area.widthPx; ++x) {
      for (int k = 0; k < used; ++k) {
        sources[k] = scaledRows_[static_cast<std::size_t>(rows_.taps[first + k].source) * area.widthPx + x];
        weights[k] = rows_.taps[first + k].weight;
      }
      target[x] = Blend(sources, weights, used);
    }
  }
}

}  // namespace host
