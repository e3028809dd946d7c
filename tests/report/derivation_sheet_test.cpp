// The loads derived from the building's figures, through the model, the sheet and the
// results: the portal example worked by hand, gables of a few slopes, the earthquake's Rt,
// and derived loads that follow every change of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/design_states.h"
#include "frames/frametypes.h"
#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "model/combinations.h"
#include "model/derived_loads.h"
#include "platform/linefile.h"
#include "recording_canvas.h"
#include "report/combination_sheet.h"
#include "report/frame_drawing.h"
#include "report/results_json.h"

namespace fremoa {
namespace {

using L = TLoadObject;

void Near(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))); }

std::unique_ptr<TBaseRamen> PortalExample() {
  return OpenDesign(std::string(FREMOA_SOURCE_DIR) + "/examples/portal.rfd").model;
}

derive::Figures ExampleFigures() {
  derive::Figures f;
  f.spacing_cm = 600;
  f.snow = derive::SnowFigures{30, 20, false};
  f.wind = derive::WindFigures{34, 3};
  f.seismic = derive::SeismicFigures{1.0, 0.2, 2};
  return f;
}

std::vector<std::string> SheetLines(TBaseRamen& model) {
  model.Calculate();
  std::string text;
  model.BuildReport(true, text);
  return SplitLines(text);
}

// The lines from `heading` up to the next line starting with `next`.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& heading,
                                 const std::string& next) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == heading) in = true;
    else if (in && l.starts_with(next)) break;
    if (in) out.push_back(l);
  }
  return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A derived load as the test writes it: its name, the frame type's form and its size.
struct Form {
  const char* name;
  int kind, position;
  double size, from, to;
  LoadCase c;
  int pattern;
};

void ExpectForms(const TBaseRamen& m, const std::vector<Form>& forms) {
  ASSERT_EQ(m.GetDerivedCount(), static_cast<int>(forms.size()));
  for (std::size_t j = 0; j < forms.size(); ++j) {
    const int i = m.GetLoadCount() + static_cast<int>(j);
    const TLoadObject& load = m.GetAnyLoad(i);
    const Form& f = forms[j];
    SCOPED_TRACE(f.name);
    EXPECT_EQ(load.Getname(), f.name);
    EXPECT_EQ(load.GetKind(), f.kind);
    EXPECT_EQ(load.GetPosition(), f.position);
    ASSERT_TRUE(load.ExactSize());
    Near(*load.ExactSize(), f.size);
    Near(load.ExactPoint(0), f.from);
    Near(load.ExactPoint(1), f.to);
    EXPECT_EQ(m.GetAnyLoadCase(i), f.c);
    EXPECT_EQ(m.GetAnyLoadPattern(i), f.pattern);
  }
}

// The portal example (span 6 m, columns 3.5 m, H-300 beam and H-200 columns, self-weight
// off, no 多雪区域; on the beam 6 kN/m over the span and 15 kN at 2 m, both G), with
// spacing 600 cm, snow 30 cm of 20 N/m²/cm, wind 34 m/s over roughness III and seismic
// Z 1.0, C0 0.2 on soil 2. By hand:
//   snow: flat roof, β = 0, μb = √cos 0 = 1; w = 20 × 30 × 1 × 6.00 = 3600 N/m, i.e.
//     3.6 kN/m downward over the whole beam;
//   wind: H = 3.5 m (the eave) ≤ Zb = 5 m, so Er = 1.7 × (5/450)^0.20 = 1.7 × 0.40658513
//     = 0.69119473; Gf = 2.5 (H ≤ 10 m); E = 0.69119473² × 2.5 = 1.19437539;
//     q = 0.6 × 1.19437539 × 34² = 828.418773 N/m²; q·B = 4970.51264 N/m.
//     The flat roof's windward half has θ = 0 < 10°: Cpe = −1.0 only, so two patterns:
//     W1 (Cpi 0): Cf 0.8, −0.4, −1.0, −0.5 → w = 3976.41011, −1988.20506, −4970.51264,
//       −2485.25632 N/m;
//     W2 (Cpi −0.2): Cf 1.0, −0.2, −0.8, −0.3 → 4970.51264, −994.102528, −3976.41011,
//       −1491.15379 N/m.
//     The windward wall's pressure and the leeward wall's suction both act toward +x (the
//     portal's column loads are positive toward −x: sizes −3.97641011 and −1.98820506
//     kN/m over the columns' 3.5 m); the roof's suction lifts the left half (0–3 m) and the
//     right half (3–6 m) (the portal's beam loads are positive downward: −4.97051264 and
//     −2.48525632 kN/m);
//   earthquake: T = 0.03 × 3.5 = 0.105 s < Tc = 0.6 s: Rt = 1; Ci = 1.0 × 1 × 1 × 0.2 = 0.2;
//     W = 6 × 6 + 15 = 51 kN (no self-weight, no 多雪区域); Q = 0.2 × 51 = 10.2 kN toward +x at
//     the top of the left column (size −10.2 kN at 350 cm).
TEST(DerivationSheet, PortalExampleByHand) {
  const auto m = PortalExample();
  m->SetFigures(ExampleFigures());
  const derive::SeismicWeight w = m->DerivationWeight();
  Near(w.GP_kN, 51);
  EXPECT_EQ(w.self_roof_kN, 0);
  EXPECT_FALSE(w.heavy_snow);

  ExpectForms(*m, {
                      {"積雪(算定)", L::kDistributed, L::kBeam, 3.6, 0, 600, LoadCase::S, 1},
                      {"風上壁面 W1(算定)", L::kDistributed, L::kLeftColumn, -3.97641011, 0, 350, LoadCase::W, 1},
                      {"風下壁面 W1(算定)", L::kDistributed, L::kRightColumn, -1.98820506, 0, 350, LoadCase::W, 1},
                      {"風上屋根面 W1(算定)", L::kDistributed, L::kBeam, -4.97051264, 0, 300, LoadCase::W, 1},
                      {"風下屋根面 W1(算定)", L::kDistributed, L::kBeam, -2.48525632, 300, 600, LoadCase::W, 1},
                      {"風上壁面 W2(算定)", L::kDistributed, L::kLeftColumn, -4.97051264, 0, 350, LoadCase::W, 2},
                      {"風下壁面 W2(算定)", L::kDistributed, L::kRightColumn, -0.994102528, 0, 350, LoadCase::W, 2},
                      {"風上屋根面 W2(算定)", L::kDistributed, L::kBeam, -3.97641011, 0, 300, LoadCase::W, 2},
                      {"風下屋根面 W2(算定)", L::kDistributed, L::kBeam, -1.49115379, 300, 600, LoadCase::W, 2},
                      {"地震力(算定)", L::kConcentrated, L::kLeftColumn, -10.2, 350, 350, LoadCase::K, 1},
                  });
  EXPECT_EQ(m->GetLoadCount(), 4);  // not counted among the entered loads

  // The combinations: the entered W and K loads are of pattern 1, so they join W1 and K.
  std::vector<std::string> names;
  for (const LoadCombination& c : MakeCombinations(*m)) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"長期", "短期 積雪時", "短期 暴風時 W1 左から", "短期 暴風時 W1 右から",
                                             "短期 暴風時 W2 左から", "短期 暴風時 W2 右から", "短期 地震時 左から",
                                             "短期 地震時 右から"}));

  // The sheet: ▼荷重の算定 after the columns' length and before ▼荷重の計算, each formula with
  // its numbers and result as worked above.
  const std::vector<std::string> lines = SheetLines(*m);
  const auto derivation = std::find(lines.begin(), lines.end(), "▼荷重の算定");
  const auto loads = std::find(lines.begin(), lines.end(), "▼荷重の計算");
  const auto column = std::find(lines.begin(), lines.end(), "▼柱の長さ [ｍ]");
  ASSERT_NE(derivation, lines.end());
  EXPECT_LT(column, derivation);
  EXPECT_LT(derivation, loads);
  const std::vector<std::string> block(derivation, loads);
  for (const char* line : {
           "骨組の間隔 (負担幅) B＝6 [m]",
           "垂直積雪量 d＝30 [cm],単位荷重＝20 [N/m2/cm],雪止め なし",
           "屋根の勾配 β＝0 [°] (門型の屋根は水平)",
           "▼μb＝√cos(1.5β) (β≦60°)",
           "√cos(1.5×0)＝1",
           "20×30×1×6＝3600 [N/m]",
           "積雪(算定),等分布荷重,梁,3.6 [kN/m],0,6,下向き,積雪荷重 S",
           "基準風速 V0＝34 [m/s],地表面粗度区分 III,閉鎖型の建物",
           "H＝3.5 [m] (軒の高さ。門型の屋根は水平)",
           "Zb＝5 [m]、ZG＝450 [m]、α＝0.2 (地表面粗度区分 III)",
           "▼Er＝1.7･(Zb/ZG)^α (H≦Zb)",
           "1.7×(5/450)^0.2＝0.6912",
           "▼Gf＝2.5 (H≦10 m)",
           "0.6912^2×2.5＝1.1944",
           "0.6×1.1944×34^2＝828.4 [N/m2]",
           "W1 (Cpi＝0) 風上壁面：Cf＝0.8－0＝0.8、w＝828.4×0.8×6＝3976.4 [N/m]",
           "W2 (Cpi＝-0.2) 風下屋根面：Cf＝-0.5－(-0.2)＝-0.3、w＝828.4×(-0.3)×6＝-1491.2 [N/m]",
           "風上屋根面 W1(算定),等分布荷重,梁,4.971 [kN/m],0,3,上向き,風荷重 W",
           "風下屋根面 W2(算定),等分布荷重,梁,1.491 [kN/m],3,6,上向き,風荷重 W2",
           "地震地域係数 Z＝1,標準せん断力係数 C0＝0.2,第2種地盤",
           "0.03×3.5＝0.105 [s]",
           "Tc＝0.6 [s] (第2種地盤)",
           "▼Rt＝1 (T＜Tc)",
           "1×1×1×0.2＝0.2",
           "51 [kN]",
           "0.2×51＝10.2 [kN]",
           "地震力(算定),集中荷重,左柱,10.2 [kN],3.5,3.5,右向き(+x),地震荷重 K",
       }) {
    EXPECT_TRUE(Has(block, line)) << line;
  }
  // Each derived load has its block of formulas after the entered ones, closed by its node
  // moments and reactions; the roof's halves take the part of the beam's formulas.
  const std::vector<std::string> roof = Between(lines, "荷重名：風上屋根面 W1(算定) >>梁の部分等分布荷重 (左端から 0～3 m)", "-----");
  ASSERT_FALSE(roof.empty());
  // Va = w·c·(b + c/2)/l = −4.97051264 × 3 × 4.5/6 = −11.184; Vd = −4.97051264 × 3 × 1.5/6 = −3.728.
  EXPECT_EQ(roof[2], "-11.184");
  EXPECT_EQ(roof[4], "-3.728");
  EXPECT_TRUE(roof.back().starts_with("支点反力,左 V,-11.184,")) << roof.back();
  const auto entered = std::find(lines.begin(), lines.end(), "荷重名：水平荷重 >>右柱の集中荷重");
  const auto snow = std::find(lines.begin(), lines.end(), "荷重名：積雪(算定) >>梁の等分布荷重");
  EXPECT_LT(entered, snow);
  EXPECT_TRUE(Has(lines, "荷重名：地震力(算定) >>左柱の集中荷重"));
  // ▼荷重一覧: the entered loads, then the derived ones.
  const std::vector<std::string> list = Between(lines, "▼荷重一覧", "▼節点");
  ASSERT_EQ(list.size(), 2u + 4u + 10u + 1u);
  EXPECT_EQ(list[6], "積雪(算定),等分布荷重,梁,3.6 [kN/m],0,6,下向き,積雪荷重 S");
  EXPECT_EQ(list[15], "地震力(算定),集中荷重,左柱,10.2 [kN],3.5,3.5,右向き(+x),地震荷重 K");

  // The results: every derived load with its case, pattern and generator, then the
  // derivation under its keys.
  const nlohmann::json j = nlohmann::json::parse(ResultsJson(*m, analysis::AnalyseStates(*m)));
  ASSERT_EQ(j["loads"].size(), 14u);
  EXPECT_FALSE(j["loads"][3].contains("generated"));
  const nlohmann::json& roofW2 = j["loads"][11];
  EXPECT_EQ(roofW2["generated"], "wind");
  EXPECT_EQ(roofW2["case"], "W");
  EXPECT_EQ(roofW2["pattern"], 2);
  Near(roofW2["size_N"].get<double>(), -3976.410112);
  EXPECT_EQ(roofW2["start_cm"], 0);
  EXPECT_EQ(roofW2["end_cm"], 300);
  EXPECT_EQ(j["loads"][4]["generated"], "snow");
  EXPECT_EQ(j["loads"][13]["generated"], "earthquake");
  const nlohmann::json& d = j["derivation"];
  EXPECT_EQ(d["spacing_cm"], 600);
  EXPECT_EQ(d["snow"], nlohmann::json::parse(R"({"d_cm":30,"unit_N_per_m2_cm":20,"guards":false,"beta_deg":0,
                                                  "mu_b":1,"w_N_per_m":3600})"));
  const nlohmann::json& wind = d["wind"];
  EXPECT_EQ(wind["V0"], 34);
  EXPECT_EQ(wind["class"], 3);
  Near(wind["H_m"].get<double>(), 3.5);
  Near(wind["Er"].get<double>(), 0.691195);
  Near(wind["Gf"].get<double>(), 2.5);
  Near(wind["E"].get<double>(), 1.194375);
  Near(wind["q_N_per_m2"].get<double>(), 828.418773);
  ASSERT_EQ(wind["patterns"].size(), 2u);
  EXPECT_EQ(wind["patterns"][1]["name"], "W2");
  Near(wind["patterns"][1]["Cpi"].get<double>(), -0.2);
  const nlohmann::json& leeward = wind["patterns"][1]["surfaces"][1];
  EXPECT_EQ(leeward["surface"], "leeward_wall");
  Near(leeward["Cpe"].get<double>(), -0.4);
  Near(leeward["Cf"].get<double>(), -0.2);
  Near(leeward["w_N_per_m"].get<double>(), -994.102528);
  EXPECT_EQ(d["earthquake"], nlohmann::json::parse(R"({"Z":1,"C0":0.2,"soil":2,"T_s":0.105,"Tc_s":0.6,"Rt":1,
                                                        "Ai":1,"Ci":0.2,"W_kN":51,"Q_kN":10.2})"));

  // The picture of a combination with derived loads, mirrored: its knees are those of the
  // combination's analysis.
  const analysis::DesignStates states = analysis::AnalyseStates(*m);
  for (const char* name : {"短期 暴風時 W1 右から", "短期 地震時 右から", "短期 積雪時"}) {
    SCOPED_TRACE(name);
    const auto state = std::find_if(states.states.begin(), states.states.end(),
                                    [&](const analysis::DesignState& s) { return s.name == name; });
    ASSERT_NE(state, states.states.end());
    const KneeMoments knees = KneesOf(states.frame, state->result);
    test::RecordingCanvas canvas;
    DrawCombinationDiagram(*m, name, canvas, DiagramScale::Auto);
    std::vector<std::string> texts;
    for (const test::CanvasCall& c : canvas.Calls()) texts.push_back(c.text);
    EXPECT_TRUE(Has(texts, drawing::LabelText(knees.left))) << knees.left;
    EXPECT_TRUE(Has(texts, drawing::LabelText(knees.right))) << knees.right;
  }

  // Without figures the design is what it was: no block, no derived loads, no key.
  m->SetFigures({});
  const std::vector<std::string> plain = SheetLines(*m);
  EXPECT_FALSE(Has(plain, "▼荷重の算定"));
  EXPECT_EQ(m->GetDerivedCount(), 0);
  EXPECT_FALSE(nlohmann::json::parse(ResultsJson(*m, analysis::AnalyseStates(*m))).contains("derivation"));
}

std::unique_ptr<Tyamagata_pin> Gable(int span, int eave, int ridge) {
  const auto model = OpenDesign(std::string(FREMOA_SOURCE_DIR) + "/examples/gable.rfd").model;
  auto g = std::make_unique<Tyamagata_pin>();
  g->SetBeam(model->GetBeam());
  g->SetColumn(model->GetColumn());
  g->SetWidth(span);
  g->SetHeight(ridge);
  g->SetColumnLength(eave);
  EXPECT_EQ(g->GetHeight(), ridge);
  EXPECT_EQ(g->GetColumnLength(), eave);
  derive::Figures f;
  f.spacing_cm = 500;
  f.snow = derive::SnowFigures{50, 20, false};
  f.wind = derive::WindFigures{30, 2};
  g->SetFigures(f);
  return g;
}

// Gables through the model: the windward roof's Cpe values set the patterns, each roof face
// is a half-span load and a roof-side load, and a roof over 60° sheds its snow.
TEST(DerivationSheet, GableSlopes) {
  const struct {
    int span, eave, ridge;
    int patterns;
    bool snow;
    const char* cpeLine;
  } cases[] = {
      // θ = atan(346/600) = 29.9706°: Cpe = −1 + 0.7 × 19.9706/20 = −0.3010 and
      // 0.2 × 19.9706/20 = 0.1997, four patterns.
      {1200, 500, 846, 4, true, "屋根の勾配 θ＝29.9706 [°]：風上屋根面の Cpe＝-0.301 と 0.1997 (10°≦θ≦45°。10°: -1 と 0、30°: -0.3 と 0.2、45°: 0 と 0.4 の間を直線補間)"},
      // θ = atan(50/500) = 5.71°: −1.0 only, two patterns.
      {1000, 400, 450, 2, true, "屋根の勾配 θ＝5.7106 [°]：風上屋根面の Cpe＝-1 (θ＜10°)"},
      // β = atan(400/200) = 63.43° > 60°: μb = 0, no snow; θ > 45°: 0.4 + 0.4 × 18.43/45.
      {400, 300, 700, 2, false, "屋根の勾配 θ＝63.4349 [°]：風上屋根面の Cpe＝0.5639 (θ＞45°。45°: 0.4、90°: 0.8 の間を直線補間)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.span) + "/" + std::to_string(c.ridge));
    const auto g = Gable(c.span, c.eave, c.ridge);
    const std::shared_ptr<const DerivedLoads> d = g->Derived();
    ASSERT_TRUE(d->derivation.wind);
    EXPECT_EQ(static_cast<int>(d->derivation.wind->patterns.size()), c.patterns);
    int snow = 0, wind = 0;
    for (const DerivedLoad& l : d->loads) (l.loadCase == LoadCase::S ? snow : wind) += 1;
    EXPECT_EQ(snow, c.snow ? 1 : 0);
    // Two walls and two faces of two parts each, less any surface without wind (none here).
    EXPECT_EQ(wind, 6 * c.patterns);
    // W1's windward face: its vertical part on the left half of the span, its horizontal
    // part on the left roof side (eave to ridge), both the face's w.
    const DerivedLoad* vertical = nullptr;
    const DerivedLoad* horizontal = nullptr;
    for (const DerivedLoad& l : d->loads) {
      if (l.pattern != 1 || l.source.surface != derive::Surface::WindwardRoof) continue;
      (l.source.axis == derive::Axis::Vertical ? vertical : horizontal) = &l;
    }
    ASSERT_TRUE(vertical && horizontal);
    const double w = d->derivation.wind->patterns[0].surfaces[2].w_N_per_m / 1000.0;
    EXPECT_EQ(vertical->load.Getname(), "風上屋根面 W1 鉛直(算定)");
    EXPECT_EQ(vertical->load.GetPosition(), L::kBeam);
    Near(vertical->load.ExactPoint(1), c.span / 2.0);
    Near(*vertical->load.ExactSize(), w);  // suction (w < 0) acts upward: a negative beam load
    EXPECT_EQ(horizontal->load.GetPosition(), L::kLeftColumn);
    EXPECT_EQ(horizontal->load.Getpoint(0), c.eave);
    Near(*horizontal->load.ExactSize(), -w);  // toward −x for suction, positive on the roof side

    const std::vector<std::string> lines = SheetLines(*g);
    const auto theta = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("屋根の勾配 θ"); });
    ASSERT_NE(theta, lines.end());
    EXPECT_EQ(*theta, c.cpeLine);
    EXPECT_EQ(Has(lines, "μb＝0 のため、積雪荷重はありません。"), !c.snow);
    EXPECT_TRUE(Has(lines, std::string("荷重名：風上屋根面 W1 水平(算定) >>左屋根面の等分布荷重")));
    std::vector<std::string> names;
    for (const LoadCombination& k : MakeCombinations(*g)) names.push_back(k.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "短期 積雪時"), c.snow ? 1 : 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "短期 暴風時 W" + std::to_string(c.patterns) + " 右から"), 1);
  }
}

// Rt on the branches the frames reach: columns of 1 to 15 m give T = 0.03 to 0.45 s, below
// Tc on soils 2 and 3 (0.6, 0.8 s); on soil 1 (Tc = 0.4 s) a column over 13.33 m reaches
// Tc ≦ T < 2Tc. 1.6·Tc/T needs T ≧ 2Tc = 0.8 s: no column of these frames is that long.
TEST(DerivationSheet, EarthquakeRtOnEachBranchTheFramesReach) {
  ASSERT_LT(0.03 * TBaseRamen::kMaxColumnLength / 100.0, 2 * 0.4);
  const struct {
    int height;
    int soil;
    const char* formula;
    const char* worked;
    double Rt;
  } cases[] = {
      // T = 0.03 × 13 = 0.39 s < 0.4 s.
      {1300, 1, "▼Rt＝1 (T＜Tc)", nullptr, 1.0},
      // T = 0.45 s: Rt = 1 − 0.2 × (0.45/0.4 − 1)² = 1 − 0.2 × 0.015625 = 0.996875.
      {1500, 1, "▼Rt＝1－0.2･(T/Tc－1)^2 (Tc≦T＜2Tc)", "1－0.2×(0.45/0.4－1)^2＝0.9969", 0.996875},
      {1500, 3, "▼Rt＝1 (T＜Tc)", nullptr, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    const auto m = PortalExample();
    m->SetHeight(c.height);
    m->SetFigures({std::nullopt, std::nullopt, std::nullopt, derive::SeismicFigures{0.9, 0.3, c.soil}});
    const std::shared_ptr<const DerivedLoads> d = m->Derived();
    ASSERT_TRUE(d->derivation.earthquake);
    Near(d->derivation.earthquake->Rt, c.Rt);
    // Q = Z·Rt·Ai·C0·W = 0.9 × Rt × 0.3 × 51 kN, toward +x at the column's top.
    ASSERT_EQ(d->loads.size(), 1u);
    Near(*d->loads[0].load.ExactSize(), -0.27 * c.Rt * 51);
    EXPECT_EQ(d->loads[0].load.Getpoint(0), c.height);
    const std::vector<std::string> lines = SheetLines(*m);
    EXPECT_TRUE(Has(lines, c.formula));
    if (c.worked) {
      EXPECT_TRUE(Has(lines, c.worked));
    }
  }
}

// The derived loads follow the frame: its span and height, its sections with the
// self-weight on, its G loads, 多雪区域; nothing is kept from before.
TEST(DerivationSheet, DerivedLoadsFollowEveryChangeOfTheFrame) {
  const auto m = PortalExample();
  m->SetFigures(ExampleFigures());
  const auto size = [&](int j) { return *m->GetAnyLoad(m->GetLoadCount() + j).ExactSize(); };
  const auto quake = [&] { return size(m->GetDerivedCount() - 1); };
  Near(quake(), -10.2);

  // The span: the snow's extent, the roof halves, and the G load over it (W = 6 × 8 + 15).
  m->SetWidth(800);
  m->ApplyGeometryRules();
  EXPECT_EQ(m->GetAnyLoad(m->GetLoadCount()).Getpoint(1), 800);
  Near(m->GetAnyLoad(m->GetLoadCount() + 3).ExactPoint(1), 400);
  Near(quake(), -0.2 * 63);
  // The height: H = 6 m > Zb = 5 m, Er = 1.7 × (6/450)^0.2; the earthquake's T.
  m->SetHeight(600);
  const double er = 1.7 * std::pow(6.0 / 450, 0.2);
  Near(size(1), -0.6 * er * er * 2.5 * 34 * 34 * 6 * 0.8 / 1000);
  EXPECT_EQ(m->GetAnyLoad(m->GetLoadCount() + 1).Getpoint(1), 600);
  // The self-weight: the beam's and the columns' upper halves count in W.
  CheckSettings s = m->GetCheckSettings();
  s.selfWeight = true;
  m->SetCheckSettings(s);
  const TBaseRamen::SelfWeightLoad sw = *m->SelfWeight();
  Near(quake(), -0.2 * (63 + sw.roof * 8 + sw.column * 6));
  // A G load more on the beam.
  std::string line;
  MakeLoadLine("追加", L::kConcentrated, {10000}, {100}, L::kBeam, line);
  TLoadObject extra;
  extra.SetStrings(line);
  ASSERT_TRUE(m->AddLoad(extra, LoadCase::G));
  Near(quake(), -0.2 * (73 + sw.roof * 8 + sw.column * 6));
  // 多雪区域: 0.35 × the snow over the span, 3.6 kN/m × 8 m.
  m->SetHeavySnow(true);
  Near(quake(), -0.2 * (73 + sw.roof * 8 + sw.column * 6 + 0.35 * 3.6 * 8));
  // Another section: its weight.
  m->SetBeam(m->GetColumn());
  const TBaseRamen::SelfWeightLoad sw2 = *m->SelfWeight();
  EXPECT_NE(sw2.roof, sw.roof);
  Near(quake(), -0.2 * (73 + sw2.roof * 8 + sw2.column * 6 + 0.35 * 3.6 * 8));
}

}  // namespace
}  // namespace fremoa
