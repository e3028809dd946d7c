#include "report/check_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "analysis/design_states.h"
#include "analysis/list_sign.h"
#include "model/baseramen.h"
#include "platform/errors.h"
#include "platform/numfmt.h"
#include "report/forces_sheet.h"
#include "report/member_names.h"
#include "report/sheet.h"

namespace fremoa {
namespace {

constexpr const char* kStress = " [N/mm2]";

std::string V(double v) { return Fmt2(v); }

// A value of the steel table given in a larger unit, as the table writes it, times
// 10^shift: Zx = 771.43 cm³ is "771430" mm³, ix = 8.23 cm "82.3" mm. The table's values
// are single-precision numbers; their shortest decimal form is the table's text, which
// the multiplication in double precision would spoil ("771429.99").
std::string TableValue(double scaled, int shift) {
  const double unit = std::pow(10.0, shift);
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(scaled / unit),
                                       std::chars_format::fixed);
  if (ec != std::errc() || buf[0] == '-') return V(scaled);
  std::string digits(buf, end);
  std::size_t point = digits.find('.');
  if (point == std::string::npos) point = digits.size();
  else digits.erase(point, 1);
  point += static_cast<std::size_t>(shift);
  if (digits.size() < point) digits.append(point - digits.size(), '0');
  std::string whole = digits.substr(0, point), frac = digits.substr(point);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return frac.empty() ? whole : whole + "." + frac;
}

std::string A(const check::CheckSection& s) { return TableValue(s.A_mm2, 2); }
std::string Zx(const check::CheckSection& s) { return TableValue(s.Zx_mm3, 3); }

// A length in cm with where it comes from.
std::string Cm(double cm) { return Fmt2(cm) + " [cm]"; }

std::string Place(const check::MemberCheck& m, const check::RatioAt& r) {
  return Fmt3(r.s_m) + " [m] (" + SheetMemberStart(m.member) + "から)";
}

std::string Term(bool longTerm) { return longTerm ? "長期" : "短期"; }

bool IsGable(const check::FrameCheck& c) {
  for (const check::MemberCheck& m : c.members) {
    if (m.member == "left_rafter") return true;
  }
  return false;
}

std::string OkText(double ratio) { return check::RatioOk(ratio) ? "OK" : "NG"; }

using Style = sheet::Text::Style;

void Line(sheet::Document& out, std::string s, Style style = Style::Plain) { out.AddLine(std::move(s), style); }
void Cells(sheet::Document& out, std::vector<std::string> cells, Style style = Style::Plain) {
  out.AddLine(std::move(cells), style);
}
// A formula of the check with its worked lines: the numbers put in and the result.
void Worked(sheet::Document& out, std::string formula, std::vector<std::string> worked) {
  sheet::Formula f;
  f.text = std::move(formula);
  f.worked = std::move(worked);
  out.Add(std::move(f));
}

// The fb a ratio line takes: its segment (of its own state), the compressed flange of a
// beam or rafter, C from the segment's end moments, and fb1, fb2 and fb with their numbers.
void FbLines(sheet::Document& out, const check::MemberCheck& m, const check::RatioAt& r) {
  const check::BendingSegment& seg = r.segment;
  const check::BendingAllowable& b = seg.allowable;
  const check::CheckSection& s = m.section;
  std::vector<std::string> where = {"fb の区間", Fmt3(seg.start_cm / 100) + "～" + Fmt3(seg.end_cm / 100) + " [m] (" +
                                                   SheetMemberStart(m.member) + "から)"};
  // The moment comes in the lists' sign (a beam's or rafter's positive with its top fibre in
  // tension): the sign says which flange is compressed, and with a bottom spacing of its
  // own, which lb the segment has.
  if (m.role == check::MemberRole::kBeam && r.M_kNm != 0.0) {
    where.emplace_back(r.M_kNm > 0.0 ? "下フランジが圧縮" : "上フランジが圧縮");
  }
  where.push_back("lb＝" + Cm(b.lb_mm / 10));
  Cells(out, std::move(where));
  Line(out, "区間の端のＭ＝" + V(seg.Mstart_kNm) + "、" + V(seg.Mend_kNm) + " [kN･m]、区間内の最大|Ｍ|＝" +
                V(seg.maxInsideAbs_kNm) + " [kN･m]");
  const double m1 = std::max(std::fabs(seg.Mstart_kNm), std::fabs(seg.Mend_kNm));
  if (m1 == 0.0 || seg.maxInsideAbs_kNm > m1) {
    Line(out, seg.maxInsideAbs_kNm > m1 ? "C＝1 (区間内に端より大きいモーメント)" : "C＝1 (区間の端のモーメントが 0)");
  } else {
    const double q = check::EndMomentRatio(seg.Mstart_kNm, seg.Mend_kNm);
    const std::string qs = "(" + Fmt4(q) + ")";
    const double raw = 1.75 + 1.05 * q + 0.3 * q * q;
    Line(out, "M2/M1＝" + Fmt4(q) + "、C＝1.75＋1.05×" + qs + "＋0.3×" + qs + "^2＝" + Fmt3(raw) +
                  (raw > b.C ? "≦2.3 より C＝" + Fmt3(b.C) : std::string()));
  }
  Line(out, "fb1＝(1－0.4×(" + Fmt2(b.lb_mm) + "/" + V(b.i_mm) + ")^2/(" + Fmt3(b.C) + "×" +
                V(m.compression.Lambda) + "^2))×" + V(m.ft) + "＝" + V(b.fb1) + kStress);
  Line(out, "fb2＝89000/(" + Fmt2(b.lb_mm) + "×" + V(s.H_mm) + "/" + V(s.Af_mm2) + ")＝" + V(b.fb2) + kStress);
  Line(out, "fb＝max(fb1, fb2)≦ft＝" + V(b.fb) + kStress + " (長期)");
}

// Where a ratio is largest and the forces there, the fb it takes when it takes one, then
// the formula with its numbers.
void RatioLines(sheet::Document& out, const check::MemberCheck& m, const check::RatioAt& r,
                const std::string& formula, const std::string& numbers, bool takesFb = false) {
  if (!r.present) return;
  Worked(out, "▼" + formula, {});
  Cells(out, {"最大の位置", Place(m, r), r.state, Term(r.longTerm)});
  Line(out, "Ｎ＝" + V(r.N_kN) + " [kN] (引張を正)、Ｍ＝" + V(r.M_kNm) + " [kN･m]、Ｑ＝" +
                V(r.Q_kN) + " [kN]");
  if (takesFb && m.section.LateralBuckling()) FbLines(out, m, r);
  Cells(out, {numbers + "＝" + RatioText(r.value), OkText(r.value)}, Style::Summary);
}

void AxialBendingLines(sheet::Document& out, const check::MemberCheck& m) {
  const check::RatioAt& r = m.axialBending;
  if (!r.present) return;
  const check::PointCheck& p = r.point;
  const check::Allowables& a = r.allowables;
  std::string stresses;
  if (r.kind == check::RatioKind::kCompressionBending) {
    RatioLines(out, m, r, "σc/fc＋σb/fb (圧縮と曲げ)",
               V(p.sigmaC) + "/" + V(a.fc) + "＋" + V(p.sigmaB) + "/" + V(a.fb), true);
    stresses = "σc＝|Ｎ|/A＝" + Fmt2(std::fabs(r.N_kN) * 1000) + "/" + A(m.section) + "＝" + V(p.sigmaC);
  } else {
    RatioLines(out, m, r, "(σt＋σb)/ft (引張と曲げ)",
               "(" + V(p.sigmaT) + "＋" + V(p.sigmaB) + ")/" + V(a.ft));
    stresses = "σt＝|Ｎ|/A＝" + Fmt2(std::fabs(r.N_kN) * 1000) + "/" + A(m.section) + "＝" + V(p.sigmaT);
  }
  Line(out, "(" + stresses + "、σb＝|Ｍ|/Zx＝" + Fmt2(std::fabs(r.M_kNm) * 1e6) + "/" + Zx(m.section) +
                "＝" + V(p.sigmaB) + kStress + ")");
}

void BendingLessAxialLines(sheet::Document& out, const check::MemberCheck& m) {
  const check::RatioAt& r = m.bendingLessAxial;
  if (!r.present) return;
  const check::PointCheck& p = r.point;
  const check::Allowables& a = r.allowables;
  if (r.kind == check::RatioKind::kCompressionBending) {
    RatioLines(out, m, r, "(σb－σc)/ft (曲げの引張側)",
               "(" + V(p.sigmaB) + "－" + V(p.sigmaC) + ")/" + V(a.ft));
  } else {
    RatioLines(out, m, r, "(σb－σt)/fb (曲げの圧縮側)",
               "(" + V(p.sigmaB) + "－" + V(p.sigmaT) + ")/" + V(a.fb), true);
  }
}

void ShearLines(sheet::Document& out, const check::MemberCheck& m) {
  const check::RatioAt& r = m.shear;
  if (!r.present) return;
  RatioLines(out, m, r, "τ/fs (せん断)", V(r.point.tau) + "/" + V(r.allowables.fs));
  Line(out, "(τ＝|Ｑ|/Aw＝" + Fmt2(std::fabs(r.Q_kN) * 1000) + "/" + V(m.section.Aw_mm2) + "＝" +
                V(r.point.tau) + kStress + ")");
}

void WidthThicknessLines(sheet::Document& out, const check::MemberCheck& m) {
  const check::CheckSection& s = m.section;
  for (const check::WidthThickness& w : m.widthThickness) {
    std::string what, ratio, limit;
    if (w.part == "flange") {
      what = "フランジ";
      ratio = s.shape == check::SectionShape::kH
                  ? "B/2/t2＝" + V(s.B_mm) + "/2/" + V(s.t2_mm)
                  : "B/t2＝" + V(s.B_mm) + "/" + V(s.t2_mm);
      limit = "0.53√(E/F)";
    } else if (w.part == "web") {
      what = "ウェブ";
      ratio = "(H－2t2)/t1＝(" + V(s.H_mm) + "－2×" + V(s.t2_mm) + ")/" + V(s.t1_mm);
      limit = m.role == check::MemberRole::kColumn ? "1.6√(E/F)" : "2.4√(E/F)";
    } else if (s.shape == check::SectionShape::kPipe) {
      what = "管";
      ratio = "D/t＝" + V(s.H_mm) + "/" + V(s.t1_mm);
      limit = "0.114E/F";
    } else {
      what = "板";
      ratio = "max(H,B)/t＝" + V(std::max(s.H_mm, s.B_mm)) + "/" + V(s.t1_mm);
      limit = "1.6√(E/F)";
    }
    Cells(out, {"幅厚比 " + what, ratio + "＝" + V(w.value) + (w.ok ? " ≦ " : " ＞ ") + limit + "＝" + V(w.limit),
                w.ok ? "適" : "不適"});
  }
}

void MemberBlock(sheet::Document& out, const check::FrameCheck& c, const check::MemberCheck& m) {
  Line(out, "■" + SheetMemberName(m.member), Style::Title);
  Cells(out, {"断面", m.sectionName});
  if (m.F > 0) {
    Cells(out, {"鋼種", m.grade + (m.gradeDefault ? " (既定値)" : ""), "F＝" + V(m.F) + kStress});
  } else {
    Cells(out, {"鋼種", m.grade});
  }
  if (!m.checked) {
    Line(out, m.reason);
    return;
  }
  const check::CheckSection& s = m.section;
  Line(out, "A＝" + A(s) + " [mm2]、Zx＝" + Zx(s) + " [mm3]、ix＝" + TableValue(s.ix_mm, 1) +
                " [mm]、iy＝" + TableValue(s.iy_mm, 1) + " [mm]、Aw＝" + V(s.Aw_mm2) + " [mm2]");
  const bool column = m.role == check::MemberRole::kColumn;
  Line(out, std::string(column ? "柱の高さ h＝" : "部材の長さ＝") + Cm(m.length_cm));

  // Buckling lengths and fc.
  if (column && m.lkxDefault) {
    Worked(out, "▼G＝(Ic/h)/(Ib/L')  (L'：" + std::string(IsGable(c) ? "梁の長さの 2 倍" : "スパン") + ")",
           {"(" + V(m.Ic_cm4) + "/" + Fmt2(m.length_cm) + ")/(" + V(m.Ib_cm4) + "/" + Fmt2(m.Lprime_cm) + ")＝" +
            Fmt3(m.G)});
    Worked(out, "▼K：(π/K)･tan(π/K)＝6/G の解 (水平移動する骨組)", {"K＝" + Fmt4(m.K)});
    Worked(out, "▼lk_x＝K･h (構面内)", {Fmt4(m.K) + "×" + Fmt2(m.length_cm) + "＝" + Cm(m.lkx_cm)});
  } else {
    Worked(out, "▼lk_x (構面内)", {Cm(m.lkx_cm) + (m.lkxDefault ? " (既定値：部材の長さ)" : " (指定値)")});
  }
  std::string lkyFrom = " (指定値)";
  if (m.lkyDefault) lkyFrom = column ? " (既定値：柱の高さ、柱頭で構面外に支持)" : " (既定値：lb)";
  Worked(out, "▼lk_y (構面外)", {Cm(m.lky_cm) + lkyFrom});
  const check::CompressionAllowable& ca = m.compression;
  Worked(out, "▼λ＝max(lk_x/ix, lk_y/iy)",
         {"max(" + Fmt2(m.lkx_cm * 10) + "/" + TableValue(s.ix_mm, 1) + ", " + Fmt2(m.lky_cm * 10) + "/" +
          TableValue(s.iy_mm, 1) + ")＝max(" + V(ca.lambdaX) + ", " + V(ca.lambdaY) + ")＝" + V(ca.lambda)});
  Worked(out, "▼Λ＝√(π^2･E/(0.6F))", {"√(π^2×205000/(0.6×" + V(m.F) + "))＝" + V(ca.Lambda)});
  const double r = ca.lambda / ca.Lambda;
  if (r <= 1.0) {
    const double nu = 1.5 + (2.0 / 3.0) * r * r;
    Worked(out, "▼λ≦Λ：ν＝3/2＋(2/3)(λ/Λ)^2、fc＝(1－0.4(λ/Λ)^2)･F/ν",
           {"ν＝1.5＋(2/3)×" + Fmt4(r) + "^2＝" + Fmt4(nu),
            "fc＝(1－0.4×" + Fmt4(r) + "^2)×" + V(m.F) + "/" + Fmt4(nu) + "＝" + V(ca.fc) + kStress});
  } else {
    Worked(out, "▼λ＞Λ：fc＝0.277F/(λ/Λ)^2", {"fc＝0.277×" + V(m.F) + "/" + Fmt4(r) + "^2＝" + V(ca.fc) + kStress});
  }
  const check::Slenderness& sl = m.slenderness;
  Cells(out, {"細長比", "λ＝" + V(sl.value) + " ≦ " + Fmt2(sl.limit), sl.ok ? "OK" : "NG"});

  // Lateral restraints and fb; the numbers of fb stand with each ratio that takes it.
  const bool bottom = m.lbBottom_cm > 0.0;
  Worked(out, bottom ? "▼lb (上フランジの横補剛間隔)" : "▼lb (圧縮フランジの横補剛間隔)",
         {Cm(m.lb_cm) + (m.lbDefault ? " (既定値：部材の長さ)" : " (指定値)") + "、区間数 " +
          std::to_string(m.segmentCount)});
  if (bottom) {
    Worked(out, "▼下フランジ lb (下フランジの横補剛間隔。下フランジが圧縮となる区間に用います)",
           {Cm(m.lbBottom_cm) + " (指定値)、区間数 " + std::to_string(m.segmentCountBottom)});
  }
  if (s.LateralBuckling()) {
    Worked(out, "▼i＝√((t2･B^3/12＋(H/6)･t1^3/12)/(B･t2＋(H/6)･t1))",
           {"i＝" + V(s.iFlange_mm) + " [mm]、Af＝B･t2＝" + V(s.Af_mm2) + " [mm2]"});
    Worked(out,
           "▼C＝1.75＋1.05(M2/M1)＋0.3(M2/M1)^2≦2.3 (M2/M1 は区間の端のモーメントの比で、複曲率のとき正、"
           "単曲率のとき負。区間内に端より大きいモーメントがあれば 1)",
           {});
    Worked(out, "▼fb1＝(1－0.4(lb/i)^2/(C･Λ^2))･ft、fb2＝89000/(lb･h/Af)、fb＝max(fb1, fb2)≦ft",
           {"(fb は区間ごとに求め、各検定比にはその位置の区間の値を示します)"});
  } else {
    Worked(out, "▼fb＝ft (閉断面は横座屈を考えません)", {"fb＝" + V(m.ft) + kStress});
  }
  Worked(out, "▼ft＝F/1.5", {V(m.F) + "/1.5＝" + V(m.ft) + kStress});
  Worked(out, "▼fs＝F/(1.5√3)", {V(m.F) + "/(1.5×√3)＝" + V(m.fs) + kStress});

  AxialBendingLines(out, m);
  BendingLessAxialLines(out, m);
  ShearLines(out, m);
  WidthThicknessLines(out, m);
  Cells(out, {"検定比の最大", RatioText(m.governing.value), OkText(m.governing.value), m.governing.state,
              Term(m.governing.longTerm), Place(m, m.governing)},
        Style::Summary);
}

}  // namespace

std::string RatioText(double ratio) {
  const long long h = check::RatioHundredths(ratio);
  const long long a = h < 0 ? -h : h;
  std::string frac = std::to_string(a % 100);
  if (frac.size() < 2) frac.insert(0, 1, '0');
  return std::string(h < 0 ? "-" : "") + std::to_string(a / 100) + "." + frac;
}

std::string CheckSummaryLine(const check::FrameCheck& c) {
  std::string failed, outside;
  for (const check::MemberCheck& m : c.members) {
    const std::string name = SheetMemberName(m.member);
    if (!m.checked) {
      outside += (outside.empty() ? "" : "、") + name;
      continue;
    }
    if (m.Ok()) continue;
    if (!failed.empty()) failed += "、";
    failed += name;
    if (!check::RatioOk(m.governing.value)) {
      failed += " " + RatioText(m.governing.value) + " " + m.governing.state;
    }
    bool wide = false;
    for (const check::WidthThickness& w : m.widthThickness) wide = wide || !w.ok;
    if (wide) failed += " 幅厚比 不適";
    if (!m.slenderness.ok) failed += " 細長比 NG";
  }
  for (const check::Drift& d : c.deformation.drifts) {
    if (d.ok) continue;
    if (!failed.empty()) failed += "、";
    failed += "層間変形角 " + DeflectionRatio(d.height_mm, d.largest_mm) + " " + d.state;
  }
  std::string line = "断面検定: ";
  const check::MemberCheck* top = c.Governing();
  if (top == nullptr && failed.empty()) {
    line += "検定した部材はありません";
  } else if (!failed.empty()) {
    line += "NG（" + failed + "）";
  } else {
    // Loads outside every combination were not checked: the frame is not shown to be OK.
    line += std::string(c.unclassifiedLoads ? "未分類の荷重があります"
                        : outside.empty()   ? "すべて OK"
                                            : "検定した部材はすべて OK") +
            "（最大検定比 " +
            RatioText(top->governing.value) + " " + SheetMemberName(top->member) + " " +
            top->governing.state + "）";
  }
  if (!outside.empty()) line += "、対象外: " + outside;
  return line;
}

namespace {

// The member's check as the sheet prints it: its moments in the lists' sign (`sign` 1 or
// -1, analysis::ListSignMoment of 1); the check itself works in the analysis's sign.
check::MemberCheck InListSign(const check::MemberCheck& m, double sign) {
  check::MemberCheck printed = m;
  for (check::RatioAt* r : {&printed.axialBending, &printed.bendingLessAxial, &printed.shear, &printed.governing}) {
    r->M_kNm *= sign;
    r->segment.Mstart_kNm *= sign;
    r->segment.Mend_kNm *= sign;
  }
  printed.weakestSegment.Mstart_kNm *= sign;
  printed.weakestSegment.Mend_kNm *= sign;
  return printed;
}

// Every member's ratios in one table, for the typeset sheet: what each member's block ends
// with, side by side.
sheet::Table RatioTable(const check::FrameCheck& c) {
  sheet::Table t;
  t.typesetOnly = true;
  t.columns = {{"部材"},
               {"断面"},
               {"鋼種"},
               {"軸力と曲げ", "", sheet::UnitForm::None, true},
               {"曲げの他側", "", sheet::UnitForm::None, true},
               {"せん断", "", sheet::UnitForm::None, true},
               {"細長比"},
               {"幅厚比"},
               {"検定比の最大", "", sheet::UnitForm::None, true},
               {"判定"},
               {"組合せ"}};
  const auto ratio = [](const check::RatioAt& r) { return r.present ? RatioText(r.value) : std::string("―"); };
  for (const check::MemberCheck& m : c.members) {
    if (!m.checked) {
      t.rows.push_back({SheetMemberName(m.member), m.sectionName, m.grade, "―", "―", "―", "―", "―", "―", "対象外"});
      continue;
    }
    bool wide = true;
    for (const check::WidthThickness& w : m.widthThickness) wide = wide && w.ok;
    t.rows.push_back({SheetMemberName(m.member), m.sectionName, m.grade, ratio(m.axialBending),
                      ratio(m.bendingLessAxial), ratio(m.shear),
                      V(m.slenderness.value) + (m.slenderness.ok ? " OK" : " NG"), wide ? "適" : "不適",
                      RatioText(m.governing.value), m.Ok() ? "OK" : "NG", m.governing.state});
  }
  return t;
}

}  // namespace

sheet::Document CheckBlock(const check::FrameCheck& c, const analysis::Frame& frame, bool selfWeight) {
  sheet::Document out;
  out.AddHeading("▼断面検定", sheet::Part::Check);
  Line(out, "許容応力度は長期の値を示します。短期の状態はその 1.5 倍で検定します。E＝205000" + std::string(kStress),
       Style::Note);
  if (c.totalAsLongTerm) {
    Line(out, "荷重の組合せがないため、全荷重を長期の荷重として検定します。", Style::Note);
  } else {
    std::string names;
    for (const std::string& s : c.states) names += (names.empty() ? "" : "、") + s;
    Line(out, "検定する荷重の組合せ: " + names, Style::Note);
  }
  if (selfWeight) Line(out, "部材の自重を固定荷重として含みます。", Style::Note);
  Line(out, "応力度は部材の 5 cm ごとの点、両端、荷重点のすべてで求め、最大の検定比を示します。", Style::Note);
  Line(out, "検定比は小数第 2 位に切り上げて示します (実際より小さく見せないため)。", Style::Note);
  Line(out, "仮定: 柱は柱頭で構面外に支持されているものとし、二次の効果 (P-Δ) は考えません。", Style::Note);
  Line(out, "既定値: lb は部材の長さ、柱の lk_x は K･h、lk_y は柱の高さ、梁の lk_x は部材の長さ、lk_y は lb です。",
       Style::Note);
  out.Add(sheet::Separator{});
  for (std::size_t k = 0; k < c.members.size(); ++k) {
    const double sign = k < frame.members.size() ? analysis::ListSignMoment(frame, k, 1.0) : 1.0;
    MemberBlock(out, c, InListSign(c.members[k], sign));
    out.Add(sheet::Separator{});
  }
  out.Add(RatioTable(c));
  Line(out, CheckSummaryLine(c), Style::Summary);
  out.AddBlank();
  return out;
}

sheet::Document CheckBlock(const TBaseRamen& model, const analysis::DesignStates* given) {
  try {
    const analysis::DesignStates states = given ? analysis::DesignStates{} : analysis::AnalyseStates(model);
    const analysis::DesignStates& used = given ? *given : states;
    return CheckBlock(check::CheckFrame(model, used), used.frame, model.GetCheckSettings().selfWeight);
  } catch (const std::invalid_argument& e) {
    sheet::Document out;
    out.AddHeading("▼断面検定", sheet::Part::Check);
    Line(out, std::string("（断面検定ができません: ") + e.what() + "）");
    out.AddBlank();
    return out;
  }
}

void AppendCheckBlock(const check::FrameCheck& c, const analysis::Frame& frame, bool selfWeight,
                      std::string& out) {
  out += sheet::CommaText(CheckBlock(c, frame, selfWeight), sheet::Form::Values);
}

void AppendCheckBlock(const TBaseRamen& model, std::string& out, const analysis::DesignStates* given) {
  out += sheet::CommaText(CheckBlock(model, given), sheet::Form::Values);
}


}  // namespace fremoa
