// The picture on 図の倍率 自動 fills its place: the frame's members span at least 60 % of
// the picture's width or height, every value lies inside the picture and clear of the
// others, and the loads are drawn with their direction and size.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "frames/frametypes.h"
#include "model/baseramen.h"
#include "model/loadobject.h"
#include "platform/linefile.h"
#include "recording_canvas.h"
#include "report/force_diagram.h"
#include "report/frame_drawing.h"
#include "sections/kouzai.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

using test::CanvasCall;
using test::CanvasOp;
using test::RecordingCanvas;

std::unique_ptr<TBaseRamen> Example(const std::string& name) {
  return OpenDesignLines(ReadLineFile(test::SourceDir() + "/examples/" + name)).model;
}

void AddLoad(TBaseRamen& m, int kind, int sizeN, int p0, int p1, int member) {
  std::string line;
  MakeLoadLine("荷重", static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1}, static_cast<std::uint8_t>(member),
               line);
  TLoadObject load;
  load.SetStrings(line);
  m.AddLoad(load);
}

// An 8 m x 4 m portal: a point load down and one up on the beam, a distributed load on
// the beam and a wind load on the left column.
std::unique_ptr<TBaseRamen> Portal8x4() {
  auto m = CreateFrame(kPortalFrame);
  m->SetWidth(800);
  m->SetHeight(400);
  Tkouzai beam, column;
  beam.SetString("3,H-300×150×6.5×9,46.78,36.7,7210,508,12.4,3.29,481,67.7,300,150,6.5,9,13");
  column.SetString("3,H-250×125×6×9,36.97,29,3960,294,10.4,2.82,317,47,250,125,6,9,12");
  m->SetBeam(beam);
  m->SetColumn(column);
  AddLoad(*m, TLoadObject::kConcentrated, 5000, 200, 200, TLoadObject::kBeam);
  AddLoad(*m, TLoadObject::kConcentrated, -5000, 600, 600, TLoadObject::kBeam);
  AddLoad(*m, TLoadObject::kDistributed, 3000, 0, 800, TLoadObject::kBeam);
  AddLoad(*m, TLoadObject::kDistributed, -1500, 0, 400, TLoadObject::kLeftColumn);
  return m;
}

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// The black lines drawn, without the ground line across the picture: the members.
Box Members(const RecordingCanvas& c) {
  Box b;
  PixelPoint at;
  for (const CanvasCall& call : c.Calls()) {
    if (call.op == CanvasOp::MoveTo) at = {call.args[0], call.args[1]};
    if (call.op != CanvasOp::LineTo) continue;
    const PixelPoint to{call.args[0], call.args[1]};
    const bool ground = at.y == to.y && std::abs(to.x - at.x) >= drawing::kPictureWidth;
    if (call.pen == kBlack && !ground) {
      for (const PixelPoint p : {at, to}) {
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
      }
    }
    at = to;
  }
  return b;
}

std::string TextsOutside(const RecordingCanvas& c) {
  std::string out;
  for (const CanvasCall& t : c.CallsOf(CanvasOp::Text)) {
    if (t.args[0] < 0 || t.args[1] < 0 || t.args[2] > c.Width() || t.args[3] > c.Height()) out += t.text + " ";
  }
  return out;
}

TEST(PictureFit, TheFrameFillsThePictureAndEveryValueIsInsideAndClear) {
  const char* const designs[] = {"portal.rfd", "gable.rfd", "gable20.rfd", ""};
  for (const std::string design : designs) {
    std::unique_ptr<TBaseRamen> m = design.empty() ? Portal8x4() : Example(design);
    for (int picture = 0; picture < 4; ++picture) {
      SCOPED_TRACE(design + " picture " + std::to_string(picture));
      RecordingCanvas c;
      switch (picture) {
        case 0: DrawMomentDiagram(*m, c, DiagramScale::Auto); break;
        case 1: DrawDiagram(*m, c, DiagramKind::Shear); break;
        case 2: DrawLoadPicture(*m, c, -1, DiagramScale::Auto); break;
        default: DrawFramePicture(*m, c, DiagramScale::Auto); break;
      }
      const Box b = Members(c);
      EXPECT_TRUE(b.Width() >= 480 || b.Height() >= 360) << b.Width() << " x " << b.Height();
      EXPECT_GE(b.left, 0);
      EXPECT_LE(b.right, drawing::kPictureWidth);
      EXPECT_GE(b.top, 0);
      EXPECT_EQ(TextsOutside(c), "");
      EXPECT_EQ(test::TextClashes(c, {}), "");
    }
  }
}

// Each load's arrows point the way it acts, with its size written beside them.
TEST(PictureFit, LoadsAreArrowsWithTheirDirectionAndSize) {
  std::unique_ptr<TBaseRamen> m = Portal8x4();
  const drawing::Placement at = drawing::FittedPlacement(*m);
  const int beamY = drawing::Nearest(at.groundY - 400 * at.pxPerCm);
  struct Case {
    int load;
    const char* text;
    bool above;  // the value (and the arrow's tail) above the beam, or below it
    int arrows;  // at least this many red strokes
  } cases[] = {
      {0, "5 kN", true, 3},    // down: the arrow comes from above
      {1, "5 kN", false, 3},   // up: from below
      {2, "3 kN/m", true, 20},  // a row of arrows along the span
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.load);
    RecordingCanvas c;
    DrawLoadPicture(*m, c, k.load, DiagramScale::Auto);
    const std::vector<CanvasCall> texts = c.CallsOf(CanvasOp::Text);
    const auto value = std::find_if(texts.begin(), texts.end(), [&](const CanvasCall& t) { return t.text == k.text; });
    ASSERT_NE(value, texts.end()) << c.Dump();
    if (k.above) {
      EXPECT_LT(value->args[3], beamY);
    } else {
      EXPECT_GT(value->args[1], beamY);
    }
    int red = 0;
    for (const CanvasCall& l : c.CallsOf(CanvasOp::LineTo)) red += l.pen == kRed;
    EXPECT_GE(red, k.arrows);
  }
  // The wind on the left column pushes it to the right (-1.5 kN/m on the portal): the
  // arrows' tips lie on the column, their tails to its left.
  RecordingCanvas c;
  DrawLoadPicture(*m, c, 3, DiagramScale::Auto);
  int tipsOnColumn = 0;
  PixelPoint from;
  for (const CanvasCall& call : c.Calls()) {
    if (call.op == CanvasOp::MoveTo) from = {call.args[0], call.args[1]};
    if (call.op == CanvasOp::LineTo && call.pen == kRed && call.args[0] == at.xL && from.x < at.xL) ++tipsOnColumn;
    if (call.op == CanvasOp::LineTo) from = {call.args[0], call.args[1]};
  }
  EXPECT_GE(tipsOnColumn, 5);
}

}  // namespace
}  // namespace fremoa
