#include "report/frame_drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/errors.h"
#include "platform/fpcheck.h"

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
