// Helpers of the gable frame tests: sections of a chosen Ix, a frame of chosen
// dimensions, loads, and the same frame as an independent stiffness model.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "frames/yamagata_pin.h"
#include "model/loadobject.h"
#include "platform/numfmt.h"
#include "sections/kouzai.h"
#include "stiffness_oracle.h"

namespace fremoa::test {

// A kind-1 section whose Ix is the given value (cm^4).
inline Tkouzai SectionWithIx(double ix) {
  Tkouzai k;
  k.SetString("1,FB-t," + Fmt2(9) + ",7.07," + Fmt2(ix) + ",0.61,2.89,0.26,15,1.35,100,9");
  return k;
}

// A gable frame of the given span, eave height and ridge height, set through the setters
// as the window does; the dimensions are checked to have come out as asked.
inline std::unique_ptr<Tyamagata_pin> MakeGable(int width, int eave, int ridge, double ib = 2000,
                                                double ic = 2000) {
  auto g = std::make_unique<Tyamagata_pin>();
  g->SetWidth(width);
  g->SetHeight(ridge);
  g->SetColumnLength(eave);
  EXPECT_EQ(g->GetWidth(), width);
  EXPECT_EQ(g->GetHeight(), ridge);
  EXPECT_EQ(g->GetColumnLength(), eave);
  g->SetBeam(SectionWithIx(ib));
  g->SetColumn(SectionWithIx(ic));
  return g;
}

inline TLoadObject MakeLoad(const std::string& name, int kind, int sizeN, int p0, int p1,
                            int member) {
  std::string line;
  MakeLoadLine(name, static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  return load;
}

inline void AddLoad(TBaseRamen& m, const std::string& name, int kind, int sizeN, int p0, int p1,
                    int member) {
  TLoadObject load = MakeLoad(name, kind, sizeN, p0, p1, member);
  ASSERT_TRUE(m.AddLoad(load));
}

// The frame as a plane stiffness model, with the loads the model holds (as fitted), in
// the directions the moment lists assume: a positive beam load acts downward; a positive
// concentrated column load acts toward +x; a positive distributed column or roof-side
// load acts toward -x. Members run the way the lists count: the columns from the base up,
// the left rafter from the eave to the ridge, the right rafter from the ridge to the eave.
struct GableOracle {
  FrameOracle f;
  int leftColumn = 0, leftRafter = 0, rightRafter = 0, rightColumn = 0;
  double l = 0, h = 0, rise = 0, rafter = 0;

  explicit GableOracle(const Tyamagata_pin& g) {
    l = g.GetWidth() / 100.0;
    h = g.GetColumnLength() / 100.0;
    rise = (g.GetHeight() - g.GetColumnLength()) / 100.0;
    const double ib = g.GetBeam().getState("Ix");
    const double ic = g.GetColumn().getState("Ix");
    const int a = f.AddNode(0, 0), b = f.AddNode(0, h), c = f.AddNode(l / 2, h + rise),
              d = f.AddNode(l, h), e = f.AddNode(l, 0);
    leftColumn = f.AddMember(a, b, ic);
    leftRafter = f.AddMember(b, c, ib);
    rightRafter = f.AddMember(c, d, ib);
    rightColumn = f.AddMember(e, d, ic);
    f.Pin(a);
    f.Pin(e);
    rafter = f.Length(leftRafter);

    using Per = FrameOracle::Per;
    const int halfWidth = g.GetWidth() / 2;
    for (int i = 0; i < g.GetLoadCount(); ++i) {
      const TLoadObject& load = g.GetLoad(i);
      const double P = load.GetSize(0) * 0.001;
      const int p0 = load.Getpoint(0), p1 = load.Getpoint(1);
      const int column = load.GetPosition() == TLoadObject::kLeftColumn ? leftColumn : rightColumn;
      const int roof = load.GetPosition() == TLoadObject::kLeftColumn ? leftRafter : rightRafter;
      if (load.GetKind() == TLoadObject::kConcentrated) {
        if (load.GetPosition() == TLoadObject::kBeam) {
          const double u = p0 / 100.0;  // horizontal, from the left column
          if (u < l / 2) {
            f.AddPointLoad(leftRafter, u / (l / 2) * rafter, 0, -P);
          } else {
            f.AddPointLoad(rightRafter, (u - l / 2) / (l / 2) * rafter, 0, -P);
          }
        } else {
          f.AddPointLoad(column, p0 / 100.0, P, 0);
        }
      } else if (load.GetPosition() == TLoadObject::kBeam) {
        const bool whole = p0 == 0 && p1 == g.GetWidth();
        if (whole || p0 < halfWidth) {
          f.AddDistributedLoad(leftRafter, 0, rafter, 0, -P, Per::HorizontalProjection);
        }
        if (whole || p0 >= halfWidth) {
          f.AddDistributedLoad(rightRafter, 0, rafter, 0, -P, Per::HorizontalProjection);
        }
      } else if (p0 == 0) {
        f.AddDistributedLoad(column, 0, h, -P, 0);
      } else {
        f.AddDistributedLoad(roof, 0, rafter, -P, 0, Per::VerticalProjection);
      }
    }
    f.Solve();
  }

  // The moments in the lists' signs at x cm along a member of the model (whose rafter
  // length B is whole centimetres): columns positive for tension on their right, rafters
  // positive for tension on top.
  double LeftColumn(double x) const { return -f.Moment(leftColumn, x / 100.0); }
  double RightColumn(double x) const { return -f.Moment(rightColumn, x / 100.0); }
  double LeftRafter(double x, double B) const { return f.Moment(leftRafter, x / B * rafter); }
  double RightRafter(double x, double B) const { return f.Moment(rightRafter, x / B * rafter); }
};

}  // namespace fremoa::test
