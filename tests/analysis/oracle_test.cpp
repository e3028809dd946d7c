// Member forces and displacements against the independent stiffness solution: every
// point of every member (M, N, Q, ux, uy) and the reactions, for every load case of both
// frames over a table of frames, both load signs, and all loads together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "analysis_support.h"

namespace fremoa::test {
namespace {

using analysis::PointResult;
using L = TLoadObject;

// Whether point i of a member's list stands just after a point force (the second of a
// pair with one s), or at the start of the member: the side the solver must take.
bool After(const std::vector<PointResult>& pts, std::size_t i) {
  // The start has no point before it, so this test must come first: with i unsigned, pts[i - 1]
  // would read outside the list.
  if (i == 0) return true;
  // Exact equality is enough, since the two points of a pair carry one s. With s = 1.0, 1.5, 1.5
  // the answers are true, false, true: the first 1.5 takes the side before the force, the second
  // the side after it.
  return pts[i - 1].s == pts[i].s;
}

// Every result of the analysis within 0.5 % of the largest value of its quantity plus
// 0.01 (kN, kN·m, mm) of the solver's.
void ExpectMatchesOracle(const TBaseRamen& model) {
  const analysis::Analysis a = analysis::Analyse(analysis::FrameOf(model));
  const Oracle o(model);
  // The index k serves for both member lists below, so the counts must agree before any
  // comparison. A failure here leaves only this helper; the calling test goes on to its next case.
  ASSERT_EQ(static_cast<int>(a.total.members.size()), o.members);
  struct Want {
    double M, N, Q, ux, uy;
  };
  // Two passes are needed: the tolerance depends on the largest value in the whole frame, so every
  // wanted value is collected before one is judged.
  std::vector<std::vector<Want>> want(a.total.members.size());
  // A quantity that is zero throughout keeps 0 here and is judged by the 0.01 alone.
  double big[5] = {};
  for (std::size_t k = 0; k < want.size(); ++k) {
    const auto& pts = a.total.members[k];
    const int mk = static_cast<int>(k);
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const double s = pts[i].s;
      const bool after = After(pts, i);
      // Displacement and moment are continuous across a point force, so neither call takes a side;
      // N and Q can jump there and need it.
      const auto u = o.f.PointDisplacement(mk, s);
      // The solver's moment is positive for tension on the left: the other way round.
      const Want w{-o.f.Moment(mk, s), o.f.AxialForce(mk, s, after), -o.f.ShearForce(mk, s, after),
                   1000 * u[0], 1000 * u[1]};
      // One entry per point, in the order of pts, so that want[k][i] in the second pass belongs to
      // the same point.
      want[k].push_back(w);
      const double v[5] = {w.M, w.N, w.Q, w.ux, w.uy};
      for (int q = 0; q < 5; ++q) big[q] = std::max(big[q], std::fabs(v[q]));
    }
  }
  static const char* const kNames[5] = {"M", "N", "Q", "ux", "uy"};
  int bad = 0;
  std::ostringstream first;
  for (std::size_t k = 0; k < want.size(); ++k) {
    const auto& pts = a.total.members[k];
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const PointResult& p = pts[i];
      const double got[5] = {p.M, p.N, p.Q, p.ux, p.uy};
      const Want& w = want[k][i];
      const double exp[5] = {w.M, w.N, w.Q, w.ux, w.uy};
      for (int q = 0; q < 5; ++q) {
        // With a largest moment of 20 kN·m the tolerance is 0.005·20 + 0.01 = 0.11 kN·m at every
        // point, also where the moment passes through zero and a relative error would mean
        // nothing.
        const double tol = 0.005 * big[q] + 0.01;
        // A NaN makes this comparison false, so it is counted as off and not skipped.
        if (std::fabs(got[q] - exp[q]) <= tol) continue;
        // The count goes up for each value off, but only the first eight are written out, which
        // keeps the message short.
        if (bad++ < 8) {
          first << "  " << a.frame.members[k].name << " s=" << p.s << " " << kNames[q] << " = "
                << got[q] << ", solver " << exp[q] << "\n";
        }
      }
    }
  }
  // One expectation for all the points gives a single failure per model.
  EXPECT_EQ(bad, 0) << bad << " values off:\n" << first.str();

  // Reactions: the solver's nodes 0 and last are the bases.
  const int right = o.members == 3 ? 3 : 4;
  const auto rl = o.f.Reaction(0), rr = o.f.Reaction(right);
  // Both components at both bases share one scale. A horizontal reaction near zero under a
  // vertical load is thus measured against the large vertical ones: with 10 kN as the largest,
  // within 0.06 kN.
  const double rb = std::max({std::fabs(rl[0]), std::fabs(rl[1]), std::fabs(rr[0]), std::fabs(rr[1])});
  const double tol = 0.005 * rb + 0.01;
  EXPECT_NEAR(a.total.reactions.leftH, rl[0], tol);
  EXPECT_NEAR(a.total.reactions.leftV, rl[1], tol);
  EXPECT_NEAR(a.total.reactions.rightH, rr[0], tol);
  EXPECT_NEAR(a.total.reactions.rightV, rr[1], tol);
}

// One row of a case table, positions in cm. Point rows give the place in p0 and leave p1 at 0;
// uniform rows give start and end. The size is left out because each row runs with two of them.
struct LoadCase {
  const char* what;
  int kind, p0, p1, member;
};

// ---- portal --------------------------------------------------------------------------

struct PortalSize {
  int width, height;
  double ib, ic;
};

// GoogleTest finds this by argument-dependent lookup and prints the frame with it when a case
// fails; without it the parameter would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const PortalSize& f) {
  return out << f.width << "x" << f.height << " Ib=" << f.ib << " Ic=" << f.ic;
}

class PortalForces : public ::testing::TestWithParam<PortalSize> {};

// Positions follow from the frame by integer division. For 600 × 300 the off-grid points fall at
// 202 on the beam, 101 on the left column and 203 on the right one.
TEST_P(PortalForces, EveryCaseBothSigns) {
  const PortalSize fr = GetParam();
  const int W = fr.width, H = fr.height;
  const std::vector<LoadCase> cases = {
      {"point, beam, left end", L::kConcentrated, 0, 0, L::kBeam},
      {"point, beam, off the grid", L::kConcentrated, W / 3 + 2, 0, L::kBeam},
      {"point, beam, mid-span", L::kConcentrated, W / 2, 0, L::kBeam},
      {"point, beam, right end", L::kConcentrated, W, 0, L::kBeam},
      {"point, left column, at the base (fitted to 1)", L::kConcentrated, 0, 0, L::kLeftColumn},
      {"point, left column, off the grid", L::kConcentrated, H / 3 + 1, 0, L::kLeftColumn},
      {"point, left column, at the top", L::kConcentrated, H, 0, L::kLeftColumn},
      {"point, right column, off the grid", L::kConcentrated, 2 * H / 3 + 3, 0, L::kRightColumn},
      {"point, right column, at the top", L::kConcentrated, H, 0, L::kRightColumn},
      {"uniform, beam", L::kDistributed, 0, W, L::kBeam},
      {"uniform, left column", L::kDistributed, 0, H, L::kLeftColumn},
      {"uniform, right column", L::kDistributed, 0, H, L::kRightColumn},
  };
  for (const LoadCase& lc : cases) {
    for (int size : {12000, -7000}) {
      // The expectations sit in the shared helper, so this trace is what tells which load case and
      // sign failed.
      SCOPED_TRACE(::testing::Message() << lc.what << ", " << size << " N");
      // A new model for each run, so that only the one load acts.
      auto m = Portal(fr.width, fr.height, fr.ib, fr.ic);
      Add(*m, lc.kind, size, lc.p0, lc.p1, lc.member);
      ExpectMatchesOracle(*m);
    }
  }
}

// Checks the superposition, with the points of several loads merged on one member. A positive
// column load acts toward -x, so the negative "wind" and "lee" both push toward +x.
TEST_P(PortalForces, AllLoadsTogether) {
  const PortalSize fr = GetParam();
  auto m = Portal(fr.width, fr.height, fr.ib, fr.ic);
  Add(*m, L::kDistributed, 3000, 0, fr.width, L::kBeam, "roof");
  Add(*m, L::kConcentrated, 15000, fr.width / 4 + 1, 0, L::kBeam, "hoist");
  Add(*m, L::kDistributed, -1500, 0, fr.height, L::kLeftColumn, "wind");
  Add(*m, L::kDistributed, -700, 0, fr.height, L::kRightColumn, "lee");
  Add(*m, L::kConcentrated, 4000, fr.height / 2 + 2, 0, L::kRightColumn, "brace");
  ExpectMatchesOracle(*m);
}

// Each frame runs the 12 cases with both signs, 24 comparisons, and then the combined loads once.
INSTANTIATE_TEST_SUITE_P(Frames, PortalForces,
                         ::testing::Values(PortalSize{600, 300, 1810, 1810},
                                           PortalSize{900, 450, 7210, 3960},
                                           PortalSize{1203, 300, 2000, 8000},  // stiff columns, odd span
                                           PortalSize{400, 600, 500, 500},     // tall
                                           PortalSize{2000, 700, 23500, 4720}));

// ---- gable ---------------------------------------------------------------------------

struct GableSize {
  // Both heights are measured from the base: 300 and 400 mean a roof rise of 100 cm.
  int width, eave, ridge;
  double ib, ic;
};

std::ostream& operator<<(std::ostream& out, const GableSize& f) {
  return out << f.width << "x" << f.eave << "/" << f.ridge << " Ib=" << f.ib << " Ic=" << f.ic;
}

class GableForces : public ::testing::TestWithParam<GableSize> {};

// On the side members the range selects the part: 0 to C is the column, C + 1 to H the roof side,
// so 301 to 400 covers the whole 1 m rise of the 300/400 frame. With an odd span of 1001, W / 2 is
// 500, half a centimetre short of the middle.
TEST_P(GableForces, EveryCaseBothSigns) {
  const GableSize fr = GetParam();
  const int W = fr.width, C = fr.eave, H = fr.ridge;
  const std::vector<LoadCase> cases = {
      {"point, left column, at the base (fitted to 1)", L::kConcentrated, 0, 0, L::kLeftColumn},
      {"point, left column, off the grid", L::kConcentrated, C / 3 + 2, 0, L::kLeftColumn},
      {"point, left column, at the eave", L::kConcentrated, C, 0, L::kLeftColumn},
      {"point, right column, off the grid", L::kConcentrated, C / 5 + 1, 0, L::kRightColumn},
      {"point, right column, at the eave", L::kConcentrated, C, 0, L::kRightColumn},
      {"point, beam, at the left eave", L::kConcentrated, 0, 0, L::kBeam},
      {"point, left rafter, off the grid", L::kConcentrated, W / 4 + 3, 0, L::kBeam},
      {"point, beam, at the ridge", L::kConcentrated, W / 2, 0, L::kBeam},
      {"point, right rafter, three quarters", L::kConcentrated, 3 * W / 4, 0, L::kBeam},
      {"point, beam, at the right eave", L::kConcentrated, W, 0, L::kBeam},
      {"uniform, whole beam", L::kDistributed, 0, W, L::kBeam},
      {"uniform, left half", L::kDistributed, 0, W / 2, L::kBeam},
      {"uniform, right half", L::kDistributed, W / 2, W, L::kBeam},
      {"uniform, left column", L::kDistributed, 0, C, L::kLeftColumn},
      {"uniform, left roof side", L::kDistributed, C + 1, H, L::kLeftColumn},
      {"uniform, right column", L::kDistributed, 0, C, L::kRightColumn},
      {"uniform, right roof side", L::kDistributed, C + 1, H, L::kRightColumn},
  };
  for (const LoadCase& lc : cases) {
    for (int size : {15000, -8000}) {
      SCOPED_TRACE(::testing::Message() << lc.what << ", " << size << " N");
      auto g = Gable(fr.width, fr.eave, fr.ridge, fr.ib, fr.ic);
      Add(*g, lc.kind, size, lc.p0, lc.p1, lc.member);
      ExpectMatchesOracle(*g);
    }
  }
}

// On the gable a positive column point load acts toward +x but a uniform one toward -x. The
// negative "crane" therefore pushes toward -x, against both "wind" loads, so a sign mixed up
// between the two kinds would show here.
TEST_P(GableForces, AllLoadsTogether) {
  const GableSize fr = GetParam();
  auto g = Gable(fr.width, fr.eave, fr.ridge, fr.ib, fr.ic);
  Add(*g, L::kDistributed, 4000, 0, fr.width, L::kBeam, "roof");
  Add(*g, L::kDistributed, 1500, fr.width / 2, fr.width, L::kBeam, "snow");
  Add(*g, L::kConcentrated, 20000, fr.width / 3, 0, L::kBeam, "hoist");
  Add(*g, L::kDistributed, -1200, 0, fr.eave, L::kLeftColumn, "wind");
  Add(*g, L::kDistributed, -1200, fr.eave + 1, fr.ridge, L::kLeftColumn, "wind roof");
  Add(*g, L::kConcentrated, -7000, fr.eave * 2 / 3, 0, L::kRightColumn, "crane");
  ExpectMatchesOracle(*g);
}

// The first two frames differ only in the beam's stiffness, which changes how the moment is shared
// between rafters and columns. Each frame runs 17 cases with both signs.
INSTANTIATE_TEST_SUITE_P(Frames, GableForces,
                         ::testing::Values(GableSize{1000, 300, 400, 2000, 2000},
                                           GableSize{1000, 300, 400, 7210, 2000},
                                           GableSize{600, 250, 400, 1000, 3000},  // steep roof
                                           GableSize{2000, 600, 700, 23500, 4720},
                                           GableSize{1001, 350, 500, 3000, 3000},  // odd span
                                           GableSize{400, 1200, 1500, 500, 500}));  // tall, narrow

}  // namespace
}  // namespace fremoa::test
