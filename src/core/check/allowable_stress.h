// Allowable stresses of steel for the section check, in N/mm² with lengths in mm.
// Every function gives the long-term (長期) value; the short-term (短期) value is
// kShortTermFactor times it.
#pragma once

#include "check/check_section.h"

namespace fremoa::check {

inline constexpr double kE_Nmm2 = 205000.0;     // Young's modulus of steel [N/mm²]
inline constexpr double kShortTermFactor = 1.5;  // short-term / long-term allowable

enum class LoadTerm { kLong, kShort };  // 長期, 短期

// 1 for long-term, kShortTermFactor for short-term.
double TermFactor(LoadTerm term);

// Messages of the refused inputs (CommandAborted).
inline constexpr const char* kMsgBadLength =
    "座屈長さまたは横補剛間隔が正しくありません。";
inline constexpr const char* kMsgBadStiffnessRatio =
    "柱の座屈長さ係数を求められません。剛比 G が正しくありません。";

// ft = F/1.5 [N/mm²].
double TensionAllowable(double F_Nmm2);

// fs = F/(1.5·√3) [N/mm²].
double ShearAllowable(double F_Nmm2);

// The limiting slenderness Λ = √(π²·E/(0.6·F)); 119.8 for F = 235.
double CriticalSlenderness(double F_Nmm2);

// fc for a slenderness λ ≥ 0 [N/mm²]:
//   λ ≤ Λ: fc = (1 − 0.4·(λ/Λ)²)·F/ν, ν = 3/2 + (2/3)·(λ/Λ)²;
//   λ > Λ: fc = 0.277·F/(λ/Λ)².
// At λ = Λ the two give 0.2769·F and 0.277·F; the first applies.
double CompressionAllowableAt(double F_Nmm2, double lambda);

struct CompressionAllowable {
  double lambdaX = 0;  // lk_x / ix, in plane
  double lambdaY = 0;  // lk_y / iy, out of plane
  double lambda = 0;   // the larger, which fc is taken at
  double Lambda = 0;   // Λ
  double fc = 0;       // [N/mm²], long-term
};

// fc of a member with buckling lengths lk_x (in plane) and lk_y (out of plane) in mm,
// both ≥ 0. Raises CommandAborted(kMsgBadLength) for a negative or non-finite length.
CompressionAllowable ComputeCompressionAllowable(const CheckSection& section, double F_Nmm2,
                                                 double lkx_mm, double lky_mm);

// M2/M1 of a segment from its end moments (one sign convention along the member, so
// that equal signs mean single curvature): M1 the end moment of larger magnitude, M2 the
// other, the ratio positive in double curvature (the ends of opposite signs) and negative
// in single curvature; 0 when an end is zero.
double EndMomentRatio(double Mstart, double Mend);

// The moment gradient factor C of a segment between lateral restraints, from its end
// moments and the largest |M| strictly inside it:
//   C = 1.75 + 1.05·(M2/M1) + 0.3·(M2/M1)², at most 2.3,
// M2/M1 as EndMomentRatio gives it (a uniform moment, M2/M1 = −1, gives C = 1; a moment
// falling to zero at one end 1.75; equal and opposite end moments 2.3). C = 1 when the
// inside moment is larger than both end moments, and when both ends are zero.
// Any unit, as long as the three are in the same one.
double MomentGradientFactor(double Mstart, double Mend, double maxInsideAbs);

struct BendingAllowable {
  double lb_mm = 0;  // spacing of the lateral restraints of the compression flange
  double i_mm = 0;   // CheckSection::iFlange_mm (0 for 角パイプ and 鋼管)
  double C = 1;
  double fb1 = 0;    // (1 − 0.4·(lb/i)²/(C·Λ²))·ft; negative for a long lb, then fb2 rules
  double fb2 = 0;    // 89,000/(lb·h/Af), h = H
  double fb = 0;     // min(max(fb1, fb2), ft); ft for 角パイプ and 鋼管 [N/mm²], long-term
};

// fb about the strong axis. H and みぞ: lateral buckling as above, with lb > 0 in mm and
// C as MomentGradientFactor gives it (1 to 2.3). 角パイプ and 鋼管: fb = ft, fb1 and
// fb2 are 0 and lb and C are only recorded. Raises CommandAborted(kMsgBadLength) for
// lb ≤ 0 on an H or みぞ.
BendingAllowable ComputeBendingAllowable(const CheckSection& section, double F_Nmm2,
                                         double lb_mm, double C);

// G = (Ic/h)/(Ib/L') for the in-plane buckling of a column of a sway frame with a pinned
// base; L' is the span of a portal, twice the rafter length (along the slope) of a gable.
// Any consistent units. Raises CommandAborted(kMsgBadStiffnessRatio) unless all four are
// positive and finite.
double ColumnStiffnessRatio(double Ic, double h, double Ib, double Lprime);

// The effective length factor K of that column (lk_x = K·h), the root of
//   (π/K)·tan(π/K) = 6/G
// with π/K in (0, π/2), found by bisection on x = π/K of x·sin x − (6/G)·cos x, which
// rises from −6/G to π/2 on that interval. K is above 2 for every G > 0: it tends to 2 as
// G → 0 (a rigid beam holds the column top against rotation) and grows as π·√(G/6) for a
// large G (a weak beam; the column on its own would be a mechanism). The portal with
// equal I, span 600 and height 300 has G = 2 and K = 2.635.
// Raises CommandAborted(kMsgBadStiffnessRatio) for G ≤ 0 or not finite.
double SwayColumnK(double G);

}  // namespace fremoa::check
