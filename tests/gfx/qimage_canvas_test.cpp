// The QImage canvas puts its lines and shapes on the pixels the drawings name.
#include <gtest/gtest.h>

#include <QColor>
#include <string>

#include "gfx/qimage_canvas.h"

namespace fremoa {
namespace {

Rgb At(const QImageCanvas& c, int x, int y) {
  const QColor q = c.Image().pixelColor(x, y);
  return Rgb{static_cast<std::uint8_t>(q.red()), static_cast<std::uint8_t>(q.green()),
             static_cast<std::uint8_t>(q.blue())};
}

// A fresh white 800 x 600 picture, as the frame drawings start.
void Clear(QImageCanvas& c) {
  c.SetBrushColor(kWhite);
  c.SetBrushStyle(BrushStyle::Solid);
  c.SetSize(800, 600);
  c.FillRect(0, 0, c.Width(), c.Height());
}

TEST(QImageCanvas, LinesLandOnTheirPixels) {
  QImageCanvas c;
  Clear(c);
  EXPECT_EQ(c.Width(), 800);
  EXPECT_EQ(c.Height(), 600);
  c.SetPenColor(kRed);
  c.MoveTo(0, 590);
  c.LineTo(800, 590);  // the ground line
  c.MoveTo(340, 590);
  c.LineTo(340, 530);  // a column
  for (int x : {0, 1, 400, 799}) EXPECT_EQ(At(c, x, 590), kRed) << x;
  EXPECT_EQ(At(c, 400, 589), kWhite);
  EXPECT_EQ(At(c, 400, 591), kWhite);
  for (int y : {530, 560, 589}) EXPECT_EQ(At(c, 340, y), kRed) << y;
  EXPECT_EQ(At(c, 341, 560), kWhite);
  EXPECT_EQ(At(c, 340, 520), kWhite);

  c.SetPenWidth(3);
  c.SetPenColor(kGreen);
  c.MoveTo(100, 100);
  c.LineTo(200, 100);
  for (int y : {99, 100, 101}) EXPECT_EQ(At(c, 150, y), kGreen) << y;
  EXPECT_EQ(At(c, 150, 97), kWhite);
  EXPECT_EQ(At(c, 150, 103), kWhite);
}

TEST(QImageCanvas, EllipseIsOutlinedAndFilled) {
  QImageCanvas c;
  Clear(c);
  c.SetPenColor(kBlack);
  c.SetBrushColor(kRed);
  c.Ellipse(335, 580, 345, 590);  // a pin support, 10 px across
  EXPECT_EQ(At(c, 340, 585), kRed);    // filled with the brush
  EXPECT_EQ(At(c, 340, 580), kBlack);  // top of the outline
  EXPECT_EQ(At(c, 335, 585), kBlack);  // left of the outline
  EXPECT_EQ(At(c, 335, 580), kWhite);  // the box's corner stays outside
  EXPECT_EQ(At(c, 340, 592), kWhite);
}

TEST(QImageCanvas, PolygonWithClearBrushIsAnOutline) {
  QImageCanvas c;
  Clear(c);
  c.SetPenColor(kGreen);
  c.SetBrushStyle(BrushStyle::Clear);
  const PixelPoint triangle[] = {{100, 500}, {300, 500}, {100, 300}};
  c.Polygon(triangle, 3);
  EXPECT_EQ(At(c, 200, 500), kGreen);  // bottom edge
  EXPECT_EQ(At(c, 100, 400), kGreen);  // left edge
  EXPECT_EQ(At(c, 200, 400), kGreen);  // the closing edge back to the first point
  EXPECT_EQ(At(c, 150, 480), kWhite);  // inside stays as it was

  c.SetBrushStyle(BrushStyle::Solid);
  c.SetBrushColor(kRed);
  const PixelPoint square[] = {{500, 100}, {600, 100}, {600, 200}, {500, 200}};
  c.Polygon(square, 4);
  EXPECT_EQ(At(c, 550, 150), kRed);
  EXPECT_EQ(At(c, 550, 100), kGreen);  // outline with the pen
  EXPECT_EQ(At(c, 650, 150), kWhite);
}

TEST(QImageCanvas, RectangleCornersAreTakenInEitherOrder) {
  // A band of negative depth has its corners the other way round.
  QImageCanvas c;
  Clear(c);
  c.SetPenColor(kRed);
  c.SetBrushColor(kWhite);
  c.Rectangle(340, 540, 460, 530);
  EXPECT_EQ(At(c, 400, 530), kRed);
  EXPECT_EQ(At(c, 340, 535), kRed);
  EXPECT_EQ(At(c, 400, 535), kWhite);
  EXPECT_EQ(At(c, 400, 545), kWhite);
}

TEST(QImageCanvas, TextStaysInsideTheBoxTheDrawingsSizedForIt) {
  // The widest values and the unit text: ink in the pen colour, none outside the box.
  for (const std::string text : {"-1234.56", "88888.88", "曲げモーメント [kN·m]", "12.50 m"}) {
    QImageCanvas c;
    Clear(c);
    c.SetPenColor(kRed);
    const int w = TextBoxWidth(text);
    c.Text(100, 100, 100 + w, 100 + kTextBoxHeight, text);
    int inside = 0, outside = 0;
    for (int y = 80; y < 140; ++y) {
      for (int x = 80; x < 140 + w; ++x) {
        if (At(c, x, y) == kWhite) continue;
        const bool in = x >= 100 && x < 100 + w && y >= 100 && y < 100 + kTextBoxHeight;
        (in ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 10) << text;
    EXPECT_EQ(outside, 0) << text;
  }
}

}  // namespace
}  // namespace fremoa
