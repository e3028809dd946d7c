// The gable frame's drawings on the recording canvas: the five-node outline, the loads
// on the rafters and columns, and the moment diagram drawn perpendicular to each member
// and kept inside the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "gable_support.h"
#include "recording_canvas.h"

namespace fremoa::test {
namespace {

using L = TLoadObject;

// The calls from `from` on, as "Op(args)" without pen and brush.
std::vector<std::string> Ops(const RecordingCanvas& c, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < c.Calls().size(); ++i) {
    const CanvasCall& call = c.Calls()[i];
    std::ostringstream s;
    s << CanvasOpName(call.op) << '(';
    for (std::size_t k = 0; k < call.args.size(); ++k) s << (k ? "," : "") << call.args[k];
    s << ')';
    out.push_back(s.str());
  }
  return out;
}

const std::vector<std::string> kFrame1000 = {
    "SetPenColor(0,0,0)",  "SetBrushColor(255,255,255)", "SetSize(800,600)",
    "FillRect(0,0,800,600)", "MoveTo(0,590)",           "LineTo(800,590)",
    "MoveTo(300,590)",     "LineTo(300,530)",            "LineTo(400,510)",
    "LineTo(500,530)",     "LineTo(500,590)",            "Ellipse(295,580,305,590)",
    "Ellipse(495,580,505,590)"};

TEST(GableDrawing, FrameOutline) {
  auto g = MakeGable(1000, 300, 400);
  RecordingCanvas c(10, 10);
  g->DrawFrame(c);
  EXPECT_EQ(Ops(c), kFrame1000);
  EXPECT_EQ(c.PenColor(), kBlack);
}

TEST(GableDrawing, OneLoad) {
  struct Row {
    const char* what;
    int kind, size, p0, p1, member;
    std::vector<std::string> load;  // what follows the frame and the red pen
  };
  const std::vector<Row> rows = {
      {"10 kN on the left rafter at 250", L::kConcentrated, 10000, 250, 250, L::kBeam,
       {"MoveTo(335,505)", "LineTo(350,520)", "LineTo(350,500)", "MoveTo(350,520)", "LineTo(365,505)"}},
      {"-10 kN on the right rafter at 750", L::kConcentrated, -10000, 750, 750, L::kBeam,
       {"MoveTo(435,535)", "LineTo(450,520)", "LineTo(450,540)", "MoveTo(450,520)", "LineTo(465,535)"}},
      {"at mid-span: the right rafter's formula puts it on the ridge", L::kConcentrated, 10000,
       500, 500, L::kBeam,
       {"MoveTo(385,495)", "LineTo(400,510)", "LineTo(400,490)", "MoveTo(400,510)", "LineTo(415,495)"}},
      {"a distributed beam load rests on the ridge height", L::kDistributed, 5000, 0, 500, L::kBeam,
       {"Rectangle(300,500,400,510)"}},
      {"10 kN on the left column: shaft to the left", L::kConcentrated, 10000, 150, 150,
       L::kLeftColumn,
       {"MoveTo(285,545)", "LineTo(300,560)", "LineTo(280,560)", "MoveTo(300,560)", "LineTo(285,575)"}},
      {"-10 kN on the right column: shaft to the right", L::kConcentrated, -10000, 150, 150,
       L::kRightColumn,
       {"MoveTo(515,545)", "LineTo(500,560)", "LineTo(520,560)", "MoveTo(500,560)", "LineTo(515,575)"}},
      {"distributed on the right column, to its right", L::kDistributed, 5000, 0, 300,
       L::kRightColumn, {"Rectangle(500,530,510,590)"}},
      {"left roof side, on the column's line above the eave", L::kDistributed, -5000, 301, 400,
       L::kLeftColumn, {"Rectangle(300,510,290,530)"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto g = MakeGable(1000, 300, 400);
    AddLoad(*g, "x", r.kind, r.size, r.p0, r.p1, r.member);
    RecordingCanvas c;
    g->DrawLoad(c, 0);
    std::vector<std::string> want = kFrame1000;
    want.push_back("SetPenColor(255,0,0)");
    want.insert(want.end(), r.load.begin(), r.load.end());
    EXPECT_EQ(Ops(c), want);
  }
}

TEST(GableDrawing, LoadIndexOutsideTheListDrawsNothing) {
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "x", L::kConcentrated, 10000, 250, 250, L::kBeam);
  RecordingCanvas c;
  g->DrawLoad(c, 1);
  g->DrawLoad(c, -1);
  EXPECT_TRUE(c.Calls().empty());
}

TEST(GableDrawing, MomentsNeedALoadAndBothSections) {
  RecordingCanvas c;
  auto noLoad = MakeGable(1000, 300, 400);
  noLoad->DrawMoments(c);
  Tyamagata_pin noSections;
  AddLoad(noSections, "x", L::kConcentrated, 10000, 250, 250, L::kBeam);
  noSections.DrawMoments(c);
  EXPECT_TRUE(c.Calls().empty());
  EXPECT_EQ(noSections.GetBeamPoints(), 2);  // not recalculated
}

TEST(GableDrawing, MomentDiagramPerpendicularToEachMember) {
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "P1", L::kConcentrated, 100000, 250, 250, L::kBeam);
  RecordingCanvas c;
  g->DrawMoments(c);
  std::vector<std::string> want = kFrame1000;
  want.insert(want.end(), {"SetPenColor(0,128,0)", "SetBrushStyle(1)", "Polygon(62)", "Polygon(104)",
                           "Polygon(104)", "Polygon(62)", "SetBrushStyle(0)"});
  EXPECT_EQ(Ops(c), want);
  const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  for (const CanvasCall& p : polys) {
    EXPECT_EQ(p.pen, kGreen);
    EXPECT_EQ(p.brushStyle, BrushStyle::Clear);
  }
  EXPECT_EQ(c.GetBrushStyle(), BrushStyle::Solid);
  EXPECT_EQ(c.PenColor(), kGreen);

  // Point counts and the member ends that close each polygon.
  const PixelPoint footL{300, 590}, eaveL{300, 530}, ridge{400, 510}, eaveR{500, 530},
      footR{500, 590};
  const std::vector<PixelPoint>& lc = polys[0].points;
  const std::vector<PixelPoint>& lr = polys[1].points;
  const std::vector<PixelPoint>& rr = polys[2].points;
  const std::vector<PixelPoint>& rc = polys[3].points;
  ASSERT_EQ(lc.size(), 62u);
  ASSERT_EQ(lr.size(), 104u);
  ASSERT_EQ(rr.size(), 104u);
  ASSERT_EQ(rc.size(), 62u);
  EXPECT_EQ(lc[60], eaveL);
  EXPECT_EQ(lc[61], footL);
  EXPECT_EQ(lr[102], ridge);
  EXPECT_EQ(lr[103], eaveL);
  EXPECT_EQ(rr[102], eaveR);
  EXPECT_EQ(rr[103], ridge);
  EXPECT_EQ(rc[60], eaveR);
  EXPECT_EQ(rc[61], footR);

  // 100 kN at 250 cm: the left eave moment (about 72 kN·m, tension outside) stands above
  // the rafter's start and to the left of the column's top; the load point's (about
  // -103.5 kN·m) below the rafter; the ridge's (-29) below both rafters.
  const double cx = 1000.0 / 1020, cy = 100.0 / 510;
  auto leftRafterPoint = [&](int j) {
    const double m = 0.1 * g->LeftBeamMoments()[j];
    return PixelPoint{int(std::nearbyint(300 + cx * j - cy * m)), int(std::nearbyint(530 - cy * j - cx * m))};
  };
  auto rightRafterPoint = [&](int j) {
    const double m = 0.1 * g->BeamMoments()[j];
    return PixelPoint{int(std::nearbyint(400 + cx * j + cy * m)), int(std::nearbyint(510 + cy * j - cx * m))};
  };
  for (int j : {0, 51, 101}) {
    EXPECT_EQ(lr[j], leftRafterPoint(j)) << j;
    EXPECT_EQ(rr[j], rightRafterPoint(j)) << j;
  }
  EXPECT_LT(lr[0].y, 530 - 5);   // above the left eave
  EXPECT_LT(lr[0].x, 300);       // ...and outward, perpendicular to the slope
  EXPECT_GT(lr[51].y, 520 + 5);  // below the rafter under the load
  EXPECT_GT(rr[0].y, 510);       // below the ridge
  EXPECT_EQ(lc[0], footL);       // the pinned base
  EXPECT_EQ(lc[59], (PixelPoint{300 + int(std::nearbyint(0.1 * g->LeftColumnMoments()[59])), 531}));
  EXPECT_LT(lc[59].x, 300);      // the left column's outside
  EXPECT_GT(rc[59].x, 500);      // the right column's outside
}

TEST(GableDrawing, ZeroMomentsCollapseOntoTheMembers) {
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "zero", L::kDistributed, 0, 0, 1000, L::kBeam);
  RecordingCanvas c;
  g->DrawMoments(c);
  const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(polys[0].points[i], (PixelPoint{300, 590 - i}));
    EXPECT_EQ(polys[3].points[i], (PixelPoint{500, 590 - i}));
  }
  for (int j = 0; j < 102; ++j) {
    const double cx = 1000.0 / 1020, cy = 100.0 / 510;
    EXPECT_EQ(polys[1].points[j],
              (PixelPoint{int(std::nearbyint(300 + cx * j)), int(std::nearbyint(530 - cy * j))}));
    EXPECT_EQ(polys[2].points[j],
              (PixelPoint{int(std::nearbyint(400 + cx * j)), int(std::nearbyint(510 + cy * j))}));
  }
}

TEST(GableDrawing, LargeMomentsStayInsideThePicture) {
  auto g = MakeGable(2000, 600, 800);
  AddLoad(*g, "huge", L::kDistributed, 2000000, 0, 2000, L::kBeam);
  AddLoad(*g, "wind", L::kDistributed, -900000, 0, 600, L::kLeftColumn);
  RecordingCanvas c;
  g->DrawMoments(c);
  const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  bool edge = false;
  for (const CanvasCall& p : polys) {
    for (const PixelPoint& pt : p.points) {
      ASSERT_GE(pt.x, 0);
      ASSERT_LE(pt.x, 800);
      ASSERT_GE(pt.y, 0);
      ASSERT_LE(pt.y, 600);
      edge = edge || pt.x == 0 || pt.x == 800 || pt.y == 0 || pt.y == 600;
    }
  }
  EXPECT_TRUE(edge);
}

}  // namespace
}  // namespace fremoa::test
