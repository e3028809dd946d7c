// Stresses and stress ratios (検定比) at one point of a member.
#pragma once

#include <string_view>

#include "check/allowable_stress.h"
#include "check/check_section.h"

namespace fremoa::check {

// The allowable stresses a point is checked against [N/mm²], of one term.
struct Allowables {
  double ft = 0;
  double fs = 0;
  double fc = 0;
  double fb = 0;
};

// The long-term allowables times TermFactor(term).
Allowables ForTerm(const Allowables& longTerm, LoadTerm term);

enum class RatioKind { kCompressionBending, kTensionBending, kShear };

// "compression_bending", "tension_bending" or "shear".
std::string_view RatioKindName(RatioKind kind);

struct PointCheck {
  double sigmaC = 0;  // |N|/A under compression, else 0 [N/mm²]
  double sigmaT = 0;  // |N|/A under tension (and N = 0), else 0
  double sigmaB = 0;  // |M|/Zx
  double tau = 0;     // |Q|/Aw
  // Compression: σc/fc + σb/fb.      Tension: (σt + σb)/ft.
  double axialBending = 0;
  // Compression: (σb − σc)/ft.       Tension: (σb − σt)/fb.
  double bendingLessAxial = 0;
  double shear = 0;   // τ/fs
  double ratio = 0;   // the largest of the three
  RatioKind kind = RatioKind::kTensionBending;  // which one; a tie goes to bending
};

// The check at one point: N [kN], positive in tension and negative in compression;
// M [kN·m]; Q [kN]; the allowables of the combination's term. A section that is not
// checked gives all zeros.
PointCheck CheckPoint(const CheckSection& section, const Allowables& allowables, double N_kN,
                      double M_kNm, double Q_kN);

}  // namespace fremoa::check
