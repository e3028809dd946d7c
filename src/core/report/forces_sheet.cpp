#include "report/forces_sheet.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "check/deformation.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"
#include "report/member_names.h"

namespace fremoa {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kOverLimit = "（制限超え）";

int MemberNamed(const analysis::Frame& frame, std::string_view name) {
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    if (frame.members[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

// One deflection line: what, the displacement in mm, its ratio and, when the line is
// judged (`ok` given), the mark of a value beyond its limit.
void DeflectionLine(std::string& out, const std::string& what, double mm, double lengthMm, std::optional<bool> ok) {
  out += what + "," + Fmt2(mm) + ",mm," + DeflectionRatio(lengthMm, mm);
  if (ok && !*ok) out += std::string(",") + kOverLimit;
  out += kCrLf;
}

std::optional<bool> Judged(bool limits, bool ok) { return limits ? std::optional<bool>(ok) : std::nullopt; }

std::string OkNg(bool ok) { return ok ? "OK" : "NG"; }

// "<combination>,<left> [mm],<right> [mm],1/<n>", the column tops of one state.
std::string DriftFields(const check::Drift& d) {
  return d.state + "," + Fmt2(d.left_mm) + " [mm]," + Fmt2(d.right_mm) + " [mm]," +
         DeflectionRatio(d.height_mm, d.largest_mm);
}

// The axial and shear forces, and the deflections of `result` (all loads together),
// judged against their limits when `limits`; ▼たわみ is left open for more lines.
void AppendTotalBlocks(const analysis::Frame& frame, const analysis::Result& result, bool limits,
                       std::string& out);

}  // namespace

std::string DeflectionRatio(double lengthMm, double displacementMm) {
  const double d = std::fabs(CheckFinite(displacementMm));
  if (d < 0.005) return "―";
  // Written out whole however large (no conversion to an integer type).
  return "1/" + FormatFixed(std::floor(CheckFinite(lengthMm / d)), 0);
}

void AppendForceBlocks(const analysis::Analysis& analysis, std::string& out) {
  AppendForceBlocks(analysis.frame, analysis.total, out);
}

void AppendForceBlocks(const analysis::Frame& frame, const analysis::Result& result, std::string& out) {
  AppendTotalBlocks(frame, result, true, out);
  out += kCrLf;
}

void AppendForceBlocks(const analysis::DesignStates& states, std::string& out) {
  const check::DeformationCheck d = check::CheckDeformation(states);
  AppendTotalBlocks(states.frame, states.states.front().result, d.onTotal, out);
  if (!d.deflections.empty()) {
    out += "長期の鉛直たわみ (制限値 スパン/300)";
    out += kCrLf;
    for (const check::Deflection& x : d.deflections) {
      out += x.state + "," + SheetMemberName(x.member) + "の最大鉛直たわみ," + Fmt2(x.uy_mm) + ",mm," +
             DeflectionRatio(x.span_mm, x.uy_mm) + "," + OkNg(x.ok);
      out += kCrLf;
    }
  }
  if (!d.sways.empty()) {
    out += "暴風時の柱頭の水平変位 (組合せ,左柱頭,右柱頭,柱の高さとの比。制限値なし)";
    out += kCrLf;
    for (const check::Drift& x : d.sways) {
      out += DriftFields(x);
      out += kCrLf;
    }
  }
  out += kCrLf;
  if (d.drifts.empty()) return;
  out += "▼層間変形角 (令82条の2)";
  out += kCrLf;
  out += "地震時の組合せごとに、左右の柱頭の水平変位の大きい方を柱の高さ h＝" + Fmt2(d.drifts.front().height_mm / 1000.0) +
         " m で割った値。制限値 1/200";
  out += kCrLf;
  out += "組合せ,左柱頭の水平変位,右柱頭の水平変位,層間変形角,判定";
  out += kCrLf;
  for (const check::Drift& x : d.drifts) {
    out += DriftFields(x) + "," + OkNg(x.ok);
    out += kCrLf;
  }
  out += kCrLf;
}

namespace {

void AppendTotalBlocks(const analysis::Frame& frame, const analysis::Result& result, bool limits,
                       std::string& out) {
  out += "▼軸方向力・せん断力";
  out += kCrLf;
  out += "Ｎ：引張を正、Ｑ＝dＭ/ds（Ｍは部材の始点から終点へ向かって右側引張を正）";
  out += kCrLf;
  out += "部材,節点,Ｎ,kN,Ｑ,kN";
  out += kCrLf;
  for (std::size_t k = 0; k < frame.members.size() && k < result.members.size(); ++k) {
    const analysis::Member& m = frame.members[k];
    const auto& pts = result.members[k];
    if (pts.empty()) continue;
    const analysis::PointResult* ends[2] = {&pts.front(), &pts.back()};
    const int nodes[2] = {m.from, m.to};
    for (int e = 0; e < 2; ++e) {
      out += SheetMemberName(m.name) + "," + frame.nodes.at(static_cast<std::size_t>(nodes[e])).name + "," +
             Fmt2(ends[e]->N) + ",kN," + Fmt2(ends[e]->Q) + ",kN";
      out += kCrLf;
    }
  }
  out += kCrLf;

  // Deflections: the beam's span is the distance between the bases, the eave height
  // that of the column tops.
  const analysis::Node& a = frame.nodes.at(static_cast<std::size_t>(frame.LeftBase()));
  const analysis::Node& z = frame.nodes.at(static_cast<std::size_t>(frame.RightBase()));
  const double spanMm = (z.x - a.x) * 1000.0;
  out += "▼たわみ";
  out += kCrLf;
  out += limits ? "制限値：梁の鉛直たわみ スパン/300、柱頭の水平変位 柱の高さ/200"
                : "全荷重の値 (制限値は下の荷重の組合せごとに確かめます)";
  out += kCrLf;
  out += "スパン," + Fmt2(spanMm / 1000.0) + ",m";
  out += kCrLf;
  for (const char* beam : {"beam", "left_rafter", "right_rafter"}) {
    const int k = MemberNamed(frame, beam);
    if (k < 0 || static_cast<std::size_t>(k) >= result.members.size()) continue;
    double largest = 0;
    for (const analysis::PointResult& p : result.members[static_cast<std::size_t>(k)]) {
      if (std::fabs(p.uy) > std::fabs(largest)) largest = p.uy;
    }
    DeflectionLine(out, SheetMemberName(beam) + "の最大鉛直たわみ", largest, spanMm,
                   Judged(limits, check::DeflectionOk(largest, spanMm)));
  }
  const int leftRafter = MemberNamed(frame, "left_rafter");
  if (leftRafter >= 0 && static_cast<std::size_t>(leftRafter) < result.members.size() &&
      !result.members[static_cast<std::size_t>(leftRafter)].empty()) {
    const analysis::Member& m = frame.members[static_cast<std::size_t>(leftRafter)];
    const double ridge = result.members[static_cast<std::size_t>(leftRafter)].back().uy;
    DeflectionLine(out, "棟（" + frame.nodes.at(static_cast<std::size_t>(m.to)).name + "）の鉛直たわみ", ridge,
                   spanMm, Judged(limits, check::DeflectionOk(ridge, spanMm)));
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
    out += SheetMemberName(column) + "の高さ," + Fmt2(heightMm / 1000.0) + ",m";
    out += kCrLf;
    const double sway = result.members[static_cast<std::size_t>(k)].back().ux;
    DeflectionLine(out, SheetMemberName(column) + "頭（" + top.name + "）の水平変位", sway, heightMm,
                   Judged(limits, check::DriftOk(sway, heightMm)));
  }
}

}  // namespace

}  // namespace fremoa
