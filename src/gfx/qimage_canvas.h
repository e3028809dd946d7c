// A Canvas over a QImage: the window's off-screen bitmap and the picture that
// `fremoa draw` writes.
#pragma once

#include <QFont>
#include <QImage>
#include <string>

#include "report/canvas.h"

namespace fremoa {

// Fonts need an application object; makes an off-screen one when the program has none
// (the command line).
void EnsureFontSupport();

// The font of a canvas text in a box this many px high (IPA Gothic, embedded in PDFs).
QFont CanvasTextFont(int boxHeight);

class QImageCanvas : public Canvas {
 public:
  QImageCanvas();

  void SetSize(int width, int height) override;
  int Width() const override;
  int Height() const override;
  void SetPenColor(Rgb color) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override;
  void SetBrushColor(Rgb color) override;
  void SetBrushStyle(BrushStyle style) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Polygon(const PixelPoint* points, int count) override;
  void Text(int left, int top, int right, int bottom, const std::string& text) override;

  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  Rgb pen_ = kBlack;
  int penWidth_ = 1;
  Rgb brush_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  int curX_ = 0, curY_ = 0;
};

}  // namespace fremoa
