#include "report/combination_sheet.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/list_sign.h"
#include "platform/numfmt.h"
#include "report/member_names.h"
#include "report/sheet.h"

namespace fremoa {
namespace {

bool IsBeam(std::string_view member) {
  return member == "beam" || member == "left_rafter" || member == "right_rafter";
}

int MemberNamed(const analysis::Frame& frame, std::string_view name) {
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    if (frame.members[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

// The value of largest size (the first of equal ones).
void KeepLarger(double& kept, double v) {
  if (std::fabs(v) > std::fabs(kept)) kept = v;
}

// The knees (and the ridge): name and value, in the sheet's sign.
struct Joint {
  std::string name;
  int member;
  bool atEnd;
};

std::vector<Joint> JointsOf(const analysis::Frame& frame) {
  const int beam = MemberNamed(frame, "beam");
  if (beam >= 0) return {{"左の隅", beam, false}, {"右の隅", beam, true}};
  const int left = MemberNamed(frame, "left_rafter"), right = MemberNamed(frame, "right_rafter");
  if (left < 0 || right < 0) return {};
  return {{"左の軒", left, false}, {"棟", left, true}, {"右の軒", right, true}};
}

void CombinationTable(const analysis::DesignStates& s, sheet::Document& out) {
  const analysis::Frame& frame = s.frame;
  const std::vector<Joint> joints = JointsOf(frame);
  out.AddHeading("▼荷重の組合せ", sheet::Part::Combinations);
  out.AddLine("Ｍ：梁は上側、柱は右側 (+x 側) が引張りとなるとき正。反力：V は上向き、H は +x 向き (右向き) を正。",
              sheet::Text::Style::Note);
  sheet::Table t;
  t.columns.push_back({"組合せ"});
  const auto number = [&t](std::string head, const char* unit) {
    t.columns.push_back({std::move(head), unit, sheet::UnitForm::Head, true});
  };
  for (const Joint& j : joints) number(j.name, "kN･m");
  for (const analysis::Member& m : frame.members) number(SheetMemberName(m.name) + "の最大", "kN･m");
  for (const char* r : {"左の支点 V", "左の支点 H", "右の支点 V", "右の支点 H"}) number(r, "kN");
  number("梁の最大鉛直たわみ", "mm");
  number("柱頭の最大水平変位", "mm");
  for (const analysis::DesignState& state : s.states) {
    if (state.isTotal) continue;
    const analysis::Result& r = state.result;
    std::vector<sheet::Cell> row = {state.name};
    for (const Joint& j : joints) {
      const auto& pts = r.members.at(static_cast<std::size_t>(j.member));
      const double m = j.atEnd ? pts.back().M : pts.front().M;
      row.emplace_back(Fmt3(analysis::ListSignMoment(frame, static_cast<std::size_t>(j.member), m)));
    }
    double deflection = 0, sway = 0;
    for (std::size_t k = 0; k < frame.members.size() && k < r.members.size(); ++k) {
      double largest = 0;
      for (const analysis::PointResult& p : r.members[k]) {
        KeepLarger(largest, analysis::ListSignMoment(frame, k, p.M));
        if (IsBeam(frame.members[k].name)) KeepLarger(deflection, p.uy);
      }
      // A column's top is its `to` node; its displacement is the last point's.
      if (!IsBeam(frame.members[k].name) && !r.members[k].empty()) KeepLarger(sway, r.members[k].back().ux);
      row.emplace_back(Fmt3(largest));
    }
    const analysis::Reactions& x = r.reactions;
    for (double v : {x.leftV, x.leftH, x.rightV, x.rightH}) row.emplace_back(Fmt3(v));
    row.emplace_back(Fmt2(deflection));
    row.emplace_back(Fmt2(sway));
    t.rows.push_back(std::move(row));
  }
  out.Add(std::move(t));
  out.AddBlank();
}

// The largest and the smallest of one quantity, each with its combination.
struct Range {
  bool any = false;
  double max = 0, min = 0;
  const std::string* maxName = nullptr;
  const std::string* minName = nullptr;
  void Take(double v, const std::string& name) {
    if (!any || v > max) {
      max = v;
      maxName = &name;
    }
    if (!any || v < min) {
      min = v;
      minName = &name;
    }
    any = true;
  }
};

void DesignValues(const analysis::DesignStates& s, sheet::Document& out) {
  const analysis::Frame& frame = s.frame;
  out.AddHeading("▼設計用の値", sheet::Part::DesignValues);
  out.AddLine("各部材の全長での最大と最小、長期と短期の組合せごと。Ｍは上の符号、Ｎ・Ｑは「▼軸方向力・せん断力」の符号によります。",
              sheet::Text::Style::Note);
  sheet::Table t;
  t.columns = {{"部材"},
               {"期間"},
               {"力", "", sheet::UnitForm::Cell},
               {"最大", "", sheet::UnitForm::None, true},
               {"組合せ"},
               {"最小", "", sheet::UnitForm::None, true},
               {"組合せ"}};
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    for (bool longTerm : {true, false}) {
      Range m, n, q;
      for (const analysis::DesignState& state : s.states) {
        if (state.isTotal || state.longTerm != longTerm || k >= state.result.members.size()) continue;
        for (const analysis::PointResult& p : state.result.members[k]) {
          m.Take(analysis::ListSignMoment(frame, k, p.M), state.name);
          n.Take(p.N, state.name);
          q.Take(p.Q, state.name);
        }
      }
      if (!m.any) continue;
      const std::string member = SheetMemberName(frame.members[k].name);
      const auto row = [&](const char* what, const char* unit, const Range& r) {
        t.rows.push_back({member, longTerm ? "長期" : "短期", sheet::Cell(what, unit), Fmt3(r.max), *r.maxName,
                          Fmt3(r.min), *r.minName});
      };
      row("Ｍ", "kN･m", m);
      row("Ｎ", "kN", n);
      row("Ｑ", "kN", q);
    }
  }
  out.Add(std::move(t));
  out.AddBlank();
}

// A member's moment at its start or end, in the lists' sign.
double EndMoment(const analysis::Frame& frame, const analysis::Result& r, int member, bool atEnd) {
  const auto& pts = r.members.at(static_cast<std::size_t>(member));
  if (pts.empty()) return 0.0;
  return analysis::ListSignMoment(frame, static_cast<std::size_t>(member), atEnd ? pts.back().M : pts.front().M);
}

}  // namespace

KneeMoments KneesOf(const analysis::Frame& frame, const analysis::Result& result) {
  KneeMoments k;
  const std::vector<Joint> joints = JointsOf(frame);
  k.gable = joints.size() == 3;
  if (joints.size() < 2) return k;
  k.left = EndMoment(frame, result, joints.front().member, joints.front().atEnd);
  k.right = EndMoment(frame, result, joints.back().member, joints.back().atEnd);
  if (k.gable) k.ridge = EndMoment(frame, result, joints[1].member, joints[1].atEnd);
  return k;
}

sheet::Document LoadTotalBlocks(const analysis::Frame& frame, const analysis::Result& result) {
  const KneeMoments k = KneesOf(frame, result);
  sheet::Document out;
  std::vector<std::string> knees = {"節点モーメント (一覧の符号)", "左の軒", Fmt3(k.left), "右の軒", Fmt3(k.right)};
  if (k.gable) knees.insert(knees.end(), {"棟", Fmt3(k.ridge)});
  knees.emplace_back("[kN･m]");
  out.AddLine(std::move(knees));
  const analysis::Reactions& x = result.reactions;
  out.AddLine({"支点反力", "左 V", Fmt3(x.leftV), "左 H", Fmt3(x.leftH), "右 V", Fmt3(x.rightV), "右 H",
               Fmt3(x.rightH), "[kN]"});
  return out;
}

std::string LoadTotalLines(const analysis::Frame& frame, const analysis::Result& result) {
  return sheet::CommaText(LoadTotalBlocks(frame, result), sheet::Form::Values);
}

sheet::Document CombinationBlocks(const analysis::DesignStates& states) {
  sheet::Document out;
  bool any = false;
  for (const analysis::DesignState& s : states.states) any = any || !s.isTotal;
  if (!any) return out;
  CombinationTable(states, out);
  DesignValues(states, out);
  return out;
}

void AppendCombinationBlocks(const analysis::DesignStates& states, std::string& out) {
  out += sheet::CommaText(CombinationBlocks(states), sheet::Form::Values);
}

}  // namespace fremoa
