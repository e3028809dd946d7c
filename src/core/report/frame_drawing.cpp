#include "report/frame_drawing.h"

#include <algorithm>
#include <array>
#include <climits>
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
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"

namespace fremoa::drawing {

int Nearest(double v) {
  const double r = std::nearbyint(CheckFinite(v));
  if (r < INT_MIN || r > INT_MAX) throw FloatError(kMsgOverflow);
  return static_cast<int>(r);
}

PixelPoint Clamped(double x, double y) {
  return PixelPoint{static_cast<int>(std::clamp(x, 0.0, double(kPictureWidth))),
                    static_cast<int>(std::clamp(y, 0.0, double(kPictureHeight)))};
}

int LeftColumnX(int width) { return Nearest((kPictureWidth - width * kScale) * 0.5); }

int HeightY(double cm) { return Nearest(kGroundY - cm * kScale); }

int LoadDepth(const TLoadObject& load) { return Nearest(load.GetSize(0) * 0.002); }

void ClearPicture(Canvas& bitmap) {
  bitmap.SetPenColor(kBlack);
  bitmap.SetBrushColor(kWhite);
  bitmap.SetSize(kPictureWidth, kPictureHeight);
  bitmap.FillRect(0, 0, bitmap.Width(), bitmap.Height());
  bitmap.MoveTo(0, kGroundY);
  bitmap.LineTo(kPictureWidth, kGroundY);
}

void PinSupports(Canvas& bitmap, int xL, int xR) {
  bitmap.Ellipse(xL - 5, kGroundY - 10, xL + 5, kGroundY);
  bitmap.Ellipse(xR - 5, kGroundY - 10, xR + 5, kGroundY);
}

void VerticalArrow(Canvas& bitmap, int x, int y, int d) {
  const int headY = d > 0 ? y - kArrowHead : y + kArrowHead;
  bitmap.MoveTo(x - kArrowHead, headY);
  bitmap.LineTo(x, y);
  bitmap.LineTo(x, y - d);
  bitmap.MoveTo(x, y);
  bitmap.LineTo(x + kArrowHead, headY);
}

void HorizontalArrow(Canvas& bitmap, int x, int y, int shaftX, int headX) {
  bitmap.MoveTo(headX, y - kArrowHead);
  bitmap.LineTo(x, y);
  bitmap.LineTo(shaftX, y);
  bitmap.MoveTo(x, y);
  bitmap.LineTo(headX, y + kArrowHead);
}

void ColumnBand(Canvas& bitmap, int x, const TLoadObject& load, int d) {
  const int y1 = HeightY(load.Getpoint(0));
  const int y2 = HeightY(load.Getpoint(1));
  bitmap.Rectangle(x, y2, x + d, y1);
}

void BeamBand(Canvas& bitmap, int xL, int y, const TLoadObject& load, int d) {
  const int x1 = Nearest(load.Getpoint(0) * kScale + xL);
  const int x2 = Nearest(load.Getpoint(1) * kScale + xL);
  bitmap.Rectangle(x1, y - d, x2, y);
}

}  // namespace fremoa::drawing

// ---- the moment diagram ----------------------------------------------------------------

namespace fremoa::drawing {
namespace {

struct Box {
  double left, top, right, bottom;
};

Box Inflated(const Box& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment from p to q passes through the box (Liang-Barsky clipping).
bool SegmentHitsBox(PixelPoint p, PixelPoint q, const Box& b) {
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double ps[4] = {-dx, dx, -dy, dy};
  const double qs[4] = {p.x - b.left, b.right - p.x, p.y - b.top, b.bottom - p.y};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] < 0) return false;
    } else {
      const double t = qs[i] / ps[i];
      if (ps[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  return true;
}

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
  std::vector<const std::vector<PixelPoint>*> areas;
  std::vector<Box> boxes;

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
  const double preferred = (r.dx == 0 && r.dy == 0) ? -kPi / 2 : std::atan2(r.dy, r.dx);
  struct Candidate {
    double cost;
    Box box;
  };
  std::vector<Candidate> candidates;
  auto around = [&](Point2 anchor, double towards, double extra) {
    for (int step = 0; step <= 70; ++step) {
      const double radius = 3.0 * step;
      for (int k = 0; k < kDirections; ++k) {
        const double a = towards + 2 * kPi * k / kDirections;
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
  if (r.onMember) around(r.member, preferred + kPi, 12);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  for (const Candidate& c : candidates) {
    if (obstacles.Free(c.box)) return c.box;
  }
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
    const int left = textLeft ? x - 3 - w : x + 3;
    const Box b{double(left), double(mid - h / 2), double(left + w), double(mid - h / 2 + h)};
    WriteText(bitmap, b, text);
    obstacles.boxes.push_back(b);
  };
  const int away = kAutoOrdinate + 50;
  height(std::max(4 + TextBoxWidth(MetresText(s.eaveCm)), s.xL - away), s.eaveY, s.eaveCm, true);
  if (s.ridgeY != s.eaveY) {
    height(std::min(kPictureWidth - 4 - TextBoxWidth(MetresText(s.ridgeCm)), s.xR + away), s.ridgeY,
           s.ridgeCm, false);
  }
}

}  // namespace

DiagramScene FrameScene(const TBaseRamen& model) {
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&model) != nullptr;
  DiagramScene scene = gable ? GableScene(model, 0, DiagramLabels{}) : PortalScene(model, 0, DiagramLabels{});
  scene.outlines.clear();
  scene.labels.clear();
  return scene;
}

double OrdinateScale(DiagramScale scale, double largest) {
  if (scale == DiagramScale::Fixed) return kMomentScale;
  if (!(largest > 0)) return 0;
  return kAutoOrdinate / CheckFinite(largest);
}

double LargestOf(const float* list, int count) {
  double m = 0;
  for (int i = 0; i < count; ++i) m = std::max(m, std::fabs(double(list[i])));
  return m;
}

std::string LabelText(double value) { return FormatFixed(value, 2); }

std::string RatioLabelText(double ratio) {
  return "検定比 " + RatioText(ratio) + (check::RatioOk(ratio) ? "" : " NG");
}

std::string MetresText(int cm) {
  const int a = cm < 0 ? -cm : cm;
  std::string frac = std::to_string(a % 100);
  if (frac.size() < 2) frac.insert(0, 1, '0');
  return std::string(cm < 0 ? "-" : "") + std::to_string(a / 100) + "." + frac + " m";
}

void DrawDiagramScene(Canvas& bitmap, const DiagramScene& s, DiagramScale scale) {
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
  bitmap.SetPenColor(kDiagramPen);
  DrawPaths(bitmap, s.paths);

  Obstacles obstacles;
  obstacles.lines = s.frameLines;
  obstacles.lines.push_back({{0, kGroundY}, {kPictureWidth, kGroundY}});
  for (const std::vector<PixelPoint>& o : s.outlines) {
    for (std::size_t i = 0; i < o.size(); ++i) obstacles.lines.push_back({o[i], o[(i + 1) % o.size()]});
    obstacles.areas.push_back(&o);
  }
  for (const std::vector<PixelPoint>& path : s.paths) {
    for (std::size_t i = 1; i < path.size(); ++i) obstacles.lines.push_back({path[i - 1], path[i]});
  }
  for (int x : {s.xL, s.xR}) obstacles.boxes.push_back({double(x - 5), double(kGroundY - 10), double(x + 5), double(kGroundY)});

  const int penWidth = bitmap.PenWidth();
  bitmap.SetPenWidth(1);
  bitmap.SetPenColor(kDimensionPen);
  DrawDimensions(bitmap, s, obstacles);
  const std::string& unit = s.unit;
  // The unit at the level of the span's dimension, left of the frame.
  const int unitW = TextBoxWidth(unit);
  const double unitTop = std::max(kTextBoxHeight + 4, s.ridgeY - kAutoOrdinate - 2 * kTextBoxHeight - 12) -
                         kTextBoxHeight - 1.0;
  const double unitLeft = std::max(6, s.xL - kAutoOrdinate - 50 - unitW / 2);
  const Box unitBox{unitLeft, unitTop, unitLeft + unitW, unitTop + kTextBoxHeight};
  bitmap.SetPenColor(kDiagramPen);
  WriteText(bitmap, unitBox, unit);
  obstacles.boxes.push_back(unitBox);

  for (const LabelRequest& r : s.labels) {
    const std::string text = r.text.empty() ? LabelText(r.value) : r.text;
    const Box b = PlaceLabel(r, TextBoxWidth(text), kTextBoxHeight, obstacles);
    WriteText(bitmap, b, text);
    obstacles.boxes.push_back(b);
  }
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

}  // namespace fremoa::drawing

namespace fremoa {
namespace {

// A member's largest moment (exact, ends and load points included) and where it lies,
// `place` turning the list's own position (cm from its start) into the picture's.
template <class Place>
MemberPeak Peak(const TBaseRamen& m, int list, Place place) {
  MemberPeak p;
  const TBaseRamen::Extreme e = m.LargestMoment(list);
  if (e.value == 0.0) return p;
  p.present = true;
  p.position = place(e.at);
  p.value = e.value;
  return p;
}

}  // namespace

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
  const double across = m.GetBeamLength() > 0 ? half / m.GetBeamLength() : 0;
  auto columnPlace = [](double at) { return at; };
  l.leftColumn = Peak(m, TBaseRamen::kListLeftColumn, columnPlace);
  l.rightColumn = Peak(m, TBaseRamen::kListRightColumn, columnPlace);
  l.leftRafter = Peak(m, TBaseRamen::kListLeftBeam, [&](double at) { return at * across; });
  l.rafter = Peak(m, TBaseRamen::kListBeam, [&](double at) { return half + at * across; });
  l.leftKnee = m.MomentAt(TBaseRamen::kListLeftBeam, 0.0);
  l.ridge = m.MomentAt(TBaseRamen::kListBeam, 0.0);
  l.rightKnee = m.MomentAt(TBaseRamen::kListRightColumn, height);
  return l;
}

namespace {

// Each checked member's largest ratio at its middle, pushed away from the frame's inside
// for the columns and downward (into the frame) for the beam and rafters.
std::vector<drawing::RatioLabel> RatioLabels(const TBaseRamen& model) {
  std::vector<drawing::RatioLabel> out;
  try {
    const analysis::DesignStates states = analysis::AnalyseStates(model);
    const check::FrameCheck c = check::CheckFrame(model, states);
    const analysis::Frame& f = states.frame;
    const double xL = drawing::LeftColumnX(model.GetWidth());
    for (std::size_t k = 0; k < f.members.size() && k < c.members.size(); ++k) {
      const check::MemberCheck& m = c.members[k];
      if (!m.checked) continue;
      const analysis::Node& a = f.nodes.at(static_cast<std::size_t>(f.members[k].from));
      const analysis::Node& b = f.nodes.at(static_cast<std::size_t>(f.members[k].to));
      drawing::RatioLabel r;
      r.anchor = {xL + (a.x + b.x) * 50.0 * drawing::kScale,
                  drawing::kGroundY - (a.y + b.y) * 50.0 * drawing::kScale};
      if (m.member == "left_column") r.dx = -1;
      else if (m.member == "right_column") r.dx = 1;
      else r.dy = 1;
      r.ratio = m.governing.value;
      out.push_back(r);
    }
  } catch (const std::invalid_argument&) {
    out.clear();
  } catch (const Error&) {
    out.clear();
  }
  return out;
}


// The diagram of the moment lists as they stand (the model calculated, or its lists set).
void DrawCalculatedDiagram(TBaseRamen& model, Canvas& bitmap, DiagramScale scale, const DiagramLabels* given) {
  const DiagramLabels labels = given ? *given : ExactDiagramLabels(model);
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&model) != nullptr;
  const int beamPoints = std::clamp(model.GetBeamPoints(), 0, TBaseRamen::kMaxBeamPoints);
  const int columnPoints = std::clamp(model.GetColumnPoints(), 0, TBaseRamen::kMaxColumnPoints);
  double largest = std::max({drawing::LargestOf(model.BeamMoments().data(), beamPoints),
                             drawing::LargestOf(model.RightColumnMoments().data(), columnPoints),
                             drawing::LargestOf(model.LeftColumnMoments().data(), columnPoints),
                             std::fabs(labels.leftKnee), std::fabs(labels.rightKnee),
                             std::fabs(labels.leftColumn.value), std::fabs(labels.rafter.value),
                             std::fabs(labels.rightColumn.value)});
  if (gable) {
    largest = std::max({largest, drawing::LargestOf(model.LeftBeamMoments().data(), beamPoints),
                        std::fabs(labels.ridge), std::fabs(labels.leftRafter.value)});
  }
  const double s = drawing::OrdinateScale(scale, largest);
  model.DrawFrame(bitmap);
  drawing::DiagramScene scene =
      gable ? drawing::GableScene(model, s, labels) : drawing::PortalScene(model, s, labels);
  if (scale == DiagramScale::Auto) scene.ratios = RatioLabels(model);
  drawing::DrawDiagramScene(bitmap, scene, scale);
}

// A frame of type Base whose moment lists can be set from outside: the combination's
// lists are sums the frame's own calculation does not make.
template <class Base>
class ListsFrame final : public Base {
 public:
  using Lists = std::array<std::vector<double>, 4>;  // beam, left beam, right column, left column

  Lists Read() const {
    return {std::vector<double>(this->FBeamMoments.begin(), this->FBeamMoments.end()),
            std::vector<double>(this->FLeftBeamMoments.begin(), this->FLeftBeamMoments.end()),
            std::vector<double>(this->FRightColumnMoments.begin(), this->FRightColumnMoments.end()),
            std::vector<double>(this->FLeftColumnMoments.begin(), this->FLeftColumnMoments.end())};
  }
  void Set(const Lists& l) {
    auto put = [](auto& list, const std::vector<double>& v) {
      for (std::size_t i = 0; i < list.size() && i < v.size(); ++i) list[i] = static_cast<float>(v[i]);
    };
    put(this->FBeamMoments, l[0]);
    put(this->FLeftBeamMoments, l[1]);
    put(this->FRightColumnMoments, l[2]);
    put(this->FLeftColumnMoments, l[3]);
  }
};

// Each member's largest entry of the moment lists as they stand, and its place.
void ListPeaks(const TBaseRamen& m, DiagramLabels& l) {
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&m) != nullptr;
  const int beamPoints = std::clamp(m.GetBeamPoints(), 0, TBaseRamen::kMaxBeamPoints);
  const int columnPoints = std::clamp(m.GetColumnPoints(), 0, TBaseRamen::kMaxColumnPoints);
  auto peak = [](const float* list, int count, auto place) {
    MemberPeak p;
    int at = -1;
    float largest = 0;
    for (int i = 0; i < count; ++i) {
      if (std::fabs(list[i]) > largest) largest = std::fabs(list[i]), at = i;
    }
    if (at < 0) return p;
    p.present = true;
    p.position = place(at);
    p.value = list[at];
    return p;
  };
  const double height = m.ListMemberLength(TBaseRamen::kListRightColumn);
  if (!gable) {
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
                     DiagramScale scale) {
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
    frame.LoadFromLines(lines);
    frame.ClearLoads();
    CheckSettings settings = frame.GetCheckSettings();
    settings.selfWeight = load == nullptr;
    frame.SetCheckSettings(settings);
    if (load) {
      TLoadObject copy = *load;
      frame.AddLoad(copy);
    }
    frame.Calculate();
    const Lists one = frame.Read();
    for (std::size_t l = 0; l < one.size(); ++l) {
      sum[l].resize(one[l].size(), 0.0);
      for (std::size_t i = 0; i < one[l].size(); ++i) sum[l][i] += factor * one[l][i];
    }
    const DiagramLabels nodes = ExactDiagramLabels(frame);
    labels.leftKnee += factor * nodes.leftKnee;
    labels.rightKnee += factor * nodes.rightKnee;
    labels.ridge += factor * nodes.ridge;
  };
  for (const CombinationTerm& t : TermsOf(combination, model)) {
    const TLoadObject load = t.mirrored ? MirrorLoad(model, model.GetLoad(t.load)) : model.GetLoad(t.load);
    add(&load, t.factor);
  }
  // The self-weight is permanent: in every combination once, as a 固定荷重 of factor 1.
  if (model.SelfWeight()) add(nullptr, 1.0);
  frame.LoadFromLines(lines);
  frame.Calculate();  // the point counts of the frame
  frame.Set(sum);
  ListPeaks(frame, labels);
  DrawCalculatedDiagram(frame, bitmap, scale, &labels);
}

}  // namespace

void DrawMomentDiagram(TBaseRamen& model, Canvas& bitmap, DiagramScale scale, const DiagramLabels* given) {
  if (model.GetLoadCount() == 0 || !model.HasSections()) return;
  model.Calculate();
  DrawCalculatedDiagram(model, bitmap, scale, given);
}

void DrawCombinationDiagram(TBaseRamen& model, const std::string& name, Canvas& bitmap, DiagramScale scale) {
  if (name == kAllLoadsDiagram) {
    DrawMomentDiagram(model, bitmap, scale);
    return;
  }
  const std::vector<LoadCombination> combinations = MakeCombinations(model);
  const LoadCombination* found = nullptr;
  std::string names;
  for (const LoadCombination& c : combinations) {
    if (c.name == name) found = &c;
    names += "、「" + c.name + "」";
  }
  if (!found) {
    if (combinations.empty()) {
      throw Error("荷重の組合せ「" + name + "」はありません。この設計の荷重には種別がないので、組合せは「" +
                  std::string(kAllLoadsDiagram) + "」だけです。");
    }
    throw Error("荷重の組合せ「" + name + "」はありません。組合せは「" + std::string(kAllLoadsDiagram) + "」" +
                names + "です。");
  }
  if (model.GetLoadCount() == 0 || !model.HasSections()) return;
  if (dynamic_cast<const Tyamagata_pin*>(&model)) {
    DrawCombination<Tyamagata_pin>(model, *found, bitmap, scale);
  } else if (dynamic_cast<const Tmongata_pin*>(&model)) {
    DrawCombination<Tmongata_pin>(model, *found, bitmap, scale);
  } else {
    throw Error("この架構の組合せの図は描けません（" + model.GetKindName() + "）。");
  }
}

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

}  // namespace fremoa
