// Lines, circles and arcs, flood fills and the drawing language on the
// graphics screen's pixels. On a text screen they do nothing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/number_text.h"

namespace console {

namespace {

// Points may lie outside the surface; beyond this distance they are clamped,
// so any number gives a defined pixel and a bounded amount of work.
constexpr long kCoordinateLimit = 1000000;
constexpr double kDefaultAspect = 5.0 / 6.0;
// Outline points farther than this off the surface are not traced one by one.
constexpr long kSkipMarginPx = 8;

struct Point {
  long x = 0;
  long y = 0;
  bool operator==(const Point&) const = default;
};

long Coordinate(double value) {
  if (std::isnan(value)) return 0;
  double clamped = std::clamp(value, static_cast<double>(-kCoordinateLimit), static_cast<double>(kCoordinateLimit));
  return ToWhole(clamped);
}

// Colour numbers keep their low two bits, as the two-bit pixels do.
std::uint8_t PixelColour(int colour) { return static_cast<std::uint8_t>(colour & 3); }

bool OnSurface(long x, long y) { return x >= 0 && x < kGraphicsWidthPx && y >= 0 && y < kGraphicsHeightPx; }

void Plot(ScreenMemory& screen, long x, long y, std::uint8_t colour) {
  if (OnSurface(x, y)) screen.Pixel(static_cast<int>(x), static_cast<int>(y)) = colour;
}

// Calls visit(x, y) for the pixels of the line from a to b, both ends
// included, whose major coordinate lies within [majorLow, majorHigh]. The
// pixel at step i of the major axis is the minor offset i * dMinor / n
// rounded half up, so clipping a step range gives the same pixels as
// clipping each pixel.
template <typename Visit>
void WalkLine(Point a, Point b, long majorLowX, long majorHighX, long majorLowY, long majorHighY, Visit visit) {
  long dx = b.x - a.x;
  long dy = b.y - a.y;
  long sx = dx < 0 ? -1 : 1;
  long sy = dy < 0 ? -1 : 1;
  long adx = std::labs(dx);
  long ady = std::labs(dy);
  bool xMajor = adx >= ady;
  long n = xMajor ? adx : ady;
  if (n == 0) {
    visit(a.x, a.y);
    return;
  }
  long minorDelta = xMajor ? ady : adx;
  long start = xMajor ? a.x : a.y;
  long step = xMajor ? sx : sy;
  long low = xMajor ? majorLowX : majorLowY;
  long high = xMajor ? majorHighX : majorHighY;
  // Steps i in [0, n] with start + i * step inside [low, high].
  long first = 0;
  long last = n;
  if (step > 0) {
    first = std::max(first, low - start);
    last = std::min(last, high - start);
  } else {
    first = std::max(first, start - high);
    last = std::min(last, start - low);
  }
  for (long i = first; i <= last; ++i) {
    std::int64_t offset = (2 * static_cast<std::int64_t>(i) * minorDelta + n) / (2 * static_cast<std::int64_t>(n));
    if (xMajor)
      visit(a.x + i * sx, a.y + static_cast<long>(offset) * sy);
    else
      visit(a.x + static_cast<long>(offset) * sx, a.y + i * sy);
  }
}

void RasterLine(ScreenMemory& screen, Point a, Point b, std::uint8_t colour) {
  WalkLine(a, b, 0, kGraphicsWidthPx - 1, 0, kGraphicsHeightPx - 1,
           [&](long x, long y) { Plot(screen, x, y, colour); });
}

bool Touching(Point a, Point b) { return std::labs(a.x - b.x) <= 1 && std::labs(a.y - b.y) <= 1; }

// Traces an outline given as a stream of points, joining gaps with lines and
// leaving out corner pixels that the outline does not need to stay
// 8-connected, so the outline is closed yet one pixel thin. Each pixel kept
// goes to plot(point).
template <typename Plot>
class OutlineTracer {
 public:
  explicit OutlineTracer(Plot plot) : plot_(plot) {}

  void Add(Point p) {
    if (hasPending_ && !Touching(pending_, p)) {
      Point from = pending_;
      WalkLine(from, p, -kCoordinateLimit * 2, kCoordinateLimit * 2, -kCoordinateLimit * 2, kCoordinateLimit * 2,
               [&](long x, long y) {
                 if (Point{x, y} != from) Step(Point{x, y});
               });
      return;
    }
    Step(p);
  }

  void Finish() {
    if (hasPending_) plot_(pending_);
  }

 private:
  void Step(Point p) {
    if (hasPending_ && p == pending_) return;
    if (hasPending_ && hasPlotted_ && Touching(plotted_, p)) {
      pending_ = p;  // the pending pixel was a corner the outline can do without
      return;
    }
    if (hasPending_) {
      plot_(pending_);
      plotted_ = pending_;
      hasPlotted_ = true;
    }
    pending_ = p;
    hasPending_ = true;
  }

  Plot plot_;
  Point plotted_;
  Point pending_;
  bool hasPlotted_ = false;
  bool hasPending_ = false;
};

double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

void Fill(ScreenMemory& screen, Point start, std::uint8_t paint, std::uint8_t border) {
  if (!OnSurface(start.x, start.y)) return;
  if (screen.Pixel(static_cast<int>(start.x), static_cast<int>(start.y)) == border) return;
  // The region is every pixel 4-connected to the start without crossing the
  // border colour; pixels already in the paint colour belong to it too, so
  // they are tracked as visited rather than by their colour.
  std::vector<std::uint8_t> visited(kGraphicsWidthPx * kGraphicsHeightPx, 0);
  auto fillable = [&](int x, int y) {
    return !visited[y * kGraphicsWidthPx + x] && screen.Pixel(x, y) != border;
  };
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(static_cast<int>(start.x), static_cast<int>(start.y));
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (!fillable(x, y)) continue;
    int left = x;
    while (left > 0 && fillable(left - 1, y)) --left;
    int right = x;
    while (right < kGraphicsWidthPx - 1 && fillable(right + 1, y)) ++right;
    for (int i = left; i <= right; ++i) {
      visited[y * kGraphicsWidthPx + i] = 1;
      screen.Pixel(i, y) = paint;
    }
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= kGraphicsHeightPx) continue;
      for (int i = left; i <= right; ++i)
        if (fillable(i, ny) && (i == left || !fillable(i - 1, ny))) stack.emplace_back(i, ny);
    }
  }
}

// The drawing language: C n, U/D/L/R n (B before a move: no line), P
// paint,border. Letters in either case, blanks ignored, other characters
// skipped. A move without a number moves one pixel; C without a number keeps
// the colour; P without numbers paints in the drawing colour.
class DrawingParser {
 public:
  DrawingParser(std::string_view text, ScreenMemory& screen, DrawingState& state)
      : text_(text), screen_(screen), state_(state) {}

  void Run() {
    while (Peek()) {
      char command = text_[position_++];
      if (command >= 'a' && command <= 'z') command = static_cast<char>(command - 'a' + 'A');
      switch (command) {
        case 'C':
          if (auto n = Number()) state_.drawColour = PixelColour(static_cast<int>(*n));
          break;
        case 'U': Move(0, -1); break;
        case 'D': Move(0, 1); break;
        case 'L': Move(-1, 0); break;
        case 'R': Move(1, 0); break;
        case 'B': blankMove_ = true; break;
        case 'P': Paint(); break;
        default: break;
      }
    }
  }

 private:
  char Peek() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    return position_ < text_.size() ? text_[position_] : '\0';
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::optional<long> Number() {
    std::size_t mark = position_;
    bool negative = false;
    char c = Peek();
    if (c == '+' || c == '-') {
      negative = c == '-';
      ++position_;
    }
    if (!IsDigit(Peek())) {
      position_ = mark;
      return std::nullopt;
    }
    long value = 0;
    while (IsDigit(Peek())) {  // blanks are ignored inside numbers too
      value = std::min(2 * kCoordinateLimit, value * 10 + (text_[position_] - '0'));
      ++position_;
    }
    return negative ? -value : value;
  }

  void Move(long dx, long dy) {
    long distance = Number().value_or(1);
    Point from{static_cast<long>(state_.lastX), static_cast<long>(state_.lastY)};
    Point to{std::clamp(from.x + dx * distance, -kCoordinateLimit, kCoordinateLimit),
             std::clamp(from.y + dy * distance, -kCoordinateLimit, kCoordinateLimit)};
    if (!blankMove_) RasterLine(screen_, from, to, PixelColour(state_.drawColour));
    blankMove_ = false;
    state_.lastX = static_cast<double>(to.x);
    state_.lastY = static_cast<double>(to.y);
  }

  void Paint() {
    std::uint8_t paint = PixelColour(static_cast<int>(Number().value_or(state_.drawColour)));
    std::uint8_t border = paint;
    if (Peek() == ',') {
      ++position_;
      if (auto n = Number()) border = PixelColour(static_cast<int>(*n));
    }
    Fill(screen_, Point{static_cast<long>(state_.lastX), static_cast<long>(state_.lastY)}, paint, border);
  }

  std::string_view text_;
  ScreenMemory& screen_;
  DrawingState& state_;
  std::size_t position_ = 0;
  bool blankMove_ = false;
};

constexpr double kTurn = 2 * std::numbers::pi;

struct Radii {
  double x = 0;
  double y = 0;
};

// The horizontal and vertical radius: the radius is the longer one, the
// aspect (vertical / horizontal, 5/6 when omitted) gives the other.
Radii EllipseRadii(double radius, std::optional<double> aspectOption) {
  const double r = std::isnan(radius) ? 0 : std::min(std::fabs(radius), static_cast<double>(kCoordinateLimit));
  double aspect = aspectOption ? std::fabs(*aspectOption) : kDefaultAspect;
  if (std::isnan(aspect)) aspect = kDefaultAspect;
  return aspect < 1 ? Radii{r, r * aspect} : Radii{r / aspect, r};
}

struct Arc {
  double startRadians = 0;
  double spanRadians = kTurn;  // counter-clockwise; a whole turn or more is the whole outline
};

// The arc from the start to the end angle, counter-clockwise, past a full
// turn when the end lies before the start; without angles the whole outline.
Arc NormalisedArc(const CircleOptions& options) {
  Arc arc;
  if (!options.startRadians && !options.endRadians) return arc;
  const double from = FiniteOr(options.startRadians.value_or(0), 0);
  const double to = FiniteOr(options.endRadians.value_or(kTurn), 0);
  arc.startRadians = std::fmod(from, kTurn);
  if (std::fabs(to - from) < kTurn) {
    arc.spanRadians = to - from;
    if (arc.spanRadians < 0) arc.spanRadians += kTurn;
  }
  return arc;
}

// How far a pixel lies off the surface (0 on it).
long OffSurface(long x, long y) {
  return std::max({-x, x - (kGraphicsWidthPx - 1), -y, y - (kGraphicsHeightPx - 1), 0L});
}

// Traces the outline of the ellipse from an angle over a span, in steps of at
// most half a pixel, handing each offset from the centre to plot.
// distanceOff(offset) tells how far off the surface the plotted pixels lie.
template <typename PlotOffset, typename DistanceOff>
void TraceOutline(Radii radii, double fromRadians, double spanRadians, PlotOffset plot, DistanceOff distanceOff) {
  const double reach = std::max(radii.x, radii.y);
  const long steps = static_cast<long>(std::ceil(spanRadians * reach * 2)) + 1;
  const double stepPx = reach * spanRadians / static_cast<double>(steps);
  std::optional<OutlineTracer<PlotOffset>> tracer(std::in_place, plot);
  for (long i = 0; i <= steps;) {
    const double angle = fromRadians + spanRadians * static_cast<double>(i) / static_cast<double>(steps);
    const Point offset{std::lround(radii.x * std::cos(angle)), std::lround(radii.y * std::sin(angle))};
    const long off = distanceOff(offset);
    if (off > kSkipMarginPx) {
      // Far off the surface, as on a huge circle: skip the steps that
      // cannot bring the outline back near it, and trace afresh there.
      tracer->Finish();
      tracer.emplace(plot);
      const double skip = static_cast<double>(off - kSkipMarginPx) / stepPx;  // huge when the outline hardly moves
      if (!(skip < static_cast<double>(steps - i))) break;
      i += std::max(1L, static_cast<long>(skip));
      continue;
    }
    tracer->Add(offset);
    ++i;
  }
  tracer->Finish();
}

}  // namespace

void Console::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  if (screen_.mode != ScreenMode::Graphics) return;
  Point to{Coordinate(x2), Coordinate(y2)};
  RasterLine(screen_, Point{Coordinate(x1), Coordinate(y1)}, to, PixelColour(colour));
  drawing_.lastX = static_cast<double>(to.x);
  drawing_.lastY = static_cast<double>(to.y);
}

void Console::DrawCircle(double x, double y, double radius, int colour, const CircleOptions& options) {
  if (screen_.mode != ScreenMode::Graphics) return;
  const Point centre{Coordinate(x), Coordinate(y)};
  drawing_.lastX = static_cast<double>(centre.x);
  drawing_.lastY = static_cast<double>(centre.y);
  const Radii radii = EllipseRadii(radius, options.aspect);
  const Arc arc = NormalisedArc(options);
  const std::uint8_t pixel = PixelColour(colour);

  if (arc.spanRadians >= kTurn) {
    // A whole outline: one quarter traced and mirrored, so it is symmetric.
    const Point mirrors[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    TraceOutline(
        radii, 0, kTurn / 4,
        [&](Point offset) {
          for (Point m : mirrors) Plot(screen_, centre.x + m.x * offset.x, centre.y + m.y * offset.y, pixel);
        },
        [&](Point offset) {
          long nearest = std::numeric_limits<long>::max();
          for (Point m : mirrors)
            nearest = std::min(nearest, OffSurface(centre.x + m.x * offset.x, centre.y + m.y * offset.y));
          return nearest;
        });
  } else {
    TraceOutline(
        radii, arc.startRadians, arc.spanRadians,
        [&](Point offset) { Plot(screen_, centre.x + offset.x, centre.y - offset.y, pixel); },
        [&](Point offset) { return OffSurface(centre.x + offset.x, centre.y - offset.y); });
  }
}

void Console::FloodFill(double x, double y, int paint, std::optional<int> border) {
  if (screen_.mode != ScreenMode::Graphics) return;
  Point start{Coordinate(x), Coordinate(y)};
  drawing_.lastX = static_cast<double>(start.x);
  drawing_.lastY = static_cast<double>(start.y);
  Fill(screen_, start, PixelColour(paint), PixelColour(border.value_or(paint)));
}

void Console::DrawString(std::string_view commands) {
  if (screen_.mode != ScreenMode::Graphics) return;
  DrawingParser(commands, screen_, drawing_).Run();
}

}  // namespace console
