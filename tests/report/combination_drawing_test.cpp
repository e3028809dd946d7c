// The moment diagram of one load combination: the same picture as the diagram of a design
// whose loads are the combination's factored (and mirrored) loads entered by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "model/loadcase.h"
#include "model/loadobject.h"
#include "platform/errors.h"
#include "recording_canvas.h"
#include "report/frame_drawing.h"
#include "sections/kouzai.h"

namespace fremoa {
namespace {

using L = TLoadObject;
using test::RecordingCanvas;

Tkouzai IxSection(double ix) {
  char line[128];
  std::snprintf(line, sizeof line, "1,T-%g,9,7.07,%.9g,0.61,2.89,0.26,15,1.35,100,9", ix, ix);
  Tkouzai k;
  k.SetString(line);
  return k;
}

void Add(TBaseRamen& m, int kind, int sizeN, int p0, int p1, int member, LoadCase c = LoadCase::None) {
  std::string line;
  MakeLoadLine("荷重", static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(m.AddLoad(load, c));
}

std::unique_ptr<Tyamagata_pin> Gable() {
  auto g = std::make_unique<Tyamagata_pin>();
  g->SetWidth(1000);
  g->SetHeight(600);
  g->SetColumnLength(400);
  g->SetBeam(IxSection(9000));
  g->SetColumn(IxSection(7000));
  return g;
}

std::vector<test::CanvasCall> Picture(TBaseRamen& m, const char* combination, DiagramScale scale) {
  RecordingCanvas canvas;
  if (combination) {
    DrawCombinationDiagram(m, combination, canvas, scale);
  } else {
    DrawMomentDiagram(m, canvas, scale);
  }
  return canvas.Calls();
}

// The same picture: the same calls with the same values written; an ordinate may lie one
// pixel off where it falls on a pixel's edge (the combination's lists are summed per load
// in double, those of the hand design by the frame in single precision).
void ExpectSamePicture(const std::vector<test::CanvasCall>& got, const std::vector<test::CanvasCall>& want,
                       int mostOffByOne = 4) {
  ASSERT_EQ(got.size(), want.size());
  int offByOne = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].op, want[i].op) << i;
    EXPECT_EQ(got[i].args, want[i].args) << got[i];
    // A member's check ratio is the design's own (over all its states), so the hand design
    // with other loads has other ratios; every other text is the same.
    const bool ratio = got[i].text.rfind("検定比", 0) == 0;
    if (!ratio) {
      EXPECT_EQ(got[i].text, want[i].text) << got[i];
    }
    ASSERT_EQ(got[i].points.size(), want[i].points.size()) << got[i];
    for (std::size_t j = 0; j < got[i].points.size(); ++j) {
      const int dx = std::abs(got[i].points[j].x - want[i].points[j].x);
      const int dy = std::abs(got[i].points[j].y - want[i].points[j].y);
      EXPECT_LE(std::max(dx, dy), 1) << got[i];
      if (dx + dy > 0) ++offByOne;
    }
  }
  EXPECT_LE(offByOne, mostOffByOne);
}

TEST(CombinationDiagram, IsTheDiagramOfTheFactoredLoads) {
  // 多雪区域, wind with 0.35 S from the right: G + 0.35 S + W mirrored; the 未分類 load and
  // the earthquake stay out. 0.35 × 2000 N/m = 700 N/m exactly. The members' self-weight,
  // when included, is in the combination once, as in the hand design.
  for (bool selfWeight : {false, true}) {
    SCOPED_TRACE(selfWeight ? "with self-weight" : "without self-weight");
    CheckSettings settings;
    settings.selfWeight = selfWeight;
    auto g = Gable();
    g->SetCheckSettings(settings);
    g->SetHeavySnow(true);
    Add(*g, L::kDistributed, 1500, 0, 1000, L::kBeam, LoadCase::G);
    Add(*g, L::kDistributed, 2000, 0, 500, L::kBeam, LoadCase::S);
    Add(*g, L::kDistributed, -800, 0, 400, L::kLeftColumn, LoadCase::W);
    Add(*g, L::kConcentrated, 3000, 400, 400, L::kLeftColumn, LoadCase::W);
    Add(*g, L::kConcentrated, 5000, 250, 250, L::kBeam);
    Add(*g, L::kConcentrated, 9000, 400, 400, L::kRightColumn, LoadCase::K);
    g->Calculate();
    const auto before = g->BeamMoments();

    auto hand = Gable();
    hand->SetCheckSettings(settings);
    Add(*hand, L::kDistributed, 1500, 0, 1000, L::kBeam);
    Add(*hand, L::kDistributed, 700, 0, 500, L::kBeam);
    Add(*hand, L::kDistributed, 800, 0, 400, L::kRightColumn);
    Add(*hand, L::kConcentrated, -3000, 400, 400, L::kRightColumn);
    for (DiagramScale scale : {DiagramScale::Auto, DiagramScale::Fixed}) {
      // The self-weight is one more term summed in double against the hand design's single
      // precision: a few more ordinates on a pixel's edge.
      ExpectSamePicture(Picture(*g, "短期 暴風時 積雪 右から", scale), Picture(*hand, nullptr, scale),
                        selfWeight ? 12 : 4);
    }
    // The design's own lists are those of all its loads still.
    EXPECT_EQ(g->BeamMoments(), before);
    // 全荷重 is the plain diagram.
    const auto all = Picture(*g, "全荷重", DiagramScale::Auto);
    const auto plain = Picture(*g, nullptr, DiagramScale::Auto);
    ASSERT_EQ(all.size(), plain.size());
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(test::Describe(all[i]), test::Describe(plain[i]));
  }
}

TEST(CombinationDiagram, PortalLongTermAndUnknownNames) {
  auto p = std::make_unique<Tmongata_pin>();
  p->SetWidth(700);
  p->SetHeight(320);
  p->SetBeam(IxSection(9000));
  p->SetColumn(IxSection(5000));
  Add(*p, L::kDistributed, 1200, 0, 700, L::kBeam, LoadCase::G);
  Add(*p, L::kConcentrated, 4000, 150, 150, L::kBeam, LoadCase::P);
  Add(*p, L::kDistributed, -900, 0, 320, L::kLeftColumn, LoadCase::W);

  auto hand = std::make_unique<Tmongata_pin>();
  hand->SetWidth(700);
  hand->SetHeight(320);
  hand->SetBeam(IxSection(9000));
  hand->SetColumn(IxSection(5000));
  Add(*hand, L::kDistributed, 1200, 0, 700, L::kBeam);
  Add(*hand, L::kConcentrated, 4000, 150, 150, L::kBeam);
  ExpectSamePicture(Picture(*p, "長期", DiagramScale::Auto), Picture(*hand, nullptr, DiagramScale::Auto));

  try {
    RecordingCanvas canvas;
    DrawCombinationDiagram(*p, "短期 地震時 左から", canvas, DiagramScale::Auto);
    ADD_FAILURE() << "drew an unknown combination";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "荷重の組合せ「短期 地震時 左から」はありません。組合せは「全荷重」、「長期」、"
              "「短期 暴風時 左から」、「短期 暴風時 右から」です。");
  }
  for (int i = 0; i < 3; ++i) p->SetLoadCase(i, LoadCase::None);
  RecordingCanvas canvas;
  EXPECT_THROW(DrawCombinationDiagram(*p, "長期", canvas, DiagramScale::Auto), Error);
}

}  // namespace
}  // namespace fremoa
