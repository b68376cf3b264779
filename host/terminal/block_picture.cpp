#include "host/terminal/block_picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "console/render.h"

namespace host {

namespace {

// A block takes the colour that covers most of it, but the background
// counts for a quarter only, so that lines of one pixel drawn on it (the
// board's grid, the title's strokes) survive even where a block covers
// several pixels.
constexpr double kBackgroundWeight = 0.25;

constexpr std::array<char32_t, 16> kQuadrants = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
};

using Weights = std::array<double, 4>;  // by colour number

// How much of each colour number lies in the source rectangle
// [x0, x1) x [y0, y1) of pixels, with the background weighted down.
Weights CoverageOf(const console::ScreenMemory& screen, double x0, double x1, double y0, double y1) {
  Weights weights{};
  const int firstY = static_cast<int>(std::floor(y0));
  const int lastY = std::min(console::kGraphicsHeightPx - 1, static_cast<int>(std::ceil(y1)) - 1);
  const int firstX = static_cast<int>(std::floor(x0));
  const int lastX = std::min(console::kGraphicsWidthPx - 1, static_cast<int>(std::ceil(x1)) - 1);
  for (int y = firstY; y <= lastY; ++y) {
    const double height = std::min(y1, y + 1.0) - std::max(y0, static_cast<double>(y));
    for (int x = firstX; x <= lastX; ++x) {
      const double width = std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x));
      weights[screen.Pixel(x, y) & 3] += width * height;
    }
  }
  weights[0] *= kBackgroundWeight;
  return weights;
}

// The patterns a cell may show: every quadrant pattern, or (half and full
// blocks alone) blank, full, the upper, lower, left and right halves.
constexpr int kHalfBlockPatterns[] = {0, 15, 3, 12, 5, 10};

// The two colours, and which blocks take the ink, that cover the blocks best.
struct CellChoice {
  int ink = 0;
  int paper = 0;
  int pattern = 0;
};

CellChoice ChooseCell(const std::array<Weights, 4>& blocks, BlockGlyphs glyphs) {
  CellChoice best;
  double bestScore = -1;
  // The paper is the lower colour number (the background where it is one
  // of the two), so that equal pictures give equal cells.
  for (int paper = 0; paper < 4; ++paper) {
    for (int ink = paper; ink < 4; ++ink) {
      if (glyphs == BlockGlyphs::Quadrants) {
        // Each block takes whichever of the two covers more of it.
        double score = 0;
        int pattern = 0;
        for (int block = 0; block < 4; ++block) {
          const Weights& weights = blocks[static_cast<std::size_t>(block)];
          score += std::max(weights[ink], weights[paper]);
          if (weights[ink] > weights[paper]) pattern |= 1 << block;
        }
        if (score > bestScore) {
          bestScore = score;
          best = {ink, paper, pattern};
        }
        continue;
      }
      for (const int pattern : kHalfBlockPatterns) {
        double score = 0;
        for (int block = 0; block < 4; ++block) {
          const Weights& weights = blocks[static_cast<std::size_t>(block)];
          score += (pattern >> block & 1) ? weights[ink] : weights[paper];
        }
        if (score > bestScore) {
          bestScore = score;
          best = {ink, paper, pattern};
        }
      }
    }
  }
  return best;
}

}  // namespace

char32_t QuadrantCharacter(int blocks) { return kQuadrants[static_cast<std::size_t>(blocks & 15)]; }

void DrawBlockPicture(const console::ScreenMemory& screen, const FrameArea& area,
                      const std::vector<double>& rowEdgesPx, BlockGlyphs glyphs, TerminalFrame& frame) {
  std::array<std::uint8_t, 4> pcColour{};
  for (int number = 0; number <= 3; ++number) {
    pcColour[static_cast<std::size_t>(number)] = static_cast<std::uint8_t>(
        console::GraphicsColour(number, screen.graphicsBackground & 15, screen.paletteSet));
  }
  const double blockWidthPx = console::kGraphicsWidthPx / (2.0 * area.columns);
  for (int row = 0; row < area.rows; ++row) {
    const double topPx = rowEdgesPx[static_cast<std::size_t>(row)];
    const double blockHeightPx = (rowEdgesPx[static_cast<std::size_t>(row) + 1] - topPx) / 2;
    for (int column = 0; column < area.columns; ++column) {
      std::array<Weights, 4> blocks;
      for (int block = 0; block < 4; ++block) {
        const double x0 = (2 * column + (block & 1)) * blockWidthPx;
        const double y0 = topPx + (block >> 1) * blockHeightPx;
        blocks[static_cast<std::size_t>(block)] = CoverageOf(screen, x0, x0 + blockWidthPx, y0, y0 + blockHeightPx);
      }
      const CellChoice choice = ChooseCell(blocks, glyphs);
      int pattern = choice.pattern;
      std::uint8_t ink = pcColour[static_cast<std::size_t>(choice.ink)];
      std::uint8_t paper = pcColour[static_cast<std::size_t>(choice.paper)];
      // At most two blocks in the ink: the commoner characters, and a cell of
      // one colour is a blank.
      if (std::popcount(static_cast<unsigned>(pattern)) > 2) {
        pattern ^= 15;
        std::swap(ink, paper);
      }
      if (ink == paper) pattern = 0;
      if (pattern == 0) ink = paper;
      TerminalCell& cell = frame.At(area.top + row, area.left + column);
      cell.character = QuadrantCharacter(pattern);
      cell.foreground = ink;
      cell.background = paper;
      cell.blink = false;
    }
  }
}

}  // namespace host
