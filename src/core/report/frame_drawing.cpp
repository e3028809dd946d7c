/*
 * Draws the frame, its loads and its moment diagram, either at the fixed scale or fitted to the
 * picture with dimensions and values. The entry points settle which moment lists to show: the
 * model's own, or for a combination the sums that DrawCombination builds in a ListsFrame. The
 * lists' largest value sets the ordinate scale, and GableScene or PortalScene turns lists and
 * labels into a DiagramScene in pixels. DrawPlacedFrame must run before DrawDiagramScene, since it
 * clears the picture. Texts are placed one after another and each becomes an obstacle for those
 * that follow, so their order decides who gets the better place.
 */
#include "report/frame_drawing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <stdexcept>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/design_states.h"
#include "check/frame_check.h"
#include "frames/mirror.h"
#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "model/baseramen.h"
#include "model/combinations.h"
#include "report/check_sheet.h"
#include "report/design_result.h"
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"
#include "platform/quote.h"

namespace fremoa::drawing {

// Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// The range is tested before the cast because converting a double that does not fit into int is
// undefined.
int Nearest(double v) {
  const double r = std::nearbyint(CheckFinite(v));
  if (r < INT_MIN || r > INT_MAX) throw FloatError(kMsgOverflow);
  return static_cast<int>(r);
}

// Pulls a point outside the picture to its edge. The cast cuts the fraction off, so 10.9 becomes
// 10; a caller that wants rounding has to round first, as Px does.
PixelPoint Clamped(double x, double y) {
  return PixelPoint{static_cast<int>(std::clamp(CheckFinite(x), 0.0, double(kPictureWidth))),
                    static_cast<int>(std::clamp(CheckFinite(y), 0.0, double(kPictureHeight)))};
}

// Centres a frame of `width` cm: half of what its width leaves free lies on the left.
int LeftColumnX(int width) { return Nearest((kPictureWidth - width * kScale) * 0.5); }

// Pixel rows count downward, so a greater height gives a smaller y.
int HeightY(double cm) { return Nearest(kGroundY - cm * kScale); }

// Depth in px of a load's band: a size of 10000 gives 20. The sign is kept, so a negative load has
// a negative depth and its band falls on the other side of the member.
int LoadDepth(const TLoadObject& load) { return Nearest(load.GetSize(0) * 0.002); }

// Leaves the pen black and the brush white, which the frame lines and supports drawn next rely on.
void ClearPicture(Canvas& bitmap) {
  bitmap.SetPenColor(kBlack);
  bitmap.SetBrushColor(kWhite);
  bitmap.SetSize(kPictureWidth, kPictureHeight);
  bitmap.FillRect(0, 0, bitmap.Width(), bitmap.Height());
  bitmap.MoveTo(0, kGroundY);
  bitmap.LineTo(kPictureWidth, kGroundY);
}

// Circles of 10 px standing on the ground line, centred on the columns. DrawDiagramScene blocks
// the same squares for texts, so the two sizes must change together.
void PinSupports(Canvas& bitmap, int xL, int xR) {
  bitmap.Ellipse(xL - 5, kGroundY - 10, xL + 5, kGroundY);
  bitmap.Ellipse(xR - 5, kGroundY - 10, xR + 5, kGroundY);
}

// The tip is at (x, y). A positive d puts the shaft above the tip and the arrow points down; a
// negative d puts the shaft below and it points up. The head's strokes must start on the shaft's
// side, hence the choice of headY.
void VerticalArrow(Canvas& bitmap, int x, int y, int d) {
  const int headY = d > 0 ? y - kArrowHead : y + kArrowHead;
  bitmap.MoveTo(x - kArrowHead, headY);
  bitmap.LineTo(x, y);
  bitmap.LineTo(x, y - d);
  bitmap.MoveTo(x, y);
  bitmap.LineTo(x + kArrowHead, headY);
}

// The tip is at (x, y) and the direction follows from the caller's two x values. shaftX and headX
// must lie on the same side of x, or the head opens away from the shaft.
void HorizontalArrow(Canvas& bitmap, int x, int y, int shaftX, int headX) {
  bitmap.MoveTo(headX, y - kArrowHead);
  bitmap.LineTo(x, y);
  bitmap.LineTo(shaftX, y);
  bitmap.MoveTo(x, y);
  bitmap.LineTo(headX, y + kArrowHead);
}

// The load's two points are heights in cm above the ground; the sign of d chooses the side of the
// column.
void ColumnBand(Canvas& bitmap, int x, const TLoadObject& load, int d) {
  const int y1 = HeightY(load.Getpoint(0));
  const int y2 = HeightY(load.Getpoint(1));
  bitmap.Rectangle(x, y2, x + d, y1);
}

// The load's two points are cm from the left column. A positive d sets the band above the beam, a
// negative one below it.
void BeamBand(Canvas& bitmap, int xL, int y, const TLoadObject& load, int d) {
  const int x1 = Nearest(load.Getpoint(0) * kScale + xL);
  const int x2 = Nearest(load.Getpoint(1) * kScale + xL);
  bitmap.Rectangle(x1, y - d, x2, y);
}

namespace {

// What the fitted picture keeps free around the frame, px: the ordinates and values
// beside a column, the height dimensions with their text, the unit and the span
// dimension above the ridge.
constexpr int kHeightAway = kAutoOrdinate + 30;  // a height dimension from its column
// Follows the layout in DrawDimensions: the text stands 3 px outside its line, 46 px are kept for
// its width and 6 px for air.
constexpr int kSideRoom = kHeightAway + 3 + 46 + 6;  // with "12.50 m" and air
// Used when the frame is no gable: its right side needs no height dimension, just the ordinate and
// a value.
constexpr int kPortalRightRoom = kAutoOrdinate + 65;  // the ordinate and a value
constexpr int kTopRoom = 132;

bool IsGable(const TBaseRamen& m) { return dynamic_cast<const Tyamagata_pin*>(&m) != nullptr; }

}  // namespace

Placement FixedPlacement(const TBaseRamen& m) {
  Placement p;
  p.xL = LeftColumnX(m.GetWidth());
  // Mirrored from xL instead of computed from the width, so the rounding is equal on both sides.
  p.xR = kPictureWidth - p.xL;
  return p;
}

Placement FittedPlacement(const TBaseRamen& m) {
  // The lower bound of 1 cm keeps the divisions below from a zero width or height.
  const double width = std::max(1, m.GetWidth());
  const double height = std::max({1, m.GetHeight(), m.GetColumnLength()});
  const int right = IsGable(m) ? kSideRoom : kPortalRightRoom;
  const double room = kPictureWidth - kSideRoom - right;
  Placement p;
  // The smaller of the two scales, so that the frame fits both across and upward. When the height
  // decides, width is left over, and the next two lines share it equally between the sides.
  p.pxPerCm = std::min(room / width, (kGroundY - kTopRoom) / height);
  p.xL = Nearest(kSideRoom + (room - width * p.pxPerCm) / 2);
  p.xR = Nearest(kSideRoom + (room + width * p.pxPerCm) / 2);
  return p;
}

}  // namespace fremoa::drawing

// ---- the moment diagram ----------------------------------------------------------------

namespace fremoa::drawing {
namespace {

struct Box {
  double left, top, right, bottom;
};

// Grows the box by `by` on its four sides, which is how a text gets its air.
Box Inflated(const Box& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 10 and
// one starting there are both allowed.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment from p to q passes through the box (Liang-Barsky clipping).
bool SegmentHitsBox(PixelPoint p, PixelPoint q, const Box& b) {
  // t0 to t1 is the part of the segment still inside the sides tested so far. For (0,5) to (10,5)
  // and a box from x = 4 to 6 and y = 0 to 10, the left side raises t0 to 0.4 and the right side
  // lowers t1 to 0.6: a hit.
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double ps[4] = {-dx, dx, -dy, dy};
  const double qs[4] = {p.x - b.left, b.right - p.x, p.y - b.top, b.bottom - p.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it lies wholly inside or wholly outside it, and
    // there is no crossing to divide for.
    if (ps[i] == 0) {
      if (qs[i] < 0) return false;
    } else {
      const double t = qs[i] / ps[i];
      // A negative ps means the segment enters across this side, a positive one that it leaves.
      if (ps[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  // Touching the box counts as a hit, since t0 equal to t1 passes.
  return true;
}

// Even-odd rule: a ray from the point toward larger x flips the answer at each edge it crosses.
// The first comparison lets through only edges whose ends lie on different sides of y, so the
// division never meets a horizontal edge.
bool InsidePolygon(const std::vector<PixelPoint>& poly, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const PixelPoint a = poly[i], b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// What a text must keep clear of.
struct Obstacles {
  std::vector<std::pair<PixelPoint, PixelPoint>> lines;
  // Pointers, not copies: the outlines they refer to must outlive this object and must not move
  // while it is in use.
  std::vector<const std::vector<PixelPoint>*> areas;
  std::vector<Box> boxes;

  // Whether a text box may stand here: at least 1 px inside the picture, with 2 px of air to other
  // texts and to lines, and not on a filled area.
  bool Free(const Box& b) const {
    if (b.left < 1 || b.top < 1 || b.right > kPictureWidth - 1 || b.bottom > kPictureHeight - 1) {
      return false;
    }
    const Box air = Inflated(b, 2);
    for (const Box& o : boxes) {
      if (Overlap(air, o)) return false;
    }
    for (const auto& [p, q] : lines) {
      if (SegmentHitsBox(p, q, air)) return false;
    }
    // A small box deep inside a filled area crosses none of its edges, so the line test misses it.
    // The centre and the four corners are therefore tested against the polygon itself.
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    for (const std::vector<PixelPoint>* a : areas) {
      if (a->size() < 3) continue;
      if (InsidePolygon(*a, cx, cy) || InsidePolygon(*a, b.left, b.top) ||
          InsidePolygon(*a, b.right, b.bottom) || InsidePolygon(*a, b.left, b.bottom) ||
          InsidePolygon(*a, b.right, b.top)) {
        return false;
      }
    }
    return true;
  }
};

// A box of whole pixels around a centre. Only the left and top edges are floored and the size is
// added afterwards, so it is not lost to rounding: centre 10 and width 5 give 7 to 12.
Box ToBox(double cx, double cy, int w, int h) {
  const double left = std::floor(cx - w / 2.0), top = std::floor(cy - h / 2.0);
  return {left, top, left + w, top + h};
}

void WriteText(Canvas& bitmap, const Box& b, const std::string& text) {
  bitmap.Text(static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right),
              static_cast<int>(b.bottom), text);
}

// Near the anchor, preferring the given direction and then the nearest place, the first
// box that overlaps nothing; the preferred place itself when the picture is full.
Box PlaceLabel(const LabelRequest& r, int w, int h, const Obstacles& obstacles) {
  constexpr int kDirections = 16;
  constexpr double kPi = 3.14159265358979323846;
  // Angles in picture coordinates, where y grows downward: -pi/2 is straight up, the choice for a
  // request without a direction.
  const double preferred = (r.dx == 0 && r.dy == 0) ? -kPi / 2 : std::atan2(r.dy, r.dx);
  struct Candidate {
    double cost;
    Box box;
  };
  std::vector<Candidate> candidates;
  auto around = [&](Point2 anchor, double towards, double extra) {
    // Radii from 0 to 210 px in steps of 3, each with 16 directions 22.5 degrees apart.
    for (int step = 0; step <= 70; ++step) {
      const double radius = 3.0 * step;
      for (int k = 0; k < kDirections; ++k) {
        const double a = towards + 2 * kPi * k / kDirections;
        // The angle away from the preferred direction, the shorter way round: k = 1 and k = 15
        // both give 0.39. Multiplied by 12 in the cost, one step of turning weighs 4.7 px and
        // facing the opposite way 37.7 px, so a label first moves one step of 3 px outward before
        // it turns.
        const double turn = std::min(k, kDirections - k) * 2 * kPi / kDirections;
        const double c = std::cos(a), s = std::sin(a);
        // The box's near side, not its centre, keeps the radius from the anchor.
        const double cx = anchor.x + c * (radius + w / 2.0);
        const double cy = anchor.y + s * (radius + h / 2.0);
        candidates.push_back({radius + 12 * turn + extra, ToBox(cx, cy, w, h)});
      }
    }
  };
  around(r.anchor, preferred, 0);
  // A label that belongs to a member may also go to the member's other side. The extra 12 makes
  // that a second choice over a near place at the anchor.
  if (r.onMember) around(r.member, preferred + kPi, 12);
  // The stable sort keeps the order of creation among equal costs, so the same picture comes out
  // on each run.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  for (const Candidate& c : candidates) {
    if (obstacles.Free(c.box)) return c.box;
  }
  // The cheapest candidate has cost 0: the preferred direction at radius 0 from the anchor.
  return candidates.front().box;
}

void DrawPaths(Canvas& bitmap, const std::vector<std::vector<PixelPoint>>& paths) {
  for (const std::vector<PixelPoint>& path : paths) {
    if (path.empty()) continue;
    bitmap.MoveTo(path[0].x, path[0].y);
    for (std::size_t i = 1; i < path.size(); ++i) bitmap.LineTo(path[i].x, path[i].y);
  }
}

// A dimension's tick: a short slash through the point.
void Tick(Canvas& bitmap, int x, int y) {
  bitmap.MoveTo(x - 3, y + 3);
  bitmap.LineTo(x + 3, y - 3);
}

// Draws a line and records it in one step, so that no dimension line is missing from the
// obstacles.
void Line(Canvas& bitmap, Obstacles& obstacles, PixelPoint p, PixelPoint q) {
  bitmap.MoveTo(p.x, p.y);
  bitmap.LineTo(q.x, q.y);
  obstacles.lines.push_back({p, q});
}

// The span above the frame and the heights beside it, in m.
void DrawDimensions(Canvas& bitmap, const DiagramScene& s, Obstacles& obstacles) {
  const int h = kTextBoxHeight;
  // Span: above the highest node, clear of the largest ordinate and a row of values.
  const int y = std::max(h + 4, s.ridgeY - kAutoOrdinate - 2 * h - 12);
  // The dimension line and, below, its two end strokes, which reach 4 px above it and 8 px down
  // toward the frame.
  Line(bitmap, obstacles, {s.xL, y}, {s.xR, y});
  Line(bitmap, obstacles, {s.xL, y - 4}, {s.xL, y + 8});
  Line(bitmap, obstacles, {s.xR, y - 4}, {s.xR, y + 8});
  Tick(bitmap, s.xL, y);
  Tick(bitmap, s.xR, y);
  const std::string span = MetresText(s.widthCm);
  const int ws = TextBoxWidth(span);
  const Box spanBox{double((s.xL + s.xR - ws) / 2), double(y - h - 1), double((s.xL + s.xR - ws) / 2 + ws),
                    double(y - 1)};
  WriteText(bitmap, spanBox, span);
  // Recorded without a check of its own: the dimensions have fixed places, and the values placed
  // later must avoid them.
  obstacles.boxes.push_back(spanBox);

  // A height: a vertical line at x from the ground to the node's level, its text on the
  // outer side.
  auto height = [&](int x, int topY, int cm, bool textLeft) {
    Line(bitmap, obstacles, {x, kGroundY}, {x, topY});
    Line(bitmap, obstacles, {x - 6, topY}, {x + 6, topY});
    Tick(bitmap, x, topY);
    Tick(bitmap, x, kGroundY);
    const std::string text = MetresText(cm);
    const int w = TextBoxWidth(text);
    const int mid = (kGroundY + topY) / 2;
    // The 3 px gap lies between line and text on either side; on the left the text's width has to
    // be taken off as well.
    const int left = textLeft ? x - 3 - w : x + 3;
    const Box b{double(left), double(mid - h / 2), double(left + w), double(mid - h / 2 + h)};
    WriteText(bitmap, b, text);
    obstacles.boxes.push_back(b);
  };
  const int away = kHeightAway;
  // Normally kHeightAway outside the column. The bound on x keeps the text inside the picture when
  // the column stands near the edge.
  height(std::max(4 + TextBoxWidth(MetresText(s.eaveCm)), s.xL - away), s.eaveY, s.eaveCm, true);
  // With eave and ridge level a second height would repeat the first.
  if (s.ridgeY != s.eaveY) {
    height(std::min(kPictureWidth - 4 - TextBoxWidth(MetresText(s.ridgeCm)), s.xR + away), s.ridgeY,
           s.ridgeCm, false);
  }
}

}  // namespace

// Reuses the diagram's scene for its geometry alone: a scale of 0 and empty labels go in, and
// outlines and labels are thrown away. The unit is left as the scene function set it, so a caller
// that shows no moments has to clear it.
DiagramScene FrameScene(const TBaseRamen& model, const Placement* at) {
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&model) != nullptr;
  DiagramScene scene =
      gable ? GableScene(model, 0, DiagramLabels{}, at) : PortalScene(model, 0, DiagramLabels{}, at);
  scene.outlines.clear();
  scene.labels.clear();
  return scene;
}

// Starts by clearing the picture, so whatever was drawn before is lost.
void DrawPlacedFrame(Canvas& bitmap, const DiagramScene& s) {
  ClearPicture(bitmap);
  for (const auto& [p, q] : s.frameLines) {
    bitmap.MoveTo(p.x, p.y);
    bitmap.LineTo(q.x, q.y);
  }
  PinSupports(bitmap, s.xL, s.xR);
}

// Pixels per unit of moment. Fixed ignores `largest`; otherwise the largest value becomes
// kAutoOrdinate px long, so with a largest value of 50 a value of 25 gets half that length.
double OrdinateScale(DiagramScale scale, double largest) {
  if (scale == DiagramScale::Fixed) return kMomentScale;
  // Written with a negation so that a NaN also ends here. A scale of 0 draws the diagram flat on
  // the members instead of dividing by zero.
  if (!(largest > 0)) return 0;
  return kAutoOrdinate / CheckFinite(largest);
}

// Reads `count` entries without a bound of its own; callers clamp the count to the list's size. An
// empty list gives 0.
double LargestOf(const float* list, int count) {
  double m = 0;
  for (int i = 0; i < count; ++i) m = std::max(m, std::fabs(double(list[i])));
  return m;
}

std::string LabelText(double value) { return FormatFixed(value, 2); }

std::string RatioLabelText(double ratio) {
  return "検定比 " + RatioText(ratio) + (check::RatioOk(ratio) ? "" : " NG");
}

// Integer arithmetic, so nothing is rounded: 1205 gives "12.05 m". The sign is written separately
// because -5 / 100 is 0 and would lose it: -5 gives "-0.05 m".
std::string MetresText(int cm) {
  const int a = cm < 0 ? -cm : cm;
  std::string frac = std::to_string(a % 100);
  if (frac.size() < 2) frac.insert(0, 1, '0');
  return std::string(cm < 0 ? "-" : "") + std::to_string(a / 100) + "." + frac + " m";
}

void DrawDiagramScene(Canvas& bitmap, const DiagramScene& s, DiagramScale scale) {
  // The fixed diagram is outlines and paths without fill, dimensions or values. The clear brush
  // leaves the frame visible through the polygons, and the solid one is put back for whoever draws
  // next.
  if (scale == DiagramScale::Fixed) {
    bitmap.SetPenColor(kGreen);
    bitmap.SetBrushStyle(BrushStyle::Clear);
    for (const std::vector<PixelPoint>& o : s.outlines) bitmap.Polygon(o.data(), static_cast<int>(o.size()));
    bitmap.SetBrushStyle(BrushStyle::Solid);
    DrawPaths(bitmap, s.paths);
    return;
  }

  bitmap.SetPenColor(kDiagramPen);
  bitmap.SetBrushColor(kDiagramFill);
  bitmap.SetBrushStyle(BrushStyle::Solid);
  for (const std::vector<PixelPoint>& o : s.outlines) bitmap.Polygon(o.data(), static_cast<int>(o.size()));
  // The fill covers the members: the frame again on top, as it was drawn.
  bitmap.SetPenColor(kBlack);
  for (const auto& [p, q] : s.frameLines) {
    bitmap.MoveTo(p.x, p.y);
    bitmap.LineTo(q.x, q.y);
  }
  bitmap.SetPenColor(s.pen);
  DrawPaths(bitmap, s.paths);

  // Whatever is on the picture by now is recorded before the first text looks for a place.
  Obstacles obstacles;
  obstacles.lines = s.frameLines;
  obstacles.lines.push_back({{0, kGroundY}, {kPictureWidth, kGroundY}});
  for (const std::vector<PixelPoint>& o : s.outlines) {
    // The modulo joins the last point to the first, the edge Polygon closes by itself.
    for (std::size_t i = 0; i < o.size(); ++i) obstacles.lines.push_back({o[i], o[(i + 1) % o.size()]});
    obstacles.areas.push_back(&o);
  }
  for (const std::vector<PixelPoint>& path : s.paths) {
    for (std::size_t i = 1; i < path.size(); ++i) obstacles.lines.push_back({path[i - 1], path[i]});
  }
  // The squares of the pin supports drawn by PinSupports.
  for (int x : {s.xL, s.xR}) obstacles.boxes.push_back({double(x - 5), double(kGroundY - 10), double(x + 5), double(kGroundY)});

  // The caller's pen width is kept and restored at the end; dimensions and texts use a width of 1.
  const int penWidth = bitmap.PenWidth();
  bitmap.SetPenWidth(1);
  bitmap.SetPenColor(kDimensionPen);
  DrawDimensions(bitmap, s, obstacles);
  const std::string& unit = s.unit;
  bitmap.SetPenColor(s.pen);
  if (!unit.empty()) {
    // The unit at the left edge, a row above the span's dimension text.
    const int spanY = std::max(kTextBoxHeight + 4, s.ridgeY - kAutoOrdinate - 2 * kTextBoxHeight - 12);
    // Held at 4 px or more from the top edge. The left edge is fixed, as the unit belongs to the
    // picture and not to a member.
    const double top = std::max(4, spanY - 2 * kTextBoxHeight - 5);
    const Box unitBox{6, top, 6.0 + TextBoxWidth(unit), top + kTextBoxHeight};
    WriteText(bitmap, unitBox, unit);
    obstacles.boxes.push_back(unitBox);
  }

  // Earlier labels get the better places, so the order in the scene is a ranking. A request
  // without its own text shows its value with two decimals.
  for (const LabelRequest& r : s.labels) {
    const std::string text = r.text.empty() ? LabelText(r.value) : r.text;
    const Box b = PlaceLabel(r, TextBoxWidth(text), kTextBoxHeight, obstacles);
    WriteText(bitmap, b, text);
    obstacles.boxes.push_back(b);
  }
  // Placed after the moment values, so a ratio gives way to a value and not the reverse.
  for (const RatioLabel& r : s.ratios) {
    const std::string text = RatioLabelText(r.ratio);
    LabelRequest at;
    at.anchor = r.anchor;
    at.dx = r.dx;
    at.dy = r.dy;
    const Box b = PlaceLabel(at, TextBoxWidth(text), kTextBoxHeight, obstacles);
    bitmap.SetPenColor(check::RatioOk(r.ratio) ? kRatioPen : kRatioOverPen);
    WriteText(bitmap, b, text);
    obstacles.boxes.push_back(b);
  }
  bitmap.SetPenWidth(penWidth);
  bitmap.SetBrushColor(kWhite);
}

namespace {

// Rounds before Clamped, which would otherwise cut the fraction off: 10.9 becomes 11 here.
PixelPoint Px(Point2 p) { return Clamped(Nearest(p.x), Nearest(p.y)); }

// A load's size as written beside its arrows: kN without trailing zeros, no sign.
std::string LoadValueText(const TLoadObject& load) {
  // Three decimals guarantee a point, where the stripping of zeros stops: 12500 gives "12.500" and
  // then "12.5", while 10000 gives "10.000", then "10." and finally "10", its own zero kept.
  std::string t = FormatFixed(std::fabs(load.GetSize(0)) / 1000.0, 3);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t + (load.GetKind() == TLoadObject::kConcentrated ? " kN" : " kN/m");
}

constexpr double kPointArrow = 40;  // px, a point load's arrow
constexpr double kRowArrow = 26;    // px, each arrow of a distributed load
constexpr double kRowSpacing = 22;  // px between the arrows of a row, at most

// An arrow whose tip is at `tip`, pointing along the unit vector `dir`; returns its tail.
Point2 Arrow(DiagramScene& scene, Point2 tip, Point2 dir, double length) {
  const Point2 tail{tip.x - dir.x * length, tip.y - dir.y * length};
  scene.paths.push_back({Px(tail), Px(tip)});
  // The head is two strokes of 9 px, the reversed direction turned by 0.45 rad (about 26 degrees)
  // to either side.
  const double c = std::cos(0.45), sn = std::sin(0.45), head = 9;
  for (double side : {-1.0, 1.0}) {
    const Point2 back{-dir.x, -dir.y};
    const Point2 end{tip.x + head * (back.x * c - side * back.y * sn), tip.y + head * (side * back.x * sn + back.y * c)};
    scene.paths.push_back({Px(tip), Px(end)});
  }
  // The tail is where a label is anchored and where the line joining a row of arrows runs.
  return tail;
}

}  // namespace

void DrawPlacedLoads(const TBaseRamen& m, Canvas& bitmap, int index, const Placement& at) {
  // The frame at the given placement; the arrows are added below as paths and the sizes as labels,
  // so DrawDiagramScene keeps the texts clear of the arrows.
  DiagramScene scene = FrameScene(m, &at);
  scene.unit.clear();
  scene.pen = kRed;
  const bool gable = IsGable(m);
  const double half = m.GetWidth() / 2.0;
  // A beam load's place on the beam or rafter, u cm from the left column across.
  auto beamPoint = [&](double u) {
    const double x = scene.xL + u * at.pxPerCm;
    if (!gable) return Point2{x, double(scene.eaveY)};
    const double rise = scene.eaveY - scene.ridgeY;
    // Rises in a straight line to the ridge and falls again after it. With a width of 1000 cm both
    // u = 250 and u = 750 lie at half the rise.
    return Point2{x, u <= half ? scene.eaveY - rise * u / half : scene.ridgeY + rise * (u - half) / half};
  };
  for (int i = 0; i < m.GetLoadCount(); ++i) {
    // A negative index draws the loads together, any other just that one.
    if (index >= 0 && i != index) continue;
    const TLoadObject& load = m.GetLoad(i);
    // A load of size zero has no direction to point in.
    if (load.GetSize(0) == 0) continue;
    const bool positive = load.GetSize(0) > 0;
    const int member = load.GetPosition();
    Point2 dir;
    std::function<Point2(double)> place;
    if (member == TLoadObject::kBeam) {
      dir = {0, positive ? 1.0 : -1.0};  // a positive beam load acts downward
      place = beamPoint;
    } else if (member == TLoadObject::kRightColumn || member == TLoadObject::kLeftColumn) {
      // A positive column load acts toward -x, but for the gable's point loads (+x).
      const double positiveX = gable && load.GetKind() == TLoadObject::kConcentrated ? 1.0 : -1.0;
      dir = {positive ? positiveX : -positiveX, 0};
      const int x = member == TLoadObject::kRightColumn ? scene.xR : scene.xL;
      // x is captured by value because it ends with this branch, while `place` is called after it.
      place = [&, x](double h) { return Point2{double(x), at.groundY - h * at.pxPerCm}; };
    } else {
      continue;
    }
    LabelRequest label;
    // The label is sent from the arrow's tail, away from the member.
    label.dx = -dir.x;
    label.dy = -dir.y;
    label.text = LoadValueText(load);
    if (load.GetKind() == TLoadObject::kConcentrated) {
      label.anchor = Arrow(scene, place(load.Getpoint(0)), dir, kPointArrow);
    } else {
      // The two ends of a distributed load may come in either order.
      const double a = std::min(load.Getpoint(0), load.Getpoint(1));
      const double b = std::max(load.Getpoint(0), load.Getpoint(1));
      // One arrow more than there are full spacings: a row 110 px long gets 6 arrows, 22 px apart.
      // At least two, since the positions are divided by n - 1.
      const int n = std::max(2, static_cast<int>((b - a) * at.pxPerCm / kRowSpacing) + 1);
      std::vector<PixelPoint> tails;
      for (int k = 0; k < n; ++k) tails.push_back(Px(Arrow(scene, place(a + (b - a) * k / (n - 1)), dir, kRowArrow)));
      // Joins the tails into one line; on a gable it follows the slope because each tail is set
      // off from its own point on the rafter.
      scene.paths.push_back(tails);
      const Point2 middle = place((a + b) / 2);
      label.anchor = {middle.x - dir.x * kRowArrow, middle.y - dir.y * kRowArrow};
    }
    scene.labels.push_back(label);
  }
  DrawPlacedFrame(bitmap, scene);
  DrawDiagramScene(bitmap, scene, DiagramScale::Auto);
}

}  // namespace fremoa::drawing

namespace fremoa {
namespace {

// A member's largest moment (exact, ends and load points included) and where it lies,
// `place` turning the list's own position (cm from its start) into the picture's.
template <class Place>
MemberPeak Peak(const TBaseRamen& m, int list, Place place) {
  MemberPeak p;
  const TBaseRamen::Extreme e = m.LargestMoment(list);
  // A member without moment keeps the default peak, with neither position nor value set.
  if (e.value == 0.0) return p;
  p.present = true;
  p.position = place(e.at);
  p.value = e.value;
  return p;
}

}  // namespace

// Takes the label values from the frame's exact moments instead of its lists, whose points lie 5
// cm apart and can miss a peak. The lists run differently in the two frame kinds, so positions are
// converted here: columns to cm above the foot, beams and rafters to cm across from the left
// column.
DiagramLabels ExactDiagramLabels(const TBaseRamen& m) {
  DiagramLabels l;
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&m) != nullptr;
  const double height = m.ListMemberLength(TBaseRamen::kListRightColumn);
  if (!gable) {
    // Columns run from the knee down to the foot, the beam from the left knee.
    auto columnPlace = [&](double at) { return height - at; };
    l.leftColumn = Peak(m, TBaseRamen::kListLeftColumn, columnPlace);
    l.rightColumn = Peak(m, TBaseRamen::kListRightColumn, columnPlace);
    l.rafter = Peak(m, TBaseRamen::kListBeam, [](double at) { return at; });
    l.leftKnee = m.MomentAt(TBaseRamen::kListBeam, 0.0);
    l.rightKnee = m.MomentAt(TBaseRamen::kListRightColumn, 0.0);
    return l;
  }
  // Columns run from the foot up; the left rafter from the eave, the right one from the
  // ridge, measured along the rafter.
  const double half = m.GetWidth() / 2.0;
  // Horizontal cm for each cm along the rafter. With half a span of 400 and a rafter of 500 it is
  // 0.8, so a place 250 along the right rafter lies at 400 + 200 = 600 across.
  const double across = m.GetBeamLength() > 0 ? half / m.GetBeamLength() : 0;
  auto columnPlace = [](double at) { return at; };
  l.leftColumn = Peak(m, TBaseRamen::kListLeftColumn, columnPlace);
  l.rightColumn = Peak(m, TBaseRamen::kListRightColumn, columnPlace);
  l.leftRafter = Peak(m, TBaseRamen::kListLeftBeam, [&](double at) { return at * across; });
  l.rafter = Peak(m, TBaseRamen::kListBeam, [&](double at) { return half + at * across; });
  l.leftKnee = m.MomentAt(TBaseRamen::kListLeftBeam, 0.0);
  l.ridge = m.MomentAt(TBaseRamen::kListBeam, 0.0);
  // The gable's column list starts at the foot, so the knee is at its far end; in the portal it is
  // at 0.
  l.rightKnee = m.MomentAt(TBaseRamen::kListRightColumn, height);
  return l;
}

namespace {

// Each checked member's largest ratio at its middle, pushed away from the frame's inside
// for the columns and downward (into the frame) for the beam and rafters.
std::vector<drawing::RatioLabel> RatioLabels(const drawing::Placement& at, const analysis::Frame& f,
                                             const check::FrameCheck& c) {
  std::vector<drawing::RatioLabel> out;
  const double xL = at.xL;
  // Frame members and checked members are paired by index, so both must come from the same
  // analysis.
  for (std::size_t k = 0; k < f.members.size() && k < c.members.size(); ++k) {
    const check::MemberCheck& m = c.members[k];
    if (!m.checked) continue;
    const analysis::Node& a = f.nodes.at(static_cast<std::size_t>(f.members[k].from));
    const analysis::Node& b = f.nodes.at(static_cast<std::size_t>(f.members[k].to));
    drawing::RatioLabel r;
    // Nodes are in m and the scale is per cm: the middle of two nodes is their sum times 100 / 2.
    // Heights of 0 and 4 m give 200 cm.
    r.anchor = {xL + (a.x + b.x) * 50.0 * at.pxPerCm, at.groundY - (a.y + b.y) * 50.0 * at.pxPerCm};
    if (m.member == "left_column") r.dx = -1;
    else if (m.member == "right_column") r.dx = 1;
    else r.dy = 1;
    r.ratio = m.governing.value;
    out.push_back(r);
  }
  return out;
}

// The ratios of a calculation already made; none when it has no check.
std::vector<drawing::RatioLabel> RatioLabels(const drawing::Placement& at, const DesignResult& result) {
  // Both parts are needed: the states for the member positions, the check for the ratios.
  if (!result.states || !result.check) return {};
  return RatioLabels(at, result.states->frame, *result.check);
}

std::vector<drawing::RatioLabel> RatioLabels(const TBaseRamen& model, const drawing::Placement& at) {
  // Analyses the model anew when no result was handed over. If that fails the diagram is still
  // drawn, just without ratios.
  try {
    const analysis::DesignStates states = analysis::AnalyseStates(model);
    return RatioLabels(at, states.frame, check::CheckFrame(model, states));
  } catch (const std::invalid_argument&) {
    return {};
  } catch (const Error&) {
    return {};
  }
}


// The diagram of the moment lists as they stand (the model calculated, or its lists set).
// `result`, when given, has the ratios; else they are worked out here.
void DrawCalculatedDiagram(TBaseRamen& model, Canvas& bitmap, DiagramScale scale, const DiagramLabels* given,
                           const DesignResult* result = nullptr) {
  // The labels given by DrawCombination must win here: its lists are sums, for which the frame has
  // no exact values.
  const DiagramLabels labels = given ? *given : ExactDiagramLabels(model);
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&model) != nullptr;
  // The counts are held to the lists' sizes because LargestOf reads through a bare pointer.
  const int beamPoints = std::clamp(model.GetBeamPoints(), 0, TBaseRamen::kMaxBeamPoints);
  const int columnPoints = std::clamp(model.GetColumnPoints(), 0, TBaseRamen::kMaxColumnPoints);
  double largest = std::max({drawing::LargestOf(model.BeamMoments().data(), beamPoints),
                             drawing::LargestOf(model.RightColumnMoments().data(), columnPoints),
                             drawing::LargestOf(model.LeftColumnMoments().data(), columnPoints),
                             std::fabs(labels.leftKnee), std::fabs(labels.rightKnee),
                             std::fabs(labels.leftColumn.value), std::fabs(labels.rafter.value),
                             std::fabs(labels.rightColumn.value)});
  // The ridge and the left rafter exist in the gable only.
  if (gable) {
    largest = std::max({largest, drawing::LargestOf(model.LeftBeamMoments().data(), beamPoints),
                        std::fabs(labels.ridge), std::fabs(labels.leftRafter.value)});
  }
  const double s = drawing::OrdinateScale(scale, largest);
  // The fixed picture takes the frame's own drawing and scenes without a placement, so it has to
  // end before anything is fitted.
  if (scale == DiagramScale::Fixed) {
    model.DrawFrame(bitmap);
    drawing::DiagramScene scene =
        gable ? drawing::GableScene(model, s, labels) : drawing::PortalScene(model, s, labels);
    drawing::DrawDiagramScene(bitmap, scene, scale);
    return;
  }
  const drawing::Placement at = drawing::FittedPlacement(model);
  drawing::DiagramScene scene =
      gable ? drawing::GableScene(model, s, labels, &at) : drawing::PortalScene(model, s, labels, &at);
  // Set before drawing, since DrawDiagramScene reads the ratios from the scene.
  scene.ratios = result ? RatioLabels(at, *result) : RatioLabels(model, at);
  drawing::DrawPlacedFrame(bitmap, scene);
  drawing::DrawDiagramScene(bitmap, scene, scale);
}

// A frame of type Base whose moment lists can be set from outside: the combination's
// lists are sums the frame's own calculation does not make.
template <class Base>
class ListsFrame final : public Base {
 public:
  using Lists = std::array<std::vector<double>, 4>;  // beam, left beam, right column, left column

  // Widened to double so that adding many loads does not round to float at each step. The order of
  // the four lists must match that in Set.
  Lists Read() const {
    return {std::vector<double>(this->FBeamMoments.begin(), this->FBeamMoments.end()),
            std::vector<double>(this->FLeftBeamMoments.begin(), this->FLeftBeamMoments.end()),
            std::vector<double>(this->FRightColumnMoments.begin(), this->FRightColumnMoments.end()),
            std::vector<double>(this->FLeftColumnMoments.begin(), this->FLeftColumnMoments.end())};
  }
  void Set(const Lists& l) {
    auto put = [](auto& list, const std::vector<double>& v) {
      // Stops at the shorter list; entries beyond it keep their values.
      for (std::size_t i = 0; i < list.size() && i < v.size(); ++i) list[i] = static_cast<float>(v[i]);
    };
    put(this->FBeamMoments, l[0]);
    put(this->FLeftBeamMoments, l[1]);
    put(this->FRightColumnMoments, l[2]);
    put(this->FLeftColumnMoments, l[3]);
  }
  // Load i placed where `load` is: adding a load fits it to the frame, which a load of the
  // program's own (a uniform load over part of the portal's beam) must not undo.
  void PlaceAs(int i, const TLoadObject& load) {
    this->LoadAt(i).SetPoint(0, load.Getpoint(0));
    this->LoadAt(i).SetPoint(1, load.Getpoint(1));
  }
};

// Each member's largest entry of the moment lists as they stand, and its place.
void ListPeaks(const TBaseRamen& m, DiagramLabels& l) {
  // Fills in the member peaks and leaves the knee and ridge values alone, which DrawCombination
  // has already summed.
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&m) != nullptr;
  const int beamPoints = std::clamp(m.GetBeamPoints(), 0, TBaseRamen::kMaxBeamPoints);
  const int columnPoints = std::clamp(m.GetColumnPoints(), 0, TBaseRamen::kMaxColumnPoints);
  auto peak = [](const float* list, int count, auto place) {
    MemberPeak p;
    int at = -1;
    float largest = 0;
    for (int i = 0; i < count; ++i) {
      // Strictly greater, so the first of equal entries is taken and a list of zeros leaves `at`
      // negative, which means no peak.
      if (std::fabs(list[i]) > largest) largest = std::fabs(list[i]), at = i;
    }
    if (at < 0) return p;
    p.present = true;
    p.position = place(at);
    // The comparison used the size; the entry itself is stored, with its sign.
    p.value = list[at];
    return p;
  };
  const double height = m.ListMemberLength(TBaseRamen::kListRightColumn);
  if (!gable) {
    // Entries lie 5 cm apart from the knee down: with a height of 300, entry 12 is 300 - 60 = 240
    // cm above the foot.
    auto columnPlace = [&](int k) { return height - k * 5.0; };
    l.leftColumn = peak(m.LeftColumnMoments().data(), columnPoints, columnPlace);
    l.rightColumn = peak(m.RightColumnMoments().data(), columnPoints, columnPlace);
    l.rafter = peak(m.BeamMoments().data(), beamPoints, [](int j) { return j * 5.0; });
    return;
  }
  const double half = m.GetWidth() / 2.0;
  const double across = m.GetBeamLength() > 0 ? half / m.GetBeamLength() : 0;
  auto columnPlace = [](int i) { return i * 5.0; };
  l.leftColumn = peak(m.LeftColumnMoments().data(), columnPoints, columnPlace);
  l.rightColumn = peak(m.RightColumnMoments().data(), columnPoints, columnPlace);
  l.leftRafter = peak(m.LeftBeamMoments().data(), beamPoints, [&](int j) { return j * 5.0 * across; });
  l.rafter = peak(m.BeamMoments().data(), beamPoints, [&](int j) { return half + j * 5.0 * across; });
}

template <class Base>
void DrawCombination(TBaseRamen& model, const LoadCombination& combination, Canvas& bitmap,
                     DiagramScale scale, const DesignResult* result) {
  // The frames below are built from this text, so the caller's model stays as it is.
  const std::vector<std::string> lines = model.SaveToLines();
  ListsFrame<Base> frame;
  using Lists = typename ListsFrame<Base>::Lists;
  Lists sum;
  // Each load of the combination calculated alone, as entered or mirrored, and added in
  // with its factor: the moments are linear in the loads.
  // The node values are linear in the loads too, so they are summed exactly; a member's
  // largest value is read off the summed lists.
  DiagramLabels labels;
  // One load alone (the members' self-weight alone for nullptr), added in with `factor`.
  const auto add = [&](const TLoadObject* load, double factor) {
    // Loaded afresh for each term, so no load or setting of the previous term remains.
    frame.LoadFromLines(lines);
    frame.ClearLoads();
    CheckSettings settings = frame.GetCheckSettings();
    // Off while a load is calculated; otherwise the self-weight would be added once for each load
    // instead of once.
    settings.selfWeight = load == nullptr;
    frame.SetCheckSettings(settings);
    if (load) {
      // AddLoad gets a copy, so the original still holds the places that PlaceAs puts back into
      // load 0.
      TLoadObject copy = *load;
      frame.AddLoad(copy);
      frame.PlaceAs(0, *load);
    }
    frame.Calculate();
    const Lists one = frame.Read();
    for (std::size_t l = 0; l < one.size(); ++l) {
      // Creates zeros on the first term and leaves the sums untouched on later ones. Terms of 20
      // with factor 1 and -5 with factor 0.7 add up to 16.5.
      sum[l].resize(one[l].size(), 0.0);
      for (std::size_t i = 0; i < one[l].size(); ++i) sum[l][i] += factor * one[l][i];
    }
    // Only the knees and the ridge are taken from here. Peaks of single loads lie at different
    // places and cannot be added.
    const DiagramLabels nodes = ExactDiagramLabels(frame);
    labels.leftKnee += factor * nodes.leftKnee;
    labels.rightKnee += factor * nodes.rightKnee;
    labels.ridge += factor * nodes.ridge;
  };
  for (const CombinationTerm& t : TermsOf(combination, model)) {
    // GetLoad is read from the model, not from the working frame, whose loads have been cleared.
    const TLoadObject load = t.mirrored ? MirrorLoad(model, model.GetLoad(t.load)) : model.GetLoad(t.load);
    add(&load, t.factor);
  }
  // The self-weight is permanent: in every combination once, as a 固定荷重 of factor 1.
  if (model.SelfWeight()) add(nullptr, 1.0);
  frame.LoadFromLines(lines);
  frame.Calculate();  // the point counts of the frame
  // Has to follow Calculate, which fills the same lists with the moments of the loads as entered.
  frame.Set(sum);
  ListPeaks(frame, labels);
  DrawCalculatedDiagram(frame, bitmap, scale, &labels, result);
}

}  // namespace

// Recalculates the model, so its moment lists change. Without loads or sections it returns before
// touching either model or picture.
void DrawMomentDiagram(TBaseRamen& model, Canvas& bitmap, DiagramScale scale, const DiagramLabels* given) {
  if (model.GetLoadCount() == 0 || !model.HasSections()) return;
  model.Calculate();
  DrawCalculatedDiagram(model, bitmap, scale, given);
}

// Works the check out from the model. A model that cannot be analysed or checked falls back to the
// diagram of 全荷重 instead of raising.
std::string GoverningDiagram(const TBaseRamen& model) {
  if (model.GetLoadCount() == 0 || !model.HasSections()) return kAllLoadsDiagram;
  try {
    return check::GoverningState(check::CheckFrame(model, analysis::AnalyseStates(model)));
  } catch (const std::invalid_argument&) {
    return kAllLoadsDiagram;
  } catch (const Error&) {
    return kAllLoadsDiagram;
  }
}

std::string GoverningDiagram(const DesignResult& result) {
  return result.check ? check::GoverningState(*result.check) : std::string(kAllLoadsDiagram);
}

// Does not calculate: the model's lists must still be those of the calculation that gave `result`,
// or curve and ratios will not belong together.
void DrawMomentDiagram(TBaseRamen& model, const DesignResult& result, Canvas& bitmap, DiagramScale scale) {
  if (model.GetLoadCount() == 0 || !model.HasSections()) return;
  DrawCalculatedDiagram(model, bitmap, scale, nullptr, &result);
}

namespace {

void DrawNamedCombination(TBaseRamen& model, const std::string& name, Canvas& bitmap, DiagramScale scale,
                          const DesignResult* result) {
  // 全荷重 is not one of the combinations and is drawn from the model's own lists.
  if (name == kAllLoadsDiagram) {
    if (result) {
      DrawMomentDiagram(model, *result, bitmap, scale);
    } else {
      DrawMomentDiagram(model, bitmap, scale);
    }
    return;
  }
  const std::vector<LoadCombination> combinations = MakeCombinations(model);
  const LoadCombination* found = nullptr;
  std::string names;
  for (const LoadCombination& c : combinations) {
    // `found` points into `combinations`, which must stay unchanged until the drawing is done. The
    // loop goes on after a match because the names are collected for the message.
    if (c.name == name) found = &c;
    names += "、「" + c.name + "」";
  }
  if (!found) {
    if (combinations.empty()) {
      throw Error("荷重の組合せ「" + QuoteForMessage(name) + "」はありません。この設計の荷重には種別がないので、組合せは「" +
                  std::string(kAllLoadsDiagram) + "」だけです。");
    }
    throw Error("荷重の組合せ「" + QuoteForMessage(name) + "」はありません。組合せは「" + std::string(kAllLoadsDiagram) + "」" +
                names + "です。");
  }
  // Comes after the search, so an unknown name raises even when there would be nothing to draw.
  if (model.GetLoadCount() == 0 || !model.HasSections()) return;
  // The concrete type is needed because DrawCombination builds a frame of its own from it.
  if (dynamic_cast<const Tyamagata_pin*>(&model)) {
    DrawCombination<Tyamagata_pin>(model, *found, bitmap, scale, result);
  } else if (dynamic_cast<const Tmongata_pin*>(&model)) {
    DrawCombination<Tmongata_pin>(model, *found, bitmap, scale, result);
  } else {
    throw Error("この架構の組合せの図は描けません（" + model.GetKindName() + "）。");
  }
}

}  // namespace

void DrawCombinationDiagram(TBaseRamen& model, const std::string& name, Canvas& bitmap, DiagramScale scale) {
  DrawNamedCombination(model, name, bitmap, scale, nullptr);
}

void DrawCombinationDiagram(TBaseRamen& model, const DesignResult& result, const std::string& name,
                            Canvas& bitmap, DiagramScale scale) {
  DrawNamedCombination(model, name, bitmap, scale, &result);
}

// The frame comes first and the pen turns red after it, so that the loads stand out from the
// outline.
void DrawAllLoads(TBaseRamen& model, Canvas& bitmap) {
  model.DrawFrame(bitmap);
  bitmap.SetPenColor(kRed);
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&model) != nullptr;
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    if (gable) {
      drawing::GableLoad(model, bitmap, model.GetLoad(i));
    } else {
      drawing::PortalLoad(model, bitmap, model.GetLoad(i));
    }
  }
}

void DrawFramePicture(TBaseRamen& model, Canvas& bitmap, DiagramScale scale) {
  if (scale == DiagramScale::Fixed) {
    model.DrawFrame(bitmap);
    return;
  }
  const drawing::Placement at = drawing::FittedPlacement(model);
  drawing::DiagramScene scene = drawing::FrameScene(model, &at);
  // No moments are shown, so their unit must not be written; the dimensions still are.
  scene.unit.clear();
  drawing::DrawPlacedFrame(bitmap, scene);
  drawing::DrawDiagramScene(bitmap, scene, DiagramScale::Auto);
}

void DrawLoadPicture(TBaseRamen& model, Canvas& bitmap, int index, DiagramScale scale) {
  if (scale == DiagramScale::Fixed) {
    // A negative index stands for the loads together here too, as in DrawPlacedLoads.
    if (index < 0) {
      DrawAllLoads(model, bitmap);
    } else {
      model.DrawLoad(bitmap, index);
    }
    return;
  }
  if (index >= model.GetLoadCount()) return;  // as DrawLoad: nothing for a load that is not there
  drawing::DrawPlacedLoads(model, bitmap, index, drawing::FittedPlacement(model));
}

}  // namespace fremoa
