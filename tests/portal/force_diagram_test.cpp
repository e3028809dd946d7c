// The portal's N, Q and deflected-shape pictures on the recording canvas, checked against
// the worked example whose forces are known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/from_model.h"
#include "frames/yamagata_pin.h"
#include "platform/numfmt.h"
#include "portal_fixture.h"
#include "recording_canvas.h"
#include "report/force_diagram.h"

namespace fremoa::test {
namespace {

std::vector<std::string> Texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const CanvasCall& t : c.CallsOf(CanvasOp::Text)) out.push_back(t.text);
  return out;
}

int Count(const std::vector<std::string>& texts, const std::string& t) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

// Distance from a point to the nearest point of a text's box.
double DistanceToBox(const CanvasCall& t, double x, double y) {
  const double dx = std::max({t.args[0] - x, 0.0, x - t.args[2]});
  const double dy = std::max({t.args[1] - y, 0.0, y - t.args[3]});
  return std::hypot(dx, dy);
}

// A member's outline without its two closing points on the member.
std::vector<PixelPoint> Ordinates(const CanvasCall& polygon) {
  return {polygon.points.begin(), polygon.points.end() - 2};
}

// The portal as the fitted picture places it: its knees, its mid-span and mid-height.
struct Placed {
  int xL, xR, yT, midX, midY;
  explicit Placed(const TBaseRamen& m) {
    const drawing::Placement at = drawing::FittedPlacement(m);
    xL = at.xL;
    xR = at.xR;
    yT = drawing::Nearest(at.groundY - m.GetHeight() * at.pxPerCm);
    midX = drawing::Nearest((xL + xR) / 2.0);
    midY = drawing::Nearest((at.groundY + yT) / 2.0);
  }
  std::vector<std::pair<PixelPoint, PixelPoint>> Lines() const {
    return {{{0, 590}, {800, 590}}, {{xL, 590}, {xL, yT}}, {{xL, yT}, {xR, yT}}, {{xR, yT}, {xR, 590}}};
  }
};

// The worked example, 600 x 300, equal Ix, 10 kN at mid-span: the knee moment 5.625 kN m
// over the height gives the thrust 1.875 kN. Columns N -5 and Q -1.875 (left) / +1.875
// (right), Q = dM/ds walking up; beam N -1.875, Q +5 then -5. The largest, 5 kN, is 60 px
// (12 px per kN); 1.875 kN is 22.5 px, rounded to the even pixel.
TEST(PortalForceDiagram, WorkedExampleOrdinatesSidesAndValues) {
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0);
  const Placed k(*m);
  struct Row {
    const char* what;
    DiagramKind kind;
    double factor;  // the result drawn, scaled
    // The ordinates in px from the left column, the right column and the beam.
    int leftX, rightX, beamStartY, beamEndY;
    // Each value and a place it belongs: its ordinate's tip, or its member where the tip
    // is boxed in by the diagrams.
    std::vector<std::pair<std::string, PixelPoint>> values;
  };
  const std::vector<Row> rows = {
      {"N: compression outside the frame", DiagramKind::Axial, 1, -60, 60, -22, -22,
       {{"-5", {k.xL - 60, k.midY}}, {"-5", {k.xR + 60, k.midY}}, {"-1.88", {k.midX, k.yT - 22}}}},
      {"N reversed: tension inside", DiagramKind::Axial, -1, 60, -60, 22, 22,
       {{"5", {k.xL + 60, k.midY}}, {"5", {k.xR - 60, k.midY}}, {"1.88", {k.midX, k.yT + 22}}}},
      {"Q: positive above the beam and outside a column", DiagramKind::Shear, 1, 22, 22, -60, 60,
       {{"-1.88", {k.xL + 22, k.midY}}, {"1.88", {k.xR + 22, k.midY}}, {"5", {k.xL, k.yT - 60}}, {"-5", {k.xR, k.yT + 60}}}},
  };
  const analysis::Frame frame = analysis::FrameOf(*m);
  const analysis::Result total = analysis::Analyse(frame).total;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RecordingCanvas c;
    c.SetPenWidth(2);
    DrawResultDiagram(*m, frame, total.Scaled(row.factor), c, row.kind);
    const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
    ASSERT_EQ(polys.size(), 3u) << c.Dump();
    for (const CanvasCall& p : polys) {
      EXPECT_EQ(p.pen, drawing::kDiagramPen);
      EXPECT_EQ(p.brush, drawing::kDiagramFill);
      EXPECT_EQ(p.penWidth, 2);
    }
    // Within the pixel the rounding of a half-pixel ordinate gives.
    for (const PixelPoint& p : Ordinates(polys[0])) EXPECT_NEAR(p.x, k.xL + row.leftX, 1) << p;
    for (const PixelPoint& p : Ordinates(polys[2])) EXPECT_NEAR(p.x, k.xR + row.rightX, 1) << p;
    const std::vector<PixelPoint> beam = Ordinates(polys[1]);
    EXPECT_EQ(beam.front().x, k.xL);
    EXPECT_NEAR(beam.front().y, k.yT + row.beamStartY, 1);
    EXPECT_EQ(beam.back().x, k.xR);
    EXPECT_NEAR(beam.back().y, k.yT + row.beamEndY, 1);

    const std::vector<std::string> texts = Texts(c);
    EXPECT_EQ(texts.size(), row.values.size() + 3) << c.Dump();  // with the span, height, unit
    for (const auto& [text, place] : row.values) {
      double nearest = 1e9;
      for (const CanvasCall& t : c.CallsOf(CanvasOp::Text)) {
        if (t.text == text) nearest = std::min(nearest, DistanceToBox(t, place.x, place.y));
      }
      EXPECT_LT(nearest, 40) << text << "\n" << c.Dump();
    }
    EXPECT_EQ(TextClashes(c, k.Lines()), "");
    EXPECT_EQ(c.PenWidth(), 2);
  }
}

// The deflected shape: the largest displacement, the beam's mid-span deflection, drawn
// 60 px below the beam; the largest vertical and horizontal displacements written in mm.
TEST(PortalForceDiagram, DeflectedShapeEnlargedToSixtyPixels) {
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0);
  const analysis::Result total = analysis::Analyse(analysis::FrameOf(*m)).total;
  double mid = 0, largestX = 0, largest = 0;
  for (const auto& member : total.members) {
    for (const analysis::PointResult& p : member) {
      largest = std::max(largest, std::hypot(p.ux, p.uy));
      if (std::fabs(p.ux) > std::fabs(largestX)) largestX = p.ux;
    }
  }
  for (const analysis::PointResult& p : total.members[1]) {
    if (std::fabs(p.s - 3.0) < 1e-9) mid = p.uy;
  }
  ASSERT_LT(mid, 0);
  ASSERT_DOUBLE_EQ(largest, -mid);

  const Placed k(*m);
  RecordingCanvas c;
  DrawDiagram(*m, c, DiagramKind::Deformation);
  EXPECT_TRUE(c.CallsOf(CanvasOp::Polygon).empty());
  bool midDrawn = false, frameBeam = false;
  int deepest = 0;
  for (const CanvasCall& call : c.Calls()) {
    if (call.op != CanvasOp::LineTo) continue;
    if (call.pen == drawing::kDiagramPen) {
      midDrawn = midDrawn || call.args == std::vector<int>{k.midX, k.yT + 60};
      // The beam's points, away from the columns (which stand on the ground below it).
      if (call.args[0] > k.xL + 15 && call.args[0] < k.xR - 15) deepest = std::max(deepest, call.args[1] - k.yT);
    }
    frameBeam = frameBeam || (call.pen == kBlack && call.args == std::vector<int>{k.xR, k.yT});
  }
  EXPECT_TRUE(midDrawn) << c.Dump();
  EXPECT_EQ(deepest, 60);
  EXPECT_TRUE(frameBeam);  // the frame as it stands

  const std::vector<std::string> texts = Texts(c);
  EXPECT_EQ(Count(texts, "鉛直 " + drawing::LabelText(mid) + " mm"), 1) << c.Dump();
  EXPECT_EQ(Count(texts, "水平 " + drawing::LabelText(largestX) + " mm"), 1) << c.Dump();
  // 60 px for the largest displacement against the frame's px per mm.
  const double pxPerMm = drawing::FittedPlacement(*m).pxPerCm / 10;
  const std::string unit = "変形 [mm]（変位 ×" + FormatInt(std::llround(60 / largest / pxPerMm)) + "）";
  EXPECT_EQ(Count(texts, unit), 1) << c.Dump();
  EXPECT_EQ(TextClashes(c, k.Lines()), "");
}

TEST(PortalForceDiagram, NothingWithoutLoadsOrSectionsAndOnlyTheFramesOwnResult) {
  for (DiagramKind kind : {DiagramKind::Moment, DiagramKind::Axial, DiagramKind::Shear, DiagramKind::Deformation}) {
    auto bare = MakePortal(600, 300, 1000, 1000);
    RecordingCanvas c;
    DrawDiagram(*bare, c, kind);
    EXPECT_TRUE(c.Calls().empty()) << c.Dump();

    Tmongata_pin unset;
    unset.SetWidth(600);
    AddLoad(unset, 0, 10000, 300, 0);
    DrawDiagram(unset, c, kind);
    EXPECT_TRUE(c.Calls().empty()) << c.Dump();
  }

  // A gable's result over the portal's outline.
  Tyamagata_pin gable;
  gable.SetBeam(SectionWithIx(1000));
  gable.SetColumn(SectionWithIx(1000));
  AddLoad(gable, 0, 10000, 300, 0);
  const analysis::Frame gableFrame = analysis::FrameOf(gable);
  auto m = MakePortal(600, 300, 1000, 1000);
  RecordingCanvas c;
  EXPECT_THROW(DrawResultDiagram(*m, gableFrame, analysis::Analyse(gableFrame).total, c, DiagramKind::Shear),
               std::invalid_argument);
}

}  // namespace
}  // namespace fremoa::test
