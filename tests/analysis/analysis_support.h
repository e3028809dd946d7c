// Helpers of the member-force tests: frames of chosen sizes and sections, loads by their
// codes, and the same frame in the independent stiffness solver with the members laid
// out as the analysis lays them out (columns from the base up; the gable's rafters
// B→C and C→D), so that results compare member by member at the same s.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "model/loadobject.h"
#include "sections/kouzai.h"
#include "stiffness_oracle.h"

namespace fremoa::test {

// A kind-1 section whose Ix is the given value (cm^4).
inline Tkouzai IxSection(double ix) {
  char line[128];
  std::snprintf(line, sizeof line, "1,T-%g,9,7.07,%.9g,0.61,2.89,0.26,15,1.35,100,9", ix, ix);
  Tkouzai k;
  k.SetString(line);
  return k;
}

inline std::unique_ptr<Tmongata_pin> Portal(int width, int height, double ib, double ic) {
  auto m = std::make_unique<Tmongata_pin>();
  m->SetWidth(width);
  m->SetHeight(height);
  m->SetBeam(IxSection(ib));
  m->SetColumn(IxSection(ic));
  return m;
}

inline std::unique_ptr<Tyamagata_pin> Gable(int width, int eave, int ridge, double ib, double ic) {
  auto g = std::make_unique<Tyamagata_pin>();
  g->SetWidth(width);
  g->SetHeight(ridge);
  g->SetColumnLength(eave);
  EXPECT_EQ(g->GetColumnLength(), eave);
  EXPECT_EQ(g->GetHeight(), ridge);
  g->SetBeam(IxSection(ib));
  g->SetColumn(IxSection(ic));
  return g;
}

inline void Add(TBaseRamen& m, int kind, int sizeN, int p0, int p1, int member,
                const std::string& name = "P") {
  std::string line;
  MakeLoadLine(name, static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(m.AddLoad(load));
}

// The model's frame and loads (as fitted) in the stiffness solver, solved, with
// EI = 205 kN/mm² × Ix in kN·m², so that displacements come out in m. Members in the
// order left column, beam (portal) or left rafter and right rafter (gable), right column.
// With the self-weight included, every member's weight too.
// Load directions as the frame types' formulas take them: beam loads downward; a
// positive portal column load toward -x; a positive gable column point load toward +x,
// a positive gable column or roof-side uniform load toward -x.
struct Oracle {
  FrameOracle f;
  int members = 0;

  explicit Oracle(const TBaseRamen& m) {
    using L = TLoadObject;
    using Per = FrameOracle::Per;
    const double eib = 2.05 * m.GetBeam().getState("Ix");
    const double eic = 2.05 * m.GetColumn().getState("Ix");
    const double l = m.GetWidth() / 100.0;
    const bool gable = m.GetKindName() == "yamagata_pin";
    const double h = (gable ? m.GetColumnLength() : m.GetHeight()) / 100.0;
    const double top = m.GetHeight() / 100.0;
    const int a = f.AddNode(0, 0), b = f.AddNode(0, h);
    int lc, rc, beam = -1, lr = -1, rr = -1;
    if (!gable) {
      const int c = f.AddNode(l, h), d = f.AddNode(l, 0);
      lc = f.AddMember(a, b, eic);
      beam = f.AddMember(b, c, eib);
      rc = f.AddMember(d, c, eic);
      f.Pin(a);
      f.Pin(d);
    } else {
      const int c = f.AddNode(l / 2, top), d = f.AddNode(l, h), e = f.AddNode(l, 0);
      lc = f.AddMember(a, b, eic);
      lr = f.AddMember(b, c, eib);
      rr = f.AddMember(c, d, eib);
      rc = f.AddMember(e, d, eic);
      f.Pin(a);
      f.Pin(e);
    }
    members = gable ? 4 : 3;
    const double rafter = gable ? f.Length(lr) : 0;
    for (int i = 0; i < m.GetLoadCount(); ++i) {
      const TLoadObject& load = m.GetLoad(i);
      const double P = load.GetSize(0) * 0.001;
      const int p0 = load.Getpoint(0), p1 = load.Getpoint(1);
      const bool left = load.GetPosition() == L::kLeftColumn;
      const int column = left ? lc : rc;
      const bool onBeam = load.GetPosition() == L::kBeam;
      if (!gable) {
        if (load.GetKind() == L::kConcentrated) {
          if (onBeam) f.AddPointLoad(beam, p0 / 100.0, 0, -P);
          else f.AddPointLoad(column, p0 / 100.0, -P, 0);
        } else if (load.GetKind() == L::kDistributed) {
          if (onBeam) f.AddDistributedLoad(beam, p0 / 100.0, p1 / 100.0, 0, -P);
          else f.AddDistributedLoad(column, p0 / 100.0, p1 / 100.0, -P, 0);
        }
        continue;
      }
      if (load.GetKind() == L::kConcentrated) {
        if (onBeam) {
          const double u = p0 / 100.0;
          if (u < l / 2) f.AddPointLoad(lr, u / (l / 2) * rafter, 0, -P);
          else f.AddPointLoad(rr, (u - l / 2) / (l / 2) * rafter, 0, -P);
        } else {
          f.AddPointLoad(column, p0 / 100.0, P, 0);
        }
      } else if (load.GetKind() == L::kDistributed) {
        if (onBeam) {
          const bool whole = p0 == 0 && p1 == m.GetWidth();
          if (whole || p0 < m.GetWidth() / 2) f.AddDistributedLoad(lr, 0, rafter, 0, -P, Per::HorizontalProjection);
          if (whole || p0 >= m.GetWidth() / 2) f.AddDistributedLoad(rr, 0, rafter, 0, -P, Per::HorizontalProjection);
        } else if (p0 == 0) {
          f.AddDistributedLoad(column, 0, h, -P, 0);
        } else {
          f.AddDistributedLoad(left ? lr : rr, 0, rafter, -P, 0, Per::VerticalProjection);
        }
      }
    }
    if (m.GetCheckSettings().selfWeight) {
      // The members' weight, the table's W [kg/m] times g, straight down along every
      // member: per metre of the rafters themselves, the columns along their axes.
      const double wb = m.GetBeam().getState("W") * 9.80665 / 1000.0;
      const double wc = m.GetColumn().getState("W") * 9.80665 / 1000.0;
      for (int k : {beam, lr, rr}) {
        if (k >= 0) f.AddDistributedLoad(k, 0, f.Length(k), 0, -wb);
      }
      f.AddDistributedLoad(lc, 0, h, 0, -wc);
      f.AddDistributedLoad(rc, 0, h, 0, -wc);
    }
    f.Solve();
  }
};

}  // namespace fremoa::test
