// The gable frame's drawings: the five-node outline with its ridge, one load, and the
// moment diagram of the four members drawn perpendicular to each member.
#include <algorithm>
#include <array>
#include <cmath>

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
  if (index < 0 || index >= FLoadCount) return;
  const TLoadObject& load = LoadAt(index);
  const int d = LoadDepth(load);
  DrawFrame(bitmap);
  bitmap.SetPenColor(kRed);

  const GableNodes n = NodesOf(FWidth, FColumnLength, FHeight);
  const double rise = static_cast<double>(FHeight) - FColumnLength;  // cm
  const int kind = load.GetKind();
  const int member = load.GetPosition();

  if (member == TLoadObject::kBeam) {
    if (kind == TLoadObject::kConcentrated) {
      // On the rafter under the load: the left one up to mid-span, the right one from it.
      const int u = load.Getpoint(0);
      const double slope = Divide(rise * kScale * 2, FWidth * kScale);
      const int x = Nearest(u * kScale + n.xL);
      const int y = u < FWidth / 2 ? Nearest(n.yE - u * kScale * slope)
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

void Tyamagata_pin::DrawMoments(Canvas& bitmap) {
  if (FLoadCount == 0 || FBeam.getKind() == 0 || FColumn.getKind() == 0) return;
  Calculate();
  DrawFrame(bitmap);
  bitmap.SetPenColor(kGreen);
  bitmap.SetBrushStyle(BrushStyle::Clear);

  const GableNodes n = NodesOf(FWidth, FColumnLength, FHeight);
  const int beamPoints = std::clamp(FBeamPoints, 0, kMaxBeamPoints);
  const int columnPoints = std::clamp(FColumnPoints, 0, kMaxColumnPoints);
  // Direction of the left rafter per pixel along it: cx across, cy up.
  const double cx = Divide(FWidth, 2.0 * FBeamLength);
  const double cy = Divide(static_cast<double>(FHeight) - FColumnLength, FBeamLength);

  std::array<PixelPoint, kMaxBeamPoints + 2> pts;
  int count = 0;
  auto add = [&](double x, double y) { pts[static_cast<std::size_t>(count++)] = Clamped(x, y); };
  auto draw = [&] {
    bitmap.Polygon(pts.data(), count);
    count = 0;
  };
  // Whole pixels before clamping, without overflowing on a huge ordinate.
  auto round = [](double v) { return std::nearbyint(CheckFinite(v)); };

  // Left column, from the foot up; positive to the right.
  for (int i = 0; i < columnPoints; ++i) {
    add(n.xL + round(0.1 * FLeftColumnMoments[static_cast<std::size_t>(i)]), kGroundY - i);
  }
  add(n.xL, n.yE);
  add(n.xL, kGroundY);
  draw();

  // Left rafter, from the eave up to the ridge; positive above it.
  for (int j = 0; j < beamPoints; ++j) {
    const double m = 0.1 * FLeftBeamMoments[static_cast<std::size_t>(j)];
    add(round(n.xL + cx * j - cy * m), round(n.yE - cy * j - cx * m));
  }
  add(kRidgeX, n.yR);
  add(n.xL, n.yE);
  draw();

  // Right rafter, from the ridge down to the eave; positive above it.
  for (int j = 0; j < beamPoints; ++j) {
    const double m = 0.1 * FBeamMoments[static_cast<std::size_t>(j)];
    add(round(kRidgeX + cx * j + cy * m), round(n.yR + cy * j - cx * m));
  }
  add(n.xR, n.yE);
  add(kRidgeX, n.yR);
  draw();

  // Right column, from the foot up; positive to the right.
  for (int i = 0; i < columnPoints; ++i) {
    add(n.xR + round(0.1 * FRightColumnMoments[static_cast<std::size_t>(i)]), kGroundY - i);
  }
  add(n.xR, n.yE);
  add(n.xR, kGroundY);
  draw();

  bitmap.SetBrushStyle(BrushStyle::Solid);
}

}  // namespace fremoa
