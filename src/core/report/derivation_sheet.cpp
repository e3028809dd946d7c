/*
 * Writes out how a design's snow, wind and earthquake loads came about, printing the values held
 * in the derivation beside the formulas that lead to them. DerivationSheet fetches the derived
 * loads and the frame's shape once and passes them to a block function for each generator present;
 * each block closes with the table of loads its generator made. The branches on slope, height and
 * period only choose which formula to print, so they must agree with the rules the derivation
 * itself followed, or the text would contradict its result.
 */
#include "report/derivation_sheet.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/baseramen.h"
#include "model/derived_loads.h"
#include "platform/numfmt.h"
#include "report/report.h"

namespace fremoa {
namespace {

using Style = sheet::Text::Style;

// Coefficients with four decimals, as the load formulas write their numbers.
std::string C(double v) { return Fmt4(v); }
// A figure as it was given.
std::string G(double v) { return FormatGeneral15(v); }
// N/m² and N/m to a tenth.
std::string Newton(double v) { return FormatFixed(v, 1); }
// A negative number put in a formula, in parentheses.
std::string In(const std::string& number) { return !number.empty() && number[0] == '-' ? "(" + number + ")" : number; }

// With no worked lines the formula stands alone, as for factors that are fixed by a condition,
// such as μb＝1.
void Worked(sheet::Document& out, std::string formula, std::vector<std::string> worked = {}) {
  sheet::Formula f;
  f.text = std::move(formula);
  f.worked = std::move(worked);
  out.Add(std::move(f));
}

// A class outside 1 to 4 gives an empty text instead of reading past the table.
const char* RomanClass(int c) {
  static const char* const kRoman[] = {"I", "II", "III", "IV"};
  return c >= 1 && c <= 4 ? kRoman[c - 1] : "";
}

std::string SoilName(int soil) { return "第" + std::to_string(soil) + "種地盤"; }

const char* SurfaceName(derive::Surface s) {
  switch (s) {
    case derive::Surface::WindwardWall: return "風上壁面";
    case derive::Surface::LeewardWall: return "風下壁面";
    case derive::Surface::WindwardRoof: return "風上屋根面";
    case derive::Surface::LeewardRoof: return "風下屋根面";
    default: return "";
  }
}

// The loads a generator made, as the load list writes them; a line saying there are none
// otherwise.
void MadeLoads(sheet::Document& out, const TBaseRamen& model, const DerivedLoads& derived, derive::Generator g,
               const std::string& none) {
  std::vector<int> numbers;
  for (std::size_t j = 0; j < derived.loads.size(); ++j) {
    // Derived loads are numbered on from the entered ones: with a GetLoadCount() of 3, the derived
    // load at index 0 gets number 3. LoadListTable is given these numbers.
    if (derived.loads[j].source.generator == g) numbers.push_back(model.GetLoadCount() + static_cast<int>(j));
  }
  if (numbers.empty()) {
    out.AddLine(none);
    return;
  }
  out.AddLine("算定した荷重");
  out.Add(LoadListTable(model, numbers));
}

void SnowBlock(sheet::Document& out, const TBaseRamen& model, const DerivedLoads& derived,
               const derive::SnowDerivation& s, double spacing_m, const derive::FrameShape& shape) {
  out.AddLine("■積雪荷重 S (令86条)", Style::Title);
  out.AddLine({"垂直積雪量 d＝" + G(s.d_cm) + " [cm]", "単位荷重＝" + G(s.unit_N_per_m2_cm) + " [N/m2/cm]",
               std::string("雪止め ") + (s.guards ? "あり" : "なし")});
  if (!shape.gable) {
    out.AddLine("屋根の勾配 β＝0 [°] (門型の屋根は水平)");
  } else {
    // Centimetres to metres, with the span halved in the same step: eave 600, ridge 750 and span
    // 1200 give f＝1.5 and l/2＝6.
    const double f = (shape.ridge_cm - shape.eave_cm) / 100.0, half = shape.span_cm / 200.0;
    Worked(out, "▼β＝atan(f/(l/2)) [°] (f は棟の高さと軒の高さの差)",
           {"atan(" + C(f) + "/" + C(half) + ")＝" + C(s.beta_deg) + " [°]"});
  }
  // Snow guards are tested first, so a roof steeper than 60° that has them still shows μb＝1.
  if (s.guards) {
    Worked(out, "▼μb＝1 (雪止めあり)");
  } else if (s.mu_b == 0.0 && s.beta_deg > 60.0) {
    Worked(out, "▼μb＝0 (β＞60°)");
  } else {
    // The cosine takes 1.5β in degrees: β＝40° gives √cos 60°＝0.7071.
    Worked(out, "▼μb＝√cos(1.5β) (β≦60°)", {"√cos(1.5×" + C(s.beta_deg) + ")＝" + C(s.mu_b)});
  }
  // Figures the user gave are printed as given, derived ones with four decimals. For example
  // 20×30×1.0000×5.0000＝3000.0 [N/m].
  Worked(out, "▼w＝(単位荷重)･d･μb･B [N/m] (水平投影の長さあたり、下向き)",
         {G(s.unit_N_per_m2_cm) + "×" + G(s.d_cm) + "×" + C(s.mu_b) + "×" + C(spacing_m) + "＝" + Newton(s.w_N_per_m) +
          " [N/m]"});
  MadeLoads(out, model, derived, derive::Generator::Snow, "μb＝0 のため、積雪荷重はありません。");
}

void WindBlock(sheet::Document& out, const TBaseRamen& model, const DerivedLoads& derived,
               const derive::WindDerivation& w, double spacing_m, const derive::FrameShape& shape) {
  out.AddLine("■風荷重 W (令87条) 左から (右からは左右反転)", Style::Title);
  out.AddLine({"基準風速 V0＝" + G(w.V0) + " [m/s]", std::string("地表面粗度区分 ") + RomanClass(w.class_), "閉鎖型の建物"});
  if (!shape.gable) {
    out.AddLine("H＝" + C(w.H_m) + " [m] (軒の高さ。門型の屋根は水平)");
  } else {
    Worked(out, "▼H＝(軒の高さ＋棟の高さ)/2 [m]",
           {"(" + C(shape.eave_cm / 100.0) + "＋" + C(shape.ridge_cm / 100.0) + ")/2＝" + C(w.H_m) + " [m]"});
  }
  out.AddLine("Zb＝" + G(w.Zb_m) + " [m]、ZG＝" + G(w.ZG_m) + " [m]、α＝" + G(w.alpha) + " (地表面粗度区分 " +
              RomanClass(w.class_) + ")");
  // A height equal to Zb belongs to the constant branch, where Zb stands in for H.
  if (w.H_m <= w.Zb_m) {
    Worked(out, "▼Er＝1.7･(Zb/ZG)^α (H≦Zb)", {"1.7×(" + G(w.Zb_m) + "/" + G(w.ZG_m) + ")^" + G(w.alpha) + "＝" + C(w.Er)});
  } else {
    Worked(out, "▼Er＝1.7･(H/ZG)^α (H＞Zb)", {"1.7×(" + C(w.H_m) + "/" + G(w.ZG_m) + ")^" + G(w.alpha) + "＝" + C(w.Er)});
  }
  // Constant up to 10 m and from 40 m, linear between. With Gf10＝2.5, Gf40＝2.1 and H＝25 the middle
  // branch reads 2.5＋(2.1－2.5)×15/30＝2.3.
  if (w.H_m <= 10.0) {
    Worked(out, "▼Gf＝" + G(w.Gf10) + " (H≦10 m)");
  } else if (w.H_m >= 40.0) {
    Worked(out, "▼Gf＝" + G(w.Gf40) + " (H≧40 m)");
  } else {
    Worked(out, "▼Gf＝Gf10＋(Gf40－Gf10)･(H－10)/30 (10 m＜H＜40 m、Gf10＝" + G(w.Gf10) + "、Gf40＝" + G(w.Gf40) + ")",
           {G(w.Gf10) + "＋(" + G(w.Gf40) + "－" + G(w.Gf10) + ")×(" + C(w.H_m) + "－10)/30＝" + C(w.Gf)});
  }
  Worked(out, "▼E＝Er^2･Gf", {C(w.Er) + "^2×" + C(w.Gf) + "＝" + C(w.E)});
  Worked(out, "▼q＝0.6･E･V0^2 [N/m2]", {"0.6×" + C(w.E) + "×" + G(w.V0) + "^2＝" + Newton(w.q_N_per_m2) + " [N/m2]"});

  out.AddLine("外圧係数 Cpe：風上壁面 0.8kz (kz＝" + G(w.kz) + "、kz の最大値とします)、風下壁面 -0.4、風下屋根面 -0.5。"
              "内圧係数 Cpi＝0 と -0.2。",
              Style::Note);
  std::string cpe;
  // Rounded to four decimals before printing, so an interpolated -0.733333 appears as -0.7333; the
  // derivation keeps its own value.
  for (std::size_t i = 0; i < w.roof_Cpe.size(); ++i) cpe += (i > 0 ? " と " : "") + G(std::round(w.roof_Cpe[i] * 1e4) / 1e4);
  std::string where;
  // The small tolerance keeps a slope meant as 10° or 45° in the middle range when its computed
  // angle is off by a rounding error.
  if (w.theta_deg < 10.0 - 1e-9) {
    where = "θ＜10°";
  } else if (w.theta_deg <= 45.0 + 1e-9) {
    where = "10°≦θ≦45°。10°: -1 と 0、30°: -0.3 と 0.2、45°: 0 と 0.4 の間を直線補間";
  } else {
    where = "θ＞45°。45°: 0.4、90°: 0.8 の間を直線補間";
  }
  if (!shape.gable) {
    out.AddLine("門型の屋根は水平 (θ＝0°)：梁の左半分を風上屋根面、右半分を風下屋根面とします。風上屋根面の Cpe＝" + cpe +
                    " (" + where + ")",
                Style::Note);
  } else {
    out.AddLine("屋根の勾配 θ＝" + C(w.theta_deg) + " [°]：風上屋根面の Cpe＝" + cpe + " (" + where + ")", Style::Note);
    out.AddLine("屋根面の荷重は、鉛直の成分 (水平投影の長さあたり) と水平の成分 (鉛直投影の長さあたり) に分け、"
                "どちらも大きさ w とします。",
                Style::Note);
  }
  // front() and back() need a pattern to exist, hence the fixed name for an empty list.
  out.AddLine("パターン：風上屋根面の Cpe と Cpi の組合せごとに " + (w.patterns.empty() ? std::string("W1") : w.patterns.front().name) +
                  "〜" + (w.patterns.empty() ? std::string("W1") : w.patterns.back().name) + "。",
              Style::Note);
  std::vector<std::string> lines;
  for (const derive::WindPattern& p : w.patterns) {
    for (const derive::WindSurfaceValues& s : p.surfaces) {
      // In() brackets negative numbers so that two signs never meet: Cpe＝0.8 and Cpi＝-0.2 read
      // 0.8－(-0.2)＝1. The factors shown are rounded while w comes from the derivation, so a
      // product worked by hand can differ slightly.
      lines.push_back(p.name + " (Cpi＝" + G(p.Cpi) + ") " + SurfaceName(s.surface) + "：Cf＝" + G(std::round(s.Cpe * 1e4) / 1e4) +
                      "－" + In(G(p.Cpi)) + "＝" + G(std::round(s.Cf * 1e4) / 1e4) + "、w＝" + Newton(w.q_N_per_m2) + "×" +
                      In(G(std::round(s.Cf * 1e4) / 1e4)) + "×" + C(spacing_m) + "＝" + Newton(s.w_N_per_m) + " [N/m]");
    }
  }
  Worked(out, "▼Cf＝Cpe－Cpi、w＝q･Cf･B [N/m] (正は面を押す向き)", std::move(lines));
  MadeLoads(out, model, derived, derive::Generator::Wind, "風荷重はありません。");
}

void EarthquakeBlock(sheet::Document& out, const TBaseRamen& model, const DerivedLoads& derived,
                     const derive::EarthquakeDerivation& e) {
  out.AddLine("■地震荷重 K (令88条) 左から (右からは左右反転)", Style::Title);
  out.AddLine({"地震地域係数 Z＝" + G(e.Z), "標準せん断力係数 C0＝" + G(e.C0), SoilName(e.soil)});
  Worked(out, "▼T＝0.03･h [s] (鉄骨造。h は柱の長さ)", {"0.03×" + C(e.h_m) + "＝" + C(e.T_s) + " [s]"});
  out.AddLine("Tc＝" + G(e.Tc_s) + " [s] (" + SoilName(e.soil) + ")");
  // The branches meet at their limits: T＝Tc gives 1, and T＝2Tc gives 0.8 by either formula. With
  // Tc＝0.6 and T＝0.9 the middle one gives 1－0.2×0.5^2＝0.95.
  if (e.T_s < e.Tc_s) {
    Worked(out, "▼Rt＝1 (T＜Tc)");
  } else if (e.T_s < 2 * e.Tc_s) {
    Worked(out, "▼Rt＝1－0.2･(T/Tc－1)^2 (Tc≦T＜2Tc)",
           {"1－0.2×(" + C(e.T_s) + "/" + G(e.Tc_s) + "－1)^2＝" + C(e.Rt)});
  } else {
    Worked(out, "▼Rt＝1.6･Tc/T (2Tc≦T)", {"1.6×" + G(e.Tc_s) + "/" + C(e.T_s) + "＝" + C(e.Rt)});
  }
  out.AddLine("Ai＝1 (1 層の骨組)");
  Worked(out, "▼Ci＝Z･Rt･Ai･C0", {G(e.Z) + "×" + C(e.Rt) + "×" + G(e.Ai) + "×" + G(e.C0) + "＝" + C(e.Ci)});

  // W's parts: those the design has.
  std::vector<std::string> parts = {"梁の固定荷重・積載荷重 " + Fmt3(e.GP_kN) + " [kN]"};
  // parts, formula and numbers grow together; a new share of W has to be added to all three, in
  // the same order, or the worked line no longer matches its formula.
  std::string formula = "▼W＝(梁の G・P)";
  std::string numbers = Fmt3(e.GP_kN);
  if (model.SelfWeight()) {
    parts.push_back("梁の自重 " + Fmt3(e.self_roof_kN) + " [kN]");
    parts.push_back("柱の上半分の自重 " + Fmt3(e.self_columns_kN) + " [kN]");
    formula += "＋(梁の自重)＋(柱の上半分の自重)";
    numbers += "＋" + Fmt3(e.self_roof_kN) + "＋" + Fmt3(e.self_columns_kN);
  }
  // Snow counts toward W at 0.35 of its weight, while the part listed above the formula shows the
  // full weight: 40 kN is listed and 14 kN enters the sum.
  if (e.heavy_snow) {
    parts.push_back("積雪 S (パターン 1) " + Fmt3(e.snow_kN) + " [kN] (多雪区域)");
    formula += "＋0.35･(積雪 S)";
    numbers += "＋0.35×" + Fmt3(e.snow_kN);
  }
  out.AddLine(parts);
  // One part alone is W itself.
  Worked(out, formula + " [kN]", {(parts.size() > 1 ? numbers + "＝" : std::string()) + Fmt3(e.W_kN) + " [kN]"});
  Worked(out, "▼Q＝Ci･W [kN] (左柱の柱頭に水平に)", {C(e.Ci) + "×" + Fmt3(e.W_kN) + "＝" + Fmt3(e.Q_kN) + " [kN]"});
  MadeLoads(out, model, derived, derive::Generator::Earthquake, "W＝0 のため、地震荷重はありません。");
}

}  // namespace

sheet::Document DerivationSheet(const TBaseRamen& model) {
  sheet::Document out;
  if (model.GetFigures().Empty()) return out;
  // Holding the pointer here keeps the derivation alive while d and the blocks refer to it.
  const std::shared_ptr<const DerivedLoads> derived = model.Derived();
  const derive::Derivation& d = derived->derivation;
  const derive::FrameShape shape = model.DerivationShape();
  out.AddHeading("▼荷重の算定", sheet::Part::Derivation);
  out.AddLine("積雪・風・地震の荷重を建物の数値から算定し、入力した荷重と同じように荷重の計算・組合せ・断面検定に加えます "
              "(荷重名の終わりに「" + std::string(kDerivedMark) + "」)。",
              Style::Note);
  // A missing spacing becomes 0 and its line is left out; 500 cm becomes 5 m.
  const double spacing_m = d.spacing_cm.value_or(0) / 100.0;
  if (d.spacing_cm) out.AddLine("骨組の間隔 (負担幅) B＝" + C(spacing_m) + " [m]");
  if (d.snow) {
    out.AddBlank();
    SnowBlock(out, model, *derived, *d.snow, spacing_m, shape);
  }
  if (d.wind) {
    out.AddBlank();
    WindBlock(out, model, *derived, *d.wind, spacing_m, shape);
  }
  if (d.earthquake) {
    out.AddBlank();
    EarthquakeBlock(out, model, *derived, *d.earthquake);
  }
  out.AddBlank();
  return out;
}

}  // namespace fremoa
