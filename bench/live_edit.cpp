// Speed of one edit in the window with 自動計算 on: the 20-load gable example (its cases,
// the members' self-weight and the check) with its span changed, calculated once, the
// sheet C built and the picture drawn on the window's 800 x 600 image canvas. Budget: one
// frame at 60 Hz, 16 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "frames/frametypes.h"
#include "gfx/qimage_canvas.h"
#include "model/baseramen.h"
#include "platform/linefile.h"
#include "report/design_result.h"
#include "report/frame_drawing.h"

namespace {

using namespace fremoa;

void BM_LiveEditGable20(benchmark::State& state) {
  EnsureFontSupport();
  OpenedDesign opened = OpenDesignLines(ReadLineFile(FREMOA_SOURCE_DIR "/examples/gable20.rfd"));
  TBaseRamen& m = *opened.model;
  // The example's file leaves the members' weight out; the edit measured includes it.
  CheckSettings settings = m.GetCheckSettings();
  settings.selfWeight = true;
  m.SetCheckSettings(settings);
  const int width = m.GetWidth();
  QImageCanvas canvas;
  std::string text;
  bool wider = false;
  for (auto _ : state) {
    wider = !wider;
    m.SetWidth(wider ? width + 50 : width);  // the field 間口 committed
    const DesignResult result = CalculateDesign(m);
    text.clear();
    m.BuildReport(true, text, &result);
    DrawMomentDiagram(m, result, canvas, DiagramScale::Auto);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.counters["report_bytes"] = static_cast<double>(text.size());
  state.counters["budget_us"] = 16000;
}
BENCHMARK(BM_LiveEditGable20)->Unit(benchmark::kMillisecond);

}  // namespace
