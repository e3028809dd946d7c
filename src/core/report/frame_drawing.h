// What the portal and gable drawings share: the picture's fixed geometry, rounding to
// whole pixels, and the pieces every frame picture is made of (the cleared picture with
// its ground line, the pinned feet, load arrows and bands).
#pragma once

#include "model/loadobject.h"
#include "report/canvas.h"

namespace fremoa::drawing {

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;
inline constexpr int kGroundY = 590;       // ground line and column feet
inline constexpr double kScale = 0.2;      // pixels per cm: one pixel per 5 cm point
inline constexpr double kMomentScale = 0.1;  // pixels per kN m
inline constexpr int kArrowHead = 15;

// The nearest whole pixel, halves to the even one; FloatError for a value that is not a
// number or lies beyond any pixel coordinate.
int Nearest(double v);

// A diagram point kept on the picture.
PixelPoint Clamped(double x, double y);

// x of the left column of a frame of this span, centred on the picture.
int LeftColumnX(int width);

// y of a point this many cm above the ground line.
int HeightY(double cm);

// Length of a load's arrow shaft or depth of its band: 2 px per kN (kN/m), signed.
int LoadDepth(const TLoadObject& load);

// Black pen, white brush, the 800 x 600 picture cleared and its ground line drawn.
void ClearPicture(Canvas& bitmap);

// The two pins, circles 10 px across standing on the ground line at the column feet.
void PinSupports(Canvas& bitmap, int xL, int xR);

// A vertical load's arrow with its tip at (x, y): the shaft runs from the tip upward for
// d > 0 (a downward load), downward otherwise, the head on the shaft's side.
void VerticalArrow(Canvas& bitmap, int x, int y, int d);

// A horizontal load's arrow with its tip at (x, y), the shaft running to shaftX and the
// two head strokes ending at headX.
void HorizontalArrow(Canvas& bitmap, int x, int y, int shaftX, int headX);

// A distributed column load's band beside the column at x, between the load's two
// heights, d px wide (right of the column for d > 0).
void ColumnBand(Canvas& bitmap, int x, const TLoadObject& load, int d);

// A distributed beam load's band between the load's two horizontal places, resting on
// the line y, d px deep (above it for d > 0).
void BeamBand(Canvas& bitmap, int xL, int y, const TLoadObject& load, int d);

}  // namespace fremoa::drawing
