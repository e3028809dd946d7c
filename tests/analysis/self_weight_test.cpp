// The members' self-weight as a load group of the frame: the same as the loads it stands
// for (a beam load of the beam's weight, the columns' weight straight down their axes),
// and on a gable's rafters per horizontal metre.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "analysis_support.h"

namespace fremoa::test {
namespace {

using analysis::Analyse;
using analysis::FrameOf;
using analysis::Result;

// IxSection's table weight, 7.07 kg/m, in kN/m.
const double kW = 7.07 * 9.80665 / 1000.0;

void SelfWeight(TBaseRamen& m, bool on) {
  CheckSettings s = m.GetCheckSettings();
  s.selfWeight = on;
  m.SetCheckSettings(s);
}

TEST(SelfWeight, OneGroupAfterTheModelsLoadsOnlyWhenAsked) {
  auto m = Portal(600, 300, 2000, 1000);
  Add(*m, TLoadObject::kConcentrated, 10000, 200, 200, TLoadObject::kBeam);
  EXPECT_EQ(FrameOf(*m).loads.size(), 1u);
  SelfWeight(*m, true);
  const analysis::Frame f = FrameOf(*m);
  ASSERT_EQ(f.loads.size(), 2u);
  EXPECT_EQ(f.loads.back().name, "自重");
  EXPECT_EQ(f.loads.back().parts.size(), 3u);
  EXPECT_NEAR(analysis::SelfWeightOf(m->GetBeam()), kW, 1e-12);
}

// A new design has the self-weight on before it has sections: there is nothing to weigh,
// and calculating it is no error.
TEST(SelfWeight, NoneBeforeTheSectionsAreSet) {
  Tmongata_pin m;
  CheckSettings s;
  s.selfWeight = true;
  m.SetCheckSettings(s);
  EXPECT_FALSE(m.SelfWeight().has_value());
  EXPECT_NO_THROW(m.Calculate());
  m.SetBeam(IxSection(1000));
  EXPECT_FALSE(m.SelfWeight().has_value());
  m.SetColumn(IxSection(1000));
  ASSERT_TRUE(m.SelfWeight().has_value());
  EXPECT_NEAR(m.SelfWeight()->roof, kW, 1e-12);
}

// A portal with self-weight = the same without it + (the beam loaded with 1 kN/m − the
// same without) × w, and in the columns an axial force growing by w per metre downward.
TEST(SelfWeight, PortalIsTheSumOfBeamLoadAndColumnAxialForce) {
  auto base = Portal(600, 350, 4000, 2500);
  Add(*base, TLoadObject::kConcentrated, 12000, 200, 200, TLoadObject::kBeam);
  Add(*base, TLoadObject::kDistributed, -2000, 0, 350, TLoadObject::kLeftColumn);
  auto unit = Portal(600, 350, 4000, 2500);
  Add(*unit, TLoadObject::kConcentrated, 12000, 200, 200, TLoadObject::kBeam);
  Add(*unit, TLoadObject::kDistributed, -2000, 0, 350, TLoadObject::kLeftColumn);
  Add(*unit, TLoadObject::kDistributed, 1000, 0, 600, TLoadObject::kBeam);
  auto with = Portal(600, 350, 4000, 2500);
  Add(*with, TLoadObject::kConcentrated, 12000, 200, 200, TLoadObject::kBeam);
  Add(*with, TLoadObject::kDistributed, -2000, 0, 350, TLoadObject::kLeftColumn);
  SelfWeight(*with, true);

  const Result b = Analyse(FrameOf(*base)).total;
  Result expected = b;
  expected.AddScaled(Analyse(FrameOf(*unit)).total, kW).AddScaled(b, -kW);
  const Result a = Analyse(FrameOf(*with)).total;
  const double h = 3.5;
  ASSERT_EQ(a.members.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(a.members[k].size(), expected.members[k].size());
    const bool column = k != 1;
    for (std::size_t i = 0; i < a.members[k].size(); ++i) {
      const analysis::PointResult& p = a.members[k][i];
      const analysis::PointResult& q = expected.members[k][i];
      ASSERT_DOUBLE_EQ(p.s, q.s);
      EXPECT_NEAR(p.M, q.M, 1e-9);
      EXPECT_NEAR(p.Q, q.Q, 1e-9);
      EXPECT_NEAR(p.ux, q.ux, 1e-9);
      EXPECT_NEAR(p.uy, q.uy, 1e-9);
      // Columns run from the base: the weight above s presses on it.
      EXPECT_NEAR(p.N, q.N - (column ? kW * (h - p.s) : 0.0), 1e-9);
    }
  }
  EXPECT_NEAR(a.reactions.leftV, expected.reactions.leftV + kW * h, 1e-9);
  EXPECT_NEAR(a.reactions.rightV, expected.reactions.rightV + kW * h, 1e-9);
  EXPECT_NEAR(a.reactions.leftH, expected.reactions.leftH, 1e-9);
}

TEST(SelfWeight, GableRaftersCarryTheirWeightAlongTheSlope) {
  // Span 10 m, eaves 3 m, ridge 5 m: rafter √(25 + 4) = 5.385 m, cos θ = 5/5.385. The
  // weight w per metre of rafter is w/cos θ per horizontal metre: the moments are those of
  // a roof load of 1 kN/m over the span times w/cos θ.
  auto with = Gable(1000, 300, 500, 5000, 3000);
  SelfWeight(*with, true);
  auto roof = Gable(1000, 300, 500, 5000, 3000);
  Add(*roof, TLoadObject::kDistributed, 1000, 0, 1000, TLoadObject::kBeam);
  const double rafter = std::sqrt(29.0);
  const double perHorizontal = kW * rafter / 5.0;

  const Result a = Analyse(FrameOf(*with)).total;
  const Result r = Analyse(FrameOf(*roof)).total;
  for (std::size_t k : {1u, 2u}) {
    ASSERT_EQ(a.members[k].size(), r.members[k].size());
    for (std::size_t i = 0; i < a.members[k].size(); ++i) {
      EXPECT_NEAR(a.members[k][i].M, perHorizontal * r.members[k][i].M, 1e-9);
      EXPECT_NEAR(a.members[k][i].N, perHorizontal * r.members[k][i].N, 1e-9);
    }
  }
  // All of it reaches the bases: both rafters and both columns.
  EXPECT_NEAR(a.reactions.leftV + a.reactions.rightV, 2 * kW * rafter + 2 * kW * 3.0, 1e-9);
  EXPECT_NEAR(a.reactions.leftV, a.reactions.rightV, 1e-9);
}

}  // namespace
}  // namespace fremoa::test
