// The portal frame's pictures on the 800 x 600 bitmap: the outline with its pinned feet,
// one load, and the moment diagram. One pixel is 5 cm, so one pixel per moment point;
// moments are drawn at 0.1 px per kN m on the side their sign gives (above the beam,
// right of a column).
#include <array>
#include <cmath>

#include "frames/mongata_pin.h"
#include "report/canvas.h"
#include "report/frame_drawing.h"

namespace fremoa {

using namespace drawing;

namespace {

// A moment's ordinate in whole pixels, rounded before the point is clamped so that no
// size of moment can overflow a pixel coordinate.
double Ordinate(float moment) { return std::nearbyint(kMomentScale * moment); }

}  // namespace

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
  if (index < 0 || index >= FLoadCount) return;
  const TLoadObject& load = LoadAt(index);
  const int d = LoadDepth(load);
  DrawFrame(bitmap);
  bitmap.SetPenColor(kRed);

  const int xL = LeftColumnX(FWidth);
  const int xR = kPictureWidth - xL;
  const int yT = HeightY(FHeight);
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

void Tmongata_pin::DrawMoments(Canvas& bitmap) {
  if (FLoadCount == 0 || FBeam.getKind() == 0 || FColumn.getKind() == 0) return;
  Calculate();
  DrawFrame(bitmap);
  bitmap.SetPenColor(kGreen);
  bitmap.SetBrushStyle(BrushStyle::Clear);

  const int xL = LeftColumnX(FWidth);
  const int xR = kPictureWidth - xL;
  const int yT = HeightY(FHeight);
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
