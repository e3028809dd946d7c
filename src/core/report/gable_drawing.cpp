// The gable frame's drawings: the five-node outline with its ridge, one load, and the
// moment diagram of the four members drawn perpendicular to each member.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "frames/yamagata_pin.h"
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "report/canvas.h"

namespace fremoa {
namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;
constexpr int kGroundY = 590;
constexpr int kRidgeX = 400;
constexpr double kScale = 0.2;  // pixels per cm

// Rounded to the nearest whole pixel, halves to the even one.
int Nearest(double v) {
  const double r = std::nearbyint(CheckFinite(v));
  if (r < INT_MIN || r > INT_MAX) throw FloatError(kMsgOverflow);
  return static_cast<int>(r);
}

// A diagram point, kept inside the picture.
PixelPoint Clamped(double x, double y) {
  return PixelPoint{static_cast<int>(std::clamp(x, 0.0, double(kPictureWidth))),
                    static_cast<int>(std::clamp(y, 0.0, double(kPictureHeight)))};
}

struct GableNodes {
  int xL, xR, yE, yR;
};

GableNodes NodesOf(int width, int columnLength, int height) {
  GableNodes n;
  n.xL = Nearest((kPictureWidth - width * kScale) * 0.5);
  n.xR = kPictureWidth - n.xL;
  n.yE = Nearest(kGroundY - columnLength * kScale);
  n.yR = Nearest(kGroundY - height * kScale);
  return n;
}

}  // namespace

void Tyamagata_pin::DrawFrame(Canvas& bitmap) {
  const GableNodes n = NodesOf(FWidth, FColumnLength, FHeight);
  bitmap.SetPenColor(kBlack);
  bitmap.SetBrushColor(kWhite);
  bitmap.SetSize(kPictureWidth, kPictureHeight);
  bitmap.FillRect(0, 0, bitmap.Width(), bitmap.Height());
  bitmap.MoveTo(0, kGroundY);
  bitmap.LineTo(kPictureWidth, kGroundY);
  bitmap.MoveTo(n.xL, kGroundY);
  bitmap.LineTo(n.xL, n.yE);
  bitmap.LineTo(kRidgeX, n.yR);
  bitmap.LineTo(n.xR, n.yE);
  bitmap.LineTo(n.xR, kGroundY);
  bitmap.Ellipse(n.xL - 5, kGroundY - 10, n.xL + 5, kGroundY);
  bitmap.Ellipse(n.xR - 5, kGroundY - 10, n.xR + 5, kGroundY);
}

void Tyamagata_pin::DrawLoad(Canvas& bitmap, int index) {
  if (index < 0 || index >= FLoadCount) return;
  const TLoadObject& load = LoadAt(index);
  const int d = Nearest(load.GetSize(0) * 0.002);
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
      const int head = d > 0 ? y - 15 : y + 15;
      bitmap.MoveTo(x - 15, head);
      bitmap.LineTo(x, y);
      bitmap.LineTo(x, y - d);
      bitmap.MoveTo(x, y);
      bitmap.LineTo(x + 15, head);
    } else if (kind == TLoadObject::kDistributed) {
      // A band resting on the ridge height, whatever part of the span it covers.
      const int x1 = Nearest(load.Getpoint(0) * kScale + n.xL);
      const int x2 = Nearest(load.Getpoint(1) * kScale + n.xL);
      bitmap.Rectangle(x1, n.yR - d, x2, n.yR);
    }
    return;
  }
  if (member != TLoadObject::kRightColumn && member != TLoadObject::kLeftColumn) return;

  // Points above the eave lie on the column's line extended upward.
  const int x = member == TLoadObject::kRightColumn ? n.xR : n.xL;
  if (kind == TLoadObject::kConcentrated) {
    // The shaft lies on the side the arrow comes from: left of the column for d > 0.
    const int y = Nearest(kGroundY - load.Getpoint(0) * kScale);
    const int head = d > 0 ? x - 15 : x + 15;
    bitmap.MoveTo(head, y - 15);
    bitmap.LineTo(x, y);
    bitmap.LineTo(x - d, y);
    bitmap.MoveTo(x, y);
    bitmap.LineTo(head, y + 15);
  } else if (kind == TLoadObject::kDistributed) {
    const int y1 = Nearest(kGroundY - load.Getpoint(0) * kScale);
    const int y2 = Nearest(kGroundY - load.Getpoint(1) * kScale);
    bitmap.Rectangle(x, y2, x + d, y1);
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
