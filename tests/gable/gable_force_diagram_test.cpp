// The N, Q and deflected-shape pictures of the examples (a portal, a gable and a gable
// with twenty loads) and of a gable under wind: the largest value 60 px long
// perpendicular to its member, every member's values written, no value over another or
// over the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/from_model.h"
#include "frames/frametypes.h"
#include "gable_support.h"
#include "recording_canvas.h"
#include "report/force_diagram.h"

namespace fremoa::test {
namespace {

double DistanceToLine(PixelPoint p, PixelPoint a, PixelPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// The longest ordinate of the N or Q picture: each outline ends with its member's two
// ends.
double LongestOrdinate(const RecordingCanvas& c) {
  double longest = 0;
  for (const CanvasCall& p : c.CallsOf(CanvasOp::Polygon)) {
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i + 2 < n; ++i) {
      longest = std::max(longest, DistanceToLine(p.points[i], p.points[n - 2], p.points[n - 1]));
    }
  }
  return longest;
}

// Where the largest displacement of `result` belongs on the picture, its member placed
// between the frame's node pixels.
PixelPoint LargestDisplacementPixel(const analysis::Frame& frame, const analysis::Result& result,
                                    const drawing::DiagramScene& scene) {
  auto node = [&](int i) {
    return i < static_cast<int>(scene.frameLines.size()) ? scene.frameLines[static_cast<std::size_t>(i)].first
                                                         : scene.frameLines.back().second;
  };
  double largest = 0;
  PixelPoint at;
  for (std::size_t m = 0; m < result.members.size(); ++m) {
    const PixelPoint a = node(frame.members[m].from), b = node(frame.members[m].to);
    for (const analysis::PointResult& p : result.members[m]) {
      const double size = std::hypot(p.ux, p.uy);
      if (size <= largest) continue;
      largest = size;
      const double t = p.s / frame.Length(static_cast<int>(m));
      at = {static_cast<int>(std::lround(a.x + (b.x - a.x) * t + 60 * p.ux / size)),
            static_cast<int>(std::lround(a.y + (b.y - a.y) * t - 60 * p.uy / size))};
    }
  }
  return at;
}

void CheckPicture(TBaseRamen& model, DiagramKind kind) {
  RecordingCanvas c;
  DrawDiagram(model, c, kind);
  const drawing::Placement placed = drawing::FittedPlacement(model);
  const drawing::DiagramScene scene = drawing::FrameScene(model, &placed);
  std::vector<std::pair<PixelPoint, PixelPoint>> lines = scene.frameLines;
  lines.push_back({{0, drawing::kGroundY}, {drawing::kPictureWidth, drawing::kGroundY}});
  EXPECT_EQ(TextClashes(c, lines), "");

  std::vector<std::string> texts;
  for (const CanvasCall& t : c.CallsOf(CanvasOp::Text)) texts.push_back(t.text);
  auto starting = [&](const std::string& head) {
    return std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; });
  };

  if (kind == DiagramKind::Deformation) {
    EXPECT_EQ(starting("鉛直 "), 1) << c.Dump();
    EXPECT_EQ(starting("水平 "), 1) << c.Dump();
    const analysis::Frame frame = analysis::FrameOf(model);
    const PixelPoint want = LargestDisplacementPixel(frame, analysis::Analyse(frame).total, scene);
    bool drawn = false;
    for (const CanvasCall& call : c.CallsOf(CanvasOp::LineTo)) {
      drawn = drawn || (call.pen == drawing::kDiagramPen && std::abs(call.args[0] - want.x) <= 1 &&
                        std::abs(call.args[1] - want.y) <= 1);
    }
    EXPECT_TRUE(drawn) << want << "\n" << c.Dump();
    return;
  }
  EXPECT_EQ(c.CallsOf(CanvasOp::Polygon).size(), scene.frameLines.size());
  EXPECT_NEAR(LongestOrdinate(c), 60, 1) << c.Dump();
  // The dimensions and the unit, then at least one value for each member.
  const int dimensions = static_cast<int>(scene.frameLines.size()) == 4 ? 3 : 2;
  EXPECT_GE(static_cast<int>(texts.size()), dimensions + 1 + static_cast<int>(scene.frameLines.size())) << c.Dump();
  EXPECT_EQ(starting(kind == DiagramKind::Axial ? "軸方向力" : "せん断力"), 1);
}

TEST(GableForceDiagram, ExamplesInEveryKind) {
  for (const char* name : {"portal.rfd", "gable.rfd", "gable20.rfd"}) {
    for (DiagramKind kind : {DiagramKind::Axial, DiagramKind::Shear, DiagramKind::Deformation}) {
      SCOPED_TRACE(std::string(name) + " kind " + std::to_string(static_cast<int>(kind)));
      OpenedDesign opened = OpenDesign(std::string(FREMOA_SOURCE_DIR) + "/examples/" + name);
      ASSERT_TRUE(opened.model);
      CheckPicture(*opened.model, kind);
    }
  }
}

TEST(GableForceDiagram, RaftersUnderRoofAndWind) {
  // A steep narrow gable with its roof load and wind on the left column: the rafters'
  // ordinates lean with the rafters, and the values still find room.
  auto g = MakeGable(800, 300, 600, 3000, 2000);
  AddLoad(*g, "屋根", TLoadObject::kDistributed, 8000, 0, 800, TLoadObject::kBeam);
  AddLoad(*g, "風", TLoadObject::kConcentrated, 12000, 200, 200, TLoadObject::kLeftColumn);
  for (DiagramKind kind : {DiagramKind::Axial, DiagramKind::Shear, DiagramKind::Deformation}) {
    SCOPED_TRACE(static_cast<int>(kind));
    CheckPicture(*g, kind);
  }
}

}  // namespace
}  // namespace fremoa::test
