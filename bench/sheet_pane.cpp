// Speed of the window's sheet pane on every calculation of the 20-load gable example: the
// sheet typeset into a new document and laid out as far as the pane shows it (what the
// window does before it is drawn; the rest of the layout follows in steps while the program
// waits), and, for the measure of that rest, the whole sheet laid out.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "frames/frametypes.h"
#include "gfx/qimage_canvas.h"
#include "model/baseramen.h"
#include "platform/linefile.h"
#include "report/design_result.h"
#include "report/sheet.h"
#include "report/sheet_builder.h"
#include "ui/ramen_f.h"
#include "ui/sheet_view.h"

namespace {

using namespace fremoa;

// The pane of the window maximised on a 1600 x 1000 screen.
constexpr double kPaneWidth = 620;
constexpr double kPaneHeight = 540;

sheet::Document Gable20Sheet() {
  EnsureFontSupport();
  OpenedDesign opened = OpenDesignLines(ReadLineFile(FREMOA_SOURCE_DIR "/examples/gable20.rfd"));
  const DesignResult result = CalculateDesign(*opened.model);
  return BuildSheet(*opened.model, &result);
}

void Typeset(const sheet::Document& sheet, bool whole, benchmark::State& state) {
  const QFont font = WindowFont();
  int blocks = 0;
  for (auto _ : state) {
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(6);
    TypesetSheet(doc, sheet, sheet::Form::Values, kPaneWidth - 12);
    doc.setPageSize(QSizeF(kPaneWidth, -1));
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    if (whole) {
      benchmark::DoNotOptimize(layout->documentSize());
    } else {
      benchmark::DoNotOptimize(layout->hitTest(QPointF(0, kPaneHeight), Qt::FuzzyHit));
    }
    blocks = doc.blockCount();
  }
  state.counters["blocks"] = blocks;
}

void BM_SheetPaneGable20(benchmark::State& state) { Typeset(Gable20Sheet(), false, state); }
BENCHMARK(BM_SheetPaneGable20)->Unit(benchmark::kMillisecond);

void BM_SheetPaneGable20WholeLayout(benchmark::State& state) { Typeset(Gable20Sheet(), true, state); }
BENCHMARK(BM_SheetPaneGable20WholeLayout)->Unit(benchmark::kMillisecond);

}  // namespace
