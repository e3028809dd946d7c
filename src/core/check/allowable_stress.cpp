/*
 * Turns a steel's F value, buckling lengths, restraint spacing and end moments into long-term
 * stress limits. The limiting slenderness feeds both the compression and the bending formula. For
 * bending, the end-moment ratio gives C, which the caller passes on together with the spacing; for
 * a sway column, the stiffness ratio G is computed first and then solved for K. The functions
 * share no state, and F must be positive because it is used as a divisor and under a root.
 */
#include "check/allowable_stress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/errors.h"

namespace fremoa::check {
namespace {

bool PositiveFinite(double v) { return std::isfinite(v) && v > 0.0; }

}  // namespace

double TermFactor(LoadTerm term) { return term == LoadTerm::kShort ? kShortTermFactor : 1.0; }

double TensionAllowable(double F_Nmm2) { return F_Nmm2 / 1.5; }

double ShearAllowable(double F_Nmm2) { return F_Nmm2 / (1.5 * std::sqrt(3.0)); }

double CriticalSlenderness(double F_Nmm2) {
  return std::sqrt(std::numbers::pi * std::numbers::pi * kE_Nmm2 / (0.6 * F_Nmm2));
}

double CompressionAllowableAt(double F_Nmm2, double lambda) {
  const double r = lambda / CriticalSlenderness(F_Nmm2);
  if (r <= 1.0) {
    const double nu = 1.5 + (2.0 / 3.0) * r * r;
    return (1.0 - 0.4 * r * r) * F_Nmm2 / nu;
  }
  return 0.277 * F_Nmm2 / (r * r);
}

CompressionAllowable ComputeCompressionAllowable(const CheckSection& section, double F_Nmm2,
                                                 double lkx_mm, double lky_mm) {
  // NaN makes both comparisons false, so finiteness has its own test. A zero length is accepted:
  // it gives λ = 0, ν = 1.5 and fc = F/1.5, the same as in tension.
  if (!std::isfinite(lkx_mm) || !std::isfinite(lky_mm) || lkx_mm < 0.0 || lky_mm < 0.0) {
    throw CommandAborted(kMsgBadLength);
  }
  CompressionAllowable c;
  c.lambdaX = lkx_mm / section.ix_mm;
  c.lambdaY = lky_mm / section.iy_mm;
  c.lambda = std::max(c.lambdaX, c.lambdaY);
  c.Lambda = CriticalSlenderness(F_Nmm2);
  c.fc = CompressionAllowableAt(F_Nmm2, c.lambda);
  return c;
}

double EndMomentRatio(double Mstart, double Mend) {
  const double m1 = std::max(std::abs(Mstart), std::abs(Mend));
  if (m1 == 0.0) return 0.0;
  const double m2 = std::min(std::abs(Mstart), std::abs(Mend));
  if (m2 == 0.0) return 0.0;
  // Neither moment is zero here, because the returns above took those cases, so comparing the two
  // "> 0" results really compares signs.
  const bool doubleCurvature = (Mstart > 0.0) != (Mend > 0.0);
  return (doubleCurvature ? m2 : -m2) / m1;
}

double MomentGradientFactor(double Mstart, double Mend, double maxInsideAbs) {
  const double m1 = std::max(std::abs(Mstart), std::abs(Mend));
  if (m1 == 0.0 || maxInsideAbs > m1) return 1.0;
  const double r = EndMomentRatio(Mstart, Mend);
  // End moments 100 and 50 give r = −0.5 and C = 1.75 − 0.525 + 0.075 = 1.3; with 100 and −50 the
  // sum is 2.35, which the cap cuts to 2.3.
  return std::min(1.75 + 1.05 * r + 0.3 * r * r, 2.3);
}

BendingAllowable ComputeBendingAllowable(const CheckSection& section, double F_Nmm2,
                                         double lb_mm, double C) {
  BendingAllowable b;
  b.lb_mm = lb_mm;
  b.C = C;
  const double ft = TensionAllowable(F_Nmm2);
  // This return comes before the length test, so a tube or pipe is accepted with any lb, even
  // zero.
  if (!section.LateralBuckling()) {
    b.fb = ft;
    return b;
  }
  if (!PositiveFinite(lb_mm)) throw CommandAborted(kMsgBadLength);
  b.i_mm = section.iFlange_mm;
  const double Lambda = CriticalSlenderness(F_Nmm2);
  const double slender = lb_mm / b.i_mm;
  b.fb1 = (1.0 - 0.4 * slender * slender / (C * Lambda * Lambda)) * ft;
  b.fb2 = 89000.0 / (lb_mm * section.H_mm / section.Af_mm2);
  // With F = 235, H = 400, Af = 2600 and lb = 3000, fb2 is 192.8, above ft = 156.7, so fb is ft
  // whatever fb1 gives.
  b.fb = std::min(std::max(b.fb1, b.fb2), ft);
  return b;
}

double ColumnStiffnessRatio(double Ic, double h, double Ib, double Lprime) {
  if (!PositiveFinite(Ic) || !PositiveFinite(h) || !PositiveFinite(Ib) ||
      !PositiveFinite(Lprime)) {
    throw CommandAborted(kMsgBadStiffnessRatio);
  }
  return (Ic / h) / (Ib / Lprime);
}

double SwayColumnK(double G) {
  if (!PositiveFinite(G)) throw CommandAborted(kMsgBadStiffnessRatio);
  const double r = 6.0 / G;
  // x·sin x − r·cos x has the sign of x·tan x − r on (0, π/2) and no pole there. The
  // halving runs until the bracket cannot shrink any more: a very weak beam puts the root
  // near √r, hundreds of halvings below π/2, so there is no small fixed count.
  double lo = 0.0;
  double hi = std::numbers::pi / 2.0;
  for (int i = 0; i < 4000; ++i) {
    const double mid = 0.5 * (lo + hi);
    // Once lo and hi are neighbouring doubles, their midpoint rounds to one of them, which ends
    // the loop; 4000 is only an upper bound.
    if (mid == lo || mid == hi) break;
    // A negative value means the root lies above mid. For G = 2, r is 3 and the first mid, 0.785,
    // gives a negative value, so lo moves up; the bracket closes near 1.192 and K = π/1.192 =
    // 2.635.
    if (mid * std::sin(mid) - r * std::cos(mid) < 0.0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return std::numbers::pi / (0.5 * (lo + hi));
}

}  // namespace fremoa::check
