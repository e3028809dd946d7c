// The check of whole frames: lengths and their defaults, the sway column's K, the
// governing point over every state, the term of a state, members outside the check.
//
// The hand frame: portal, span L = 6 m, height h = 3 m, beam and columns
// H-200×100×5.5×8 (SS400, F = 235), a uniform load w = 10 kN/m on the beam. With
// k = (Ib/Ic)·(h/L) = 0.5 the thrust is H = wL²/(4h(2k + 3)) = 360/48 = 7.5 kN, so the
// knee moments are −H·h = −22.5 kN·m and mid-span wL²/8 − 22.5 = +22.5 kN·m; the beam
// carries N = −7.5 kN, the columns N = −30 kN, Q = 7.5 kN.
// Beam: A = 2667 mm², Zx = 180,570 mm³, σb = 22.5e6/180570 = 124.61, σc = 7500/2667 = 2.812.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "analysis/design_states.h"
#include "check/frame_check.h"
#include "check_fixtures.h"
#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "model/loadcase.h"
#include "model/loadobject.h"
#include "report/check_sheet.h"

namespace fremoa::check {
namespace {

using test::Section;

// Data rows of the tables for the sections outside the check and for a tube.
constexpr const char* kAngle = "5,L-40×40×3,2.34,1.83,3.53,3.53,1.23,1.23,1.21,1.21,40,40,3,4.5,2";
constexpr const char* kLipChannel =
    "7,C-60×30×10×1.6,2.07,1.63,11.64,2.56,2.37,1.11,3.88,1.32,60,30,10,1.6";

void AddLoad(TBaseRamen& m, int kind, int sizeN, int p0, int p1, int member) {
  std::string line;
  MakeLoadLine("P", static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(m.AddLoad(load));
}

std::unique_ptr<Tmongata_pin> HandPortal(int beamLoadN = 10000) {
  auto m = std::make_unique<Tmongata_pin>();
  m->SetWidth(600);
  m->SetHeight(300);
  m->SetBeam(Section(test::kH200));
  m->SetColumn(Section(test::kH200));
  AddLoad(*m, TLoadObject::kDistributed, beamLoadN, 0, 600, TLoadObject::kBeam);
  return m;
}

const MemberCheck& Member(const FrameCheck& c, const std::string& name) {
  for (const MemberCheck& m : c.members) {
    if (m.member == name) return m;
  }
  throw std::out_of_range(name);
}

FrameCheck Check(const TBaseRamen& m) { return CheckFrame(m, analysis::AnalyseStates(m)); }

TEST(FrameCheck, HandPortalWithDefaultLengths) {
  const auto m = HandPortal();
  const FrameCheck c = Check(*m);
  EXPECT_TRUE(c.totalAsLongTerm);
  ASSERT_EQ(c.members.size(), 3u);

  // Columns: G = (Ic/h)/(Ib/L) = 600/300 = 2, K = 2.635, lk_x = 790.5 cm; lk_y = h.
  const MemberCheck& col = Member(c, "left_column");
  ASSERT_TRUE(col.checked) << col.reason;
  EXPECT_EQ(col.grade, "SS400");
  EXPECT_TRUE(col.gradeDefault);
  EXPECT_NEAR(col.G, 2.0, 1e-9);
  EXPECT_NEAR(col.K, 2.635, 5e-4);
  EXPECT_NEAR(col.lkx_cm, col.K * 300, 1e-9);
  EXPECT_DOUBLE_EQ(col.lky_cm, 300);
  EXPECT_TRUE(col.lkxDefault && col.lkyDefault && col.lbDefault);
  // λ = max(7905/82.3, 3000/22.4) = max(96.05, 133.93): out of plane governs.
  EXPECT_NEAR(col.compression.lambda, 133.93, 5e-3);
  EXPECT_NEAR(col.compression.fc, 52.08, 5e-3);

  // Beam, unbraced over 6 m: lk_x = 600, lk_y = lb = 600 cm; λ = 6000/22.4 = 267.86,
  // fc = 0.277·235/(267.86/119.8)² = 13.02. C = 1 (the mid-span moment is as large as
  // the ends'): fb1 < 0, fb2 = 89000/(6000·200/800) = 59.33.
  const MemberCheck& beam = Member(c, "beam");
  ASSERT_TRUE(beam.checked) << beam.reason;
  EXPECT_DOUBLE_EQ(beam.lb_cm, 600);
  EXPECT_DOUBLE_EQ(beam.lkx_cm, 600);
  EXPECT_DOUBLE_EQ(beam.lky_cm, 600);
  EXPECT_EQ(beam.G, 0);
  EXPECT_NEAR(beam.compression.fc, 13.02, 5e-3);
  EXPECT_EQ(beam.segmentCount, 1);
  EXPECT_NEAR(beam.weakestSegment.allowable.C, 1.0, 1e-9);
  EXPECT_NEAR(beam.weakestSegment.allowable.fb, 59.33, 5e-3);
  // σc/fc + σb/fb = 2.812/13.02 + 124.61/59.33 = 0.216 + 2.100 = 2.316: NG.
  EXPECT_EQ(beam.governing.kind, RatioKind::kCompressionBending);
  EXPECT_NEAR(beam.governing.value, 2.316, 1e-3);
  EXPECT_NEAR(beam.axialBending.point.sigmaC, 2.812, 1e-3);
  EXPECT_EQ(beam.governing.state, "全荷重");
  EXPECT_TRUE(beam.governing.longTerm);
  EXPECT_FALSE(beam.Ok());
  EXPECT_FALSE(c.AllOk());
  EXPECT_EQ(c.Governing(), &beam);

  // Shear: τ = 30000/1012 = 29.64 at the beam's ends, τ/fs = 29.64/90.45 = 0.328.
  EXPECT_NEAR(beam.shear.value, 0.3277, 2e-4);
  EXPECT_TRUE(beam.shear.s_m < 0.01 || beam.shear.s_m > 5.99);
}

TEST(FrameCheck, GivenLengthsGradeAndRestraints) {
  // The beam braced every 150 cm: lk_y = lb = 150; λ = max(6000/82.3, 1500/22.4) = 72.90,
  // λ/Λ = 0.6085, ν = 1.7469, fc = (1 − 0.4·0.3703)·235/1.7469 = 114.6. Each segment has
  // fb2 = 89000/(1500·200/800) = 237.3 > ft: fb = ft = 156.67.
  // σc/fc + σb/fb = 2.812/114.6 + 124.61/156.67 = 0.0245 + 0.7954 = 0.820.
  const auto m = HandPortal();
  CheckSettings s;
  s.lengths["beam"].lb = 150;
  s.lengths["left_column"].lkx = 300;  // braced in plane: λ_x = 3000/82.3
  s.columnGrade = "SM490A";
  m->SetCheckSettings(s);
  const FrameCheck c = Check(*m);
  const MemberCheck& beam = Member(c, "beam");
  EXPECT_FALSE(beam.lbDefault);
  EXPECT_TRUE(beam.lkyDefault);
  EXPECT_DOUBLE_EQ(beam.lky_cm, 150);
  EXPECT_EQ(beam.segmentCount, 4);
  EXPECT_NEAR(beam.compression.fc, 114.6, 0.05);
  EXPECT_NEAR(beam.weakestSegment.allowable.fb, 156.67, 5e-3);
  EXPECT_NEAR(beam.governing.value, 0.820, 1e-3);
  EXPECT_TRUE(beam.Ok());

  const MemberCheck& left = Member(c, "left_column");
  const MemberCheck& right = Member(c, "right_column");
  EXPECT_EQ(left.grade, "SM490A");
  EXPECT_FALSE(left.gradeDefault);
  EXPECT_DOUBLE_EQ(left.F, 325);
  EXPECT_DOUBLE_EQ(left.lkx_cm, 300);
  EXPECT_EQ(left.K, 0);  // given, not derived
  EXPECT_NEAR(right.K, 2.635, 5e-4);
  EXPECT_NEAR(left.ft, 325 / 1.5, 1e-9);
}

TEST(FrameCheck, ShortTermStateUsesOneAndAHalfTimesTheAllowables) {
  const auto m = HandPortal();
  analysis::DesignStates states = analysis::AnalyseStates(*m);
  const FrameCheck longTerm = CheckFrame(*m, states);
  // The same forces as a short-term combination: the 全荷重 state is then not checked.
  analysis::DesignState shortTerm = states.states.front();
  shortTerm.name = "短期 テスト";
  shortTerm.isTotal = false;
  shortTerm.longTerm = false;
  states.states.push_back(shortTerm);
  const FrameCheck c = CheckFrame(*m, states);
  EXPECT_FALSE(c.totalAsLongTerm);
  ASSERT_EQ(c.states, std::vector<std::string>{"短期 テスト"});
  for (std::size_t k = 0; k < c.members.size(); ++k) {
    SCOPED_TRACE(c.members[k].member);
    const RatioAt& r = c.members[k].governing;
    EXPECT_EQ(r.state, "短期 テスト");
    EXPECT_FALSE(r.longTerm);
    EXPECT_NEAR(r.value, longTerm.members[k].governing.value / 1.5, 1e-12);
    EXPECT_NEAR(r.allowables.ft, 1.5 * c.members[k].ft, 1e-12);
  }
}

TEST(FrameCheck, TensionInColumnsUnderUplift) {
  // The beam load upward: the columns are pulled, N = +30 kN; the ratios are those of
  // tension, (σt + σb)/ft at the knee: σt = 30000/2667 = 11.25, σb = 124.61,
  // (11.25 + 124.61)/156.67 = 0.867.
  const auto m = HandPortal(-10000);
  const FrameCheck c = Check(*m);
  const MemberCheck& col = Member(c, "right_column");
  EXPECT_EQ(col.axialBending.kind, RatioKind::kTensionBending);
  EXPECT_NEAR(col.axialBending.N_kN, 30.0, 1e-9);
  EXPECT_NEAR(col.axialBending.value, 0.867, 1e-3);
  EXPECT_NEAR(col.axialBending.s_m, 3.0, 1e-9);  // the knee, from the base
}

TEST(FrameCheck, MembersOutsideTheCheck) {
  struct Case {
    const char* what;
    std::string beam, column;
    CheckSettings settings;
    const char* beamReason;    // part of the reason; "" when checked
    const char* columnReason;
  };
  CheckSettings unknownGrade;
  unknownGrade.beamGrade = "SS490";
  CheckSettings zeroLength;
  zeroLength.lengths["left_column"].lb = 0;
  const Case cases[] = {
      {"angle beam", kAngle, test::kH200, {}, kMsgNotCheckable, ""},
      {"lip channel columns", test::kH200, kLipChannel, {}, "", kMsgNotCheckable},
      {"unknown grade", test::kH200, test::kH200, unknownGrade, "SS490", ""},
      {"zero length", test::kH200, test::kH200, zeroLength, "", kMsgBadLength},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto m = HandPortal();
    m->SetBeam(Section(k.beam));
    m->SetColumn(Section(k.column));
    m->SetCheckSettings(k.settings);
    const FrameCheck c = Check(*m);
    const MemberCheck& beam = Member(c, "beam");
    const MemberCheck& col = Member(c, "left_column");
    for (const auto& [mc, reason] : {std::pair{&beam, k.beamReason}, std::pair{&col, k.columnReason}}) {
      if (*reason == '\0') {
        EXPECT_TRUE(mc->checked) << mc->member << ": " << mc->reason;
      } else {
        EXPECT_FALSE(mc->checked) << mc->member;
        EXPECT_NE(mc->reason.find(reason), std::string::npos) << mc->reason;
        EXPECT_TRUE(mc->widthThickness.empty() || std::string(k.what) == "zero length");
      }
    }
    EXPECT_NE(c.Governing(), nullptr);
  }
  // Their default grades follow the table: L → SS400, リップみぞ → SSC400.
  auto m = HandPortal();
  m->SetBeam(Section(kAngle));
  m->SetColumn(Section(kLipChannel));
  const FrameCheck c = Check(*m);
  EXPECT_EQ(Member(c, "beam").grade, "SS400");
  EXPECT_EQ(Member(c, "left_column").grade, "SSC400");
  EXPECT_EQ(c.Governing(), nullptr);
  EXPECT_TRUE(c.AllOk());
}

TEST(FrameCheck, GableColumnsTakeTwiceTheRafterAsLPrime) {
  // Span 10 m, eaves 3 m, ridge 4 m: rafter √(5² + 1²) = 5.099 m, L' = 10.198 m.
  // Equal sections: G = (1/3)/(1/10.198) = 3.399.
  auto g = std::make_unique<Tyamagata_pin>();
  g->SetWidth(1000);
  g->SetHeight(400);
  g->SetColumnLength(300);
  g->SetBeam(Section(test::kH200));
  g->SetColumn(Section(test::kH200));
  AddLoad(*g, TLoadObject::kDistributed, 5000, 0, 1000, TLoadObject::kBeam);
  const FrameCheck c = Check(*g);
  ASSERT_EQ(c.members.size(), 4u);
  const MemberCheck& col = Member(c, "right_column");
  EXPECT_NEAR(col.Lprime_cm, 2 * std::sqrt(500.0 * 500 + 100 * 100), 1e-9);
  EXPECT_NEAR(col.G, 2 * std::sqrt(26.0) / 3, 1e-9);
  EXPECT_NEAR(col.K, SwayColumnK(col.G), 1e-12);
  const MemberCheck& rafter = Member(c, "left_rafter");
  EXPECT_NEAR(rafter.lkx_cm, std::sqrt(500.0 * 500 + 100 * 100), 1e-9);
  EXPECT_EQ(rafter.role, MemberRole::kBeam);
  // The rafters, the eaves' moments the same: the symmetric frame gives equal ratios.
  EXPECT_NEAR(rafter.governing.value, Member(c, "right_rafter").governing.value, 1e-9);
}

// λ = max(lk_x/ix, lk_y/iy) against 200 for a column and 250 for the beam (iy = 22.4 mm);
// a member over its limit fails however small its ratios are.
TEST(FrameCheck, SlendernessAgainstItsLimit) {
  struct Case {
    const char* member;
    double lky_cm;
    double limit;
    bool ok;
  } cases[] = {{"left_column", 448, 200, true},
               {"left_column", 449, 200, false},
               {"beam", 560, 250, true},
               {"beam", 561, 250, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.member) + " " + std::to_string(k.lky_cm));
    auto m = HandPortal(1000);
    CheckSettings s;
    s.lengths["beam"].lb = 150;
    s.lengths[k.member].lky = k.lky_cm;
    m->SetCheckSettings(s);
    const FrameCheck c = Check(*m);
    const MemberCheck& mc = Member(c, k.member);
    ASSERT_TRUE(mc.checked) << mc.reason;
    EXPECT_NEAR(mc.slenderness.value, k.lky_cm * 10 / 22.4, 1e-4);
    EXPECT_DOUBLE_EQ(mc.slenderness.value, mc.compression.lambda);
    EXPECT_EQ(mc.slenderness.limit, k.limit);
    EXPECT_EQ(mc.slenderness.ok, k.ok);
    EXPECT_TRUE(RatioOk(mc.governing.value));
    EXPECT_EQ(mc.Ok(), k.ok);
    EXPECT_EQ(c.AllOk(), k.ok);
  }
}

// A gable whose purlins brace only the rafters' top flanges (lb 150 cm); the bottom
// flanges are unbraced over the rafter (608.3 cm). Wind suction lifts the roof: in 短期
// 暴風時 the rafters hog, their bottom flanges in compression, and those points take the
// bottom flange's fb: fb2 = 89000/(6082.8×200/800) = 58.53 against ft = 156.67 of the
// braced top flange, which doubles the ratio (0.655 → 1.330).
TEST(FrameCheck, BottomFlangeSpacingUnderUplift) {
  auto make = [](std::optional<double> lbBottom) {
    auto g = std::make_unique<Tyamagata_pin>();
    g->SetWidth(1200);
    g->SetHeight(600);
    g->SetColumnLength(500);
    g->SetBeam(Section(test::kH200));
    g->SetColumn(Section(test::kH200));
    AddLoad(*g, TLoadObject::kDistributed, 1000, 0, 1200, TLoadObject::kBeam);   // roof, G
    AddLoad(*g, TLoadObject::kDistributed, -4000, 0, 1200, TLoadObject::kBeam);  // suction, W
    g->SetLoadCase(0, LoadCase::G);
    g->SetLoadCase(1, LoadCase::W);
    CheckSettings s;
    for (const char* r : {"left_rafter", "right_rafter"}) {
      s.lengths[r].lb = 150;
      s.lengths[r].lbBottom = lbBottom;
    }
    g->SetCheckSettings(s);
    return g;
  };
  const std::unique_ptr<Tyamagata_pin> model = make(610.0);
  const analysis::Frame frame = analysis::AnalyseStates(*model).frame;
  const FrameCheck bothTop = Check(*make(std::nullopt));
  const FrameCheck braced = Check(*model);
  ASSERT_EQ(braced.states, bothTop.states);
  for (const char* name : {"left_rafter", "right_rafter"}) {
    SCOPED_TRACE(name);
    const MemberCheck& before = Member(bothTop, name);
    const MemberCheck& after = Member(braced, name);
    ASSERT_TRUE(after.checked) << after.reason;
    EXPECT_DOUBLE_EQ(after.lbBottom_cm, 610);
    EXPECT_EQ(after.segmentCountBottom, 1);
    EXPECT_EQ(before.segmentCountBottom, 0);
    EXPECT_FALSE(before.governing.bottomFlange);
    // The governing point: under uplift, the bottom flange compressed (M < 0 in the
    // analysis: hogging), its fb from a 300 cm segment, well below the 150 cm one's.
    const RatioAt& r = after.governing;
    EXPECT_EQ(r.state.rfind("短期 暴風時", 0), 0u) << r.state;
    EXPECT_LT(r.M_kNm, 0.0);
    EXPECT_TRUE(r.bottomFlange);
    EXPECT_NEAR(r.segment.end_cm, after.length_cm, 1e-9);
    EXPECT_NEAR(r.segment.allowable.fb, 58.53, 5e-3);
    EXPECT_DOUBLE_EQ(r.allowables.fb, 1.5 * r.segment.allowable.fb);
    EXPECT_NEAR(before.governing.segment.allowable.fb, 156.67, 5e-3);
    EXPECT_NEAR(before.governing.value, 0.655, 1e-3);
    EXPECT_NEAR(r.value, 1.330, 1e-3);
    EXPECT_FALSE(after.Ok());
  }
  // The columns have no bottom flange of their own.
  EXPECT_EQ(Member(braced, "left_column").lbBottom_cm, 0);
  // The sheet gives both spacings and says which flange the ratio line's fb is of.
  std::string sheet;
  AppendCheckBlock(braced, frame, false, sheet);
  for (const char* part : {"▼lb (上フランジの横補剛間隔)\r\n150 [cm] (指定値)、区間数 5\r\n",
                           "▼下フランジ lb (下フランジの横補剛間隔。下フランジが圧縮となる区間に用います)\r\n"
                           "610 [cm] (指定値)、区間数 1\r\n",
                           ",下フランジが圧縮,lb＝608.28 [cm]\r\n",
                           "fb＝max(fb1, fb2)≦ft＝58.53 [N/mm2] (長期)\r\n"}) {
    EXPECT_NE(sheet.find(part), std::string::npos) << part;
  }
  std::string plain;
  AppendCheckBlock(bothTop, frame, false, plain);
  EXPECT_EQ(plain.find("下フランジ lb"), std::string::npos);
}

// The state the first picture shows: the governing member's state; 全荷重 without
// combinations.
TEST(FrameCheck, GoverningState) {
  auto m = HandPortal();
  EXPECT_EQ(GoverningState(Check(*m)), "全荷重");
  AddLoad(*m, TLoadObject::kConcentrated, 30000, 300, 0, TLoadObject::kLeftColumn);
  m->SetLoadCase(0, LoadCase::G);
  m->SetLoadCase(1, LoadCase::K);
  const FrameCheck c = Check(*m);
  ASSERT_NE(c.Governing(), nullptr);
  EXPECT_EQ(GoverningState(c), c.Governing()->governing.state);
  EXPECT_NE(GoverningState(c).find("地震時"), std::string::npos) << GoverningState(c);
  // No member checked: 全荷重.
  m->SetBeam(Section(kAngle));
  m->SetColumn(Section(kAngle));
  EXPECT_EQ(GoverningState(Check(*m)), "全荷重");
}

TEST(FrameCheck, RatioRoundingNeverLooksBetter) {
  struct Case {
    double ratio;
    long long hundredths;
    bool ok;
  } cases[] = {{0.73, 73, true},   {0.7301, 74, true}, {1.0, 100, true},
               {1.000000005, 100, true}, {1.0001, 101, false}, {0.0, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(RatioHundredths(c.ratio), c.hundredths) << c.ratio;
    EXPECT_EQ(RatioOk(c.ratio), c.ok) << c.ratio;
  }
}

}  // namespace
}  // namespace fremoa::check
