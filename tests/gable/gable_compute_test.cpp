// The gable frame's moment lists beyond the stiffness comparison: the worked example's
// numbers come from the same lines the report prints, loads add up, and an empty frame
// stays at zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gable_support.h"
#include "platform/errors.h"

namespace fremoa::test {
namespace {

using L = TLoadObject;

TEST(GableCompute, NoLoadsLeaveEveryListAtZero) {
  Tyamagata_pin g;  // no sections either: nothing is evaluated
  g.Calculate();
  for (float v : g.BeamMoments()) ASSERT_EQ(v, 0.0f);
  for (float v : g.LeftBeamMoments()) ASSERT_EQ(v, 0.0f);
  for (float v : g.RightColumnMoments()) ASSERT_EQ(v, 0.0f);
  for (float v : g.LeftColumnMoments()) ASSERT_EQ(v, 0.0f);
}

TEST(GableCompute, WorkedRafterLoad) {
  // 10 kN at 250 cm on the left rafter of the 1000/300/400 frame (rafter 510 cm): the lines
  // give H = 2.4013, Mb = -2.4013*3 = -7.20404, Mc = 12.5 - 2.4013*4 = 2.895 and
  // Mp = 18.75 - 2.4013*3.5 = 10.345, the load standing at s = 255 cm along the rafter;
  // the lists use the unrounded H, so the rounded values here hold to 0.01.
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "P1", L::kConcentrated, 10000, 250, 250, L::kBeam);
  g->Calculate();
  EXPECT_EQ(g->GetBeamPoints(), 102);
  EXPECT_EQ(g->GetColumnPoints(), 60);
  EXPECT_NEAR(g->LeftBeamMoments()[0], 7.204, 0.01);     // the eave, tension on top
  EXPECT_NEAR(g->LeftBeamMoments()[51], -10.345, 0.01);  // under the load
  EXPECT_NEAR(g->LeftBeamMoments()[50], 7.204 - (7.204 + 10.345) * 250 / 255, 0.01);
  EXPECT_NEAR(g->BeamMoments()[0], -2.895, 0.01);  // the ridge, tension underneath
  EXPECT_NEAR(g->BeamMoments()[101], -2.895 + (2.895 + 7.204) * 505 / 510, 0.01);
  EXPECT_NEAR(g->LeftColumnMoments()[59], -7.204 * 295 / 300, 0.01);  // tension outside
  EXPECT_NEAR(g->RightColumnMoments()[59], 7.204 * 295 / 300, 0.01);
  EXPECT_EQ(g->LeftColumnMoments()[0], 0.0f);  // the pinned bases
  EXPECT_EQ(g->RightColumnMoments()[0], 0.0f);
  // Entries past the point counts stay untouched.
  EXPECT_EQ(g->LeftBeamMoments()[102], 0.0f);
  EXPECT_EQ(g->LeftColumnMoments()[60], 0.0f);
}

TEST(GableCompute, LoadsAddUpAndARecalculationStartsAfresh) {
  const struct {
    int kind, size, p0, p1, member;
  } loads[] = {
      {L::kDistributed, 3000, 0, 1200, L::kBeam},
      {L::kConcentrated, -5000, 200, 200, L::kRightColumn},
      {L::kDistributed, 1000, 451, 600, L::kLeftColumn},
  };
  auto both = MakeGable(1200, 450, 600, 5000, 3000);
  std::vector<std::unique_ptr<Tyamagata_pin>> singles;
  for (const auto& l : loads) {
    AddLoad(*both, "x", l.kind, l.size, l.p0, l.p1, l.member);
    singles.push_back(MakeGable(1200, 450, 600, 5000, 3000));
    AddLoad(*singles.back(), "x", l.kind, l.size, l.p0, l.p1, l.member);
    singles.back()->Calculate();
  }
  both->Calculate();
  both->Calculate();
  for (int j = 0; j < both->GetBeamPoints(); ++j) {
    float sumLeft = 0, sumRight = 0;
    for (const auto& s : singles) sumLeft += s->LeftBeamMoments()[j], sumRight += s->BeamMoments()[j];
    ASSERT_NEAR(both->LeftBeamMoments()[j], sumLeft, 1e-4) << j;
    ASSERT_NEAR(both->BeamMoments()[j], sumRight, 1e-4) << j;
  }
  for (int i = 0; i < both->GetColumnPoints(); ++i) {
    float sumLeft = 0, sumRight = 0;
    for (const auto& s : singles) {
      sumLeft += s->LeftColumnMoments()[i], sumRight += s->RightColumnMoments()[i];
    }
    ASSERT_NEAR(both->LeftColumnMoments()[i], sumLeft, 1e-4) << i;
    ASSERT_NEAR(both->RightColumnMoments()[i], sumRight, 1e-4) << i;
  }
}

TEST(GableCompute, UnfittedColumnLoadAtTheBaseFromAFileCarriesIntoTheBase) {
  // A design file brings a concentrated column load at height 0, which the frame's own
  // fitting (and so every way of opening a file) never leaves. Taken as it stands, the load
  // goes straight into the pinned base: no moment anywhere, and no division by its height.
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "P", L::kConcentrated, 10000, 100, 100, L::kLeftColumn);
  std::vector<std::string> lines = g->SaveToLines();
  ASSERT_EQ(lines.size(), 19u);
  lines[18] = "LoadObject,P,0,10000,10000,0,0,2,";
  auto fromFile = std::make_unique<Tyamagata_pin>();
  fromFile->LoadFromLines(lines);
  ASSERT_EQ(fromFile->GetLoad(0).Getpoint(0), 0);
  ASSERT_NO_THROW(fromFile->Calculate());
  for (int i = 0; i < fromFile->GetColumnPoints(); ++i) {
    EXPECT_NEAR(fromFile->LeftColumnMoments()[i], 0.0f, 1e-5) << i;
  }
}

}  // namespace
}  // namespace fremoa::test
