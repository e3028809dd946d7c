// A mirrored load's moments are the mirror image of the load's own: for every load case
// of both frame types, both signs, the two models are calculated independently and their
// lists compared with left and right exchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "frames/mirror.h"
#include "model/loadobject.h"
#include "platform/errors.h"
#include "test_frame.h"

namespace fremoa {
namespace {

Tkouzai SectionWithIx(double ix) {
  char line[128];
  std::snprintf(line, sizeof line, "1,TEST,9,7.07,%.9g,0.61,2.89,0.26,15,1.35,100,9", ix);
  Tkouzai k;
  k.SetString(line);
  return k;
}

struct Frame {
  int type;
  int width, eave, ridge;  // the portal's height is its eave
  double ib, ic;
};

std::ostream& operator<<(std::ostream& out, const Frame& f) {
  return out << (f.type == kPortalFrame ? "portal " : "gable ") << f.width << "x" << f.eave << "/"
             << f.ridge << " Ib=" << f.ib << " Ic=" << f.ic;
}

std::unique_ptr<TBaseRamen> Make(const Frame& f) {
  auto m = CreateFrame(f.type);
  m->SetWidth(f.width);
  if (f.type == kGableFrame) {
    m->SetHeight(f.ridge);
    m->SetColumnLength(f.eave);
  } else {
    m->SetHeight(f.eave);
  }
  m->SetBeam(SectionWithIx(f.ib));
  m->SetColumn(SectionWithIx(f.ic));
  return m;
}

TLoadObject MakeLoad(int kind, int size, int p0, int p1, int member) {
  std::string line;
  MakeLoadLine("L", static_cast<std::uint8_t>(kind), {size, size}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  return load;
}

struct LoadSpec {
  const char* what;
  int kind, p0, p1, member;
};

// Every formula of both frames, at the ends, in the middle and in between.
std::vector<LoadSpec> CasesFor(const Frame& f) {
  using L = TLoadObject;
  const int W = f.width, C = f.eave, H = f.ridge;
  std::vector<LoadSpec> cases = {
      {"point, left column, low", L::kConcentrated, C / 5, C / 5, L::kLeftColumn},
      {"point, left column, mid-height", L::kConcentrated, C / 2, C / 2, L::kLeftColumn},
      {"point, right column, at the top", L::kConcentrated, C, C, L::kRightColumn},
      {"point, right column, 3/4", L::kConcentrated, 3 * C / 4, 3 * C / 4, L::kRightColumn},
      {"point, beam, left end", L::kConcentrated, 0, 0, L::kBeam},
      {"point, beam, quarter span", L::kConcentrated, W / 4, W / 4, L::kBeam},
      {"point, beam, just left of mid-span", L::kConcentrated, W / 2 - 5, W / 2 - 5, L::kBeam},
      {"point, beam, mid-span", L::kConcentrated, W / 2, W / 2, L::kBeam},
      {"point, beam, 3/4 span", L::kConcentrated, 3 * W / 4, 3 * W / 4, L::kBeam},
      {"point, beam, right end", L::kConcentrated, W, W, L::kBeam},
      {"distributed, whole beam", L::kDistributed, 0, W, L::kBeam},
      {"distributed, left column", L::kDistributed, 0, C, L::kLeftColumn},
      {"distributed, right column", L::kDistributed, 0, C, L::kRightColumn},
  };
  if (f.type == kGableFrame) {
    cases.push_back({"distributed, left half", L::kDistributed, 0, W / 2, L::kBeam});
    cases.push_back({"distributed, right half", L::kDistributed, W / 2, W, L::kBeam});
    cases.push_back({"distributed, left roof side", L::kDistributed, C + 1, H, L::kLeftColumn});
    cases.push_back({"distributed, right roof side", L::kDistributed, C + 1, H, L::kRightColumn});
  }
  return cases;
}

// The largest moment of all four lists, for the tolerance.
double Largest(const TBaseRamen& m) {
  double most = 0;
  for (int i = 0; i < m.GetBeamPoints(); ++i) {
    most = std::max({most, std::fabs(double(m.BeamMoments()[i])), std::fabs(double(m.LeftBeamMoments()[i]))});
  }
  for (int i = 0; i < m.GetColumnPoints(); ++i) {
    most = std::max({most, std::fabs(double(m.RightColumnMoments()[i])),
                     std::fabs(double(m.LeftColumnMoments()[i]))});
  }
  return most;
}

// `mirror` calculated against `original` seen in a mirror. Portal: the beam list runs
// from the left end, the column lists from the top down; gable: the left rafter from the
// eave to the ridge, the right rafter from the ridge to the eave, the columns from the
// base up. Column values of both frames are positive for tension on the +x side, so they
// change sign; beam and rafter values (tension on top) do not. The span (portal) and
// rafter (gable) of the frames tested are whole multiples of 5 cm, so that point i
// faces point n - i; the end point n is not in the lists.
void ExpectMirrorImage(const TBaseRamen& original, const TBaseRamen& mirror, bool gable) {
  // The two loads go through different formulas, but their expression lines round the
  // same magnitudes the same way (halves away from zero), so the image is exact up to the
  // single precision of the lists.
  const double tol = 1e-5 * std::max(1.0, Largest(original));
  const int nb = original.GetBeamPoints(), nc = original.GetColumnPoints();
  int bad = 0;
  std::ostringstream first;
  auto check = [&](const char* list, int i, double got, double want) {
    if (std::fabs(got - want) <= tol) return;
    if (bad++ < 6) first << "  " << list << "[" << i << "] = " << got << ", mirror image " << want << "\n";
  };
  for (int i = 0; i < nc; ++i) {
    check("left column", i, mirror.LeftColumnMoments()[i], -original.RightColumnMoments()[i]);
    check("right column", i, mirror.RightColumnMoments()[i], -original.LeftColumnMoments()[i]);
  }
  for (int i = 1; i < nb; ++i) {
    if (gable) {
      check("left rafter", i, mirror.LeftBeamMoments()[i], original.BeamMoments()[nb - i]);
      check("right rafter", i, mirror.BeamMoments()[i], original.LeftBeamMoments()[nb - i]);
    } else {
      check("beam", i, mirror.BeamMoments()[i], original.BeamMoments()[nb - i]);
    }
  }
  EXPECT_EQ(bad, 0) << bad << " points off by more than " << tol << " kN·m:\n" << first.str();
}

class MirrorImage : public ::testing::TestWithParam<Frame> {};

TEST_P(MirrorImage, EveryLoadCaseBothSigns) {
  const Frame f = GetParam();
  for (const LoadSpec& lc : CasesFor(f)) {
    for (int size : {12000, -7000}) {
      SCOPED_TRACE(::testing::Message() << lc.what << ", " << size << " N");
      auto original = Make(f);
      TLoadObject load = MakeLoad(lc.kind, size, lc.p0, lc.p1, lc.member);
      ASSERT_TRUE(original->AddLoad(load));
      const TLoadObject& fitted = original->GetLoad(0);
      const TLoadObject mirrored = MirrorLoad(*original, fitted);

      // Already fitted: the model does not move it, and mirroring twice is the load itself.
      auto mirror = Make(f);
      TLoadObject copy = mirrored;
      ASSERT_TRUE(mirror->AddLoad(copy));
      TLoadObject asFitted = mirror->GetLoad(0);
      TLoadObject asMade = mirrored;
      EXPECT_EQ(asFitted.GetStrings(), asMade.GetStrings());
      TLoadObject back = MirrorLoad(*mirror, mirror->GetLoad(0));
      TLoadObject same = fitted;
      EXPECT_EQ(back.GetStrings(), same.GetStrings());

      original->Calculate();
      mirror->Calculate();
      ExpectMirrorImage(*original, *mirror, f.type == kGableFrame);
    }
  }
}

// Wind from the left on a whole frame: the mirrored set is the wind from the right.
TEST_P(MirrorImage, AWindSetTogether) {
  const Frame f = GetParam();
  using L = TLoadObject;
  std::vector<TLoadObject> wind = {
      MakeLoad(L::kDistributed, 1200, 0, f.eave, L::kLeftColumn),
      MakeLoad(L::kDistributed, 600, 0, f.eave, L::kRightColumn),
      MakeLoad(L::kConcentrated, 3000, f.eave, f.eave, L::kLeftColumn),
      MakeLoad(L::kConcentrated, 5000, f.width / 3, f.width / 3, L::kBeam),
  };
  if (f.type == kGableFrame) {
    wind.push_back(MakeLoad(L::kDistributed, -900, f.eave + 1, f.ridge, L::kLeftColumn));
    wind.push_back(MakeLoad(L::kDistributed, -400, 0, f.width / 2, L::kBeam));
  }
  auto original = Make(f);
  auto mirror = Make(f);
  for (TLoadObject& load : wind) ASSERT_TRUE(original->AddLoad(load));
  for (int i = 0; i < original->GetLoadCount(); ++i) {
    TLoadObject m = MirrorLoad(*original, original->GetLoad(i));
    ASSERT_TRUE(mirror->AddLoad(m));
  }
  original->Calculate();
  mirror->Calculate();
  ExpectMirrorImage(*original, *mirror, f.type == kGableFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MirrorImage,
    ::testing::Values(Frame{kPortalFrame, 600, 300, 0, 2000, 2000},
                      Frame{kPortalFrame, 1005, 455, 0, 7210, 2350},  // odd halves and quarters
                      Frame{kPortalFrame, 300, 1200, 0, 500, 4000},   // tall and narrow
                      // Rafters of 500, 750 and 1000 cm.
                      Frame{kGableFrame, 800, 300, 600, 2000, 2000},
                      Frame{kGableFrame, 1200, 400, 850, 4000, 2000},
                      Frame{kGableFrame, 1600, 500, 1100, 1000, 3000}));

TEST(MirrorLoad, WhereEachLoadGoes) {
  using L = TLoadObject;
  struct Case {
    int type, width;
    TLoadObject load;
    const char* mirrored;
  };
  const Case cases[] = {
      // The portal counts its column loads toward -x on both columns.
      {kPortalFrame, 600, MakeLoad(L::kConcentrated, 4000, 100, 100, L::kLeftColumn), "LoadObject,L,0,-4000,-4000,100,100,1,"},
      {kPortalFrame, 600, MakeLoad(L::kDistributed, -800, 0, 300, L::kRightColumn), "LoadObject,L,1,800,800,0,300,2,"},
      {kPortalFrame, 600, MakeLoad(L::kConcentrated, 9000, 150, 150, L::kBeam), "LoadObject,L,0,9000,9000,450,450,0,"},
      // An odd span: the gable's halves are 0..500 and 500..1001 as the frame fits them,
      // and a point load 500 cm from the left end is 501 cm from the right.
      {kGableFrame, 1001, MakeLoad(L::kDistributed, 900, 0, 500, L::kBeam), "LoadObject,L,1,900,900,500,1001,0,"},
      {kGableFrame, 1001, MakeLoad(L::kDistributed, 900, 500, 1001, L::kBeam), "LoadObject,L,1,900,900,0,500,0,"},
      {kGableFrame, 1001, MakeLoad(L::kDistributed, 900, 0, 1001, L::kBeam), "LoadObject,L,1,900,900,0,1001,0,"},
      {kGableFrame, 1001, MakeLoad(L::kConcentrated, 5000, 500, 500, L::kBeam), "LoadObject,L,0,5000,5000,501,501,0,"},
      {kGableFrame, 1001, MakeLoad(L::kDistributed, 700, 301, 400, L::kRightColumn), "LoadObject,L,1,-700,-700,301,400,2,"},
      // A kind the frames compute nothing for stays as it is.
      {kGableFrame, 1001, MakeLoad(3, 700, 10, 20, L::kRightColumn), "LoadObject,L,3,700,700,10,20,1,"},
  };
  for (const Case& c : cases) {
    auto m = CreateFrame(c.type);
    m->SetWidth(c.width);
    TLoadObject mirrored = MirrorLoad(*m, c.load);
    EXPECT_EQ(mirrored.GetStrings(), c.mirrored);
  }
  test::TestFrame other;
  EXPECT_THROW(MirrorLoad(other, cases[0].load), Error);
}

}  // namespace
}  // namespace fremoa
