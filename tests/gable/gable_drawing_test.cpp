// The gable frame's drawings on the recording canvas: the five-node outline, the loads
// on the rafters and columns, and the moment diagram drawn perpendicular to each member
// and kept inside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "gable_support.h"
#include "recording_canvas.h"
#include "report/frame_drawing.h"

namespace fremoa::test {
namespace {

// The diagram at 0.1 px per kN m, the picture of the first versions.
void Fixed(TBaseRamen& m, Canvas& c) { DrawMomentDiagram(m, c, DiagramScale::Fixed); }

using L = TLoadObject;

// The calls from `from` on, as "Op(args)" without pen and brush.
std::vector<std::string> Ops(const RecordingCanvas& c, std::size_t from = 0) {
  std::vector<std::string> out;
  // A `from` at or past the end of the recorded calls gives an empty list.
  for (std::size_t i = from; i < c.Calls().size(); ++i) {
    const CanvasCall& call = c.Calls()[i];
    std::ostringstream s;
    s << CanvasOpName(call.op) << '(';
    // A polygon shows only its point count here, as in "Polygon(62)"; its coordinates sit in the
    // call's `points` and are checked separately.
    for (std::size_t k = 0; k < call.args.size(); ++k) s << (k ? "," : "") << call.args[k];
    s << ')';
    out.push_back(s.str());
  }
  return out;
}

// The 1000 cm span takes 200 px, so 1 cm is 0.2 px. With the ground at y = 590, the eave at 300 cm
// falls on 590 - 60 = 530 and the ridge at 400 cm on 590 - 80 = 510. The tests compare whole call
// lists, so the order of these calls counts as well as their numbers.
const std::vector<std::string> kFrame1000 = {
    "SetPenColor(0,0,0)",  "SetBrushColor(255,255,255)", "SetSize(800,600)",
    "FillRect(0,0,800,600)", "MoveTo(0,590)",           "LineTo(800,590)",
    "MoveTo(300,590)",     "LineTo(300,530)",            "LineTo(400,510)",
    "LineTo(500,530)",     "LineTo(500,590)",            "Ellipse(295,580,305,590)",
    "Ellipse(495,580,505,590)"};

TEST(GableDrawing, FrameOutline) {
  auto g = MakeGable(1000, 300, 400);
  // The expected calls include SetSize(800,600), so the drawing must set the picture size itself,
  // whatever canvas it is handed.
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
  // Positions follow the 0.2 px per cm of the frame: a load at 250 cm stands at x = 300 + 50 =
  // 350, halfway up the left rafter at y = 520. That point is the arrow's tip, with the shaft
  // ending 20 px away. For the negative rafter load the arrow is mirrored to come from below.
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
    // The frame is drawn again ahead of the load, so its calls come first. Comparing the complete
    // list also catches any stray extra call.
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
  // With one load in the list, 1 is the first index past the end. Neither bad index may draw even
  // the frame.
  g->DrawLoad(c, 1);
  g->DrawLoad(c, -1);
  EXPECT_TRUE(c.Calls().empty());
}

TEST(GableDrawing, MomentsNeedALoadAndBothSections) {
  // Both refused drawings share this canvas, so the single check for no calls covers the missing
  // load and the missing sections.
  RecordingCanvas c;
  auto noLoad = MakeGable(1000, 300, 400);
  Fixed(*noLoad, c);
  Tyamagata_pin noSections;
  AddLoad(noSections, "x", L::kConcentrated, 10000, 250, 250, L::kBeam);
  Fixed(noSections, c);
  EXPECT_TRUE(c.Calls().empty());
  EXPECT_EQ(noSections.GetBeamPoints(), 2);  // not recalculated
}

TEST(GableDrawing, MomentDiagramPerpendicularToEachMember) {
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "P1", L::kConcentrated, 100000, 250, 250, L::kBeam);
  RecordingCanvas c;
  // The test makes no Calculate call of its own; the moment lists read below are the ones in place
  // once the diagram has been drawn.
  Fixed(*g, c);
  std::vector<std::string> want = kFrame1000;
  // The polygons come in the order left column, left rafter, right rafter, right column. Each has
  // one point per list entry plus two that close it along the member: 60 + 2 = 62 and 102 + 2 =
  // 104. The brush is clear meanwhile, so that no polygon paints over the frame, and is set back
  // to solid afterwards.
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
  // After the last list entry the outline goes to the member's far end and then back to its start.
  // The columns run from foot to eave, the left rafter from eave to ridge and the right rafter
  // from ridge to eave.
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
  // (cx, cy) is the unit vector along the rafter in pixels, about (0.980, 0.196). One list entry
  // is 5 cm and so 1 px, which lets j serve as the distance along the member. The moment is set
  // off at right angles to it, a positive one upwards: at the left eave m is about 7.2, giving
  // (300 - 1.4, 530 - 7.1), rounded to (299, 523).
  auto leftRafterPoint = [&](int j) {
    const double m = 0.1 * g->LeftBeamMoments()[j];
    return PixelPoint{int(std::nearbyint(300 + cx * j - cy * m)), int(std::nearbyint(530 - cy * j - cx * m))};
  };
  // This rafter falls to the right, so the sideways part of the offset changes sign. At the ridge
  // m is about -2.9, which puts the point near (399, 513), below the node.
  auto rightRafterPoint = [&](int j) {
    const double m = 0.1 * g->BeamMoments()[j];
    return PixelPoint{int(std::nearbyint(400 + cx * j + cy * m)), int(std::nearbyint(510 + cy * j - cx * m))};
  };
  // On the left rafter these are the eave, the entry at 255 cm under the load, and the last entry
  // at 505 cm. On the right rafter, entry 0 is the ridge.
  for (int j : {0, 51, 101}) {
    EXPECT_EQ(lr[j], leftRafterPoint(j)) << j;
    EXPECT_EQ(rr[j], rightRafterPoint(j)) << j;
  }
  EXPECT_LT(lr[0].y, 530 - 5);   // above the left eave
  EXPECT_LT(lr[0].x, 300);       // ...and outward, perpendicular to the slope
  EXPECT_GT(lr[51].y, 520 + 5);  // below the rafter under the load
  EXPECT_GT(rr[0].y, 510);       // below the ridge
  EXPECT_EQ(lc[0], footL);       // the pinned base
  // Column moments are set off horizontally, positive to the right. Entry 59 stands at 295 cm,
  // hence y = 590 - 59 = 531, and its moment of about -70.8 moves the point 7 px to the left.
  EXPECT_EQ(lc[59], (PixelPoint{300 + int(std::nearbyint(0.1 * g->LeftColumnMoments()[59])), 531}));
  EXPECT_LT(lc[59].x, 300);      // the left column's outside
  EXPECT_GT(rc[59].x, 500);      // the right column's outside
}

TEST(GableDrawing, ZeroMomentsCollapseOntoTheMembers) {
  auto g = MakeGable(1000, 300, 400);
  // A load of size 0 still counts as a load, so the diagram is drawn, with every ordinate at zero.
  AddLoad(*g, "zero", L::kDistributed, 0, 0, 1000, L::kBeam);
  RecordingCanvas c;
  Fixed(*g, c);
  const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  // With no offset left, entry i lies i px above the foot.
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
  Fixed(*g, c);
  const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  // Records whether some point reached the border. Without it, the range checks would also pass
  // for moments too small to need limiting.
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

// The frame's four members and the ground line, for the overlap check.
std::vector<std::pair<PixelPoint, PixelPoint>> GableLines(int xL, int xR, int yE, int yR) {
  // The ground line comes first, then the members from left to right. The ridge's x = 400 and the
  // ground's y = 590 are fixed here, so the placement passed in has to be centred on 400 and stand
  // on 590.
  return {{{0, 590}, {800, 590}}, {{xL, 590}, {xL, yE}}, {{xL, yE}, {400, yR}},
          {{400, yR}, {xR, yE}}, {{xR, yE}, {xR, 590}}};
}

double DistanceToBox(const CanvasCall& t, double x, double y) {
  // The text's arguments are its left, top, right and bottom edges. Each term is zero between its
  // two edges, so a point inside the box has distance 0. For edges at 100 and 140, x = 150 gives
  // max(-50, 0, 10) = 10.
  const double dx = std::max({t.args[0] - x, 0.0, x - t.args[2]});
  const double dy = std::max({t.args[1] - y, 0.0, y - t.args[3]});
  return std::hypot(dx, dy);
}

TEST(GableDrawing, AutoScaleAndValues) {
  struct Case {
    const char* what;
    int width, eave, ridge;
    int kind, size, p0, p1, member;
  } cases[] = {
      {"100 kN on the left rafter", 1000, 300, 400, L::kConcentrated, 100000, 250, 250, L::kBeam},
      {"a uniform roof load on a flat small gable: eave and ridge values close together", 400, 300,
       320, L::kDistributed, 10000, 0, 400, L::kBeam},
      {"wind on the left column of a tall gable", 1600, 900, 1100, L::kDistributed, 3000, 0, 900,
       L::kLeftColumn},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto g = MakeGable(k.width, k.eave, k.ridge);
    AddLoad(*g, "x", k.kind, k.size, k.p0, k.p1, k.member);
    RecordingCanvas c;
    DrawMomentDiagram(*g, c, DiagramScale::Auto);
    const std::vector<CanvasCall> polys = c.CallsOf(CanvasOp::Polygon);
    ASSERT_EQ(polys.size(), 4u);

    // The largest ordinate, measured square to its member, is 60 px (within rounding).
    // The frame as the fitted picture places it.
    const drawing::Placement at = drawing::FittedPlacement(*g);
    const int xL = at.xL, xR = at.xR, ridgeX = (xL + xR) / 2;
    const int yE = drawing::Nearest(at.groundY - k.eave * at.pxPerCm);
    const int yR = drawing::Nearest(at.groundY - k.ridge * at.pxPerCm);
    const double rafter = std::hypot(double(ridgeX - xL), double(yE - yR));
    // The cross product divided by the rafter's length is the distance square to the rafter. For a
    // line from (300,530) to (400,510), the point (350,530) gives 1000 / 102 = 9.8, though it lies
    // 10 px straight below. One length serves both rafters because the ridge is midway between the
    // columns.
    auto fromRafter = [&](PixelPoint p, double x0, double y0, double x1, double y1) {
      return std::fabs((x1 - x0) * (p.y - y0) - (y1 - y0) * (p.x - x0)) / rafter;
    };
    // One maximum is taken over all four members, as they share one scale. The two closing points
    // of each polygon lie on the member and add nothing.
    double longest = 0;
    for (const PixelPoint& p : polys[0].points) longest = std::max(longest, std::fabs(p.x - xL));
    for (const PixelPoint& p : polys[1].points) longest = std::max(longest, fromRafter(p, xL, yE, ridgeX, yR));
    for (const PixelPoint& p : polys[2].points) longest = std::max(longest, fromRafter(p, ridgeX, yR, xR, yE));
    for (const PixelPoint& p : polys[3].points) longest = std::max(longest, std::fabs(p.x - xR));
    EXPECT_NEAR(longest, 60, 1.5);

    // The eaves' and the ridge's values, each near its node; nothing overlaps.
    const DiagramLabels l = ExactDiagramLabels(*g);
    const std::vector<CanvasCall> texts = c.CallsOf(CanvasOp::Text);
    // The search goes on past a matching text that is too far away, since two nodes may carry the
    // same value.
    auto near = [&](double value, double x, double y) {
      const std::string want = drawing::LabelText(value);
      for (const CanvasCall& t : texts) {
        if (t.text == want && DistanceToBox(t, x, y) < 60) return true;
      }
      return false;
    };
    EXPECT_TRUE(near(l.leftKnee, xL, yE)) << c.Dump();
    EXPECT_TRUE(near(l.rightKnee, xR, yE)) << c.Dump();
    EXPECT_TRUE(near(l.ridge, ridgeX, yR)) << c.Dump();
    EXPECT_EQ(TextClashes(c, GableLines(xL, xR, yE, yR)), "");
  }
}

TEST(GableDrawing, LabelsAreTheExactNodeValuesOrTheOnesGiven) {
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "P1", L::kConcentrated, 100000, 250, 250, L::kBeam);
  g->Calculate();
  const DiagramLabels l = ExactDiagramLabels(*g);
  // Entry 0 of each rafter list stands on a node, the eave on the left and the ridge on the right,
  // so these labels can be compared with it directly.
  EXPECT_NEAR(l.leftKnee, g->LeftBeamMoments()[0], 1e-4);
  EXPECT_NEAR(l.ridge, g->BeamMoments()[0], 1e-4);
  // The right eave stands at the column's top, 5 cm beyond the list's last entry.
  EXPECT_DOUBLE_EQ(l.rightKnee, g->MomentAt(TBaseRamen::kListRightColumn, 300));
  // The moment grows evenly from the pinned base, so entry 59 holds 295/300 of the eave's value,
  // about 70.8 against 72.0.
  EXPECT_NE(l.rightKnee, g->RightColumnMoments()[59]);
  ASSERT_TRUE(l.leftRafter.present);
  EXPECT_NEAR(l.leftRafter.position, 250, 5);  // under the load
  EXPECT_LT(l.leftRafter.value, -100);

  // Values a caller supplies are the ones written.
  DiagramLabels exact = l;
  // The value differs from the calculated 72.04, so finding "71.23", its text at two decimals,
  // shows that the supplied label was used.
  exact.leftKnee = 71.234;
  RecordingCanvas c;
  DrawMomentDiagram(*g, c, DiagramScale::Auto, &exact);
  bool found = false;
  for (const CanvasCall& t : c.CallsOf(CanvasOp::Text)) found = found || t.text == "71.23";
  EXPECT_TRUE(found) << c.Dump();
}

}  // namespace
}  // namespace fremoa::test
