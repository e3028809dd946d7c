#include "portal_fixture.h"

#include <array>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

namespace fremoa::test {

Tkouzai SectionWithIx(double Ix) {
  char line[128];
  std::snprintf(line, sizeof line, "1,TEST-%g,9,7.07,%.9g,0.61,2.89,0.26,15,1.35,100,9", Ix, Ix);
  Tkouzai k;
  k.SetString(line);
  return k;
}

namespace {

template <class Frame>
std::unique_ptr<Frame> Make(int width, int height, double Ib, double Ic) {
  auto m = std::make_unique<Frame>();
  m->SetWidth(width);
  m->SetHeight(height);
  m->SetBeam(SectionWithIx(Ib));
  m->SetColumn(SectionWithIx(Ic));
  return m;
}

}  // namespace

std::unique_ptr<Tmongata_pin> MakePortal(int width, int height, double Ib, double Ic) {
  return Make<Tmongata_pin>(width, height, Ib, Ic);
}

std::unique_ptr<PartPortal> MakePartPortal(int width, int height, double Ib, double Ic) {
  return Make<PartPortal>(width, height, Ib, Ic);
}

void PartPortal::AddBeamPart(int size, int p0, int p1, const std::string& name) {
  // Adding fits every load again: the loads before keep their points too.
  std::vector<std::array<int, 2>> points;
  for (int i = 0; i < GetLoadCount(); ++i) points.push_back({GetLoad(i).Getpoint(0), GetLoad(i).Getpoint(1)});
  points.push_back({p0, p1});
  TLoadObject load = MakeLoad(name, TLoadObject::kDistributed, size, p0, p1, TLoadObject::kBeam);
  ASSERT_TRUE(AddLoad(load));
  for (int i = 0; i < GetLoadCount(); ++i) {
    LoadAt(i).SetPoint(0, points[static_cast<std::size_t>(i)][0]);
    LoadAt(i).SetPoint(1, points[static_cast<std::size_t>(i)][1]);
  }
}

TLoadObject MakeLoad(const std::string& name, int kind, int size, int point0, int point1,
                     int position) {
  std::string line;
  MakeLoadLine(name, static_cast<std::uint8_t>(kind), {size}, {point0, point1},
               static_cast<std::uint8_t>(position), line);
  TLoadObject load;
  load.SetStrings(line);
  return load;
}

void AddLoad(TBaseRamen& model, int kind, int size, int point0, int position,
             const std::string& name) {
  TLoadObject load = MakeLoad(name, kind, size, point0, point0, position);
  model.AddLoad(load);
}

PortalOracle OracleOf(const Tmongata_pin& model) {
  const double l = model.GetWidth() * 0.01;
  const double h = model.GetHeight() * 0.01;
  const double Ib = model.GetBeam().getState("Ix");
  const double Ic = model.GetColumn().getState("Ix");
  PortalOracle o;
  FrameOracle& f = o.frame;
  const int bl = f.AddNode(0, 0), tl = f.AddNode(0, h), tr = f.AddNode(l, h), br = f.AddNode(l, 0);
  o.beam = f.AddMember(tl, tr, Ib);
  o.rightColumn = f.AddMember(tr, br, Ic);
  o.leftColumn = f.AddMember(tl, bl, Ic);
  o.leftBase = bl;
  o.rightBase = br;
  f.Pin(bl);
  f.Pin(br);
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const TLoadObject& load = model.GetLoad(i);
    const double P = load.GetSize(0) * 0.001;
    const double a = load.Getpoint(0) * 0.01;
    const int column = load.GetPosition() == TLoadObject::kRightColumn ? o.rightColumn : o.leftColumn;
    if (load.GetKind() == TLoadObject::kConcentrated) {
      if (load.GetPosition() == TLoadObject::kBeam) {
        f.AddPointLoad(o.beam, a, 0, -P);
      } else {
        f.AddPointLoad(column, h - a, -P, 0);  // a is the height above the base
      }
    } else if (load.GetKind() == TLoadObject::kDistributed) {
      const double b = load.Getpoint(1) * 0.01;
      if (load.GetPosition() == TLoadObject::kBeam) {
        f.AddDistributedLoad(o.beam, a, b, 0, -P);
      } else {
        f.AddDistributedLoad(column, h - b, h - a, -P, 0);
      }
    }
  }
  f.Solve();
  return o;
}

}  // namespace fremoa::test
