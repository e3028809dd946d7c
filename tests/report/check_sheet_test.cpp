// The sheet's block of the section check: what it says of each member, where it stands,
// and the one line it ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "check/frame_check.h"
#include "frames/mongata_pin.h"
#include "model/loadcase.h"
#include "model/loadobject.h"
#include "platform/cp932.h"
#include "platform/linefile.h"
#include "report/check_sheet.h"

namespace fremoa {
namespace {

// H-200×100×5.5×8 and an L section, rows of the tables in data/.
constexpr const char* kH200 =
    "3,H-200×100×5.5×8,26.67,20.94,1805.66,133.71,8.23,2.24,180.57,26.74,200,100,5.5,8,8";
constexpr const char* kAngle = "5,L-40×40×3,2.34,1.83,3.53,3.53,1.23,1.23,1.21,1.21,40,40,3,4.5,2";

Tkouzai Section(const char* line) {
  Tkouzai s;
  s.SetString(line);
  return s;
}

// The portal 600 × 300 of the check tests: 10 kN/m on the beam; unbraced, the beam fails
// at 2.32 (fb = fb2 = 59.33).
std::unique_ptr<Tmongata_pin> Portal(const char* beam = kH200) {
  auto m = std::make_unique<Tmongata_pin>();
  m->SetWidth(600);
  m->SetHeight(300);
  m->SetBeam(Section(beam));
  m->SetColumn(Section(kH200));
  std::string line;
  MakeLoadLine("屋根", TLoadObject::kDistributed, {10000, 10000}, {0, 600}, TLoadObject::kBeam, line);
  TLoadObject load;
  load.SetStrings(line);
  EXPECT_TRUE(m->AddLoad(load));
  return m;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out = SplitLines(text);
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CheckSheet, BlockOfTheHandPortal) {
  auto m = Portal();
  CheckSettings s;
  s.lengths["right_column"].lky = 150;
  m->SetCheckSettings(s);
  std::string out;
  AppendCheckBlock(*m, out);
  EXPECT_TRUE(IsCp932Representable(out));
  const std::vector<std::string> lines = Lines(out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "▼断面検定");
  // Unbraced, the columns fail too: left 0.216 + 124.61/123.6 = 1.224; the right one,
  // braced out of plane at 150 cm, λ = 96.05, fc = 90.51: 0.124 + 1.008 = 1.133.
  // The unbraced beam is also too slender: λ = 6000/22.4 = 267.86 > 250.
  EXPECT_EQ(lines.back(), "断面検定: NG（左柱 1.23 全荷重、梁 2.32 全荷重 細長比 NG、右柱 1.14 全荷重）");
  for (const char* part : {
           "荷重の組合せがないため、全荷重を長期の荷重として検定します。",
           "■左柱", "■梁", "■右柱", "鋼種,SS400 (既定値),F＝235 [N/mm2]",
           // The sway column: G = 2, K = 2.635.
           "(1805.66/300)/(1805.66/600)＝2", "K＝2.6346", "2.6346×300＝790.37 [cm]",
           "300 [cm] (既定値：柱の高さ、柱頭で構面外に支持)", "150 [cm] (指定値)",
           "Λ", "√(π^2×205000/(0.6×235))＝119.79",
           // The beam: fb2 governs, the NG ratio with its state and place.
           "89000/(6000×200/800)＝59.33 [N/mm2]", "＝2.32,NG", "検定比の最大,2.32,NG,全荷重,長期",
           "235/1.5＝156.67 [N/mm2]", "235/(1.5×√3)＝90.45 [N/mm2]",
           "幅厚比 フランジ,B/2/t2＝100/2/8＝6.25 ≦ 0.53√(E/F)＝15.65,適",
           "幅厚比 ウェブ,(H－2t2)/t1＝(200－2×8)/5.5＝33.45 ≦ 1.6√(E/F)＝47.26,適",
           "幅厚比 ウェブ,(H－2t2)/t1＝(200－2×8)/5.5＝33.45 ≦ 2.4√(E/F)＝70.88,適",
           "[m] (柱脚から)", "[m] (左端から)",
           // The table's values as the table gives them, and the slenderness of each member.
           "A＝2667 [mm2]、Zx＝180570 [mm3]、ix＝82.3 [mm]、iy＝22.4 [mm]、Aw＝1012 [mm2]",
           "細長比,λ＝133.93 ≦ 200,OK", "細長比,λ＝267.86 ≦ 250,NG",
           "検定比は小数第 2 位に切り上げて示します",
           // The beam's ratio line with the fb of its own segment: the whole beam, its
           // ends hogging alike (single curvature, M2/M1 = −1, C = 1); the ratio is
           // largest at the left knee, where the bottom flange is compressed.
           "fb の区間,0～6 [m] (左端から),下フランジが圧縮,lb＝600 [cm]",
           "M2/M1＝-1、C＝1.75＋1.05×(-1)＋0.3×(-1)^2＝1\r\n", "fb＝max(fb1, fb2)≦ft＝59.33 [N/mm2] (長期)"}) {
    EXPECT_TRUE(Has(out, part)) << part;
  }
}

// The C line of a ratio's own segment, with M2/M1 positive in double curvature. The hand
// portal (knees −22.5, mid-span +22.5 kN·m): the beam braced at mid-span has segments
// from a knee to the middle, −22.5 → 22.5, double curvature, M2/M1 = 1, C = 3.1 capped at
// 2.3; the left column braced at 150 cm has its top segment −11.25 → −22.5, single
// curvature, M2/M1 = −0.5, C = 1.3. With C = 2.3 the beam's fb1 governs:
// (1 − 0.4·(3000/26.047)²/(2.3·119.789²))·156.67 = 131.48 > fb2 = 118.67.
TEST(CheckSheet, MomentGradientLinesOfSingleAndDoubleCurvature) {
  auto m = Portal();
  CheckSettings s;
  s.lengths["beam"].lb = 300;
  s.lengths["left_column"].lb = 150;
  m->SetCheckSettings(s);
  std::string out;
  AppendCheckBlock(*m, out);
  for (const char* part : {
           "▼C＝1.75＋1.05(M2/M1)＋0.3(M2/M1)^2≦2.3 (M2/M1 は区間の端のモーメントの比で、複曲率のとき正、"
           "単曲率のとき負。",
           "M2/M1＝1、C＝1.75＋1.05×(1)＋0.3×(1)^2＝3.1≦2.3 より C＝2.3\r\n",
           "fb1＝(1－0.4×(3000/26.05)^2/(2.3×119.79^2))×156.67＝131.48 [N/mm2]\r\n"
           "fb2＝89000/(3000×200/800)＝118.67 [N/mm2]\r\n"
           "fb＝max(fb1, fb2)≦ft＝131.48 [N/mm2] (長期)\r\n",
           "fb の区間,1.5～3 [m] (柱脚から),lb＝150 [cm]\r\n",
           "M2/M1＝-0.5、C＝1.75＋1.05×(-0.5)＋0.3×(-0.5)^2＝1.3\r\n"}) {
    EXPECT_TRUE(Has(out, part)) << part;
  }
}

// Section properties as the table gives them: Zx = 771.43 cm³ is 771430 mm³, not the
// single-precision value times 1000 (771429.99).
TEST(CheckSheet, SectionPropertiesAsTheTableGivesThem) {
  auto m = Portal("3,H-350×175×7×11,62.91,49.38,13500.04,984.17,14.65,3.96,771.43,112.48,350,175,7,11,13");
  std::string out;
  AppendCheckBlock(*m, out);
  EXPECT_TRUE(Has(out, "A＝6291 [mm2]、Zx＝771430 [mm3]、ix＝146.5 [mm]、iy＝39.6 [mm]、Aw＝2296 [mm2]")) << out;
  EXPECT_TRUE(Has(out, "/771430＝")) << out;
  EXPECT_FALSE(Has(out, "771429")) << out;
}

TEST(CheckSheet, SummaryLine) {
  const auto member = [](const char* name, bool checked, double ratio, const char* state,
                         bool wideOk = true) {
    check::MemberCheck m;
    m.member = name;
    m.checked = checked;
    m.governing.present = checked;
    m.governing.value = ratio;
    m.governing.state = state;
    m.widthThickness.push_back({"flange", 1, 2, wideOk});
    return m;
  };
  struct Case {
    std::vector<check::MemberCheck> members;
    const char* line;
  } cases[] = {
      {{member("left_column", true, 0.7301, "短期 暴風時 左から"), member("beam", true, 0.5, "長期"),
        member("right_column", true, 0.6, "長期")},
       "断面検定: すべて OK（最大検定比 0.74 左柱 短期 暴風時 左から）"},
      {{member("left_column", true, 1.0, "長期"), member("beam", true, 1.0001, "短期 積雪時"),
        member("right_column", true, 0.2, "長期", false)},
       "断面検定: NG（梁 1.01 短期 積雪時、右柱 幅厚比 不適）"},
      {{member("left_column", true, 0.3, "長期"), member("beam", false, 0, "")},
       "断面検定: 検定した部材はすべて OK（最大検定比 0.30 左柱 長期）、対象外: 梁"},
      {{member("left_rafter", false, 0, ""), member("right_rafter", false, 0, "")},
       "断面検定: 検定した部材はありません、対象外: 左梁、右梁"},
  };
  for (const Case& c : cases) {
    check::FrameCheck f;
    f.members = c.members;
    EXPECT_EQ(CheckSummaryLine(f), c.line);
  }
  {
    // A member too slender and a storey drift beyond 1/200 are NG however small the ratios.
    check::FrameCheck f;
    f.members = {member("left_column", true, 0.3, "長期"), member("beam", true, 0.5, "長期")};
    f.members[0].slenderness = {201, 200, false};
    f.deformation.drifts.push_back({"短期 地震時 左から", 10, 10, 3000, 10, true, true});
    f.deformation.drifts.push_back({"短期 地震時 右から", -15.2, -15.1, 3000, 15.2, true, false});
    EXPECT_EQ(CheckSummaryLine(f), "断面検定: NG（左柱 細長比 NG、層間変形角 1/197 短期 地震時 右から）");
    f.members[0].slenderness.ok = true;
    EXPECT_EQ(CheckSummaryLine(f), "断面検定: NG（層間変形角 1/197 短期 地震時 右から）");
  }
  // Loads left out of the check: never "OK", the largest ratio as before; a failure stays NG.
  check::FrameCheck f;
  f.unclassifiedLoads = true;
  f.members = cases[0].members;
  EXPECT_EQ(CheckSummaryLine(f), "断面検定: 未分類の荷重があります（最大検定比 0.74 左柱 短期 暴風時 左から）");
  f.members = cases[2].members;
  EXPECT_EQ(CheckSummaryLine(f), "断面検定: 未分類の荷重があります（最大検定比 0.30 左柱 長期）、対象外: 梁");
  f.members = cases[1].members;
  EXPECT_EQ(CheckSummaryLine(f), cases[1].line);
}

// A hoist left 未分類 beside classified loads: the sheet starts by naming it, the check
// leaves it out (the ratio is that of the design without it) and cannot say OK.
TEST(CheckSheet, UnclassifiedLoadBesideClassifiedOnes) {
  const auto sheetOf = [](bool hoist, LoadCase hoistCase) {
    auto m = std::make_unique<Tmongata_pin>();
    m->SetWidth(600);
    m->SetHeight(300);
    m->SetBeam(Section(kH200));
    m->SetColumn(Section(kH200));
    CheckSettings s;
    s.lengths["beam"].lb = 100;
    m->SetCheckSettings(s);
    std::string line;
    TLoadObject load;
    MakeLoadLine("屋根", TLoadObject::kDistributed, {1000}, {0, 600}, TLoadObject::kBeam, line);
    load.SetStrings(line);
    EXPECT_TRUE(m->AddLoad(load, LoadCase::G));
    if (hoist) {
      MakeLoadLine("ホイスト", TLoadObject::kConcentrated, {20000}, {300}, TLoadObject::kBeam, line);
      load.SetStrings(line);
      EXPECT_TRUE(m->AddLoad(load, hoistCase, 2));
    }
    m->Calculate();
    std::string sheet;
    m->BuildReport(true, sheet);
    return Lines(sheet);
  };
  const std::vector<std::string> without = sheetOf(false, LoadCase::None);
  const std::vector<std::string> left = sheetOf(true, LoadCase::None);
  const std::vector<std::string> counted = sheetOf(true, LoadCase::P);
  ASSERT_GE(left.size(), 3u);
  EXPECT_EQ(left[0], "▼注意");
  EXPECT_EQ(left[1], "荷重 2「ホイスト」は未分類です。どの荷重の組合せにも断面検定にも入りません（全荷重にだけ入ります）。");
  EXPECT_EQ(left[2], "");
  EXPECT_EQ(left[3], "▼建物の大きさ");
  EXPECT_EQ(without.front(), "▼建物の大きさ");
  EXPECT_EQ(counted.front(), "▼建物の大きさ");

  const std::string ok = "断面検定: すべて OK";
  ASSERT_EQ(without.back().rfind(ok, 0), 0u) << without.back();
  EXPECT_EQ(left.back(), "断面検定: 未分類の荷重があります" + without.back().substr(ok.size()));
  // Classified, the hoist counts: a larger ratio, and OK again.
  EXPECT_EQ(counted.back().rfind(ok, 0), 0u) << counted.back();
  EXPECT_NE(counted.back(), without.back());
  // The load list's case column names the pattern when it is not 1; a single pattern
  // forms no extra combination.
  const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has(counted, "ホイスト,集中荷重,梁,20 [kN],3,3,下向き,積載荷重 P2"));
  EXPECT_TRUE(has(counted, "屋根,等分布荷重,梁,1 [kN/m],0,6,下向き,固定荷重 G"));
  EXPECT_TRUE(has(left, "ホイスト,集中荷重,梁,20 [kN],3,3,下向き,未分類"));
}

TEST(CheckSheet, SectionOutsideTheCheckAndTheWholeSheet) {
  auto m = Portal(kAngle);
  CheckSettings s;
  s.selfWeight = true;
  m->SetCheckSettings(s);
  m->Calculate();
  std::string sheet;
  m->BuildReport(true, sheet);
  const std::vector<std::string> lines = Lines(sheet);
  ASSERT_FALSE(lines.empty());
  // The block comes last and ends the sheet with its one line.
  const std::string& last = lines.back();
  EXPECT_EQ(last.rfind("断面検定: ", 0), 0u) << last;
  EXPECT_EQ(last.substr(last.size() - std::string("、対象外: 梁").size()), "、対象外: 梁") << last;
  EXPECT_TRUE(Has(sheet, "■梁\r\n断面,L-40×40×3\r\n鋼種,SS400 (既定値),F＝235 [N/mm2]\r\n"
                         "この断面は断面検定の対象外です\r\n"));
  EXPECT_LT(sheet.find("▼荷重一覧"), sheet.find("▼断面検定"));
  // The self-weight: one line of the load list, and said in the block.
  EXPECT_TRUE(Has(sheet, "\r\n自重,部材の自重 (固定荷重),全部材,梁 0.018 [kN/m] 柱 0.205 [kN/m],"));
  EXPECT_TRUE(Has(sheet, "部材の自重を固定荷重として含みます。"));
  EXPECT_TRUE(IsCp932Representable(sheet));
}

TEST(CheckSheet, RatioText) {
  EXPECT_EQ(RatioText(0.73), "0.73");
  EXPECT_EQ(RatioText(0.7), "0.70");
  EXPECT_EQ(RatioText(0.0701), "0.08");
  EXPECT_EQ(RatioText(2.3), "2.30");
  EXPECT_EQ(RatioText(0), "0.00");
}

}  // namespace
}  // namespace fremoa
