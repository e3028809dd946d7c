#include "report/forces_sheet.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "check/deformation.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"
#include "report/member_names.h"
#include "report/sheet.h"

namespace fremoa {
namespace {

using sheet::Cell;
using sheet::Column;
using sheet::UnitForm;

constexpr const char* kOverLimit = "（制限超え）";

int MemberNamed(const analysis::Frame& frame, std::string_view name) {
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    if (frame.members[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

std::optional<bool> Judged(bool limits, bool ok) { return limits ? std::optional<bool>(ok) : std::nullopt; }

std::string OkNg(bool ok) { return ok ? "OK" : "NG"; }

// The table of ▼たわみ: what, its value with the unit after it, the ratio and, when the line
// is judged, the mark of a value beyond its limit.
sheet::Table DeflectionTable() {
  sheet::Table t;
  t.headInText = false;
  t.columns = {{"項目"}, {"値", "mm", UnitForm::Column, true}, {"比", "", UnitForm::None, true}, {"判定"}};
  return t;
}

// One deflection row: the displacement in mm and its ratio; judged (`ok` given), the mark of a
// value beyond its limit.
void DeflectionRow(sheet::Table& t, const std::string& what, double mm, double lengthMm, std::optional<bool> ok) {
  std::vector<Cell> row = {what, Fmt2(mm), DeflectionRatio(lengthMm, mm)};
  if (ok && !*ok) row.emplace_back(kOverLimit);
  t.rows.push_back(std::move(row));
}

// "<combination>,<left> [mm],<right> [mm],1/<n>", the column tops of one state.
std::vector<Cell> DriftCells(const check::Drift& d) {
  return {d.state, Fmt2(d.left_mm), Fmt2(d.right_mm), DeflectionRatio(d.height_mm, d.largest_mm)};
}

std::vector<Column> DriftColumns(const char* left, const char* right, const char* ratio) {
  return {{"組合せ"},
          {left, "mm", UnitForm::Cell, true},
          {right, "mm", UnitForm::Cell, true},
          {ratio, "", UnitForm::None, true}};
}

// The axial and shear forces, and the deflections of `result` (all loads together),
// judged against their limits when `limits`; ▼たわみ is left open for more lines.
void TotalBlocks(const analysis::Frame& frame, const analysis::Result& result, bool limits,
                 sheet::Document& out);

}  // namespace

std::string DeflectionRatio(double lengthMm, double displacementMm) {
  const double d = std::fabs(CheckFinite(displacementMm));
  if (d < 0.005) return "―";
  // Written out whole however large (no conversion to an integer type).
  return "1/" + FormatFixed(std::floor(CheckFinite(lengthMm / d)), 0);
}

sheet::Document ForceBlocks(const analysis::Frame& frame, const analysis::Result& result) {
  sheet::Document out;
  TotalBlocks(frame, result, true, out);
  out.AddBlank();
  return out;
}

sheet::Document ForceBlocks(const analysis::DesignStates& states) {
  sheet::Document out;
  const check::DeformationCheck d = check::CheckDeformation(states);
  TotalBlocks(states.frame, states.states.front().result, d.onTotal, out);
  if (!d.deflections.empty()) {
    out.AddLine("長期の鉛直たわみ (制限値 スパン/300)", sheet::Text::Style::Note);
    sheet::Table t;
    t.headInText = false;
    t.columns = {{"組合せ"}, {"項目"}, {"たわみ", "mm", UnitForm::Column, true}, {"比", "", UnitForm::None, true}, {"判定"}};
    for (const check::Deflection& x : d.deflections) {
      t.rows.push_back({x.state, SheetMemberName(x.member) + "の最大鉛直たわみ", Fmt2(x.uy_mm),
                        DeflectionRatio(x.span_mm, x.uy_mm), OkNg(x.ok)});
    }
    out.Add(std::move(t));
  }
  if (!d.sways.empty()) {
    out.AddLine("暴風時の柱頭の水平変位 (組合せ,左柱頭,右柱頭,柱の高さとの比。制限値なし)", sheet::Text::Style::Note);
    sheet::Table t;
    t.headInText = false;
    t.columns = DriftColumns("左柱頭", "右柱頭", "柱の高さとの比");
    for (const check::Drift& x : d.sways) t.rows.push_back(DriftCells(x));
    out.Add(std::move(t));
  }
  out.AddBlank();
  if (d.drifts.empty()) return out;
  out.AddHeading("▼層間変形角 (令82条の2)", sheet::Part::Drift);
  out.AddLine("地震時の組合せごとに、左右の柱頭の水平変位の大きい方を柱の高さ h＝" +
                  Fmt2(d.drifts.front().height_mm / 1000.0) + " m で割った値。制限値 1/200",
              sheet::Text::Style::Note);
  sheet::Table t;
  t.columns = DriftColumns("左柱頭の水平変位", "右柱頭の水平変位", "層間変形角");
  t.columns.push_back({"判定"});
  for (const check::Drift& x : d.drifts) {
    std::vector<Cell> row = DriftCells(x);
    row.emplace_back(OkNg(x.ok));
    t.rows.push_back(std::move(row));
  }
  out.Add(std::move(t));
  out.AddBlank();
  return out;
}

void AppendForceBlocks(const analysis::Analysis& analysis, std::string& out) {
  AppendForceBlocks(analysis.frame, analysis.total, out);
}

void AppendForceBlocks(const analysis::Frame& frame, const analysis::Result& result, std::string& out) {
  out += sheet::CommaText(ForceBlocks(frame, result), sheet::Form::Values);
}

void AppendForceBlocks(const analysis::DesignStates& states, std::string& out) {
  out += sheet::CommaText(ForceBlocks(states), sheet::Form::Values);
}

namespace {

void TotalBlocks(const analysis::Frame& frame, const analysis::Result& result, bool limits,
                 sheet::Document& out) {
  out.AddHeading("▼軸方向力・せん断力", sheet::Part::Forces);
  out.AddLine("Ｎ：引張を正、Ｑ＝dＭ/ds（Ｍは部材の始点から終点へ向かって右側引張を正）", sheet::Text::Style::Note);
  sheet::Table forces;
  forces.columns = {{"部材"}, {"節点"}, {"Ｎ", "kN", UnitForm::Column, true}, {"Ｑ", "kN", UnitForm::Column, true}};
  for (std::size_t k = 0; k < frame.members.size() && k < result.members.size(); ++k) {
    const analysis::Member& m = frame.members[k];
    const auto& pts = result.members[k];
    if (pts.empty()) continue;
    const analysis::PointResult* ends[2] = {&pts.front(), &pts.back()};
    const int nodes[2] = {m.from, m.to};
    for (int e = 0; e < 2; ++e) {
      forces.rows.push_back({SheetMemberName(m.name), frame.nodes.at(static_cast<std::size_t>(nodes[e])).name,
                             Fmt2(ends[e]->N), Fmt2(ends[e]->Q)});
    }
  }
  out.Add(std::move(forces));
  out.AddBlank();

  // Deflections: the beam's span is the distance between the bases, the eave height
  // that of the column tops.
  const analysis::Node& a = frame.nodes.at(static_cast<std::size_t>(frame.LeftBase()));
  const analysis::Node& z = frame.nodes.at(static_cast<std::size_t>(frame.RightBase()));
  const double spanMm = (z.x - a.x) * 1000.0;
  out.AddHeading("▼たわみ", sheet::Part::Deflection);
  out.AddLine(limits ? "制限値：梁の鉛直たわみ スパン/300、柱頭の水平変位 柱の高さ/200"
                     : "全荷重の値 (制限値は下の荷重の組合せごとに確かめます)",
              sheet::Text::Style::Note);
  sheet::Table t = DeflectionTable();
  t.rows.push_back({"スパン", Cell(Fmt2(spanMm / 1000.0), "m")});
  for (const char* beam : {"beam", "left_rafter", "right_rafter"}) {
    const int k = MemberNamed(frame, beam);
    if (k < 0 || static_cast<std::size_t>(k) >= result.members.size()) continue;
    double largest = 0;
    for (const analysis::PointResult& p : result.members[static_cast<std::size_t>(k)]) {
      if (std::fabs(p.uy) > std::fabs(largest)) largest = p.uy;
    }
    DeflectionRow(t, SheetMemberName(beam) + "の最大鉛直たわみ", largest, spanMm,
                  Judged(limits, check::DeflectionOk(largest, spanMm)));
  }
  const int leftRafter = MemberNamed(frame, "left_rafter");
  if (leftRafter >= 0 && static_cast<std::size_t>(leftRafter) < result.members.size() &&
      !result.members[static_cast<std::size_t>(leftRafter)].empty()) {
    const analysis::Member& m = frame.members[static_cast<std::size_t>(leftRafter)];
    const double ridge = result.members[static_cast<std::size_t>(leftRafter)].back().uy;
    DeflectionRow(t, "棟（" + frame.nodes.at(static_cast<std::size_t>(m.to)).name + "）の鉛直たわみ", ridge, spanMm,
                  Judged(limits, check::DeflectionOk(ridge, spanMm)));
  }
  for (const char* column : {"left_column", "right_column"}) {
    const int k = MemberNamed(frame, column);
    if (k < 0 || static_cast<std::size_t>(k) >= result.members.size() ||
        result.members[static_cast<std::size_t>(k)].empty()) {
      continue;
    }
    const analysis::Member& m = frame.members[static_cast<std::size_t>(k)];
    const analysis::Node& top = frame.nodes.at(static_cast<std::size_t>(m.to));
    const analysis::Node& base = frame.nodes.at(static_cast<std::size_t>(m.from));
    const double heightMm = (top.y - base.y) * 1000.0;
    t.rows.push_back({SheetMemberName(column) + "の高さ", Cell(Fmt2(heightMm / 1000.0), "m")});
    const double sway = result.members[static_cast<std::size_t>(k)].back().ux;
    DeflectionRow(t, SheetMemberName(column) + "頭（" + top.name + "）の水平変位", sway, heightMm,
                  Judged(limits, check::DriftOk(sway, heightMm)));
  }
  out.Add(std::move(t));
}

}  // namespace

}  // namespace fremoa
