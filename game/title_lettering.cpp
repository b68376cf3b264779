#include "game/title_lettering.h"

#include <string>
#include <utility>

namespace game {

namespace {

using Kind = TitleStep::Kind;

constexpr int kOutline = 2;
constexpr int kInside = 1;

// ---- The toolkit ----

TitleStep Line(double x1, double y1, double x2, double y2) {
  TitleStep step;
  step.kind = Kind::Line;
  step.x1 = x1;
  step.y1 = y1;
  step.x2 = x2;
  step.y2 = y2;
  return step;
}

TitleStep Arc(double x, double y, double radius, std::optional<double> aspect, std::optional<double> start,
              std::optional<double> end) {
  TitleStep step;
  step.kind = Kind::Circle;
  step.x1 = x;
  step.y1 = y;
  step.radius = radius;
  step.aspect = aspect;
  step.startRadians = start;
  step.endRadians = end;
  return step;
}

TitleStep Circle(double x, double y, double radius, std::optional<double> aspect = std::nullopt) {
  return Arc(x, y, radius, aspect, std::nullopt, std::nullopt);
}

TitleStep Fill(double x, double y) {
  TitleStep step;
  step.kind = Kind::Fill;
  step.x1 = x;
  step.y1 = y;
  return step;
}

TitleStep Commands(std::string text) {
  TitleStep step;
  step.kind = Kind::Commands;
  step.commands = std::move(text);
  return step;
}

void Append(std::vector<TitleStep>& steps, std::initializer_list<TitleStep> more) {
  steps.insert(steps.end(), more);
}

// Capital ring: two circles, the ring filled 11 pixels above the centre.
void Ring(std::vector<TitleStep>& s, double cx, double cy) {
  Append(s, {Circle(cx, cy, 14), Circle(cx, cy, 10), Fill(cx, cy - 11)});
}

// Upright stroke between x and x + 4 from top to bottom, closed at both ends.
void StemOutline(std::vector<TitleStep>& s, double x, double top, double bottom) {
  Append(s, {Line(x, top, x + 4, top), Line(x + 4, top, x + 4, bottom), Line(x + 4, bottom, x, bottom),
             Line(x, bottom, x, top)});
}

void Stem(std::vector<TitleStep>& s, double x, double top, double bottom) {
  StemOutline(s, x, top, bottom);
  Append(s, {Fill(x + 2, (top + bottom) / 2)});
}

// Dot of radius 2, filled from its centre.
void Dot(std::vector<TitleStep>& s, double x, double y) { Append(s, {Circle(x, y, 2), Fill(x, y)}); }

// The curved strokes: outer arc first, as radius, aspect, start, end.
void BottomOfCapital(std::vector<TitleStep>& s, double cx, double cy) {
  Append(s, {Arc(cx, cy, 14, std::nullopt, 3.5, 5.2), Arc(cx, cy, 10, std::nullopt, 3.5, 5.4)});
}

void TailBelowBaseLine(std::vector<TitleStep>& s, double cx, double cy) {
  Append(s, {Arc(cx, cy, 22, 2.0, 3.8, 5.5), Arc(cx, cy, 18, 2.4, 4.0, 5.5)});
}

void ShortShoulder(std::vector<TitleStep>& s, double cx, double cy) {
  Append(s, {Arc(cx, cy, 18, 1.6, 0.91, 2.4), Arc(cx, cy, 14, 1.6, 0.91, 2.5)});
}

// ---- The layout ----
// Two lines set flush left: "Quiz" above, "zardly" below, ending on the row
// of dots. Small letters are 21 pixels high; d and l rise to 45.

constexpr double kLeft = 80;
constexpr double kTop1 = 67;
constexpr double kBase1 = 88;
constexpr double kTop2 = 130;
constexpr double kBase2 = 150;
constexpr double kAscender2 = kBase2 - 45;

// A z of straight strokes: two bars joined by a slanting stroke, one outline.
void Zed(std::vector<TitleStep>& s, double left, double top, double bottom) {
  const double right = left + 16;
  const double bar = 4;
  const double slant = 6;
  Append(s, {Line(left, top, right, top), Line(right, top, right, top + bar),
             Line(right, top + bar, left + slant, bottom - bar), Line(left + slant, bottom - bar, right, bottom - bar),
             Line(right, bottom - bar, right, bottom), Line(right, bottom, left, bottom),
             Line(left, bottom, left, bottom - bar), Line(left, bottom - bar, right - slant, top + bar),
             Line(right - slant, top + bar, left, top + bar), Line(left, top + bar, left, top),
             Fill(left + 2, top + 2)});
}

// A bowl joined to an upright stem on its right: the outer ellipse stops
// where it meets the stem, so bowl and stem make one shape around the counter.
void BowlAndStem(std::vector<TitleStep>& s, double cx, double cy, double stemTop, double stemBottom) {
  const double left = cx + 7;
  const double right = cx + 11;
  Append(s, {Arc(cx, cy, 10.5, 1.1, 0.75, 5.53), Circle(cx, cy, 6.8, 1.1),
             Line(left, cy - 7, left, stemTop), Line(left, stemTop, right, stemTop),
             Line(right, stemTop, right, stemBottom), Line(right, stemBottom, left, stemBottom),
             Line(left, stemBottom, left, cy + 7), Fill(cx, cy - 9)});
}

// The left stroke and bottom of a u (and of the y), open on the right where
// the right stem joins it.
void LeftStrokeAndBottom(std::vector<TitleStep>& s, double cx, double cy, double top) {
  Append(s, {Line(cx - 9, cy + 3, cx - 9, top), Line(cx - 9, top, cx - 13, top), Line(cx - 13, top, cx - 13, cy + 4)});
  BottomOfCapital(s, cx, cy);
}

TitleLetter LetterQ(double left) {
  TitleLetter q{"Q", {}};
  const double cx = left + 14;
  const double cy = kBase1 - 12;
  Ring(q.steps, cx, cy);
  // The tail leaves the ring at its lower right and runs down to the right.
  Append(q.steps, {Line(cx + 12, cy + 7, cx + 21, cy + 15), Line(cx + 21, cy + 15, cx + 18, cy + 18),
                   Line(cx + 18, cy + 18, cx + 9, cy + 10), Fill(cx + 16, cy + 13)});
  return q;
}

TitleLetter LetterU(double left) {
  TitleLetter u{"u", {}};
  const double cx = left + 13;
  const double cy = kBase1 - 12;
  LeftStrokeAndBottom(u.steps, cx, cy, kTop1);
  Append(u.steps, {Line(cx + 7, cy + 6, cx + 7, kTop1), Line(cx + 7, kTop1, cx + 11, kTop1),
                   Line(cx + 11, kTop1, cx + 11, kBase1), Line(cx + 11, kBase1, cx + 7, kBase1),
                   Line(cx + 7, kBase1, cx + 7, cy + 10), Fill(cx - 11, kTop1 + 4)});
  return u;
}

TitleLetter LetterI(double left) {
  TitleLetter i{"i", {}};
  Stem(i.steps, left, kTop1, kBase1);
  Dot(i.steps, left + 2, kTop1 - 6);
  return i;
}

TitleLetter LetterZ(double left, double top, double bottom) {
  TitleLetter z{"z", {}};
  Zed(z.steps, left, top, bottom);
  return z;
}

TitleLetter LetterA(double left) {
  TitleLetter a{"a", {}};
  BowlAndStem(a.steps, left + 10, kBase2 - 10, kTop2, kBase2);
  return a;
}

TitleLetter LetterR(double left) {
  TitleLetter r{"r", {}};
  const double cx = left + 12;
  const double cy = kTop2 + 18;
  const double stemRight = left + 4;
  // The shoulder leaves the stem between its two arcs.
  Append(r.steps, {Line(stemRight, cy - 12, stemRight, kTop2), Line(stemRight, kTop2, left, kTop2),
                   Line(left, kTop2, left, kBase2), Line(left, kBase2, stemRight, kBase2),
                   Line(stemRight, kBase2, stemRight, cy - 8)});
  ShortShoulder(r.steps, cx, cy);
  Append(r.steps, {Line(cx + 7, cy - 14, cx + 5, cy - 11), Fill(left + 2, kTop2 + 10)});
  return r;
}

TitleLetter LetterD(double left) {
  TitleLetter d{"d", {}};
  BowlAndStem(d.steps, left + 10, kBase2 - 10, kAscender2, kBase2);
  return d;
}

// Where the last step of a letter, its fill, leaves the pen.
const TitleStep& LastFill(const TitleLetter& letter) { return letter.steps.back(); }

// The l in the drawing language, in the six strings of a letter of straight
// strokes: colour, a blind move from where the last fill left the pen to the
// top right-hand corner, the outline, a blind move inside, colour, fill.
TitleLetter LetterL(double left, double penX, double penY) {
  TitleLetter l{"l", {}};
  const int corner = static_cast<int>(left) + 4;
  const int top = static_cast<int>(kAscender2);
  const int height = static_cast<int>(kBase2 - kAscender2);
  const int dx = corner - static_cast<int>(penX);
  const int dy = top - static_cast<int>(penY);
  std::string move = (dy < 0 ? "bu" + std::to_string(-dy) : "bd" + std::to_string(dy)) + " " +
                     (dx < 0 ? "bl" + std::to_string(-dx) : "br" + std::to_string(dx));
  std::string outline = "l4 d" + std::to_string(height) + " r4 u" + std::to_string(height);
  Append(l.steps, {Commands("c2"), Commands(move), Commands(outline), Commands("bd" + std::to_string(height / 2) + " bl2"),
                   Commands("c1"), Commands("p1, 2")});
  return l;
}

TitleLetter LetterY(double left) {
  TitleLetter y{"y", {}};
  const double cx = left + 13;
  const double cy = kBase2 - 12;
  LeftStrokeAndBottom(y.steps, cx, cy, kTop2);
  // The right stem runs on below the base line into the tail.
  const double tx = cx + 2;
  const double ty = 144;
  Append(y.steps, {Line(cx + 7, cy + 6, cx + 7, kTop2), Line(cx + 7, kTop2, cx + 10, kTop2),
                   Line(cx + 10, kTop2, tx + 8, ty + 16), Line(cx + 7, cy + 10, tx + 5, ty + 13)});
  TailBelowBaseLine(y.steps, tx, ty);
  Append(y.steps, {Line(tx - 9, ty + 13, tx - 5, ty + 14), Fill(cx - 11, kTop2 + 4)});
  return y;
}

TitleLetter ClosingDots() {
  TitleLetter dots{"....", {}};
  for (double x : {215, 225, 235, 245}) Dot(dots.steps, x, 164);
  return dots;
}

std::vector<TitleLetter> BuildLetters() {
  std::vector<TitleLetter> letters{LetterQ(kLeft),      LetterU(kLeft + 34), LetterI(kLeft + 62),
                                   LetterZ(kLeft + 70, kTop1, kBase1),     LetterZ(kLeft, kTop2, kBase2),
                                   LetterA(kLeft + 21), LetterR(kLeft + 47), LetterD(kLeft + 70)};
  const TitleStep pen = LastFill(letters.back());
  letters.push_back(LetterL(kLeft + 96, pen.x1, pen.y1));
  letters.push_back(LetterY(kLeft + 105));
  letters.push_back(ClosingDots());
  return letters;
}

}  // namespace

const std::vector<TitleLetter>& TitleLetters() {
  static const std::vector<TitleLetter> letters = BuildLetters();
  return letters;
}

void DrawTitleLetter(console::Console& console, const TitleLetter& letter) {
  for (const TitleStep& step : letter.steps) {
    switch (step.kind) {
      case Kind::Line: console.DrawLine(step.x1, step.y1, step.x2, step.y2, kOutline); break;
      case Kind::Circle: {
        console::CircleOptions options;
        options.aspect = step.aspect;
        options.startRadians = step.startRadians;
        options.endRadians = step.endRadians;
        console.DrawCircle(step.x1, step.y1, step.radius, kOutline, options);
        break;
      }
      case Kind::Fill: console.FloodFill(step.x1, step.y1, kInside, kOutline); break;
      case Kind::Commands: console.DrawString(step.commands); break;
    }
  }
}

void DrawTitleLettering(console::Console& console) {
  for (const TitleLetter& letter : TitleLetters()) DrawTitleLetter(console, letter);
}

}  // namespace game
