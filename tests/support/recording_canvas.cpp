#include "recording_canvas.h"

#include <cstdlib>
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
    case CanvasOp::Text: return "Text";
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
    case CanvasOp::Text:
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
  if (call.op == CanvasOp::Text) out << " \"" << call.text << '"';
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

void RecordingCanvas::Text(int left, int top, int right, int bottom, const std::string& text) {
  Record(CanvasOp::Text, {left, top, right, bottom});
  calls_.back().text = text;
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

std::string TextClashes(const RecordingCanvas& canvas,
                        const std::vector<std::pair<PixelPoint, PixelPoint>>& lines) {
  const std::vector<CanvasCall> texts = canvas.CallsOf(CanvasOp::Text);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::vector<int>& a = texts[i].args;
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const std::vector<int>& b = texts[j].args;
      if (a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]) {
        return Describe(texts[i]) + " overlaps " + Describe(texts[j]);
      }
    }
    // A line passes through the box when one of its points, taken every tenth of a
    // pixel, lies strictly inside it.
    for (const auto& [p, q] : lines) {
      const int steps = 10 * (std::abs(q.x - p.x) + std::abs(q.y - p.y)) + 1;
      for (int k = 0; k <= steps; ++k) {
        const double x = p.x + (q.x - p.x) * double(k) / steps;
        const double y = p.y + (q.y - p.y) * double(k) / steps;
        if (x > a[0] && x < a[2] && y > a[1] && y < a[3]) {
          std::ostringstream out;
          out << Describe(texts[i]) << " is crossed by the line " << p << "-" << q;
          return out.str();
        }
      }
    }
  }
  return "";
}

}  // namespace fremoa::test
