// The member-force analysis on its own: a hand-worked portal, equilibrium of every
// result, the jumps under a point force, sums and mirror images of results, and the
// frames and loads it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "analysis_support.h"
#include "test_frame.h"

namespace fremoa::test {
namespace {

using namespace fremoa::analysis;
using L = TLoadObject;

const PointResult& At(const Result& r, int member, double s, bool after = false) {
  const auto& pts = r.members.at(static_cast<std::size_t>(member));
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (std::fabs(pts[i].s - s) < 1e-9) {
      if (after && i + 1 < pts.size() && pts[i + 1].s == pts[i].s) return pts[i + 1];
      return pts[i];
    }
  }
  throw std::out_of_range("no such point");
}

TEST(HandCase, Portal600x300WithTenKilonewtonsAtMidSpan) {
  // Portal 6 m × 3 m, Ib = Ic = 1810 cm⁴, P = 10 kN at mid-span.
  // k = (Ib/Ic)(h/l) = 0.5. Thrust of a two-hinged portal under a central point load:
  //   H = 3 P l / (8 h (2k + 3)) = 3·10·6 / (8·3·4) = 1.875 kN (the bases push inward:
  //   the left base's H is +1.875 toward +x, the right base's -1.875).
  // Knee moments M = H h = 5.625 kN·m (outside in tension), mid-span 10·6/4 - 5.625 = 9.375.
  // EI = 205 kN/mm² × 1810 cm⁴ = 205e6 kN/m² × 1810e-8 m⁴ = 3710.5 kN·m².
  // Mid-span deflection: the simple beam's P l³ / (48 EI) less the lift of the two end
  // moments M l² / (8 EI):
  //   2160 / 178104 - 202.5 / 29684 = 0.0121277 - 0.0068219 = 0.0053059 m = 5.306 mm down.
  // The knees do not sway: by symmetry they move apart by equal amounts, and the beam
  // does not stretch.
  auto m = Portal(600, 300, 1810, 1810);
  Add(*m, L::kConcentrated, 10000, 300, 300, L::kBeam);
  const Analysis a = Analyse(FrameOf(*m));
  const Result& r = a.total;
  EXPECT_NEAR(r.reactions.leftH, 1.875, 1e-9);
  EXPECT_NEAR(r.reactions.rightH, -1.875, 1e-9);
  EXPECT_NEAR(r.reactions.leftV, 5, 1e-9);
  EXPECT_NEAR(r.reactions.rightV, 5, 1e-9);
  const int beam = 1;
  EXPECT_NEAR(At(r, beam, 3.0).uy, -5.3059, 1e-4);
  EXPECT_NEAR(At(r, beam, 3.0).ux, 0, 1e-9);
  EXPECT_NEAR(At(r, beam, 3.0).M, 9.375, 1e-9);
  EXPECT_NEAR(At(r, beam, 0).M, -5.625, 1e-9);
  EXPECT_NEAR(At(r, 0, 3.0).ux, 0, 1e-9);  // left knee
  EXPECT_NEAR(At(r, 0, 3.0).M, -5.625, 1e-9);  // left column: +x side in compression
  // The beam carries the thrust as compression; the columns carry the vertical reactions.
  EXPECT_NEAR(At(r, beam, 1.0).N, -1.875, 1e-9);
  EXPECT_NEAR(At(r, 0, 1.0).N, -5, 1e-9);
  EXPECT_NEAR(At(r, beam, 3.0, false).Q, 5, 1e-9);
  EXPECT_NEAR(At(r, beam, 3.0, true).Q, -5, 1e-9);
}

// The sum of each result's reactions and its loads, forces and moment about the left
// base, is zero; and under a point force N and Q jump by the force's components.
TEST(Equilibrium, EveryLoadOfBothFramesAndTheJumpsUnderPointForces) {
  auto portal = Portal(900, 450, 7210, 3960);
  Add(*portal, L::kDistributed, 3000, 0, 900, L::kBeam, "roof");
  Add(*portal, L::kConcentrated, 15000, 227, 0, L::kBeam, "hoist");
  Add(*portal, L::kDistributed, -1500, 0, 450, L::kLeftColumn, "wind");
  Add(*portal, L::kConcentrated, 4000, 123, 0, L::kRightColumn, "brace");
  auto gable = Gable(1200, 400, 550, 7210, 3960);
  Add(*gable, L::kDistributed, 4000, 0, 1200, L::kBeam, "roof");
  Add(*gable, L::kDistributed, 1500, 600, 1200, L::kBeam, "snow");
  Add(*gable, L::kConcentrated, 20000, 333, 0, L::kBeam, "hoist");
  Add(*gable, L::kConcentrated, 9000, 877, 0, L::kBeam, "hoist 2");
  Add(*gable, L::kDistributed, -1200, 401, 550, L::kLeftColumn, "wind roof");
  Add(*gable, L::kConcentrated, -7000, 250, 0, L::kRightColumn, "crane");
  for (TBaseRamen* model : {static_cast<TBaseRamen*>(portal.get()), static_cast<TBaseRamen*>(gable.get())}) {
    const Frame frame = FrameOf(*model);
    const Analysis a = Analyse(frame);
    ASSERT_EQ(a.perLoad.size(), frame.loads.size());
    const Node& left = frame.nodes.at(static_cast<std::size_t>(frame.LeftBase()));
    const Node& right = frame.nodes.at(static_cast<std::size_t>(frame.RightBase()));
    for (std::size_t i = 0; i < frame.loads.size(); ++i) {
      SCOPED_TRACE(frame.kind + " " + frame.loads[i].name);
      const Reactions& r = a.perLoad[i].reactions;
      double fx = r.leftH + r.rightH, fy = r.leftV + r.rightV;
      double mA = (right.x - left.x) * r.rightV;
      for (const Load& l : frame.loads[i].parts) {
        const Member& m = frame.members[static_cast<std::size_t>(l.member)];
        const Node& a0 = frame.nodes[static_cast<std::size_t>(m.from)];
        const Node& a1 = frame.nodes[static_cast<std::size_t>(m.to)];
        const double len = frame.Length(l.member);
        const double tx = (a1.x - a0.x) / len, ty = (a1.y - a0.y) / len;
        double per = 1;
        if (l.per == Per::HorizontalProjection) per = std::fabs(tx);
        if (l.per == Per::VerticalProjection) per = std::fabs(ty);
        const double k = l.point ? 1.0 : (l.s2 - l.s1) * per;
        const double at = 0.5 * (l.s1 + l.s2);
        const double x = a0.x + tx * at - left.x, y = a0.y + ty * at - left.y;
        fx += k * l.fx;
        fy += k * l.fy;
        mA += x * k * l.fy - y * k * l.fx;
        if (l.point) {
          const PointResult& before = At(a.perLoad[i], l.member, l.s1, false);
          const PointResult& after = At(a.perLoad[i], l.member, l.s1, true);
          EXPECT_NEAR(after.N - before.N, -(l.fx * tx + l.fy * ty), 1e-9);
          EXPECT_NEAR(after.Q - before.Q, -(l.fx * ty - l.fy * tx), 1e-9);
          EXPECT_NEAR(after.M, before.M, 1e-9);
        }
      }
      EXPECT_NEAR(fx, 0, 1e-9);
      EXPECT_NEAR(fy, 0, 1e-9);
      EXPECT_NEAR(mA, 0, 1e-8);
    }
  }
}

// The total is the sum of the per-load results, and results scale; a load and its
// mirror image give mirrored results.
TEST(Linearity, SumsScalesAndMirrorImages) {
  auto g = Gable(1000, 300, 420, 4000, 2000);
  Add(*g, L::kConcentrated, 12000, 190, 0, L::kBeam, "P");
  Add(*g, L::kDistributed, -2000, 0, 300, L::kLeftColumn, "wind");
  Add(*g, L::kConcentrated, 5000, 170, 0, L::kLeftColumn, "brace");
  Frame frame = FrameOf(*g);
  const std::size_t n = frame.loads.size();
  for (std::size_t i = 0; i < n; ++i) frame.loads.push_back(Mirrored(frame, frame.loads[i]));
  const Analysis a = Analyse(frame);

  Result sum = a.perLoad[0].Scaled(2.0);
  sum.AddScaled(a.perLoad[0], -1.0);
  for (std::size_t i = 1; i < a.perLoad.size(); ++i) sum += a.perLoad[i];
  EXPECT_NEAR(sum.reactions.leftV, a.total.reactions.leftV, 1e-9);
  const PointResult& got = At(sum, 1, 2.0);
  const PointResult& want = At(a.total, 1, 2.0);
  EXPECT_NEAR(got.M, want.M, 1e-9);
  EXPECT_NEAR(got.uy, want.uy, 1e-9);

  // Mirror pairs: the columns (both drawn upward) and the rafters (B→C against C→D).
  const double L = frame.Length(1);
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(frame.loads[i].name);
    const Result& r = a.perLoad[i];
    const Result& m = a.perLoad[n + i];
    EXPECT_NEAR(m.reactions.leftV, r.reactions.rightV, 1e-9);
    EXPECT_NEAR(m.reactions.leftH, -r.reactions.rightH, 1e-9);
    for (double s : {0.0, 1.05, 2.5}) {
      const PointResult& c = At(r, 0, s);
      const PointResult& cm = At(m, 3, s);
      EXPECT_NEAR(cm.M, -c.M, 1e-9);
      EXPECT_NEAR(cm.N, c.N, 1e-9);
      EXPECT_NEAR(cm.ux, -c.ux, 1e-9);
      EXPECT_NEAR(cm.uy, c.uy, 1e-9);
    }
    // The rafters' own grids do not mirror: compare at the ends and under the load.
    for (double s : {0.0, 1.9 / 5.0 * L, L}) {
      const PointResult& b = At(r, 1, s);
      const PointResult& bm = At(m, 2, L - s);
      EXPECT_NEAR(bm.M, b.M, 1e-9);
      EXPECT_NEAR(bm.ux, -b.ux, 1e-9);
      EXPECT_NEAR(bm.uy, b.uy, 1e-9);
      if (s == 0.0 || s == L) {
        EXPECT_NEAR(bm.N, b.N, 1e-9);
      }
    }
  }
}

TEST(Points, GridEndsLoadPointsAndPairsUnderPointForces) {
  auto m = Portal(603, 300, 2000, 2000);
  Add(*m, L::kConcentrated, 1000, 137, 0, L::kBeam);   // inside, off the grid
  Add(*m, L::kConcentrated, 1000, 600, 0, L::kBeam);   // on the grid
  Add(*m, L::kConcentrated, 1000, 603, 0, L::kBeam);   // at the end
  const Analysis a = Analyse(FrameOf(*m));
  const auto& beam = a.total.members[1];
  std::vector<double> want;
  for (int i = 0; i <= 120; ++i) {
    want.push_back(i * 5 / 100.0);
    if (i == 27) want.insert(want.end(), {1.37, 1.37});
    if (i == 120) want.push_back(6.0);
  }
  want.push_back(6.03);
  ASSERT_EQ(beam.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(beam[i].s, want[i], 1e-12) << i;
  // Every result of the analysis has the same points, whichever load it is for.
  for (const Result& r : a.perLoad) EXPECT_EQ(r.members[1].size(), beam.size());
}

TEST(Refusals, FramesAndLoadsThatCannotBeSolved) {
  auto m = Portal(600, 300, 1810, 1810);
  Add(*m, L::kConcentrated, 1000, 300, 0, L::kBeam);
  const Frame good = FrameOf(*m);
  {
    Frame f = good;
    f.loads[0].parts[0].s1 = f.loads[0].parts[0].s2 = 6.5;
    EXPECT_THROW(Analyse(f), std::invalid_argument);
  }
  {
    Frame f = good;
    f.loads[0].parts[0].member = 3;
    EXPECT_THROW(Analyse(f), std::invalid_argument);
  }
  {
    Frame f = good;
    f.members[0].ixCm4 = 0;
    EXPECT_THROW(Analyse(f), std::invalid_argument);
  }
  {
    Frame f = good;
    f.nodes[3].y = 0.5;  // bases at different levels
    EXPECT_THROW(Analyse(f), std::invalid_argument);
  }
  {
    Frame f = good;
    std::swap(f.members[1], f.members[2]);  // not a chain
    EXPECT_THROW(Analyse(f), std::invalid_argument);
  }
  {
    Frame f = good;
    f.nodes[2].x = 5.0;  // not symmetric
    EXPECT_THROW(Mirrored(f, f.loads[0]), std::invalid_argument);
  }
  TestFrame other;
  EXPECT_THROW(FrameOf(other), std::invalid_argument);
}

TEST(Refusals, LoadKindsWithoutFormulasGiveNothing) {
  auto m = Portal(600, 300, 1810, 1810);
  Add(*m, 3, 5000, 100, 200, L::kBeam, "kind 3");
  const Analysis a = Analyse(FrameOf(*m));
  ASSERT_EQ(a.perLoad.size(), 1u);
  EXPECT_EQ(a.perLoad[0].name, "kind 3");
  for (const auto& list : a.total.members)
    for (const PointResult& p : list) {
      EXPECT_EQ(p.M, 0);
      EXPECT_EQ(p.uy, 0);
    }
}

}  // namespace
}  // namespace fremoa::test
