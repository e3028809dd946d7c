/*
 * Turns the forces at one point into stresses, and these into ratios against the allowables.
 * CheckPoint applies no term factor, so its caller passes long-term values through ForTerm first.
 * Nothing is kept between calls.
 */
#include "check/stress_ratio.h"

#include <algorithm>
#include <cmath>

namespace fremoa::check {

Allowables ForTerm(const Allowables& longTerm, LoadTerm term) {
  const double k = TermFactor(term);
  return {longTerm.ft * k, longTerm.fs * k, longTerm.fc * k, longTerm.fb * k};
}

std::string_view RatioKindName(RatioKind kind) {
  switch (kind) {
    case RatioKind::kCompressionBending:
      return "compression_bending";
    case RatioKind::kTensionBending:
      return "tension_bending";
    case RatioKind::kShear:
      return "shear";
  }
  return "";
}

PointCheck CheckPoint(const CheckSection& section, const Allowables& allowables, double N_kN,
                      double M_kNm, double Q_kN) {
  PointCheck p;
  // Returns before the divisions below, which need the section's areas and modulus.
  if (!section.checked) return p;
  // kN → N, kN·m → N·mm.
  const double sigmaN = std::abs(N_kN) * 1e3 / section.A_mm2;
  p.sigmaB = std::abs(M_kNm) * 1e6 / section.Zx_mm3;
  p.tau = std::abs(Q_kN) * 1e3 / section.Aw_mm2;
  RatioKind axialKind;
  // Example: σc 50, σb 100, fc 100, fb 200 and ft 150 give 0.5 + 0.5 = 1.0 and (100 - 50)/150 =
  // 0.33. The second value turns negative when the axial stress is the larger.
  if (N_kN < 0.0) {
    p.sigmaC = sigmaN;
    p.axialBending = p.sigmaC / allowables.fc + p.sigmaB / allowables.fb;
    p.bendingLessAxial = (p.sigmaB - p.sigmaC) / allowables.ft;
    axialKind = RatioKind::kCompressionBending;
  } else {
    p.sigmaT = sigmaN;
    p.axialBending = (p.sigmaT + p.sigmaB) / allowables.ft;
    p.bendingLessAxial = (p.sigmaB - p.sigmaT) / allowables.fb;
    axialKind = RatioKind::kTensionBending;
  }
  p.shear = p.tau / allowables.fs;
  p.ratio = std::max(p.axialBending, p.bendingLessAxial);
  p.kind = axialKind;
  if (p.shear > p.ratio) {
    p.ratio = p.shear;
    p.kind = RatioKind::kShear;
  }
  return p;
}

}  // namespace fremoa::check
