// The gable frame's drawings: the five-node outline with its ridge, one load, and the
// moment diagram of the four members drawn perpendicular to each member.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frames/yamagata_pin.h"
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "report/canvas.h"
#include "report/frame_drawing.h"

namespace fremoa {

using namespace drawing;

namespace {

constexpr int kRidgeX = 400;

struct GableNodes {
  int xL, xR, yE, yR;
};

GableNodes NodesOf(int width, int columnLength, int height) {
  GableNodes n;
  n.xL = LeftColumnX(width);
  n.xR = kPictureWidth - n.xL;
  n.yE = HeightY(columnLength);
  n.yR = HeightY(height);
  return n;
}

}  // namespace

void Tyamagata_pin::DrawFrame(Canvas& bitmap) {
  const GableNodes n = NodesOf(FWidth, FColumnLength, FHeight);
  ClearPicture(bitmap);
  bitmap.MoveTo(n.xL, kGroundY);
  bitmap.LineTo(n.xL, n.yE);
  bitmap.LineTo(kRidgeX, n.yR);
  bitmap.LineTo(n.xR, n.yE);
  bitmap.LineTo(n.xR, kGroundY);
  PinSupports(bitmap, n.xL, n.xR);
}

void Tyamagata_pin::DrawLoad(Canvas& bitmap, int index) {
  if (index < 0 || index >= GetAllLoadCount()) return;
  DrawFrame(bitmap);
  bitmap.SetPenColor(kRed);
  drawing::GableLoad(*this, bitmap, GetAnyLoad(index));
}

namespace drawing {

void GableLoad(const TBaseRamen& m, Canvas& bitmap, const TLoadObject& load) {
  const int d = LoadDepth(load);
  const int width = m.GetWidth();
  const GableNodes n = NodesOf(width, m.GetColumnLength(), m.GetHeight());
  const double rise = static_cast<double>(m.GetHeight()) - m.GetColumnLength();  // cm
  const int kind = load.GetKind();
  const int member = load.GetPosition();

  if (member == TLoadObject::kBeam) {
    if (kind == TLoadObject::kConcentrated) {
      // On the rafter under the load: the left one up to mid-span, the right one from it.
      const int u = load.Getpoint(0);
      const double slope = Divide(rise * kScale * 2, width * kScale);
      const int x = Nearest(u * kScale + n.xL);
      const int y = u < width / 2 ? Nearest(n.yE - u * kScale * slope)
                                   : Nearest(u * kScale * slope + (n.yE - rise * kScale * 2));
      VerticalArrow(bitmap, x, y, d);
    } else if (kind == TLoadObject::kDistributed) {
      // A band resting on the ridge height, whatever part of the span it covers.
      BeamBand(bitmap, n.xL, n.yR, load, d);
    }
    return;
  }
  if (member != TLoadObject::kRightColumn && member != TLoadObject::kLeftColumn) return;

  // Points above the eave lie on the column's line extended upward.
  const int x = member == TLoadObject::kRightColumn ? n.xR : n.xL;
  if (kind == TLoadObject::kConcentrated) {
    // The shaft lies on the side the arrow comes from: left of the column for d > 0.
    HorizontalArrow(bitmap, x, HeightY(load.Getpoint(0)), x - d,
                    d > 0 ? x - kArrowHead : x + kArrowHead);
  } else if (kind == TLoadObject::kDistributed) {
    ColumnBand(bitmap, x, load, d);
  }
}

}  // namespace drawing

void Tyamagata_pin::DrawMoments(Canvas& bitmap) { DrawMomentDiagram(*this, bitmap, DiagramScale::Auto); }

namespace drawing {

// The moment diagram of the four members, drawn perpendicular to each member.
DiagramScene GableScene(const TBaseRamen& m, double scale, const DiagramLabels& labels, const Placement* placed) {
  const int width = m.GetWidth(), height = m.GetHeight(), columnLength = m.GetColumnLength();
  const Placement place = placed ? *placed : FixedPlacement(m);
  const int groundY = place.groundY;
  const double pxPerCm = place.pxPerCm;
  const double step = 5 * pxPerCm;  // px between two points of a moment list
  GableNodes n;
  n.xL = place.xL;
  n.xR = place.xR;
  n.yE = Nearest(groundY - columnLength * pxPerCm);
  n.yR = Nearest(groundY - height * pxPerCm);
  const int ridgeX = (n.xL + n.xR) / 2;
  const int beamPoints = std::clamp(m.GetBeamPoints(), 0, TBaseRamen::kMaxBeamPoints);
  const int columnPoints = std::clamp(m.GetColumnPoints(), 0, TBaseRamen::kMaxColumnPoints);
  // Direction of the left rafter per pixel along it: cx across, cy up.
  const double cx = Divide(width, 2.0 * m.GetBeamLength());
  const double cy = Divide(static_cast<double>(height) - columnLength, m.GetBeamLength());

  DiagramScene scene;
  std::vector<PixelPoint> pts;
  auto add = [&](double x, double y) { pts.push_back(Clamped(x, y)); };
  auto close = [&] { scene.outlines.push_back(std::move(pts)); pts.clear(); };
  // Whole pixels before clamping, without overflowing on a huge ordinate.
  auto round = [](double v) { return std::nearbyint(CheckFinite(v)); };
  auto at = [](const auto& list, int i) { return list[static_cast<std::size_t>(i)]; };

  // Left column, from the foot up; positive to the right.
  for (int i = 0; i < columnPoints; ++i) {
    add(n.xL + round(scale * at(m.LeftColumnMoments(), i)), round(groundY - i * step));
  }
  add(n.xL, n.yE);
  add(n.xL, groundY);
  close();

  // Left rafter, from the eave up to the ridge; positive above it.
  for (int j = 0; j < beamPoints; ++j) {
    const double v = scale * at(m.LeftBeamMoments(), j);
    add(round(n.xL + cx * j * step - cy * v), round(n.yE - cy * j * step - cx * v));
  }
  add(ridgeX, n.yR);
  add(n.xL, n.yE);
  close();

  // Right rafter, from the ridge down to the eave; positive above it.
  for (int j = 0; j < beamPoints; ++j) {
    const double v = scale * at(m.BeamMoments(), j);
    add(round(ridgeX + cx * j * step + cy * v), round(n.yR + cy * j * step - cx * v));
  }
  add(n.xR, n.yE);
  add(ridgeX, n.yR);
  close();

  // Right column, from the foot up; positive to the right.
  for (int i = 0; i < columnPoints; ++i) {
    add(n.xR + round(scale * at(m.RightColumnMoments(), i)), round(groundY - i * step));
  }
  add(n.xR, n.yE);
  add(n.xR, groundY);
  close();

  scene.frameLines = {{{n.xL, groundY}, {n.xL, n.yE}},
                      {{n.xL, n.yE}, {ridgeX, n.yR}},
                      {{ridgeX, n.yR}, {n.xR, n.yE}},
                      {{n.xR, n.yE}, {n.xR, groundY}}};
  scene.pxPerCm = pxPerCm;
  scene.xL = n.xL;
  scene.xR = n.xR;
  scene.eaveY = n.yE;
  scene.ridgeY = n.yR;
  scene.widthCm = width;
  scene.eaveCm = columnLength;
  scene.ridgeCm = height;

  auto sign = [](double v) { return v < 0 ? -1.0 : 1.0; };
  const double sl = sign(labels.leftKnee), sr = sign(labels.rightKnee), sp = sign(labels.ridge);
  scene.labels.push_back(drawing::LabelAt({double(n.xL), double(n.yE)}, -sl, -sl, labels.leftKnee));
  scene.labels.push_back(drawing::LabelAt({double(ridgeX), double(n.yR)}, 0, -sp, labels.ridge));
  scene.labels.push_back(drawing::LabelAt({double(n.xR), double(n.yE)}, sr, -sr, labels.rightKnee));

  // A member's largest moment unless it lies at a node whose value is written already.
  constexpr double kNearNode = 15;  // cm
  const double half = width / 2.0;
  auto columnPeak = [&](int x, const MemberPeak& p) {
    if (!p.present || p.value == 0 || p.position > columnLength - kNearNode) return;
    const double y = groundY - p.position * pxPerCm;
    scene.labels.push_back({{x + round(scale * p.value), y}, sign(p.value), 0, p.value, true, {double(x), y}});
  };
  // A rafter's: on the member at its horizontal place, out along the member's normal
  // (nx, ny), the side of positive moments.
  auto rafterPeak = [&](const MemberPeak& p, double from, double nx, double ny) {
    if (!p.present || p.value == 0 || p.position < from + kNearNode || p.position > from + half - kNearNode) return;
    const double u = p.position;
    const double x = n.xL + u * pxPerCm;
    const double y = u <= half ? n.yE - (n.yE - n.yR) * u / half : n.yR + (n.yE - n.yR) * (u - half) / half;
    const double v = scale * p.value;
    const double s = sign(p.value);
    scene.labels.push_back({{x + nx * v, y + ny * v}, s * nx, s * ny, p.value, true, {x, y}});
  };
  columnPeak(n.xL, labels.leftColumn);
  rafterPeak(labels.leftRafter, 0, -cy, -cx);
  rafterPeak(labels.rafter, half, cy, -cx);
  columnPeak(n.xR, labels.rightColumn);
  return scene;
}

}  // namespace drawing
}  // namespace fremoa
