// The portal frame's pictures on the 800 x 600 bitmap: the outline with its pinned feet,
// one load, and the moment diagram. One pixel is 5 cm, so one pixel per moment point;
// moments are drawn on the side their sign gives (above the beam, right of a column).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frames/mongata_pin.h"
#include "report/canvas.h"
#include "platform/fpcheck.h"
#include "report/frame_drawing.h"

namespace fremoa {

using namespace drawing;

void Tmongata_pin::DrawFrame(Canvas& bitmap) {
  const int xL = LeftColumnX(FWidth);
  const int xR = kPictureWidth - xL;
  const int yT = HeightY(FHeight);
  ClearPicture(bitmap);
  bitmap.MoveTo(xL, kGroundY);
  bitmap.LineTo(xL, yT);
  bitmap.LineTo(xR, yT);
  bitmap.LineTo(xR, kGroundY);
  PinSupports(bitmap, xL, xR);
}

void Tmongata_pin::DrawLoad(Canvas& bitmap, int index) {
  if (index < 0 || index >= GetAllLoadCount()) return;
  DrawFrame(bitmap);
  bitmap.SetPenColor(kRed);
  drawing::PortalLoad(*this, bitmap, GetAnyLoad(index));
}

namespace drawing {

void PortalLoad(const TBaseRamen& m, Canvas& bitmap, const TLoadObject& load) {
  const int d = LoadDepth(load);
  const int xL = LeftColumnX(m.GetWidth());
  const int xR = kPictureWidth - xL;
  const int yT = HeightY(m.GetHeight());
  const int kind = load.GetKind();
  const int position = load.GetPosition();
  if (position == TLoadObject::kBeam) {
    if (kind == TLoadObject::kConcentrated) {
      // Tip on the beam, shaft away from it: upward for a positive (downward) load.
      VerticalArrow(bitmap, Nearest(load.Getpoint(0) * kScale + xL), yT, d);
    } else if (kind == TLoadObject::kDistributed) {
      BeamBand(bitmap, xL, yT, load, d);
    }
  } else if (position == TLoadObject::kRightColumn || position == TLoadObject::kLeftColumn) {
    const int x = position == TLoadObject::kRightColumn ? xR : xL;
    if (kind == TLoadObject::kConcentrated) {
      // Tip on the column; for a positive load the shaft lies to the right and the arrow
      // points left, on both columns.
      HorizontalArrow(bitmap, x, HeightY(load.Getpoint(0)), x + d,
                      d > 0 ? x + kArrowHead : x - kArrowHead);
    } else if (kind == TLoadObject::kDistributed) {
      ColumnBand(bitmap, x, load, d);
    }
  }
}

}  // namespace drawing

void Tmongata_pin::DrawMoments(Canvas& bitmap) { DrawMomentDiagram(*this, bitmap, DiagramScale::Auto); }

namespace drawing {

DiagramScene PortalScene(const TBaseRamen& m, double scale, const DiagramLabels& labels, const Placement* at) {
  const Placement place = at ? *at : FixedPlacement(m);
  const int xL = place.xL;
  const int xR = place.xR;
  const int groundY = place.groundY;
  const double pxPerCm = place.pxPerCm;
  const double step = 5 * pxPerCm;  // px between two points of a moment list
  const int yT = Nearest(groundY - m.GetHeight() * pxPerCm);
  const int columnPoints = std::clamp(m.GetColumnPoints(), 0, TBaseRamen::kMaxColumnPoints);
  const int beamPoints = std::clamp(m.GetBeamPoints(), 0, TBaseRamen::kMaxBeamPoints);
  // A moment's ordinate in whole pixels, rounded before the point is clamped so that no
  // size of moment can overflow a pixel coordinate.
  auto ordinate = [scale](double moment) { return std::nearbyint(CheckFinite(scale * moment)); };

  DiagramScene scene;
  // A column climbs from the ground line one pixel per point, its top entry last.
  auto column = [&](int x, const std::array<float, TBaseRamen::kMaxColumnPoints>& list) {
    std::vector<PixelPoint> points;
    for (int i = 0; i < columnPoints; ++i) {
      const float v = list[static_cast<std::size_t>(columnPoints - 1 - i)];
      points.push_back(Clamped(x + ordinate(v), Nearest(groundY - i * step)));
    }
    points.push_back(Clamped(x, yT));
    points.push_back(Clamped(x, groundY));
    scene.outlines.push_back(std::move(points));
  };
  column(xL, m.LeftColumnMoments());
  std::vector<PixelPoint> beam;
  for (int j = 0; j < beamPoints; ++j) {
    beam.push_back(Clamped(Nearest(xL + j * step), yT - ordinate(m.BeamMoments()[static_cast<std::size_t>(j)])));
  }
  beam.push_back(Clamped(xR, yT));
  beam.push_back(Clamped(xL, yT));
  scene.outlines.push_back(std::move(beam));
  column(xR, m.RightColumnMoments());

  scene.frameLines = {{{xL, groundY}, {xL, yT}}, {{xL, yT}, {xR, yT}}, {{xR, yT}, {xR, groundY}}};
  scene.pxPerCm = pxPerCm;
  scene.xL = xL;
  scene.xR = xR;
  scene.eaveY = scene.ridgeY = yT;
  scene.widthCm = m.GetWidth();
  scene.eaveCm = scene.ridgeCm = m.GetHeight();

  auto sign = [](double v) { return v < 0 ? -1.0 : 1.0; };
  const double sl = sign(labels.leftKnee), sr = sign(labels.rightKnee);
  scene.labels.push_back(drawing::LabelAt({double(xL), double(yT)}, -sl, -sl, labels.leftKnee));
  scene.labels.push_back(drawing::LabelAt({double(xR), double(yT)}, sr, -sr, labels.rightKnee));
  // A member's largest moment unless it lies at a knee, whose value is written already.
  constexpr double kNearNode = 15;  // cm
  auto columnPeak = [&](int x, const MemberPeak& p) {
    if (!p.present || p.value == 0 || p.position > m.GetHeight() - kNearNode) return;
    const double y = groundY - p.position * pxPerCm;
    scene.labels.push_back({{x + ordinate(p.value), y}, sign(p.value), 0, p.value, true, {double(x), y}});
  };
  columnPeak(xL, labels.leftColumn);
  const MemberPeak& b = labels.rafter;
  if (b.present && b.value != 0 && b.position > kNearNode && b.position < m.GetWidth() - kNearNode) {
    scene.labels.push_back({{xL + b.position * pxPerCm, yT - ordinate(b.value)}, 0, -sign(b.value), b.value,
                            true, {xL + b.position * pxPerCm, double(yT)}});
  }
  columnPeak(xR, labels.rightColumn);
  return scene;
}

}  // namespace drawing
}  // namespace fremoa
