// The portal's construction, the coupling of its dimensions and the fitting of loads.
#include <gtest/gtest.h>

#include "portal_fixture.h"

namespace fremoa::test {
namespace {

TEST(PortalGeometry, ConstructionAndCoupling) {
  Tmongata_pin m;
  EXPECT_EQ(m.GetKindName(), "mongata_pin");
  EXPECT_EQ(m.GetNodeCount(), 4);
  m.SetWidth(700);
  EXPECT_EQ(m.GetBeamLength(), 700);
  m.SetBeamLength(650);
  EXPECT_EQ(m.GetWidth(), 650);
  m.SetHeight(400);
  EXPECT_EQ(m.GetColumnLength(), 400);
  m.SetColumnLength(350);
  EXPECT_EQ(m.GetHeight(), 350);
  m.SetWidth(2001);  // refused: nothing changes
  EXPECT_EQ(m.GetWidth(), 650);
  EXPECT_EQ(m.GetBeamLength(), 650);
}

TEST(PortalGeometry, LoadsAreFittedToTheirMembers) {
  auto m = MakePortal(600, 300, 1000, 1000);
  struct Case {
    int kind, position, p0, p1;
    int want0, want1;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},          // a point load on the beam may sit at its left end
      {0, 1, 0, 0, 1, 0},          // not at the foot of a column
      {0, 2, -20, 5, 1, 5},
      {0, 2, 450, 450, 300, 300},  // a column load is fitted to the height
      {0, 0, 450, 2500, 450, 600},
      {1, 0, 100, 200, 0, 600},    // a uniform load covers its whole member
      {1, 1, 100, 200, 0, 300},
      {1, 2, -5, 9999, 0, 300},
  };
  for (const Case& c : cases) {
    TLoadObject load = MakeLoad("L", c.kind, 1000, c.p0, c.p1, c.position);
    ASSERT_TRUE(m->AddLoad(load));
    const TLoadObject& got = m->GetLoad(m->GetLoadCount() - 1);
    EXPECT_EQ(got.Getpoint(0), c.want0) << c.kind << "/" << c.position << " " << c.p0;
    EXPECT_EQ(got.Getpoint(1), c.want1) << c.kind << "/" << c.position << " " << c.p1;
  }
  // Narrowing the frame fits the loads again: the uniform beam load follows the span.
  m->SetWidth(400);
  EXPECT_EQ(m->GetLoad(5).Getpoint(1), 400);
  EXPECT_EQ(m->GetLoad(4).Getpoint(0), 400);
}

}  // namespace
}  // namespace fremoa::test
