// The portal's pictures, recorded call by call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/loadcase.h"
#include "portal_fixture.h"
#include "recording_canvas.h"
#include "report/frame_drawing.h"

namespace fremoa::test {
namespace {

// The diagram at 0.1 px per kN m, the picture of the first versions.
void Fixed(TBaseRamen& m, Canvas& c) { DrawMomentDiagram(m, c, DiagramScale::Fixed); }

struct Expected {
  CanvasOp op;
  std::vector<int> args;
};

// The drawing calls (everything but pen and brush settings) with their arguments.
void ExpectShapes(const std::vector<CanvasCall>& calls, const std::vector<Expected>& want) {
  std::vector<CanvasCall> shapes;
  for (const CanvasCall& c : calls) {
    if (c.Draws() || c.op == CanvasOp::MoveTo || c.op == CanvasOp::SetSize) shapes.push_back(c);
  }
  ASSERT_EQ(shapes.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(shapes[i].op, want[i].op) << i << ": " << shapes[i];
    EXPECT_EQ(shapes[i].args, want[i].args) << i << ": " << shapes[i];
  }
}

TEST(PortalDrawing, FrameOutline) {
  auto m = MakePortal(600, 300, 1000, 1000);
  RecordingCanvas canvas(10, 10);
  canvas.SetPenWidth(3);
  canvas.ClearCalls();
  m->DrawFrame(canvas);
  ExpectShapes(canvas.Calls(), {{CanvasOp::SetSize, {800, 600}},
                                {CanvasOp::FillRect, {0, 0, 800, 600}},
                                {CanvasOp::MoveTo, {0, 590}},
                                {CanvasOp::LineTo, {800, 590}},
                                {CanvasOp::MoveTo, {340, 590}},
                                {CanvasOp::LineTo, {340, 530}},
                                {CanvasOp::LineTo, {460, 530}},
                                {CanvasOp::LineTo, {460, 590}},
                                {CanvasOp::Ellipse, {335, 580, 345, 590}},
                                {CanvasOp::Ellipse, {455, 580, 465, 590}}});
  for (const CanvasCall& c : canvas.Calls()) {
    EXPECT_EQ(c.pen, kBlack) << c;
    EXPECT_EQ(c.penWidth, 3) << c;  // the window's pen width is kept
  }
  const CanvasCall fill = canvas.CallsOf(CanvasOp::FillRect).at(0);
  EXPECT_EQ(fill.brush, kWhite);
  EXPECT_EQ(fill.brushStyle, BrushStyle::Solid);
}

TEST(PortalDrawing, FrameIsCentredOnTheWholePixelGrid) {
  struct Case {
    int width, height, xL, xR, yT;
  } cases[] = {{2000, 1500, 200, 600, 290}, {100, 100, 390, 410, 570}, {1005, 300, 300, 500, 530},
               {1015, 301, 298, 502, 530}};  // 298.5 and 529.8
  for (const Case& c : cases) {
    auto m = MakePortal(c.width, c.height, 1000, 1000);
    RecordingCanvas canvas;
    m->DrawFrame(canvas);
    const std::vector<CanvasCall> lines = canvas.CallsOf(CanvasOp::LineTo);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].args, (std::vector<int>{c.xL, c.yT})) << c.width << "x" << c.height;
    EXPECT_EQ(lines[2].args, (std::vector<int>{c.xR, c.yT})) << c.width << "x" << c.height;
  }
}

TEST(PortalDrawing, PointLoadArrowsOnTheBeam) {
  auto m = MakePortal(1000, 300, 1000, 1000);  // xL = 300, beam at y = 530
  AddLoad(*m, 0, 50000, 300, 0, "down");
  AddLoad(*m, 0, -50000, 300, 0, "up");
  RecordingCanvas canvas;
  m->DrawLoad(canvas, 0);
  ExpectShapes(std::vector<CanvasCall>(canvas.Calls().begin() + 13, canvas.Calls().end()),
               {{CanvasOp::MoveTo, {345, 515}},
                {CanvasOp::LineTo, {360, 530}},
                {CanvasOp::LineTo, {360, 430}},
                {CanvasOp::MoveTo, {360, 530}},
                {CanvasOp::LineTo, {375, 515}}});
  EXPECT_EQ(canvas.Calls().back().pen, kRed);
  canvas.ClearCalls();
  m->DrawLoad(canvas, 1);
  ExpectShapes(std::vector<CanvasCall>(canvas.Calls().begin() + 13, canvas.Calls().end()),
               {{CanvasOp::MoveTo, {345, 545}},
                {CanvasOp::LineTo, {360, 530}},
                {CanvasOp::LineTo, {360, 630}},
                {CanvasOp::MoveTo, {360, 530}},
                {CanvasOp::LineTo, {375, 545}}});
}

TEST(PortalDrawing, ColumnArrowsAndBands) {
  auto m = MakePortal(600, 300, 1000, 1000);  // xL 340, xR 460
  AddLoad(*m, 0, 10000, 100, 1, "right");     // 20 px, at y = 570
  AddLoad(*m, 0, -10000, 100, 2, "left");
  AddLoad(*m, 1, 5000, 0, 2, "wind");         // band 10 px wide, 0 to 300 cm: y 590 to 530
  AddLoad(*m, 1, -5000, 0, 0, "lift");        // band 10 px under the beam, 340 to 460
  struct Case {
    int index;
    std::vector<Expected> tail;
  } cases[] = {
      {0, {{CanvasOp::MoveTo, {475, 555}}, {CanvasOp::LineTo, {460, 570}}, {CanvasOp::LineTo, {480, 570}},
           {CanvasOp::MoveTo, {460, 570}}, {CanvasOp::LineTo, {475, 585}}}},
      {1, {{CanvasOp::MoveTo, {325, 555}}, {CanvasOp::LineTo, {340, 570}}, {CanvasOp::LineTo, {320, 570}},
           {CanvasOp::MoveTo, {340, 570}}, {CanvasOp::LineTo, {325, 585}}}},
      {2, {{CanvasOp::Rectangle, {340, 530, 350, 590}}}},
      {3, {{CanvasOp::Rectangle, {340, 540, 460, 530}}}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    m->DrawLoad(canvas, c.index);
    SCOPED_TRACE(c.index);
    ExpectShapes(std::vector<CanvasCall>(canvas.Calls().begin() + 13, canvas.Calls().end()), c.tail);
    const CanvasCall& last = canvas.Calls().back();
    EXPECT_EQ(last.pen, kRed);
    EXPECT_EQ(last.brush, kWhite);  // a band is filled white
    EXPECT_EQ(last.brushStyle, BrushStyle::Solid);
  }
}

TEST(PortalDrawing, LoadIndexOutsideTheListDrawsNothing) {
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 100, 0);
  RecordingCanvas canvas;
  m->DrawLoad(canvas, 1);
  m->DrawLoad(canvas, -1);
  EXPECT_TRUE(canvas.Calls().empty()) << canvas.Dump();
}

TEST(PortalDrawing, MomentsNeedLoadsAndSectionsAndOtherwiseKeepThePicture) {
  // No load: the last results stay, nothing is drawn.
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0);
  m->Calculate();
  m->DeleteLoad(0);
  RecordingCanvas canvas;
  Fixed(*m, canvas);
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_FLOAT_EQ(m->BeamMoments()[60], -9.375f);

  // A section not set: no calculation (the point counts keep their defaults).
  Tmongata_pin bare;
  bare.SetWidth(600);
  bare.SetBeam(SectionWithIx(1000));
  AddLoad(bare, 0, 10000, 300, 0);
  Fixed(bare, canvas);
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(bare.GetBeamPoints(), 2);
}

TEST(PortalDrawing, MomentDiagramPolygons) {
  // The worked example: corners 5.625, -9.375 under the load; 0.1 px per kN m.
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0);
  RecordingCanvas canvas;
  Fixed(*m, canvas);
  EXPECT_EQ(m->GetBeamPoints(), 120);  // it calculated
  const std::vector<CanvasCall> polys = canvas.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  for (const CanvasCall& p : polys) {
    EXPECT_EQ(p.pen, kGreen);
    EXPECT_EQ(p.brushStyle, BrushStyle::Clear);
  }
  EXPECT_EQ(canvas.GetBrushStyle(), BrushStyle::Solid);
  EXPECT_EQ(canvas.PenColor(), kGreen);

  const std::vector<PixelPoint>& left = polys[0].points;
  ASSERT_EQ(left.size(), 62u);
  EXPECT_EQ(left[0], (PixelPoint{340, 590}));   // foot: the last entry, near zero
  EXPECT_EQ(left[59], (PixelPoint{339, 531}));  // top entry -5.625 -> 1 px left
  EXPECT_EQ(left[60], (PixelPoint{340, 530}));
  EXPECT_EQ(left[61], (PixelPoint{340, 590}));

  const std::vector<PixelPoint>& beam = polys[1].points;
  ASSERT_EQ(beam.size(), 122u);
  EXPECT_EQ(beam[0], (PixelPoint{340, 529}));   // 5.625 above the beam
  EXPECT_EQ(beam[60], (PixelPoint{400, 531}));  // -9.375 below it
  EXPECT_EQ(beam[120], (PixelPoint{460, 530}));
  EXPECT_EQ(beam[121], (PixelPoint{340, 530}));

  const std::vector<PixelPoint>& right = polys[2].points;
  ASSERT_EQ(right.size(), 62u);
  EXPECT_EQ(right[59], (PixelPoint{461, 531}));  // +5.625 to the right
  EXPECT_EQ(right[60], (PixelPoint{460, 530}));
}

TEST(PortalDrawing, OrdinatesRoundHalvesToEvenAndStayOnThePicture) {
  // 800 x 400 (xL 320, xR 480, beam at 510), Ib = 3 Ic (k = 1.5): a point load P at
  // mid-span gives corners 3 P l / (8 (2k + 3)) = P / 2: 5 kN m for 10 kN (half a pixel,
  // rounded to 0), 15 kN m for 30 kN (1.5 px, rounded to 2).
  struct Case {
    int size;
    int beamY0, rightX;
  } cases[] = {{10000, 510, 480}, {30000, 508, 482}};
  for (const Case& c : cases) {
    auto m = MakePortal(800, 400, 3000, 1000);
    AddLoad(*m, 0, c.size, 400, 0);
    RecordingCanvas canvas;
    Fixed(*m, canvas);
    const std::vector<CanvasCall> polys = canvas.CallsOf(CanvasOp::Polygon);
    ASSERT_EQ(polys.size(), 3u);
    EXPECT_EQ(polys[1].points[0], (PixelPoint{320, c.beamY0})) << c.size;
    EXPECT_EQ(polys[2].points[79], (PixelPoint{c.rightX, 511})) << c.size;
  }

  // 10000 kN at mid-span of 600 x 300: 5625 kN m at the corners, 563 px, beyond every edge.
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000000, 300, 0);
  RecordingCanvas canvas;
  Fixed(*m, canvas);
  const std::vector<CanvasCall> polys = canvas.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[0].points[59], (PixelPoint{0, 531}));
  EXPECT_EQ(polys[1].points[0], (PixelPoint{340, 0}));
  EXPECT_EQ(polys[1].points[60], (PixelPoint{400, 600}));
  EXPECT_EQ(polys[2].points[59], (PixelPoint{800, 531}));
}

// The texts of the picture, in the order written.
std::vector<std::string> Texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const CanvasCall& t : c.CallsOf(CanvasOp::Text)) out.push_back(t.text);
  return out;
}

// Distance from a point to the nearest point of a text's box.
double DistanceToBox(const CanvasCall& t, double x, double y) {
  const double dx = std::max({t.args[0] - x, 0.0, x - t.args[2]});
  const double dy = std::max({t.args[1] - y, 0.0, y - t.args[3]});
  return std::hypot(dx, dy);
}

// Where the fitted picture puts a portal's knees, and the px between two list points.
struct Knees {
  int xL, xR, yT;
  double step;
  explicit Knees(const TBaseRamen& m) {
    const drawing::Placement at = drawing::FittedPlacement(m);
    xL = at.xL;
    xR = at.xR;
    yT = drawing::Nearest(at.groundY - m.GetHeight() * at.pxPerCm);
    step = 5 * at.pxPerCm;
  }
};

TEST(PortalDrawing, AutoScaleDrawsTheLargestMomentSixtyPixelsWithItsValues) {
  // The worked example: corners 5.625, -9.375 under the load; 60 px for 9.375 kN m.
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0);
  const Knees k(*m);
  const int midX = drawing::Nearest(k.xL + 60 * k.step);
  RecordingCanvas canvas;
  canvas.SetPenWidth(2);
  DrawMomentDiagram(*m, canvas, DiagramScale::Auto);
  const std::vector<CanvasCall> polys = canvas.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  for (const CanvasCall& p : polys) {
    EXPECT_EQ(p.pen, drawing::kDiagramPen);
    EXPECT_EQ(p.brush, drawing::kDiagramFill);
    EXPECT_EQ(p.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(p.penWidth, 2);  // the window's line width
  }
  EXPECT_EQ(polys[1].points[60], (PixelPoint{midX, k.yT + 60}));  // -9.375: 60 px below the beam
  EXPECT_EQ(polys[1].points[0], (PixelPoint{k.xL, k.yT - 36}));     // 5.625: 36 px above it
  EXPECT_EQ(polys[2].points[59].x, k.xR + 36);                      // right of the right column

  // The frame is drawn again, in black, over the fill.
  const auto after = std::find_if(canvas.Calls().begin(), canvas.Calls().end(),
                                  [](const CanvasCall& c) { return c.op == CanvasOp::Polygon; });
  bool beamAgain = false;
  for (auto c = after; c != canvas.Calls().end(); ++c) {
    beamAgain = beamAgain || (c->op == CanvasOp::LineTo && c->args == std::vector<int>{k.xR, k.yT} && c->pen == kBlack);
  }
  EXPECT_TRUE(beamAgain) << canvas.Dump();

  const std::vector<std::string> texts = Texts(canvas);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "5.63"), 2) << canvas.Dump();  // both knees
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-9.38"), 1) << canvas.Dump();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "6.00 m"), 1);  // the span
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "3.00 m"), 1);  // the height
  EXPECT_EQ(canvas.PenWidth(), 2);

  // Each value near its place, nothing over another text or the frame.
  for (const CanvasCall& t : canvas.CallsOf(CanvasOp::Text)) {
    if (t.text == "5.63") {
      EXPECT_LT(std::min(DistanceToBox(t, k.xL, k.yT), DistanceToBox(t, k.xR, k.yT)), 50) << t;
    }
    if (t.text == "-9.38") {
      // At the tip, or (the diagram filling the frame down to the ground) at the member.
      EXPECT_LT(std::min(DistanceToBox(t, midX, k.yT + 60), DistanceToBox(t, midX, k.yT)), 30) << t;
    }
  }
  EXPECT_EQ(TextClashes(canvas, {{{0, 590}, {800, 590}}, {{k.xL, 590}, {k.xL, k.yT}},
                                 {{k.xL, k.yT}, {k.xR, k.yT}}, {{k.xR, k.yT}, {k.xR, 590}}}), "");
}

TEST(PortalDrawing, AutoScaleOnAWideFrameUnderSideLoad) {
  // A column load: the largest moment at the loaded column's knee, 60 px long; the other
  // values still find places of their own.
  auto m = MakePortal(2000, 1500, 1000, 1000);
  AddLoad(*m, 0, 30000, 1000, 1);
  AddLoad(*m, 0, 20000, 700, 0);
  const Knees k(*m);
  RecordingCanvas canvas;
  DrawMomentDiagram(*m, canvas, DiagramScale::Auto);
  int longest = 0;
  const std::vector<CanvasCall> polys = canvas.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  for (const PixelPoint& p : polys[0].points) longest = std::max(longest, std::abs(p.x - k.xL));
  for (const PixelPoint& p : polys[1].points) longest = std::max(longest, std::abs(p.y - k.yT));
  for (const PixelPoint& p : polys[2].points) longest = std::max(longest, std::abs(p.x - k.xR));
  EXPECT_EQ(longest, 60);
  EXPECT_GE(canvas.CallsOf(CanvasOp::Text).size(), 5u);
  EXPECT_EQ(TextClashes(canvas, {{{0, 590}, {800, 590}}, {{k.xL, 590}, {k.xL, k.yT}},
                                 {{k.xL, k.yT}, {k.xR, k.yT}}, {{k.xR, k.yT}, {k.xR, 590}}}), ""); 
}

// A uniform load over part of the beam (as the program makes it) is drawn over that part
// alone: the band of the fixed picture, the row of arrows of the fitted one.
TEST(PortalDrawing, PartOfTheBeamLoadedIsDrawnOverThatPart) {
  auto m = MakePartPortal(600, 300, 1000, 1000);  // xL 340, beam at y = 530, 0.2 px per cm
  m->AddBeamPart(5000, 150, 450, "down");          // 10 px deep, x 370 to 430
  m->AddBeamPart(-5000, 0, 300, "up");            // under the beam, x 340 to 400
  const struct {
    int index;
    std::vector<int> band;
    int p0, p1;
    bool down;
  } cases[] = {{0, {370, 520, 430, 530}, 150, 450, true}, {1, {340, 540, 400, 530}, 0, 300, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    RecordingCanvas fixed;
    m->DrawLoad(fixed, c.index);
    ExpectShapes(std::vector<CanvasCall>(fixed.Calls().begin() + 13, fixed.Calls().end()),
                 {{CanvasOp::Rectangle, c.band}});

    // The fitted picture: every arrow of the row ends on the beam between the part's ends,
    // the first and the last at them; the value written beside the row.
    RecordingCanvas fitted;
    DrawLoadPicture(*m, fitted, c.index, DiagramScale::Auto);
    const Knees k(*m);
    const drawing::Placement at = drawing::FittedPlacement(*m);
    std::vector<int> tips;
    PixelPoint from{};
    for (const CanvasCall& call : fitted.Calls()) {
      if (call.op == CanvasOp::MoveTo) from = {call.args[0], call.args[1]};
      if (call.op != CanvasOp::LineTo) continue;
      const PixelPoint to{call.args[0], call.args[1]};
      // A shaft: red, vertical, its tip on the beam and its tail on the load's side.
      if (call.pen == kRed && to.y == k.yT && from.x == to.x && (from.y < to.y) == c.down) tips.push_back(to.x);
      from = to;
    }
    ASSERT_GE(tips.size(), 5u) << fitted.Dump();
    EXPECT_EQ(*std::min_element(tips.begin(), tips.end()), drawing::Nearest(at.xL + c.p0 * at.pxPerCm));
    EXPECT_EQ(*std::max_element(tips.begin(), tips.end()), drawing::Nearest(at.xL + c.p1 * at.pxPerCm));
    const std::vector<std::string> texts = Texts(fitted);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5 kN/m"), 1) << fitted.Dump();
  }
}

// A combination's diagram takes the part as it is, and its mirror image for the wind from
// the right: the same outline as the part (or its mirror) drawn as all loads.
TEST(PortalDrawing, ACombinationKeepsThePartOfTheBeamLoaded) {
  auto wind = MakePartPortal(600, 300, 1000, 1000);
  wind->AddBeamPart(-6000, 0, 250, "吹上げ");
  wind->SetLoadCase(0, LoadCase::W);
  struct Case {
    const char* combination;
    int p0, p1;
  } cases[] = {{"短期 暴風時 左から", 0, 250}, {"短期 暴風時 右から", 350, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combination);
    auto alone = MakePartPortal(600, 300, 1000, 1000);
    alone->AddBeamPart(-6000, c.p0, c.p1);
    RecordingCanvas want, got;
    Fixed(*alone, want);
    DrawCombinationDiagram(*wind, c.combination, got, DiagramScale::Fixed);
    const std::vector<CanvasCall> w = want.CallsOf(CanvasOp::Polygon), g = got.CallsOf(CanvasOp::Polygon);
    ASSERT_EQ(g.size(), 3u);
    ASSERT_EQ(w.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(g[i].points, w[i].points) << i;
  }
}

}  // namespace
}  // namespace fremoa::test
