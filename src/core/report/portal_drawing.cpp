// The portal frame's pictures on the 800 x 600 bitmap: the outline with its pinned feet,
// one load, and the moment diagram. One pixel is 5 cm, so one pixel per moment point;
// moments are drawn at 0.1 px per kN m on the side their sign gives (above the beam,
// right of a column).
#include <algorithm>
#include <array>
#include <cmath>

#include "frames/mongata_pin.h"
#include "report/canvas.h"

namespace fremoa {
namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;
constexpr int kGroundY = 590;
constexpr int kPinRadius = 5;
constexpr int kArrowHead = 15;

// Nearest whole pixel, halves to the even one.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

int LeftX(int width) { return Nearest((kPictureWidth - width * 0.2) * 0.5); }
int BeamY(int height) { return Nearest(kGroundY - height * 0.2); }

// A diagram point kept on the picture; the ordinate is rounded before the clamp, in
// floating point, so that no size of moment can overflow a pixel coordinate.
PixelPoint Clamped(double x, double y) {
  return PixelPoint{static_cast<int>(std::clamp(x, 0.0, double(kPictureWidth))),
                    static_cast<int>(std::clamp(y, 0.0, double(kPictureHeight)))};
}

double Ordinate(float moment) { return std::nearbyint(0.1 * moment); }

}  // namespace

void Tmongata_pin::DrawFrame(Canvas& bitmap) {
  const int xL = LeftX(FWidth);
  const int xR = kPictureWidth - xL;
  const int yT = BeamY(FHeight);
  bitmap.SetPenColor(kBlack);
  bitmap.SetBrushColor(kWhite);
  bitmap.SetSize(kPictureWidth, kPictureHeight);
  bitmap.FillRect(0, 0, bitmap.Width(), bitmap.Height());
  bitmap.MoveTo(0, kGroundY);
  bitmap.LineTo(kPictureWidth, kGroundY);
  bitmap.MoveTo(xL, kGroundY);
  bitmap.LineTo(xL, yT);
  bitmap.LineTo(xR, yT);
  bitmap.LineTo(xR, kGroundY);
  bitmap.Ellipse(xL - kPinRadius, kGroundY - 2 * kPinRadius, xL + kPinRadius, kGroundY);
  bitmap.Ellipse(xR - kPinRadius, kGroundY - 2 * kPinRadius, xR + kPinRadius, kGroundY);
}

void Tmongata_pin::DrawLoad(Canvas& bitmap, int index) {
  if (index < 0 || index >= FLoadCount) return;
  const TLoadObject& load = LoadAt(index);
  const int d = Nearest(load.GetSize(0) * 0.002);  // 2 px per kN, signed
  DrawFrame(bitmap);
  bitmap.SetPenColor(kRed);

  const int xL = LeftX(FWidth);
  const int xR = kPictureWidth - xL;
  const int yT = BeamY(FHeight);
  const int kind = load.GetKind();
  const int position = load.GetPosition();
  if (position == TLoadObject::kBeam) {
    if (kind == TLoadObject::kConcentrated) {
      // Tip on the beam, shaft away from it: upward for a positive (downward) load.
      const int x = Nearest(load.Getpoint(0) * 0.2 + xL);
      const int headY = d > 0 ? yT - kArrowHead : yT + kArrowHead;
      bitmap.MoveTo(x - kArrowHead, headY);
      bitmap.LineTo(x, yT);
      bitmap.LineTo(x, yT - d);
      bitmap.MoveTo(x, yT);
      bitmap.LineTo(x + kArrowHead, headY);
    } else if (kind == TLoadObject::kDistributed) {
      const int x1 = Nearest(load.Getpoint(0) * 0.2 + xL);
      const int x2 = Nearest(load.Getpoint(1) * 0.2 + xL);
      bitmap.Rectangle(x1, yT - d, x2, yT);
    }
  } else if (position == TLoadObject::kRightColumn || position == TLoadObject::kLeftColumn) {
    const int x = position == TLoadObject::kRightColumn ? xR : xL;
    if (kind == TLoadObject::kConcentrated) {
      // Tip on the column; for a positive load the shaft lies to the right and the arrow
      // points left, on both columns.
      const int y = Nearest(kGroundY - load.Getpoint(0) * 0.2);
      const int headX = d > 0 ? x + kArrowHead : x - kArrowHead;
      bitmap.MoveTo(headX, y - kArrowHead);
      bitmap.LineTo(x, y);
      bitmap.LineTo(x + d, y);
      bitmap.MoveTo(x, y);
      bitmap.LineTo(headX, y + kArrowHead);
    } else if (kind == TLoadObject::kDistributed) {
      const int y1 = Nearest(kGroundY - load.Getpoint(0) * 0.2);
      const int y2 = Nearest(kGroundY - load.Getpoint(1) * 0.2);
      bitmap.Rectangle(x, y2, x + d, y1);
    }
  }
}

void Tmongata_pin::DrawMoments(Canvas& bitmap) {
  if (FLoadCount == 0 || FBeam.getKind() == 0 || FColumn.getKind() == 0) return;
  Calculate();
  DrawFrame(bitmap);
  bitmap.SetPenColor(kGreen);
  bitmap.SetBrushStyle(BrushStyle::Clear);

  const int xL = LeftX(FWidth);
  const int xR = kPictureWidth - xL;
  const int yT = BeamY(FHeight);
  std::array<PixelPoint, kMaxBeamPoints + 2> points;

  // A column climbs from the ground line one pixel per point, its top entry last.
  auto drawColumn = [&](int x, const std::array<float, kMaxColumnPoints>& list) {
    int n = 0;
    for (int i = 0; i < FColumnPoints; ++i) {
      const float m = list[static_cast<std::size_t>(FColumnPoints - 1 - i)];
      points[n++] = Clamped(x + Ordinate(m), kGroundY - i);
    }
    points[n++] = Clamped(x, yT);
    points[n++] = Clamped(x, kGroundY);
    bitmap.Polygon(points.data(), n);
  };

  drawColumn(xL, FLeftColumnMoments);
  int n = 0;
  for (int j = 0; j < FBeamPoints; ++j) {
    points[n++] = Clamped(xL + j, yT - Ordinate(FBeamMoments[static_cast<std::size_t>(j)]));
  }
  points[n++] = Clamped(xR, yT);
  points[n++] = Clamped(xL, yT);
  bitmap.Polygon(points.data(), n);
  drawColumn(xR, FRightColumnMoments);

  bitmap.SetBrushStyle(BrushStyle::Solid);
}

}  // namespace fremoa
