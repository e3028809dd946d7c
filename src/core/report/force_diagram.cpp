#include "report/force_diagram.h"

#include "report/design_result.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/from_model.h"
#include "model/baseramen.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"

namespace fremoa {
namespace {

using analysis::PointResult;
using drawing::LabelRequest;
using drawing::Point2;

// A member on the picture: its ends in px, its direction and the side its positive
// ordinates are drawn on (unit vectors, y downward as on the picture).
struct MemberOnPicture {
  Point2 from, to, along, side;
  double length = 0;  // m

  Point2 At(double s) const {
    const double t = length > 0 ? s / length : 0;
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  }
};

Point2 NodeOnPicture(const drawing::DiagramScene& scene, int node) {
  const auto& lines = scene.frameLines;
  const PixelPoint p = node < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(node)].first
                                                             : lines.back().second;
  return {double(p.x), double(p.y)};
}

// The members of `frame` placed on the frame's outline. Positive ordinates lie above a
// beam or rafter and on the outer side of a column.
std::vector<MemberOnPicture> MembersOnPicture(const drawing::DiagramScene& scene,
                                              const analysis::Frame& frame,
                                              const analysis::Result& result) {
  if (frame.nodes.size() != scene.frameLines.size() + 1 || frame.members.size() != scene.frameLines.size() ||
      result.members.size() != frame.members.size()) {
    throw std::invalid_argument("the result does not belong to the frame drawn");
  }
  const double middle = (scene.xL + scene.xR) / 2.0;
  std::vector<MemberOnPicture> out;
  for (std::size_t i = 0; i < frame.members.size(); ++i) {
    const analysis::Member& m = frame.members[i];
    MemberOnPicture g;
    g.from = NodeOnPicture(scene, m.from);
    g.to = NodeOnPicture(scene, m.to);
    g.length = frame.Length(static_cast<int>(i));
    const double dx = g.to.x - g.from.x, dy = g.to.y - g.from.y;
    const double l = std::hypot(dx, dy);
    g.along = l > 0 ? Point2{dx / l, dy / l} : Point2{1, 0};
    g.side = {g.along.y, -g.along.x};
    const bool column = std::fabs(g.along.x) < 1e-9;
    if (column ? (g.side.x < 0) != (g.from.x < middle) : g.side.y > 0) g.side = {-g.side.x, -g.side.y};
    out.push_back(g);
  }
  return out;
}

// A pixel of the picture, rounded before it is kept on the picture.
PixelPoint Pixel(double x, double y) {
  return drawing::Clamped(std::nearbyint(CheckFinite(x)), std::nearbyint(CheckFinite(y)));
}

double ValueOf(const PointResult& p, DiagramKind kind) { return kind == DiagramKind::Axial ? p.N : p.Q; }

constexpr double kNearEnd = 0.15;  // m: a largest value this near an end is the end's

// N or Q: one filled outline per member and the values at its ends and its largest.
void ForceScene(drawing::DiagramScene& scene, const std::vector<MemberOnPicture>& members,
                const analysis::Result& result, DiagramKind kind) {
  double largest = 0;
  for (const auto& points : result.members) {
    for (const PointResult& p : points) largest = std::max(largest, std::fabs(ValueOf(p, kind)));
  }
  const double scale = drawing::OrdinateScale(DiagramScale::Auto, largest);
  scene.unit = kind == DiagramKind::Axial ? "軸方向力 N [kN] 引張 +" : "せん断力 Q [kN]";

  std::vector<LabelRequest> labels;
  for (std::size_t i = 0; i < members.size(); ++i) {
    MemberOnPicture g = members[i];
    // Compression, what a frame mostly carries, lies outside the frame.
    if (kind == DiagramKind::Axial) g.side = {-g.side.x, -g.side.y};
    const std::vector<PointResult>& points = result.members[i];
    if (points.empty()) continue;
    auto tip = [&](double s, double v) {
      const Point2 b = g.At(s);
      return Point2{b.x + g.side.x * scale * v, b.y + g.side.y * scale * v};
    };
    std::vector<PixelPoint> outline;
    for (const PointResult& p : points) {
      const Point2 t = tip(p.s, ValueOf(p, kind));
      outline.push_back(Pixel(t.x, t.y));
    }
    outline.push_back(Pixel(g.to.x, g.to.y));
    outline.push_back(Pixel(g.from.x, g.from.y));
    scene.outlines.push_back(std::move(outline));

    // A value at s, written off the tip on the ordinate's side, leaning along the
    // member by `lean` (into the member from an end).
    auto label = [&](double s, double v, double lean) {
      const double sign = v < 0 ? -1.0 : 1.0;
      LabelRequest r{tip(s, v), sign * g.side.x + lean * g.along.x, sign * g.side.y + lean * g.along.y, v,
                     true, g.At(s)};
      labels.push_back(r);
    };
    const PointResult& first = points.front();
    const PointResult& last = points.back();
    const std::string firstText = drawing::LabelText(ValueOf(first, kind));
    const std::string lastText = drawing::LabelText(ValueOf(last, kind));
    const bool constant = std::all_of(points.begin(), points.end(), [&](const PointResult& p) {
      return drawing::LabelText(ValueOf(p, kind)) == firstText;
    });
    if (constant) {
      label(g.length / 2, ValueOf(first, kind), 0);
      continue;
    }
    label(first.s, ValueOf(first, kind), 0.7);
    label(last.s, ValueOf(last, kind), -0.7);
    const auto peak = std::max_element(points.begin(), points.end(), [&](const PointResult& a, const PointResult& b) {
      return std::fabs(ValueOf(a, kind)) < std::fabs(ValueOf(b, kind));
    });
    const std::string peakText = drawing::LabelText(ValueOf(*peak, kind));
    if (peak->s > kNearEnd && peak->s < g.length - kNearEnd && peakText != firstText && peakText != lastText) {
      label(peak->s, ValueOf(*peak, kind), 0);
    }
  }
  // The largest values choose their places first.
  std::stable_sort(labels.begin(), labels.end(), [](const LabelRequest& a, const LabelRequest& b) {
    return std::fabs(a.value) > std::fabs(b.value);
  });
  scene.labels = std::move(labels);
}

// The deflected shape: each member's points moved by their displacement, enlarged; the
// largest vertical and horizontal displacements written.
void DeformationScene(drawing::DiagramScene& scene, const std::vector<MemberOnPicture>& members,
                      const analysis::Result& result) {
  double largest = 0;
  for (const auto& points : result.members) {
    for (const PointResult& p : points) largest = std::max(largest, std::hypot(p.ux, p.uy));
  }
  const double scale = largest > 0 ? drawing::kAutoOrdinate / CheckFinite(largest) : 0;  // px per mm
  // The frame itself is drawn at the scene's px per cm, 1 mm at a tenth of that.
  const double enlarged = scale / (scene.pxPerCm / 10);
  scene.unit = "変形 [mm]";
  if (largest > 0) scene.unit += "（変位 ×" + FormatFixed(enlarged, 0) + "）";

  struct Extreme {
    double size = 0;
    std::size_t member = 0;
    PointResult point;
  } vertical, horizontal;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const MemberOnPicture& g = members[i];
    std::vector<PixelPoint> path;
    for (const PointResult& p : result.members[i]) {
      const Point2 b = g.At(p.s);
      path.push_back(Pixel(b.x + scale * p.ux, b.y - scale * p.uy));
      if (std::fabs(p.uy) > vertical.size) vertical = {std::fabs(p.uy), i, p};
      if (std::fabs(p.ux) > horizontal.size) horizontal = {std::fabs(p.ux), i, p};
    }
    scene.paths.push_back(std::move(path));
  }
  auto label = [&](const Extreme& e, const char* name, double value) {
    if (e.size <= 0) return;
    const PointResult& p = e.point;
    const Point2 b = members[e.member].At(p.s);
    const double dx = scale * p.ux, dy = -scale * p.uy;
    LabelRequest r{{b.x + dx, b.y + dy}, dx, dy, value, true, b};
    r.text = std::string(name) + " " + drawing::LabelText(value) + " mm";
    scene.labels.push_back(r);
  };
  label(vertical, "鉛直", vertical.point.uy);
  label(horizontal, "水平", horizontal.point.ux);
}

}  // namespace

void DrawResultDiagram(TBaseRamen& model, const analysis::Frame& frame, const analysis::Result& result,
                       Canvas& bitmap, DiagramKind kind) {
  if (kind == DiagramKind::Moment) return;
  const drawing::Placement at = drawing::FittedPlacement(model);
  drawing::DiagramScene scene = drawing::FrameScene(model, &at);
  const std::vector<MemberOnPicture> members = MembersOnPicture(scene, frame, result);
  if (kind == DiagramKind::Deformation) {
    DeformationScene(scene, members, result);
  } else {
    ForceScene(scene, members, result, kind);
  }
  drawing::DrawPlacedFrame(bitmap, scene);
  drawing::DrawDiagramScene(bitmap, scene, DiagramScale::Auto);
}

void DrawDiagram(TBaseRamen& model, Canvas& bitmap, DiagramKind kind, DiagramScale scale) {
  if (kind == DiagramKind::Moment) {
    DrawMomentDiagram(model, bitmap, scale);
    return;
  }
  if (model.GetAllLoadCount() == 0 || !model.HasSections()) return;
  // The calculation the report is made from, as for the moment diagram.
  model.Calculate();
  const analysis::Frame frame = analysis::FrameOf(model);
  DrawResultDiagram(model, frame, analysis::Analyse(frame).total, bitmap, kind);
}

void DrawDiagram(TBaseRamen& model, const DesignResult& result, Canvas& bitmap, DiagramKind kind,
                 DiagramScale scale) {
  if (kind == DiagramKind::Moment) {
    DrawMomentDiagram(model, result, bitmap, scale);
    return;
  }
  if (model.GetAllLoadCount() == 0 || !model.HasSections() || !result.states) return;
  DrawResultDiagram(model, result.states->frame, result.states->states.front().result, bitmap, kind);
}

}  // namespace fremoa
