#include "recording_canvas.h"

#include <sstream>
#include <utility>

namespace fremoa {
std::ostream& operator<<(std::ostream& out, const PixelPoint& p) {
  return out << '(' << p.x << ',' << p.y << ')';
}
}  // namespace fremoa

namespace fremoa::test {

const char* CanvasOpName(CanvasOp op) {
  switch (op) {
    case CanvasOp::SetSize: return "SetSize";
    case CanvasOp::SetPenColor: return "SetPenColor";
    case CanvasOp::SetPenWidth: return "SetPenWidth";
    case CanvasOp::SetBrushColor: return "SetBrushColor";
    case CanvasOp::SetBrushStyle: return "SetBrushStyle";
    case CanvasOp::FillRect: return "FillRect";
    case CanvasOp::MoveTo: return "MoveTo";
    case CanvasOp::LineTo: return "LineTo";
    case CanvasOp::Rectangle: return "Rectangle";
    case CanvasOp::Ellipse: return "Ellipse";
    case CanvasOp::Polygon: return "Polygon";
  }
  return "?";
}

bool CanvasCall::Draws() const {
  switch (op) {
    case CanvasOp::FillRect:
    case CanvasOp::LineTo:
    case CanvasOp::Rectangle:
    case CanvasOp::Ellipse:
    case CanvasOp::Polygon:
      return true;
    default:
      return false;
  }
}

std::string Describe(const CanvasCall& call) {
  std::ostringstream out;
  out << CanvasOpName(call.op) << '(';
  for (std::size_t i = 0; i < call.args.size(); ++i) out << (i ? "," : "") << call.args[i];
  for (std::size_t i = 0; i < call.points.size(); ++i) out << (i ? " " : "") << call.points[i];
  out << ") pen=" << int(call.pen.r) << ',' << int(call.pen.g) << ',' << int(call.pen.b) << '/'
      << call.penWidth << " brush=" << int(call.brush.r) << ',' << int(call.brush.g) << ','
      << int(call.brush.b) << '/' << (call.brushStyle == BrushStyle::Solid ? "solid" : "clear");
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const CanvasCall& call) { return out << Describe(call); }

RecordingCanvas::RecordingCanvas(int width, int height) : width_(width), height_(height) {}

void RecordingCanvas::Record(CanvasOp op, std::vector<int> args, std::vector<PixelPoint> points) {
  CanvasCall call;
  call.op = op;
  call.args = std::move(args);
  call.points = std::move(points);
  call.pen = pen_;
  call.penWidth = penWidth_;
  call.brush = brush_;
  call.brushStyle = brushStyle_;
  calls_.push_back(std::move(call));
}

void RecordingCanvas::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  Record(CanvasOp::SetSize, {width, height});
}

void RecordingCanvas::SetPenColor(Rgb color) {
  pen_ = color;
  Record(CanvasOp::SetPenColor, {color.r, color.g, color.b});
}

void RecordingCanvas::SetPenWidth(int width) {
  penWidth_ = width;
  Record(CanvasOp::SetPenWidth, {width});
}

void RecordingCanvas::SetBrushColor(Rgb color) {
  brush_ = color;
  Record(CanvasOp::SetBrushColor, {color.r, color.g, color.b});
}

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
  brushStyle_ = style;
  Record(CanvasOp::SetBrushStyle, {style == BrushStyle::Solid ? 0 : 1});
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  Record(CanvasOp::FillRect, {left, top, right, bottom});
}

void RecordingCanvas::MoveTo(int x, int y) { Record(CanvasOp::MoveTo, {x, y}); }

void RecordingCanvas::LineTo(int x, int y) { Record(CanvasOp::LineTo, {x, y}); }

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  Record(CanvasOp::Rectangle, {left, top, right, bottom});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  Record(CanvasOp::Ellipse, {left, top, right, bottom});
}

void RecordingCanvas::Polygon(const PixelPoint* points, int count) {
  std::vector<PixelPoint> copy;
  if (points && count > 0) copy.assign(points, points + count);
  Record(CanvasOp::Polygon, {count}, std::move(copy));
}

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasOp op) const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

std::string RecordingCanvas::Dump() const {
  std::string out;
  for (const CanvasCall& c : calls_) {
    out += Describe(c);
    out += '\n';
  }
  return out;
}

}  // namespace fremoa::test
