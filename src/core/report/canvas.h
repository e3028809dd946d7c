// The drawing surface the frame types draw on: an off-screen bitmap with a pen, a brush
// and the few drawing operations the drawings need. Coordinates are whole pixels, x to the
// right, y downward, origin at the top left.
#pragma once

#include <cstdint>
#include <string>

namespace fremoa {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};

enum class BrushStyle { Solid, Clear };

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Resizes the bitmap; its content is undefined until filled.
  virtual void SetSize(int width, int height) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetPenColor(Rgb color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual int PenWidth() const = 0;
  virtual void SetBrushColor(Rgb color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;

  // Fills the rectangle (right and bottom exclusive) with the brush, without outline.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line with the pen from the current position to (x, y), which becomes current.
  virtual void LineTo(int x, int y) = 0;
  // Outlined with the pen, filled with the brush (unless the brush is clear).
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // A closed polygon (the last point joined to the first), outlined and filled likewise.
  virtual void Polygon(const PixelPoint* points, int count) = 0;
  // Writes one line of UTF-8 text centred in the box (right and bottom exclusive), in the
  // pen colour, in a font whose letters fill the box's height. The drawings size the box
  // with TextBoxWidth, so that text never runs out of the box it was given.
  virtual void Text(int left, int top, int right, int bottom, const std::string& text) = 0;
};

// Height of the box of a value or dimension text, px.
inline constexpr int kTextBoxHeight = 13;

// Width of a text's box at kTextBoxHeight: 7 px for an ASCII character, 13 px for any
// other (the Japanese characters are full width), 4 px of air.
inline int TextBoxWidth(const std::string& text) {
  int w = 4;
  for (unsigned char c : text) {
    if (c < 0x80) {
      w += 7;
    } else if ((c & 0xC0) != 0x80) {  // the lead byte of a multi-byte character
      w += 13;
    }
  }
  return w;
}

// A canvas that keeps its size and pen but draws nothing: for running a drawing
// operation only for the calculation it starts (the report of the command line).
class NullCanvas : public Canvas {
 public:
  void SetSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Rgb) override {}
  void SetPenWidth(int width) override { penWidth_ = width; }
  int PenWidth() const override { return penWidth_; }
  void SetBrushColor(Rgb) override {}
  void SetBrushStyle(BrushStyle) override {}
  void FillRect(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Polygon(const PixelPoint*, int) override {}
  void Text(int, int, int, int, const std::string&) override {}

 private:
  int width_ = 800;
  int height_ = 600;
  int penWidth_ = 1;
};

}  // namespace fremoa
