/*
 * Checks each member of the frame at every analysed point and keeps the worst ratios with the
 * forces and allowables behind them. CheckFrame gathers section, grade and length, Lengths settles
 * the buckling lengths, and CheckMember then derives the allowables and runs CheckPoint over the
 * states. That order matters, since each step reads what the previous one stored in the
 * MemberCheck. A CommandAborted thrown in the last two steps leaves just that member unchecked,
 * with its message as the reason. MemberLengths reuses the same path with a frame that has no
 * results.
 */
#include "check/frame_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>

#include "analysis/from_model.h"
#include "check/steel_grade.h"
#include "model/baseramen.h"
#include "platform/errors.h"

namespace fremoa::check {
namespace {

bool IsColumn(const std::string& member) {
  return member == "left_column" || member == "right_column";
}

// A ratio that is not a number, or too large to mean anything, stops the check: no sheet
// is made from it.
void RequireWritableRatio(const PointCheck& pc) {
  // The three single ratios are tested beside pc.ratio because std::max can hide a NaN:
  // std::max(0.5, NaN) returns 0.5, and the largest ratio would look valid.
  for (const double r : {pc.axialBending, pc.bendingLessAxial, pc.shear, pc.ratio}) {
    if (std::isfinite(r) && std::fabs(r) <= kMaxRatio) continue;
    throw Error(std::string("断面検定の検定比を計算できません（") +
                (std::isfinite(r) ? "1000000000000 を超えます" : "数になりません") +
                "）。部材の断面の値、長さと荷重を確かめてください。");
  }
}

// Keeps the larger: the first point of a tie stays.
void Keep(RatioAt& at, double value, RatioKind kind, const analysis::DesignState& state, double s_m,
          const analysis::PointResult& p, const PointCheck& pc, const Allowables& a,
          const BendingSegment& segment, bool bottomFlange) {
  // The present flag lets the first point in even when its ratio is negative, as bendingLessAxial
  // is where the axial stress exceeds the bending stress. With -0.2 then -0.1, the second is kept;
  // comparing with the default value 0 alone would keep neither.
  if (at.present && !(value > at.value)) return;
  at.present = true;
  at.value = value;
  at.kind = kind;
  at.state = state.name;
  at.longTerm = state.longTerm;
  at.s_m = s_m;
  at.N_kN = p.N;
  at.M_kNm = p.M;
  at.Q_kN = p.Q;
  at.point = pc;
  at.allowables = a;
  at.segment = segment;
  at.bottomFlange = bottomFlange;
}

// What the frame gives the columns' buckling length: the beam's Ix and L'.
struct BeamOfFrame {
  double Ib_cm4 = 0;
  double Lprime_cm = 0;
};

// Picks out one horizontal member by name; the left rafter stands for both sides. A rafter of 5 m
// gives L' = 1000 cm. A frame with neither name leaves both values 0.
BeamOfFrame BeamOf(const analysis::Frame& frame) {
  BeamOfFrame b;
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    const analysis::Member& m = frame.members[k];
    const double length_cm = frame.Length(static_cast<int>(k)) * 100.0;
    if (m.name == "beam") {
      b.Ib_cm4 = m.ixCm4;
      b.Lprime_cm = length_cm;  // a portal: the span
    } else if (m.name == "left_rafter") {
      b.Ib_cm4 = m.ixCm4;
      b.Lprime_cm = 2.0 * length_cm;  // a gable: twice the rafter along the slope
    }
  }
  return b;
}

// Needs m.role and m.length_cm already set, since the length is the fallback for lb and for most
// buckling lengths.
void Lengths(MemberCheck& m, const CheckLengths& given, const analysis::Member& member,
             const BeamOfFrame& beam) {
  m.lbDefault = !given.lb.has_value();
  m.lb_cm = given.lb.value_or(m.length_cm);
  m.lkxDefault = !given.lkx.has_value();
  m.lkyDefault = !given.lky.has_value();
  if (m.role == MemberRole::kColumn) {
    if (m.lkxDefault) {
      m.Ic_cm4 = member.ixCm4;
      m.Ib_cm4 = beam.Ib_cm4;
      m.Lprime_cm = beam.Lprime_cm;
      // The inputs are stored along with G and K so that the result can be traced. With equal Ix,
      // a 400 cm column and L' = 800 cm, G is 2. A given lkx skips this and leaves all five at 0.
      m.G = ColumnStiffnessRatio(m.Ic_cm4, m.length_cm, m.Ib_cm4, m.Lprime_cm);
      m.K = SwayColumnK(m.G);
      m.lkx_cm = m.K * m.length_cm;
    } else {
      m.lkx_cm = *given.lkx;
    }
    m.lky_cm = given.lky.value_or(m.length_cm);
  } else {
    m.lkx_cm = given.lkx.value_or(m.length_cm);
    // Across the weak axis a beam or rafter falls back to lb, not to its full length, so lb_cm has
    // to be settled first.
    m.lky_cm = given.lky.value_or(m.lb_cm);
    m.lbBottom_cm = given.lbBottom.value_or(0.0);
  }
}

// λ of fc against 200 for a column, 250 for the beam and rafters. A λ above the limit by
// less than 1e-9 of it is rounding.
Slenderness SlendernessOf(const MemberCheck& m) {
  Slenderness s;
  s.value = m.compression.lambda;
  s.limit = m.role == MemberRole::kColumn ? 200.0 : 250.0;
  s.ok = s.value <= s.limit * (1.0 + 1e-9);
  return s;
}

// k is the member's index in the frame and in each state's results. Long-term allowables are
// computed once here and scaled per state further down.
void CheckMember(MemberCheck& m, std::size_t k,
                 const std::vector<const analysis::DesignState*>& states) {
  // Buckling lengths are held in cm, while this function takes mm, hence the factor 10.
  m.compression = ComputeCompressionAllowable(m.section, m.F, m.lkx_cm * 10.0, m.lky_cm * 10.0);
  m.ft = TensionAllowable(m.F);
  m.fs = ShearAllowable(m.F);
  m.widthThickness = CheckWidthThickness(m.section, m.F, m.role);

  // Reads the λ that the compression step has just stored, so it cannot move above it.
  m.slenderness = SlendernessOf(m);

  double weakest = std::numeric_limits<double>::infinity();
  // weakest lives outside the state loop, so the comparison spans all states; a tie keeps the
  // segment met first.
  const auto weaker = [&](const BendingSegment& seg, const analysis::DesignState& state) {
    if (seg.allowable.fb < weakest) {
      weakest = seg.allowable.fb;
      m.weakestSegment = seg;
      m.weakestSegmentState = state.name;
    }
  };
  std::vector<MomentPoint> moments;
  for (const analysis::DesignState* state : states) {
    // A state without results for this member adds nothing. If that holds for all states, the
    // member ends unchecked.
    if (k >= state->result.members.size()) continue;
    const std::vector<analysis::PointResult>& points = state->result.members[k];
    if (points.empty()) continue;
    moments.clear();
    moments.reserve(points.size());
    // Positions go from m to cm to match length_cm and lb_cm.
    for (const analysis::PointResult& p : points) moments.push_back({p.s * 100.0, p.M});
    const std::vector<BendingSegment> segments =
        ComputeBendingSegments(m.section, m.F, m.length_cm, m.lb_cm, moments);
    m.segmentCount = static_cast<int>(segments.size());
    for (const BendingSegment& seg : segments) weaker(seg, *state);
    // The bottom flange's own segments: a beam's moment is positive sagging, so a
    // negative moment puts the bottom flange in compression.
    std::vector<BendingSegment> bottom;
    if (m.lbBottom_cm > 0.0) {
      bottom = ComputeBendingSegments(m.section, m.F, m.length_cm, m.lbBottom_cm, moments);
      m.segmentCountBottom = static_cast<int>(bottom.size());
    }

    const LoadTerm term = state->longTerm ? LoadTerm::kLong : LoadTerm::kShort;
    // fb is left at 0 here because it varies along the member; it is filled in from the segment of
    // each point.
    const Allowables longTerm{m.ft, m.fs, m.compression.fc, 0.0};
    const BendingSegment* segment = nullptr;
    Allowables a;
    for (const analysis::PointResult& p : points) {
      // A zero moment stays with the lb segments. Without a bottom spacing, negative moments use
      // them as well.
      const bool bottomFlange = !bottom.empty() && p.M < 0.0;
      const BendingSegment& at = SegmentAt(bottomFlange ? bottom : segments, p.s * 100.0);
      // Segments are told apart by address, so the scaled allowables are rebuilt just where the
      // segment changes. The two vectors must stay untouched during this loop, or the pointer
      // would dangle.
      if (&at != segment) {
        segment = &at;
        Allowables base = longTerm;
        base.fb = at.allowable.fb;
        a = ForTerm(base, term);
        // Bottom segments compete for the weakest only once a point with negative moment falls in
        // them, whereas the lb segments were all compared above.
        if (bottomFlange) weaker(at, *state);
      }
      const PointCheck pc = CheckPoint(m.section, a, p.N, p.M, p.Q);
      RequireWritableRatio(pc);
      // sigmaC is 0 when N is 0, so a point without axial force is labelled tension with bending.
      const RatioKind axial =
          pc.sigmaC > 0.0 ? RatioKind::kCompressionBending : RatioKind::kTensionBending;
      Keep(m.axialBending, pc.axialBending, axial, *state, p.s, p, pc, a, at, bottomFlange);
      Keep(m.bendingLessAxial, pc.bendingLessAxial, axial, *state, p.s, p, pc, a, at, bottomFlange);
      Keep(m.shear, pc.shear, RatioKind::kShear, *state, p.s, p, pc, a, at, bottomFlange);
      Keep(m.governing, pc.ratio, pc.kind, *state, p.s, p, pc, a, at, bottomFlange);
    }
  }
  m.checked = m.governing.present;
}

}  // namespace

std::string UnknownGradeReason(const std::string& grade) {
  return "鋼種「" + grade + "」はこのプログラムの鋼種にありません";
}

// A tie goes to the earlier member. The pointer refers into members, so it is valid only while
// that vector is neither changed nor destroyed.
const MemberCheck* FrameCheck::Governing() const {
  const MemberCheck* best = nullptr;
  for (const MemberCheck& m : members) {
    if (!m.checked) continue;
    if (best == nullptr || m.governing.value > best->governing.value) best = &m;
  }
  return best;
}

bool FrameCheck::AllOk() const {
  for (const MemberCheck& m : members) {
    if (m.checked && !m.Ok()) return false;
  }
  return deformation.DriftsOk();
}

std::string GoverningState(const FrameCheck& check) {
  const MemberCheck* top = check.Governing();
  if (check.totalAsLongTerm || top == nullptr) return analysis::kTotalName;
  return top->governing.state;
}

bool RatioOk(double ratio) { return ratio <= 1.0 + 1e-8; }

long long RatioHundredths(double ratio) {
  // Bounded before the conversion: beyond the bound (or NaN) the bound itself.
  const double bounded = std::isnan(ratio) ? kMaxRatio : std::clamp(ratio, -kMaxRatio, kMaxRatio);
  // Subtracting 1e-6 hundredths matches the 1e-8 tolerance of RatioOk: 0.73 computed a hair high
  // still gives 73, while 0.7301 becomes 73.01 and gives 74. At the bound the product is 1e14,
  // which fits in long long.
  return static_cast<long long>(std::ceil(bounded * 100.0 - 1e-6));
}

// An unchecked member is not Ok by itself; AllOk tests checked first so that such members do not
// fail the frame.
bool MemberCheck::Ok() const {
  if (!checked || !RatioOk(governing.value) || !slenderness.ok) return false;
  for (const WidthThickness& w : widthThickness) {
    if (!w.ok) return false;
  }
  return true;
}

FrameCheck CheckFrame(const TBaseRamen& model, const analysis::DesignStates& ds) {
  FrameCheck out;
  const std::vector<const analysis::DesignState*> states = ds.CheckedStates();
  for (const analysis::DesignState* s : states) out.states.push_back(s->name);
  out.totalAsLongTerm = states.size() == 1 && states.front()->isTotal;
  out.unclassifiedLoads = !model.UnclassifiedLoads().empty();
  out.deformation = CheckDeformation(ds);

  const CheckSettings& settings = model.GetCheckSettings();
  const analysis::Frame& frame = ds.frame;
  const BeamOfFrame beam = BeamOf(frame);
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    const analysis::Member& member = frame.members[k];
    MemberCheck m;
    m.member = member.name;
    m.role = IsColumn(member.name) ? MemberRole::kColumn : MemberRole::kBeam;
    const Tkouzai& section = m.role == MemberRole::kColumn ? model.GetColumn() : model.GetBeam();
    m.sectionName = section.getName();
    m.section = MakeCheckSection(section);
    const std::string& given =
        m.role == MemberRole::kColumn ? settings.columnGrade : settings.beamGrade;
    m.gradeDefault = given.empty();
    // An empty setting means that no grade was chosen; the section's kind then decides.
    m.grade = m.gradeDefault ? std::string(DefaultSteelGrade(section.getKind()).name) : given;
    const SteelGrade* grade = FindSteelGrade(m.grade);
    // The 0 for an unknown grade never reaches the stress formulas, because the branch below stops
    // at a null grade.
    m.F = grade != nullptr ? grade->F_Nmm2 : 0.0;
    m.length_cm = frame.Length(static_cast<int>(k)) * 100.0;

    if (!m.section.checked) {
      m.reason = m.section.reason;
    } else if (grade == nullptr) {
      m.reason = UnknownGradeReason(m.grade);
    } else {
      const auto it = settings.lengths.find(member.name);
      try {
        Lengths(m, it != settings.lengths.end() ? it->second : CheckLengths{}, member, beam);
        CheckMember(m, k, states);
      } catch (const CommandAborted& e) {
        m.checked = false;
        m.reason = e.what();
      }
    }
    // Appended in every branch, checked or not, so the list keeps the frame's order and length.
    out.members.push_back(std::move(m));
  }
  return out;
}

std::vector<MemberCheck> MemberLengths(const TBaseRamen& model) {
  if (!model.HasSections()) return {};
  // Only the frame is filled in. With no point results, CheckMember still works out lengths and
  // allowables but leaves checked false.
  analysis::DesignStates none;
  try {
    none.frame = analysis::FrameOf(model);
    return CheckFrame(model, none).members;
  } catch (const std::invalid_argument&) {
    return {};
  } catch (const Error&) {
    return {};
  }
}

}  // namespace fremoa::check
