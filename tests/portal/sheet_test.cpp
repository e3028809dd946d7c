// What closes the portal's sheet: the largest moment of each member (ends and load
// points included), the node moments and the reactions, checked against the stiffness
// solution; and the worked example as the sheet prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/linefile.h"
#include "portal_fixture.h"
#include "recording_canvas.h"

namespace fremoa::test {
namespace {

struct Case {
  const char* what;
  int width, height, kind, size, point, member;
};

// Frames whose extreme lies at a member's end or under a load between the 5 cm points.
const Case kCases[] = {
    {"wind on the left column", 600, 300, 1, -2000, 0, TLoadObject::kLeftColumn},
    {"wind on the right column, 1 m", 600, 100, 1, 3000, 0, TLoadObject::kRightColumn},
    {"point load on the beam between points", 600, 300, 0, 10000, 302, TLoadObject::kBeam},
    {"point load on the beam near an end", 700, 350, 0, 10000, 3, TLoadObject::kBeam},
    {"point load on a 1 m column", 500, 100, 0, 8000, 37, TLoadObject::kLeftColumn},
    {"point load high on the right column", 450, 275, 0, -6000, 272, TLoadObject::kRightColumn},
    {"uniform beam load, odd span", 733, 281, 1, 5000, 0, TLoadObject::kBeam},
};

// The oracle's extreme over the same places the sheet looks at.
double OracleExtreme(const PortalOracle& o, int member, double length, const std::vector<double>& at) {
  double best = 0;
  auto consider = [&](double x) {
    const double v = o.frame.Moment(member, x * 0.01);
    if (std::fabs(v) > std::fabs(best)) best = v;
  };
  for (double x = 0; x < length; x += 5) consider(x);
  consider(0);
  consider(length);
  for (double x : at) consider(x);
  return best;
}

TEST(PortalSheet, LargestMomentsNodeMomentsAndReactionsMatchTheStiffnessSolution) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto m = MakePortal(c.width, c.height, 2350, 1810);
    TLoadObject load = MakeLoad("P", c.kind, c.size, c.point, c.point, c.member);
    ASSERT_TRUE(m->AddLoad(load));
    m->Calculate();
    const PortalOracle o = OracleOf(*m);
    const struct {
      int list, member;
      double length;
    } lists[] = {{TBaseRamen::kListBeam, o.beam, double(c.width)},
                 {TBaseRamen::kListRightColumn, o.rightColumn, double(c.height)},
                 {TBaseRamen::kListLeftColumn, o.leftColumn, double(c.height)}};
    for (const auto& l : lists) {
      const double want = OracleExtreme(o, l.member, l.length, m->LoadPointsOn(l.list));
      EXPECT_NEAR(m->LargestMoment(l.list).value, want, 0.01) << "list " << l.list;
      EXPECT_NEAR(m->MomentAt(l.list, l.length), o.frame.Moment(l.member, l.length * 0.01), 1e-6);
    }
    const TBaseRamen::Reactions r = m->SupportReactions();
    EXPECT_NEAR(r.Ha, o.frame.Reaction(0)[0], 1e-4);
    EXPECT_NEAR(r.Va, o.frame.Reaction(0)[1], 1e-6);
    EXPECT_NEAR(r.He, o.frame.Reaction(3)[0], 1e-4);
    EXPECT_NEAR(r.Ve, o.frame.Reaction(3)[1], 1e-6);
  }
}

// The knee moment of a wind load on the left column lies at the beam's right end, one
// step past the last list point: the sheet's line gives it, not the last point's value.
TEST(PortalSheet, LargestMomentLineIncludesTheBeamsFarEnd) {
  auto m = MakePortal(600, 300, 1810, 1810);
  TLoadObject wind = MakeLoad("風", 1, -2000, 0, 300, TLoadObject::kLeftColumn);
  ASSERT_TRUE(m->AddLoad(wind));
  RecordingCanvas canvas;
  m->DrawMoments(canvas);
  const PortalOracle o = OracleOf(*m);
  const double knee = std::fabs(o.frame.Moment(o.beam, 6.0));
  const float lastPoint = std::fabs(m->BeamMoments()[119]);
  ASSERT_GT(knee - lastPoint, 0.05);  // the fault shows on this frame
  std::string text;
  m->BuildReport(true, text);
  const std::vector<std::string> lines = SplitLines(text);
  const auto at = std::find(lines.begin(), lines.end(), "▼梁（右）の最大モーメント");
  ASSERT_NE(at, lines.end());
  EXPECT_NEAR(std::stod(*(at + 1)), knee, 0.0015) << *(at + 1);
}

TEST(PortalSheet, WorkedExampleClosingBlocks) {
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0, "P1");
  RecordingCanvas canvas;
  m->DrawMoments(canvas);
  std::string text;
  m->BuildReport(true, text);
  std::string blocks = text.substr(text.find("▼荷重一覧"));
  // The force and deflection blocks between the node moments and the reactions have tests
  // of their own (ForceSheet).
  const std::size_t forces = blocks.find("▼軸方向力・せん断力");
  ASSERT_NE(forces, std::string::npos);
  blocks.erase(forces, blocks.find("▼支点反力") - forces);
  EXPECT_EQ(blocks.substr(0, blocks.find("▼符号と仮定")),
            "▼荷重一覧\r\n"
            "荷重名,種類,部材,大きさ,始点 [m],終点 [m],向き\r\n"
            "P1,集中荷重,梁,10 [kN],3,3,下向き\r\n"
            "\r\n"
            "▼節点モーメント\r\n"
            "左の隅 (梁の左端),5.625 [kN･m]\r\n"
            "右の隅 (梁の右端),5.625 [kN･m]\r\n"
            "左柱の最大,-5.625 [kN･m],位置,0 [m] (柱頭から)\r\n"
            "梁の最大,-9.375 [kN･m],位置,3 [m] (左端から)\r\n"
            "右柱の最大,5.625 [kN･m],位置,0 [m] (柱頭から)\r\n"
            "\r\n"
            "▼支点反力 (全荷重の合計。V は上向き、H は +x 向き (右向き) を正とします)\r\n"
            "左の支点 V,5 [kN]\r\n"
            "左の支点 H,1.875 [kN]\r\n"
            "右の支点 V,5 [kN]\r\n"
            "右の支点 H,-1.875 [kN]\r\n"
            "\r\n");
  EXPECT_NE(blocks.find("仮定：柱脚はピン、微小変形、部材の軸方向変形とせん断変形は無視します。"),
            std::string::npos);
}

}  // namespace
}  // namespace fremoa::test
