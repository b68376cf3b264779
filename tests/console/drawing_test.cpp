/*
 * Checks lines, circles, flood fills and the drawing command strings by reading back the pixels
 * they leave on the console's screen. The fixture starts each test on a graphics screen, and tests
 * with a table set the mode again for each case to get a blank surface. Results are compared as
 * sets of lit pixels, as counts, or by the pen position left behind. Finding the pen draws a pixel
 * itself, so the picture has to be examined before the pen is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "console/console.h"
#include "tests/console/fake_host.h"

namespace console {
namespace {

using Pixels = std::set<std::pair<int, int>>;

class DrawingTest : public ::testing::Test {
 protected:
  // Setting the mode clears the surface to colour 0, puts the pen at the centre (160, 100) and
  // makes 3 the drawing colour. The expected coordinates below count from there.
  void SetUp() override { console.SetGraphicsMode(); }

  int At(int x, int y) const { return console.Screen().Pixel(x, y); }

  // A set leaves out the drawing order and repeated pixels, so only the final picture counts.
  Pixels Lit(int colour) const {
    Pixels lit;
    for (int y = 0; y < kGraphicsHeightPx; ++y)
      for (int x = 0; x < kGraphicsWidthPx; ++x)
        if (At(x, y) == colour) lit.insert({x, y});
    return lit;
  }

  int Count(int colour) const { return static_cast<int>(Lit(colour).size()); }

  // The pen's position, found by drawing one pixel there (in colour 1, or 2
  // where it is 1 already); the drawing colour is 3 afterwards.
  std::pair<int, int> Pen() {
    // A move of length 0 lights just the pen's own pixel. The first probe changes nothing where
    // colour 1 already is, and then the second must show. If neither does, the pen is off the
    // surface and the answer is (-1, -1).
    for (const char* probe : {"c1 r0 c3", "c2 r0 c3"}) {
      ScreenMemory before = console.Screen();
      console.DrawString(probe);
      for (int y = 0; y < kGraphicsHeightPx; ++y)
        for (int x = 0; x < kGraphicsWidthPx; ++x)
          if (before.Pixel(x, y) != At(x, y)) return {x, y};
    }
    return {-1, -1};
  }

  FakeHost host;
  Console console{host};
};

// Axis-parallel runs, both ends included.
void AddRun(Pixels& pixels, int x1, int y1, int x2, int y2) {
  // Taking the smaller end first lets a run be given in either direction. Ends that differ in both
  // axes fill the whole rectangle between them.
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) pixels.insert({x, y});
}

TEST_F(DrawingTest, BlankMovesFromTheCentreDrawNothing) {
  console.DrawString("bu70 bl100");
  // Colour 0 still covers the whole surface, and the pen has gone to 160 - 100 = 60 and 100 - 70 =
  // 30.
  EXPECT_EQ(Count(0), kGraphicsWidthPx * kGraphicsHeightPx);
  EXPECT_EQ(Pen(), std::pair(60, 30));
}

TEST_F(DrawingTest, LetterTOutlineIsClosedAndEndsWhereItStarted) {
  console.DrawString("bu70 bl100");
  // The moves cancel out: 35 left against 15 + 5 + 15 right, and 5 + 40 down against 40 + 5 up.
  console.DrawString("l35 d5 r15 d40 r5 u40 r15 u5");
  Pixels expected;
  AddRun(expected, 60, 30, 25, 30);
  AddRun(expected, 25, 30, 25, 35);
  AddRun(expected, 25, 35, 40, 35);
  AddRun(expected, 40, 35, 40, 75);
  AddRun(expected, 40, 75, 45, 75);
  AddRun(expected, 45, 75, 45, 35);
  AddRun(expected, 45, 35, 60, 35);
  AddRun(expected, 60, 35, 60, 30);
  EXPECT_EQ(Lit(3), expected);

  // Painting inside fills the bar and the stem and nothing else.
  console.FloodFill(50, 32, 2, 3);
  Pixels inside;
  // The bar's inside, between the borders at x 25 and 60 and at y 30 and 35.
  AddRun(inside, 26, 31, 59, 34);
  // Row 35 has no border from x 41 to 44, so the paint runs down there into the stem, as far as
  // row 74 above the foot.
  AddRun(inside, 41, 35, 44, 74);
  for (int y = 31; y <= 34; ++y) AddRun(inside, 26, y, 59, y);
  for (int y = 35; y <= 74; ++y) AddRun(inside, 41, y, 44, y);
  EXPECT_EQ(Lit(2), inside);
  // A fill takes the pen to its starting point.
  EXPECT_EQ(Pen(), std::pair(50, 32));
}

// Each case starts at the centre in colour 3. In "b c2 r1 r1" the B waits through the colour
// command and blanks the first move, so the line begins at x 161. In "c6" the low two bits of 6
// give colour 2. "bl200 r2" moves from x -40 to -38, so nothing is lit and no pen is found.
TEST_F(DrawingTest, DrawingLanguage) {
  const struct {
    const char* name;
    const char* commands;
    Pixels lit;  // in colour 3 unless the case says otherwise
    int colour;
    std::pair<int, int> pen;
  } cases[] = {
      {"each direction", "r2 d2 l2 u2", {{160, 100}, {161, 100}, {162, 100}, {162, 101}, {162, 102}, {161, 102}, {160, 102}, {160, 101}}, 3, {160, 100}},
      {"either case and blanks", "R 2 d 1", {{160, 100}, {161, 100}, {162, 100}, {162, 101}}, 3, {162, 101}},
      {"B only for the next move", "br2 r1", {{162, 100}, {163, 100}}, 3, {163, 100}},
      {"B held until a move", "b c2 r1 r1", {{162, 100}, {161, 100}}, 2, {162, 100}},
      {"colour", "c1 r1", {{160, 100}, {161, 100}}, 1, {161, 100}},
      {"colour keeps its low two bits", "c6 r1", {{160, 100}, {161, 100}}, 2, {161, 100}},
      {"a move without a number moves one pixel", "r", {{160, 100}, {161, 100}}, 3, {161, 100}},
      {"signed numbers", "r-2", {{160, 100}, {159, 100}, {158, 100}}, 3, {158, 100}},
      {"unknown letters are skipped", "x; r1 ?z", {{160, 100}, {161, 100}}, 3, {161, 100}},
      {"C without a number keeps the colour", "c r1", {{160, 100}, {161, 100}}, 3, {161, 100}},
      {"a pen outside the surface", "bl200 r2", {}, 3, {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the pixels, colour and pen position left by the case before.
    console.SetGraphicsMode();
    console.DrawString(c.commands);
    // Read before Pen, which adds a pixel in colour 1 or 2.
    EXPECT_EQ(Lit(c.colour), c.lit);
    int others = 0;
    for (int colour = 1; colour <= 3; ++colour)
      if (colour != c.colour) others += Count(colour);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(Pen(), c.pen);
  }
}

TEST_F(DrawingTest, DrawingColourKeptBetweenStringsAndResetByTheMode) {
  console.DrawString("c1");
  console.DrawString("r5");
  // A move of 5 lights 6 pixels, as both ends are drawn.
  EXPECT_EQ(Count(1), 6);
  console.SetGraphicsMode();
  console.DrawString("r5");
  EXPECT_EQ(Count(3), 6);
  EXPECT_EQ(Count(1), 0);
}

TEST_F(DrawingTest, LinesFromOutsideTheSurfaceAreClipped) {
  console.DrawString("bl200 r400");  // from x -40 to 360 on row 100
  EXPECT_EQ(Count(3), kGraphicsWidthPx);
  for (int x = 0; x < kGraphicsWidthPx; ++x) EXPECT_EQ(At(x, 100), 3);
  // The pen stands at x 360 after the line above, so the last pixel stays off the surface wherever
  // these moves end. Their numbers are far too large for an int and must still be read without
  // harm.
  console.DrawString("c1 bu99999999999999999999999 bd99999999999999999999 r0");
  EXPECT_EQ(Count(1), 0);
  console.SetGraphicsMode();
  // 160 - 1000 + 1000 is the centre again. The paint covers that pixel with 1, so the 3 found
  // there can only come from the final move of length 0.
  console.DrawString("c2 bl1000 r1000 p1,3 c3 r0");  // back at the centre after a clamped trip
  EXPECT_EQ(At(160, 100), 3);
}

TEST_F(DrawingTest, PaintCommand) {
  // The square runs from (155, 95) to (165, 105), and the blank moves then bring the pen back to
  // its middle. The paint is colour 1 and the border colour 3.
  console.DrawString("bu5 bl5 r10 d10 l10 u10 br5 bd5 p1,3");
  EXPECT_EQ(Count(1), 81);  // the 9 x 9 inside of the square
  EXPECT_EQ(At(160, 100), 1);
  EXPECT_EQ(At(0, 0), 0);
  console.DrawString("p2");  // the border is the paint colour
  // With 2 as the border, neither the square in colour 3 nor its inside in colour 1 stops the
  // paint.
  EXPECT_EQ(Count(2), kGraphicsWidthPx * kGraphicsHeightPx);
}

TEST_F(DrawingTest, LineEnds) {
  const struct {
    double x1, y1, x2, y2;
    // The longer axis decides: from (10, 10) to (13, 40) takes 30 steps and so 31 pixels. Only
    // pixels on the surface count, so the line from (300, 190) to (330, 220) keeps the 10 up to
    // (309, 199).
    std::size_t pixels;
  } cases[] = {
      {10, 10, 20, 15, 11}, {20, 15, 10, 10, 11}, {10, 10, 13, 40, 31},
      {5, 5, 5, 5, 1},      {10.4, 10.6, 10.4, 10.6, 1}, {-10, -10, 10, 10, 11},
      {300, 190, 330, 220, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " to " + std::to_string(c.x2) + "," + std::to_string(c.y2));
    console.SetGraphicsMode();
    console.DrawLine(c.x1, c.y1, c.x2, c.y2, 3);
    Pixels lit = Lit(3);
    EXPECT_EQ(lit.size(), c.pixels);
    // Ends are expected at the nearest whole pixel: (10.4, 10.6) becomes (10, 11).
    int x1 = static_cast<int>(std::nearbyint(c.x1)), y1 = static_cast<int>(std::nearbyint(c.y1));
    int x2 = static_cast<int>(std::nearbyint(c.x2)), y2 = static_cast<int>(std::nearbyint(c.y2));
    // An end off the surface has no pixel to look for.
    if (x1 >= 0 && y1 >= 0) {
      EXPECT_TRUE(lit.count({x1, y1}));
    }
    if (x2 < kGraphicsWidthPx && y2 < kGraphicsHeightPx) {
      EXPECT_TRUE(lit.count({x2, y2}));
    }
    // One pixel per step of the longer axis: every pixel touches the next.
    for (auto [x, y] : lit) {
      // A lone pixel has no neighbour and passes at once; any other needs one in the eight places
      // around it.
      bool touching = lit.size() == 1;
      for (auto [u, v] : lit)
        if ((u != x || v != y) && std::abs(u - x) <= 1 && std::abs(v - y) <= 1) touching = true;
      EXPECT_TRUE(touching) << x << "," << y;
    }
    // The pen ends at the second point, but Pen can find it only on the surface.
    if (x2 < kGraphicsWidthPx && y2 < kGraphicsHeightPx) {
      EXPECT_EQ(Pen(), std::pair(x2, y2));
    }
  }
}

TEST_F(DrawingTest, HugeCoordinatesAreDefined) {
  console.DrawLine(-1e300, 100, 1e300, 100, 2);
  // The line covers its whole row, clipped to the 320 pixels of the surface.
  EXPECT_EQ(Count(2), kGraphicsWidthPx);
  // Even with a start that is not a number, the line has to light its finite end.
  console.DrawLine(NAN, NAN, 0, 0, 1);
  EXPECT_EQ(At(0, 0), 1);
  console.DrawCircle(1e300, 1e300, 1e300, 1);
  console.DrawCircle(1e300, 1e300, 1e-300, 1, CircleOptions{1e300, -1e300, 1e300});  // an outline that hardly moves
  console.DrawCircle(-5000, 100, 0, 1);
  console.FloodFill(-1e300, 50, 1);
  // The one pixel is (0, 0) from the line above. The circles and the fill also use colour 1, so
  // this shows that they lit nothing.
  EXPECT_EQ(Count(1), 1);
}

TEST_F(DrawingTest, LowerArc) {
  // Angles are in radians, counted counter-clockwise from the right. From 3.5, just past pi, to
  // 5.4, short of 2 pi, the arc passes below the centre, where y is larger.
  console.DrawCircle(160, 100, 50, 3, CircleOptions{3.5, 5.4, std::nullopt});
  Pixels lit = Lit(3);
  ASSERT_FALSE(lit.empty());
  // Without a given aspect the height is 5/6 of the width: 50 * 5 / 6 = 41.7, so the lowest pixel
  // is at y 142.
  double ry = 50 * 5.0 / 6;
  for (auto [x, y] : lit) {
    EXPECT_GT(y, 100) << x << "," << y;
    EXPECT_GE(x, 160 + std::floor(50 * std::cos(3.5)) - 1);
    EXPECT_LE(x, 160 + std::ceil(50 * std::cos(5.4)) + 1);
  }
  EXPECT_TRUE(lit.count({160, 100 + static_cast<int>(std::lround(ry))}));  // straight down
  // The arc's first end: 50 * cos 3.5 is about -47 and ry * sin 3.5 about -15, which gives (113,
  // 115). The sine is subtracted because y grows downwards.
  EXPECT_TRUE(lit.count({static_cast<int>(160 + std::lround(50 * std::cos(3.5))),
                         static_cast<int>(100 - std::lround(ry * std::sin(3.5)))}));
  EXPECT_TRUE(lit.count({static_cast<int>(160 + std::lround(50 * std::cos(5.4))),
                         static_cast<int>(100 - std::lround(ry * std::sin(5.4)))}));
  // A circle leaves the pen at its centre.
  EXPECT_EQ(Pen(), std::pair(160, 100));
}

TEST_F(DrawingTest, ArcsRunCounterClockwise) {
  // From 0 to pi/2 is the upper right quarter; from pi/2 to 0 all but it.
  console.DrawCircle(160, 100, 40, 3, CircleOptions{0, std::numbers::pi / 2, 1.0});
  for (auto [x, y] : Lit(3)) {
    EXPECT_GE(x, 160);
    EXPECT_LE(y, 100);
  }
  console.SetGraphicsMode();
  // A start beyond the end is no empty arc; it runs on through the left and the bottom to the
  // right.
  console.DrawCircle(160, 100, 40, 3, CircleOptions{std::numbers::pi / 2, 0, 1.0});
  EXPECT_TRUE(Lit(3).count({120, 100}));
  EXPECT_TRUE(Lit(3).count({160, 140}));
  EXPECT_FALSE(Lit(3).count({188, 72}));  // 45 degrees up right
}

TEST_F(DrawingTest, AspectSetsTheRadii) {
  const struct {
    std::optional<double> aspect;
    // The aspect is height over width, and the radius belongs to the longer half-axis. So 0.5
    // halves the height of 60 to 30, and 2.0 halves the width.
    int rx, ry;
  } cases[] = {
      {std::nullopt, 60, 50}, {1.0, 60, 60}, {0.5, 60, 30}, {2.0, 30, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aspect ? std::to_string(*c.aspect) : "default");
    console.SetGraphicsMode();
    console.DrawCircle(160, 100, 60, 3, CircleOptions{std::nullopt, std::nullopt, c.aspect});
    Pixels lit = Lit(3);
    // These starting values lie outside the surface, so any lit pixel replaces them, and an empty
    // picture fails the checks.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (auto [x, y] : lit) {
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, 160 - c.rx);
    EXPECT_EQ(maxX, 160 + c.rx);
    EXPECT_EQ(minY, 100 - c.ry);
    EXPECT_EQ(maxY, 100 + c.ry);
  }
}

TEST_F(DrawingTest, FillsOfClosedOutlinesStayInside) {
  const struct {
    double radius;
    std::optional<double> aspect;
  } cases[] = {
      {60, std::nullopt}, {99, std::nullopt}, {4.6, std::nullopt}, {3, std::nullopt}, {2, std::nullopt},
      {1.5, std::nullopt}, {1, std::nullopt}, {0.5, std::nullopt}, {7.3, 1.0}, {2.5, 1.0},
      {30, 0.2}, {30, 3.0}, {11.5, 0.7}, {150, 1.0},  // the last one clipped at the edges
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius) + (c.aspect ? " aspect " + std::to_string(*c.aspect) : ""));
    console.SetGraphicsMode();
    console.DrawCircle(160, 100, c.radius, 3, CircleOptions{std::nullopt, std::nullopt, c.aspect});
    // Counted before the fill, to show afterwards that the paint replaced no pixel of the outline.
    int outline = Count(3);
    console.FloodFill(160, 100, 2, 3);
    // The half-axes by the same rule as the drawing, with 5/6 where no aspect is given.
    double aspect = c.aspect.value_or(5.0 / 6);
    double rx = aspect < 1 ? c.radius : c.radius / aspect;
    double ry = aspect < 1 ? c.radius * aspect : c.radius;
    for (auto [x, y] : Lit(2)) {
      // Half a pixel of margin allows for rounding. Paint that slipped through a gap in the
      // outline would lie outside this ellipse.
      double dx = (x - 160) / (rx + 0.5), dy = (y - 100) / (ry + 0.5);
      EXPECT_LT(dx * dx + dy * dy, 1.0) << x << "," << y;
    }
    EXPECT_EQ(Count(3), outline);
    // The corners lie outside even the circle of radius 150, as they are about 189 pixels from the
    // centre.
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(At(319, 199), 0);
  }
}

TEST_F(DrawingTest, HugeCircleCrossingTheSurfaceIsUnbroken) {
  // Only a shallow arc near row 50 lies on the surface; the rest is skipped.
  console.DrawCircle(160, 5000, 4950, 3, CircleOptions{std::nullopt, std::nullopt, 1.0});
  // The bottom row is inside the circle, so the paint rises to the arc and would run through any
  // gap in it.
  console.FloodFill(160, 199, 2, 3);
  for (int x = 0; x < kGraphicsWidthPx; ++x) {
    // The topmost outline pixel of the column. The circle's top is at 5000 - 4950 = 50, and 160
    // columns to the side the arc is less than 3 rows lower, so 45 to 55 leaves some room.
    int top = 0;
    while (top < kGraphicsHeightPx && At(x, top) != 3) ++top;
    // A column without an outline pixel is a break in the arc, and the reads below need a row on
    // the surface.
    ASSERT_LT(top, kGraphicsHeightPx) << "column " << x;
    EXPECT_GE(top, 45);
    EXPECT_LE(top, 55);
    for (int y = 0; y < top; ++y) EXPECT_EQ(At(x, y), 0) << x << "," << y;
    EXPECT_EQ(At(x, 199), 2);
  }
}

TEST_F(DrawingTest, RadiusZeroIsOnePixel) {
  console.DrawCircle(100, 50, 0, 3);
  EXPECT_EQ(Lit(3), (Pixels{{100, 50}}));
  console.FloodFill(100, 50, 1, 3);  // on the border: nothing changes
  EXPECT_EQ(Count(1), 0);
}

TEST_F(DrawingTest, FloodFillRegions) {
  // Nothing happens off the surface or on a border pixel.
  console.FloodFill(-1, 10, 1);
  console.FloodFill(10, 200, 1);
  EXPECT_EQ(Count(1), 0);
  console.DrawLine(0, 50, 319, 50, 3);
  console.FloodFill(10, 50, 1, 3);
  EXPECT_EQ(Count(1), 0);

  // The region is bounded by the border colour only: paint already inside it
  // neither stops the fill nor makes it go round for ever.
  console.DrawLine(0, 20, 319, 20, 1);
  console.FloodFill(10, 10, 1, 3);
  // Rows 0 to 49 above the wall, including row 20, which had the colour already.
  EXPECT_EQ(Count(1), 50 * kGraphicsWidthPx);
  EXPECT_EQ(At(10, 60), 0);

  // Other colours are painted over.
  console.DrawLine(0, 100, 319, 100, 2);
  console.FloodFill(10, 60, 1, 3);
  EXPECT_EQ(Count(2), 0);
  // Everything but the wall in row 50: both fills together leave only its 320 pixels.
  EXPECT_EQ(Count(1), kGraphicsWidthPx * kGraphicsHeightPx - kGraphicsWidthPx);
}

TEST_F(DrawingTest, FillOfTheWholeScreenFinishes) {
  console.FloodFill(0, 0, 1);
  EXPECT_EQ(Count(1), kGraphicsWidthPx * kGraphicsHeightPx);

  // A serpentine of walls with gaps at alternate ends: one long winding
  // region that a recursive fill would follow pixel by pixel.
  console.SetGraphicsMode();
  for (int x = 1; x < kGraphicsWidthPx; x += 2) {
    // The wall at x 1 is open at row 0, the one at x 3 at row 199, and so on in turn, so the only
    // way across runs the full height of each column between walls.
    bool gapAtTop = (x / 2) % 2 == 0;
    console.DrawLine(x, gapAtTop ? 1 : 0, x, gapAtTop ? 199 : 198, 3);
  }
  int walls = Count(3);
  console.FloodFill(0, 0, 2, 3);
  // Every pixel that is no wall must be reached, down to the last gap at the right edge.
  EXPECT_EQ(Count(2), kGraphicsWidthPx * kGraphicsHeightPx - walls);
}

TEST_F(DrawingTest, NothingIsDrawnOnTextScreens) {
  // The drawing calls need a graphics screen. On a text screen they must leave the memory as it
  // was, since it holds characters there.
  console.SetTextMode(40);
  ScreenMemory before = console.Screen();
  console.DrawLine(0, 0, 100, 100, 3);
  console.DrawCircle(50, 50, 20, 3);
  console.FloodFill(10, 10, 1);
  console.DrawString("r50 d50 p1,3");
  // Compares the whole screen memory, not single pixels.
  EXPECT_TRUE(console.Screen() == before);
}

}  // namespace
}  // namespace console
