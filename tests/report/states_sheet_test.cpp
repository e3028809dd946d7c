// The limits on deformation where the loads have cases: the beam's deflection in each
// 長期 combination, the storey drift of each 地震時 combination in its own block and in
// the check's summary, the sway under wind without a limit; and the design without cases,
// whose 全荷重 keeps the limits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "analysis/design_states.h"
#include "check/frame_check.h"
#include "frames/mongata_pin.h"
#include "model/loadcase.h"
#include "model/loadobject.h"
#include "report/check_sheet.h"
#include "report/forces_sheet.h"

namespace fremoa {
namespace {

constexpr const char* kH200 =
    "3,H-200×100×5.5×8,26.67,20.94,1805.66,133.71,8.23,2.24,180.57,26.74,200,100,5.5,8,8";

void Add(TBaseRamen& m, int kind, int sizeN, int p0, int p1, int member, LoadCase c) {
  std::string line;
  MakeLoadLine("L", static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1}, static_cast<std::uint8_t>(member),
               line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(m.AddLoad(load));
  m.SetLoadCase(m.GetLoadCount() - 1, c);
}

std::string Block(const std::string& sheet, const std::string& heading) {
  const std::size_t at = sheet.find(heading + "\r\n");
  if (at == std::string::npos) return std::string();
  return sheet.substr(at, sheet.find("\r\n\r\n", at) + 4 - at);
}

// Portal 600 × 300, H-200×100 throughout, the beam braced every 150 cm. A dead load off
// the middle of the beam sways the frame 4.56 mm to the right; 6 kN of earthquake force
// at the left knee sways it 14.59 mm more, to the right from the left and to the left
// from the right: 19.15 mm = 1/156 of h is beyond h/200 = 15 mm, −10.03 mm = 1/299 is
// within it (a pinned portal sways P·h²/(12E)·(2h/Ic + L/Ib) = 6·9/(12·205e6)·(6 + 6)/
// 1805.66e-8 = 14.59 mm). The wind's 1 kN sways it 2.43 mm either way.
std::unique_ptr<Tmongata_pin> SwayingPortal() {
  auto m = std::make_unique<Tmongata_pin>();
  m->SetWidth(600);
  m->SetHeight(300);
  Tkouzai h;
  h.SetString(kH200);
  m->SetBeam(h);
  m->SetColumn(h);
  Add(*m, TLoadObject::kConcentrated, 20000, 150, 150, TLoadObject::kBeam, LoadCase::G);
  // Column loads act toward −x when positive: these push toward +x.
  Add(*m, TLoadObject::kConcentrated, -6000, 300, 300, TLoadObject::kLeftColumn, LoadCase::K);
  Add(*m, TLoadObject::kConcentrated, -1000, 300, 300, TLoadObject::kLeftColumn, LoadCase::W);
  CheckSettings s;
  s.lengths["beam"].lb = 150;
  m->SetCheckSettings(s);
  return m;
}

TEST(StatesSheet, DriftBeyondTheLimitInOneDirectionOnly) {
  const auto m = SwayingPortal();
  const analysis::DesignStates states = analysis::AnalyseStates(*m);
  std::string sheet;
  AppendForceBlocks(states, sheet);
  EXPECT_EQ(Block(sheet, "▼層間変形角 (令82条の2)"),
            "▼層間変形角 (令82条の2)\r\n"
            "地震時の組合せごとに、左右の柱頭の水平変位の大きい方を柱の高さ h＝3 m で割った値。制限値 1/200\r\n"
            "組合せ,左柱頭の水平変位,右柱頭の水平変位,層間変形角,判定\r\n"
            "短期 地震時 左から,19.15 [mm],19.15 [mm],1/156,NG\r\n"
            "短期 地震時 右から,-10.03 [mm],-10.03 [mm],1/299,OK\r\n"
            "\r\n");
  // 全荷重 (dead, earthquake and wind at once, 21.58 mm) is shown without a limit; the
  // beam's deflection is judged in 長期 and the sway under wind is a bare ratio.
  EXPECT_EQ(Block(sheet, "▼たわみ"),
            "▼たわみ\r\n"
            "全荷重の値 (制限値は下の荷重の組合せごとに確かめます)\r\n"
            "スパン,6,m\r\n"
            "梁の最大鉛直たわみ,-8.13,mm,1/738\r\n"
            "左柱の高さ,3,m\r\n"
            "左柱頭（B）の水平変位,21.58,mm,1/139\r\n"
            "右柱の高さ,3,m\r\n"
            "右柱頭（C）の水平変位,21.58,mm,1/139\r\n"
            "長期の鉛直たわみ (制限値 スパン/300)\r\n"
            "長期,梁の最大鉛直たわみ,-7.01,mm,1/855,OK\r\n"
            "暴風時の柱頭の水平変位 (組合せ,左柱頭,右柱頭,柱の高さとの比。制限値なし)\r\n"
            "短期 暴風時 左から,6.99 [mm],6.99 [mm],1/429\r\n"
            "短期 暴風時 右から,2.13 [mm],2.13 [mm],1/1410\r\n"
            "\r\n");
  // The drift fails the design though every member passes.
  const check::FrameCheck c = check::CheckFrame(*m, states);
  ASSERT_EQ(c.deformation.drifts.size(), 2u);
  EXPECT_FALSE(c.deformation.drifts[0].ok);
  EXPECT_TRUE(c.deformation.drifts[1].ok);
  for (const check::MemberCheck& mc : c.members) EXPECT_TRUE(mc.Ok()) << mc.member;
  EXPECT_FALSE(c.AllOk());
  EXPECT_EQ(CheckSummaryLine(c), "断面検定: NG（層間変形角 1/156 短期 地震時 左から）");

  // The whole sheet: the drift's block right after ▼たわみ, and the summary at its end.
  m->Calculate();
  std::string whole;
  m->BuildReport(true, whole);
  const std::size_t deflection = whole.find("▼たわみ\r\n"), drift = whole.find("▼層間変形角 (令82条の2)\r\n");
  ASSERT_NE(drift, std::string::npos);
  EXPECT_LT(deflection, drift);
  EXPECT_EQ(whole.find("▼", deflection + 1), drift);
  EXPECT_NE(whole.find("断面検定: NG（層間変形角 1/156 短期 地震時 左から）\r\n"), std::string::npos);
}

// Without cases the limits stay on 全荷重, as the blocks of all loads give them.
TEST(StatesSheet, WithoutCasesAllLoadsKeepTheLimits) {
  const auto m = SwayingPortal();
  for (int i = 0; i < m->GetLoadCount(); ++i) m->SetLoadCase(i, LoadCase::None);
  const analysis::DesignStates states = analysis::AnalyseStates(*m);
  std::string byStates, byTotal;
  AppendForceBlocks(states, byStates);
  AppendForceBlocks(states.frame, states.states.front().result, byTotal);
  EXPECT_EQ(byStates, byTotal);
  EXPECT_NE(byStates.find("左柱頭（B）の水平変位,21.58,mm,1/139,（制限超え）\r\n"), std::string::npos) << byStates;
  EXPECT_EQ(byStates.find("▼層間変形角"), std::string::npos);
  const check::FrameCheck c = check::CheckFrame(*m, states);
  EXPECT_TRUE(c.deformation.onTotal);
  EXPECT_TRUE(c.deformation.drifts.empty());
}

}  // namespace
}  // namespace fremoa
