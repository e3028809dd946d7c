// Checks of the test-only stiffness solver against textbook results, before any frame
// solution is compared with it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "stiffness_oracle.h"

namespace fremoa::test {
namespace {

using Per = FrameOracle::Per;

TEST(StiffnessOracle, SimplySupportedBeamAsTwoMemberChain) {
  // 6 m span, pins at both ends, a node off-centre at 2 m; 12 kN down at 4.5 m and 3 kN/m
  // down on the whole span. M(x) = Ra*x - 3x^2/2 - 12<x-4.5>, sagging, so with the
  // member drawn left to right the solver's value (top fibre in tension) is its negative.
  FrameOracle f;
  const int a = f.AddNode(0, 0), m = f.AddNode(2, 0), b = f.AddNode(6, 0);
  const int left = f.AddMember(a, m, 5.0), right = f.AddMember(m, b, 1.0);
  f.Pin(a);
  f.Roller(b);
  f.AddPointLoad(right, 2.5, 0, -12);
  f.AddDistributedLoad(left, 0, 2, 0, -3);
  f.AddDistributedLoad(right, 0, 4, 0, -3);
  f.Solve();
  const double Ra = 12 * 1.5 / 6 + 9;
  auto sagging = [&](double x) { return Ra * x - 1.5 * x * x - (x > 4.5 ? 12 * (x - 4.5) : 0); };
  for (double x : {0.0, 1.0, 2.0, 3.0, 4.5, 5.2, 6.0}) {
    const double got = x <= 2 ? f.Moment(left, x) : f.Moment(right, x - 2);
    EXPECT_NEAR(got, -sagging(x), 1e-9) << "x=" << x;
  }
  EXPECT_NEAR(f.Reaction(a)[1], Ra, 1e-9);
  EXPECT_NEAR(f.Reaction(b)[1], 12 + 18 - Ra, 1e-9);
}

TEST(StiffnessOracle, FixedEndBeam) {
  // Uniform w: end moments wL^2/12 hogging, wL^2/24 sagging at mid-span. A point load P at
  // a: end moments P a b^2 / L^2 and P a^2 b / L^2. Built right to left for a second
  // orientation: the member then runs from x = L to x = 0 and its "left" is the bottom.
  const double L = 5, w = 4, P = 10, a = 1.5, b = L - a;
  FrameOracle f;
  const int n0 = f.AddNode(L, 0), n1 = f.AddNode(0, 0);
  const int mem = f.AddMember(n0, n1, 2.0);
  f.Fix(n0);
  f.Fix(n1);
  f.AddDistributedLoad(mem, 0, L, 0, -w);
  f.AddPointLoad(mem, L - a, 0, -P);  // at x = a
  f.Solve();
  const double left = w * L * L / 12 + P * a * b * b / (L * L);
  const double right = w * L * L / 12 + P * a * a * b / (L * L);
  EXPECT_NEAR(f.Moment(mem, L), -left, 1e-9);   // x = 0, top in tension
  EXPECT_NEAR(f.Moment(mem, 0), -right, 1e-9);  // x = L
  EXPECT_NEAR(f.Reaction(n1)[2], left, 1e-9);  // the left wall holds the end counterclockwise
  EXPECT_NEAR(f.Reaction(n1)[1] + f.Reaction(n0)[1], w * L + P, 1e-9);
}

TEST(StiffnessOracle, PortalWithLoadAtMidSpan) {
  // 6 m x 3 m, equal EI, 10 kN at mid-span: corners 5.625 kN m (outside in tension),
  // 9.375 kN m sagging under the load, horizontal thrust 5.625 / 3.
  FrameOracle f;
  const int bl = f.AddNode(0, 0), tl = f.AddNode(0, 3), tr = f.AddNode(6, 3), br = f.AddNode(6, 0);
  const int colL = f.AddMember(tl, bl, 1), beam = f.AddMember(tl, tr, 1), colR = f.AddMember(tr, br, 1);
  f.Pin(bl);
  f.Pin(br);
  f.AddPointLoad(beam, 3, 0, -10);
  f.Solve();
  EXPECT_NEAR(f.Moment(beam, 0), 5.625, 1e-6);
  EXPECT_NEAR(f.Moment(beam, 3), -9.375, 1e-6);
  EXPECT_NEAR(f.Moment(beam, 6), 5.625, 1e-6);
  // Columns run top to bottom, so positive is tension on the +x side.
  EXPECT_NEAR(f.Moment(colR, 0), 5.625, 1e-6);
  EXPECT_NEAR(f.Moment(colL, 0), -5.625, 1e-6);
  EXPECT_NEAR(f.Moment(colL, 1.5), -2.8125, 1e-6);
  EXPECT_NEAR(f.Reaction(bl)[0], 1.875, 1e-6);
  EXPECT_NEAR(f.Reaction(br)[0], -1.875, 1e-6);
  EXPECT_NEAR(f.MaxAbsMoment(), 9.375, 1e-6);
}

TEST(StiffnessOracle, SlopedMemberLoadPerHorizontalProjection) {
  // A simply supported rafter rising 3 m over 4 m (5 m long), 2 kN per horizontal metre:
  // the total load is 8 kN, the mid-span moment w l^2 / 8 = 4 kN m (about the
  // horizontal span), whichever way the load is given.
  for (Per per : {Per::HorizontalProjection, Per::MemberLength}) {
    FrameOracle f;
    const int a = f.AddNode(0, 0), b = f.AddNode(4, 3);
    const int r = f.AddMember(a, b, 1);
    f.Pin(a);
    f.Roller(b);
    const double q = per == Per::MemberLength ? 2.0 * 4 / 5 : 2.0;
    f.AddDistributedLoad(r, 0, 5, 0, -q, per);
    f.Solve();
    EXPECT_NEAR(f.Reaction(a)[1] + f.Reaction(b)[1], 8, 1e-9);
    EXPECT_NEAR(f.Moment(r, 2.5), -4, 1e-9);
  }
}

TEST(StiffnessOracle, MechanismIsRefused) {
  FrameOracle f;
  const int a = f.AddNode(0, 0), b = f.AddNode(0, 3);
  f.AddMember(a, b, 1);
  f.Pin(a);
  f.AddNodalLoad(b, 1, 0);
  EXPECT_THROW(f.Solve(), std::runtime_error);
}

}  // namespace
}  // namespace fremoa::test
