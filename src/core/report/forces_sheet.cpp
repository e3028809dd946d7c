#include "report/forces_sheet.h"

#include <cmath>
#include <string_view>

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

// One deflection line: what, the displacement in mm, its ratio and the mark.
void DeflectionLine(std::string& out, const std::string& what, double mm, double lengthMm, double limit) {
  out += what + "," + Fmt2(mm) + ",mm," + DeflectionRatio(lengthMm, mm);
  if (std::fabs(mm) > lengthMm / limit) out += std::string(",") + kOverLimit;
  out += kCrLf;
}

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
  out += "制限値：梁の鉛直たわみ スパン/300、柱頭の水平変位 柱の高さ/200";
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
    DeflectionLine(out, SheetMemberName(beam) + "の最大鉛直たわみ", largest, spanMm, kBeamDeflectionLimit);
  }
  const int leftRafter = MemberNamed(frame, "left_rafter");
  if (leftRafter >= 0 && static_cast<std::size_t>(leftRafter) < result.members.size() &&
      !result.members[static_cast<std::size_t>(leftRafter)].empty()) {
    const analysis::Member& m = frame.members[static_cast<std::size_t>(leftRafter)];
    DeflectionLine(out, "棟（" + frame.nodes.at(static_cast<std::size_t>(m.to)).name + "）の鉛直たわみ",
                   result.members[static_cast<std::size_t>(leftRafter)].back().uy, spanMm,
                   kBeamDeflectionLimit);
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
    DeflectionLine(out, SheetMemberName(column) + "頭（" + top.name + "）の水平変位",
                   result.members[static_cast<std::size_t>(k)].back().ux, heightMm, kSwayLimit);
  }
  out += kCrLf;
}

}  // namespace fremoa
