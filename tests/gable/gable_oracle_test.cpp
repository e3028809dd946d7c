// The gable frame's moment lists against an independent stiffness solution of the same
// frame: every point of the four lists, for all eleven load cases, over a table of
// frames, both load signs and several loads together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "gable_support.h"

namespace fremoa::test {
namespace {

// Every list point within 0.5% of the frame's largest moment plus 0.01 kN·m: the lists
// come from unrounded values, so only the single-precision storage of the lists is left.
void ExpectMatchesOracle(Tyamagata_pin& g) {
  g.Calculate();
  const GableOracle o(g);
  const double tol = 0.005 * o.f.MaxAbsMoment() + 0.01;
  const double B = g.GetBeamLength();
  int bad = 0;
  std::ostringstream first;
  auto check = [&](const char* list, int i, double got, double want) {
    if (std::fabs(got - want) <= tol) return;
    if (bad++ < 6) first << "  " << list << "[" << i << "] = " << got << ", stiffness " << want << "\n";
  };
  for (int i = 0; i < g.GetColumnPoints(); ++i) {
    const double x = 5.0 * i;
    check("left column", i, g.LeftColumnMoments()[i], o.LeftColumn(x));
    check("right column", i, g.RightColumnMoments()[i], o.RightColumn(x));
  }
  for (int j = 0; j < g.GetBeamPoints(); ++j) {
    const double x = 5.0 * j;
    check("left rafter", j, g.LeftBeamMoments()[j], o.LeftRafter(x, B));
    check("right rafter", j, g.BeamMoments()[j], o.RightRafter(x, B));
  }
  EXPECT_EQ(bad, 0) << bad << " points off by more than " << tol << " kN·m:\n" << first.str();
}

struct Frame {
  int width, eave, ridge;
  double ib, ic;
};

std::ostream& operator<<(std::ostream& out, const Frame& f) {
  return out << f.width << "x" << f.eave << "/" << f.ridge << " Ib=" << f.ib << " Ic=" << f.ic;
}

class GableVersusStiffness : public ::testing::TestWithParam<Frame> {};

struct LoadCase {
  const char* what;
  int kind, p0, p1, member;
};

// The eleven cases, with loads at the ends, at mid-span and in between.
std::vector<LoadCase> CasesFor(const Frame& fr) {
  const int W = fr.width, C = fr.eave, H = fr.ridge;
  using L = TLoadObject;
  std::vector<LoadCase> cases = {
      {"concentrated, left column, at the base (fitted to 1)", L::kConcentrated, 0, 0, L::kLeftColumn},
      {"concentrated, left column, mid-height", L::kConcentrated, C / 2, C / 2, L::kLeftColumn},
      {"concentrated, left column, at the eave", L::kConcentrated, C, C, L::kLeftColumn},
      {"concentrated, right column, low", L::kConcentrated, C / 5, C / 5, L::kRightColumn},
      {"concentrated, right column, mid-height", L::kConcentrated, C / 2, C / 2, L::kRightColumn},
      {"concentrated, right column, at the eave", L::kConcentrated, C, C, L::kRightColumn},
      {"concentrated, beam, at the left eave", L::kConcentrated, 0, 0, L::kBeam},
      {"concentrated, left rafter, quarter span", L::kConcentrated, W / 4, W / 4, L::kBeam},
      {"concentrated, left rafter, next to the ridge", L::kConcentrated, W / 2 - 5, W / 2 - 5, L::kBeam},
      {"concentrated, beam, at mid-span", L::kConcentrated, W / 2, W / 2, L::kBeam},
      {"concentrated, right rafter, three quarters", L::kConcentrated, 3 * W / 4, 3 * W / 4, L::kBeam},
      {"concentrated, beam, at the right eave", L::kConcentrated, W, W, L::kBeam},
      {"distributed, whole beam", L::kDistributed, 0, W, L::kBeam},
      {"distributed, left half", L::kDistributed, 0, W / 2, L::kBeam},
      {"distributed, right half", L::kDistributed, W / 2, W, L::kBeam},
      {"distributed, left column", L::kDistributed, 0, C, L::kLeftColumn},
      {"distributed, left roof side", L::kDistributed, C + 1, H, L::kLeftColumn},
      {"distributed, right column", L::kDistributed, 0, C, L::kRightColumn},
      {"distributed, right roof side", L::kDistributed, C + 1, H, L::kRightColumn},
  };
  return cases;
}

TEST_P(GableVersusStiffness, EveryCaseBothSigns) {
  const Frame fr = GetParam();
  for (const LoadCase& lc : CasesFor(fr)) {
    for (int size : {15000, -8000}) {
      SCOPED_TRACE(::testing::Message() << lc.what << ", " << size << " N");
      auto g = MakeGable(fr.width, fr.eave, fr.ridge, fr.ib, fr.ic);
      AddLoad(*g, "P", lc.kind, size, lc.p0, lc.p1, lc.member);
      ExpectMatchesOracle(*g);
    }
  }
}

TEST_P(GableVersusStiffness, SeveralLoadsTogether) {
  const Frame fr = GetParam();
  auto g = MakeGable(fr.width, fr.eave, fr.ridge, fr.ib, fr.ic);
  using L = TLoadObject;
  AddLoad(*g, "roof", L::kDistributed, 4000, 0, fr.width, L::kBeam);
  AddLoad(*g, "snow", L::kDistributed, 1500, fr.width / 2, fr.width, L::kBeam);
  AddLoad(*g, "hoist", L::kConcentrated, 20000, fr.width / 3, fr.width / 3, L::kBeam);
  AddLoad(*g, "wind", L::kDistributed, -1200, 0, fr.eave, L::kLeftColumn);
  AddLoad(*g, "wind roof", L::kDistributed, -1200, fr.eave + 1, fr.ridge, L::kLeftColumn);
  AddLoad(*g, "lee", L::kDistributed, -600, 0, fr.eave, L::kRightColumn);
  AddLoad(*g, "crane", L::kConcentrated, -7000, fr.eave * 2 / 3, 0, L::kRightColumn);
  AddLoad(*g, "brace", L::kConcentrated, 3000, fr.eave / 2, 0, L::kLeftColumn);
  ExpectMatchesOracle(*g);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GableVersusStiffness,
    ::testing::Values(Frame{1000, 300, 400, 2000, 2000},   // the worked example's frame
                      Frame{1000, 300, 400, 4000, 2000},   // Ib = 2 Ic
                      Frame{600, 250, 400, 1000, 3000},    // stiff columns, steep roof
                      Frame{1500, 450, 600, 7210, 2350},
                      Frame{2000, 600, 700, 23500, 4720},  // widest span, flat roof
                      Frame{1001, 350, 500, 3000, 3000},   // odd span: W div 2 is 500
                      Frame{800, 400, 440, 1500, 6000},    // the smallest rise, W div 20
                      Frame{400, 1200, 1500, 500, 500}));  // tall and narrow

}  // namespace
}  // namespace fremoa::test
