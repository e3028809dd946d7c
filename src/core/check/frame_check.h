// The section check of a whole frame: every member against every checked design state,
// with the member's grade, buckling lengths and lateral restraints from the model's
// check settings (or their defaults), at every point of the analysis.
#pragma once

#include <string>
#include <vector>

#include "analysis/design_states.h"
#include "check/allowable_stress.h"
#include "check/bending_segments.h"
#include "check/check_section.h"
#include "check/deformation.h"
#include "check/stress_ratio.h"

namespace fremoa {
class TBaseRamen;
}

namespace fremoa::check {

// The largest of one kind of ratio over a member: where, under which state, and the
// values that gave it.
struct RatioAt {
  bool present = false;  // false until a point was checked
  double value = 0;
  RatioKind kind = RatioKind::kTensionBending;
  std::string state;     // the design state's name ("短期 暴風時 左から", "全荷重")
  bool longTerm = true;
  double s_m = 0;        // from the member's start (its `from` node)
  double N_kN = 0, M_kNm = 0, Q_kN = 0;
  PointCheck point;      // stresses and ratios at that point
  Allowables allowables; // of the state's term; fb that of the point's segment
  // The segment whose fb the point takes (long-term values), of the state above, and
  // whether it is a segment of the bottom flange (a beam or rafter whose bottom flange
  // has its own spacing, where the moment compresses it).
  BendingSegment segment;
  bool bottomFlange = false;
};

// The slenderness limit: λ ≤ 200 for a column, 250 for the beam and rafters.
struct Slenderness {
  double value = 0;  // λ = max(lk_x/ix, lk_y/iy), as fc is taken at
  double limit = 0;
  bool ok = true;
};

struct MemberCheck {
  std::string member;       // the analysis's name: "left_column", "beam", "left_rafter", ...
  MemberRole role = MemberRole::kBeam;
  std::string sectionName;  // the table's designation
  CheckSection section;
  // Whether the member was checked; else `reason` says why (the section is outside the
  // check, the grade is unknown, a length is refused).
  bool checked = false;
  std::string reason;

  std::string grade;        // as given, or the section's default
  bool gradeDefault = true;
  double F = 0;             // N/mm²; 0 for an unknown grade

  double length_cm = 0;     // the member's length (a column's height)
  double lb_cm = 0;
  bool lbDefault = true;
  // The bottom flange's own spacing of a beam or rafter; 0 when not given (lb holds for
  // both flanges). Columns have none.
  double lbBottom_cm = 0;
  double lkx_cm = 0;
  bool lkxDefault = true;
  double lky_cm = 0;
  bool lkyDefault = true;
  // A column's derived lk_x = K·h: G = (Ic/h)/(Ib/L'); 0 for beams and given lengths.
  double Ic_cm4 = 0, Ib_cm4 = 0, Lprime_cm = 0, G = 0, K = 0;

  CompressionAllowable compression;  // fc long-term
  double ft = 0, fs = 0;             // long-term, N/mm²
  // The segment with the smallest fb over every state and segment, and its state.
  BendingSegment weakestSegment;
  std::string weakestSegmentState;
  int segmentCount = 0;              // segments of lb along the member
  int segmentCountBottom = 0;        // segments of lbBottom_cm; 0 without it

  RatioAt axialBending;      // σc/fc + σb/fb, or (σt + σb)/ft
  RatioAt bendingLessAxial;  // (σb − σc)/ft, or (σb − σt)/fb
  RatioAt shear;             // τ/fs
  RatioAt governing;         // the largest of the three, its kind as CheckPoint gives it

  std::vector<WidthThickness> widthThickness;
  Slenderness slenderness;

  // Checked, no ratio above 1 (RatioOk), every width-thickness ratio and the slenderness
  // within their limits.
  bool Ok() const;
};

// Whether a ratio passes: at most 1.00. A ratio above 1 by less than 1e-8 is rounding.
bool RatioOk(double ratio);
// The largest ratio the check gives: a point beyond it (or one whose ratio is not a
// number) stops the check with an Error.
inline constexpr double kMaxRatio = 1e12;
// The ratio as written, in hundredths, rounded up: never shown better than it is.
// 0.7301 → 74, 1.0 → 100, 1.0001 → 101. A ratio beyond ±kMaxRatio gives that bound.
long long RatioHundredths(double ratio);

struct FrameCheck {
  std::vector<MemberCheck> members;  // in the frame's order
  std::vector<std::string> states;   // the names of the states checked
  bool totalAsLongTerm = false;      // no combinations: 全荷重 was checked as long-term
  bool unclassifiedLoads = false;    // some loads are 未分類 beside classified ones: unchecked
  DeformationCheck deformation;      // deflections and storey drifts of the same states
  // The checked member with the largest ratio; nullptr when none was checked.
  const MemberCheck* Governing() const;
  // Every checked member Ok (members outside the check do not count) and every storey
  // drift within its limit.
  bool AllOk() const;
};

// The name of the state that holds the largest ratio of the frame: the state the
// frame's first picture shows. 全荷重 when the check ran on all loads together (no
// combinations) or no member was checked.
std::string GoverningState(const FrameCheck& check);

// The reason given for a grade the check does not know.
std::string UnknownGradeReason(const std::string& grade);

// The check of `model` under `states` (AnalyseStates(model)), with the deformation
// limits of those states. A member whose section,
// grade or lengths rule it out comes back unchecked with the reason; the others are
// checked. Never throws for the model's settings; raises Error when a ratio is not a
// number or beyond kMaxRatio.
FrameCheck CheckFrame(const TBaseRamen& model, const analysis::DesignStates& states);

// Each member's grade and lengths as the check takes them (given or default), without
// analysing the frame: what the member page shows for a blank length. Empty when the
// frame cannot be formed (a member without a section); a member the check leaves out
// has no lengths (0).
std::vector<MemberCheck> MemberLengths(const TBaseRamen& model);

}  // namespace fremoa::check
