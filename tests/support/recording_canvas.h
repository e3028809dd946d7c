// A Canvas that draws nothing and records every call, in order, with the pen and brush
// in force at the time, so a test can check exact coordinates, colours and order.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "report/canvas.h"

namespace fremoa {
// "(x,y)", so that test failures show points readably.
std::ostream& operator<<(std::ostream& out, const PixelPoint& p);
}  // namespace fremoa

namespace fremoa::test {

enum class CanvasOp {
  SetSize,
  SetPenColor,
  SetPenWidth,
  SetBrushColor,
  SetBrushStyle,
  FillRect,
  MoveTo,
  LineTo,
  Rectangle,
  Ellipse,
  Polygon,
  Text,
};

const char* CanvasOpName(CanvasOp op);

// One recorded call. `args` holds the int arguments in the order of the call (a colour
// is recorded as r, g, b; a brush style as 0 solid, 1 clear); `points` the polygon's
// points. pen/penWidth/brush/brushStyle are the state after the call took effect.
struct CanvasCall {
  CanvasOp op = CanvasOp::MoveTo;
  std::vector<int> args;
  std::vector<PixelPoint> points;
  std::string text;
  Rgb pen;
  int penWidth = 1;
  Rgb brush;
  BrushStyle brushStyle = BrushStyle::Solid;

  // Whether the call puts something on the picture (fill, line, shape); MoveTo is not.
  bool Draws() const;
};

// "LineTo(10,20) pen=255,0,0/1 brush=255,255,255/solid"
std::string Describe(const CanvasCall& call);
std::ostream& operator<<(std::ostream& out, const CanvasCall& call);

class RecordingCanvas : public Canvas {
 public:
  // The size a fresh bitmap has; black pen of width 1, solid white brush.
  explicit RecordingCanvas(int width = 800, int height = 600);

  void SetSize(int width, int height) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Rgb color) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return penWidth_; }
  void SetBrushColor(Rgb color) override;
  void SetBrushStyle(BrushStyle style) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Polygon(const PixelPoint* points, int count) override;
  void Text(int left, int top, int right, int bottom, const std::string& text) override;

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<CanvasCall> CallsOf(CanvasOp op) const;
  // Forgets the calls (the pen, brush and size stay).
  void ClearCalls() { calls_.clear(); }

  Rgb PenColor() const { return pen_; }
  Rgb BrushColor() const { return brush_; }
  BrushStyle GetBrushStyle() const { return brushStyle_; }

  // The whole record, one call per line, for failure messages.
  std::string Dump() const;

 private:
  void Record(CanvasOp op, std::vector<int> args, std::vector<PixelPoint> points = {});

  std::vector<CanvasCall> calls_;
  int width_;
  int height_;
  Rgb pen_ = kBlack;
  int penWidth_ = 1;
  Rgb brush_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
};

// What is wrong with the texts on the canvas: two whose boxes overlap, or one that a line
// of `lines` runs through; "" when nothing is.
std::string TextClashes(const RecordingCanvas& canvas,
                        const std::vector<std::pair<PixelPoint, PixelPoint>>& lines);

}  // namespace fremoa::test
