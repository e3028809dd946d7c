// A design file read into a model, then calculated and reported in both modes, as the
// window's calculation buttons do.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frames/frametypes.h"
#include "fuzz_common.h"
#include "platform/cp932.h"
#include "platform/linefile.h"
#include "report/canvas.h"

namespace {
// Discards the drawing but checks every coordinate it is given stays on the picture.
class NullCanvas : public fremoa::Canvas {
 public:
  void SetSize(int w, int h) override { w_ = w, h_ = h; }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void SetPenColor(fremoa::Rgb) override {}
  void SetPenWidth(int w) override { pen_ = w; }
  int PenWidth() const override { return pen_; }
  void SetBrushColor(fremoa::Rgb) override {}
  void SetBrushStyle(fremoa::BrushStyle) override {}
  void FillRect(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Polygon(const fremoa::PixelPoint* p, int n) override {
    for (int i = 0; i < n; ++i) {
      if (p[i].x < 0 || p[i].x > 800 || p[i].y < 0 || p[i].y > 600) __builtin_trap();
    }
  }
  void Text(int, int, int, int, const std::string&) override {}

 private:
  int w_ = 800, h_ = 600, pen_ = 1;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] {
    const auto lines = fremoa::SplitLines(fremoa::Cp932ToUtf8(bytes));
    const int type = lines.empty() ? -1 : fremoa::FrameTypeOfKindLine(lines.front());
    if (type < 0) return;
    auto model = fremoa::CreateFrame(type);
    model->LoadFromLines(lines);
    NullCanvas canvas;
    model->DrawMoments(canvas);
    for (int i = 0; i < model->GetLoadCount(); ++i) model->DrawLoad(canvas, i);
    std::string text;
    model->BuildReport(true, text);
    std::string expressions;
    model->BuildReport(false, expressions);
  });
  return 0;
}
