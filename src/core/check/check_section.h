// What the section check needs to know of a steel section, in mm units, and the
// width-thickness ratios of its plates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sections/kouzai.h"

namespace fremoa::check {

// The shape behind a kind code, as the steel tables in data/ use the codes:
// 1 鋼管, 2 角パイプ, 3 H, 5 L, 7 リップみぞ, 8 みぞ. Kinds 4, 6 and 9 (a section
// described by its own slot names) have no known shape here.
enum class SectionShape { kH, kChannel, kSquareTube, kPipe, kAngle, kLipChannel, kOther };

SectionShape ShapeOfKind(int kind);

// Reasons a member is left out of the check; the sheet prints them as they are.
inline constexpr const char* kMsgNotCheckable = "この断面は断面検定の対象外です";
inline constexpr const char* kMsgSectionNotSet = "鋼材がセットされていません。";
inline constexpr const char* kMsgBadSectionData =
    "断面の寸法または断面性能が正しくないため断面検定できません";

// The section quantities of the check. The tables give A in cm², Zx in cm³, ix and
// iy in cm and the dimensions in mm; everything here is converted to mm.
struct CheckSection {
  bool checked = false;
  std::string reason;  // why the section is not checked; empty when it is
  SectionShape shape = SectionShape::kOther;

  double A_mm2 = 0;
  double Zx_mm3 = 0;  // about the strong axis, the axis of bending in the frame
  double ix_mm = 0;   // in-plane radius of gyration
  double iy_mm = 0;   // out-of-plane radius of gyration
  double Aw_mm2 = 0;  // shear area: (H − 2·t2)·t1 for H and みぞ, 2·(H − 2·t)·t for
                      // 角パイプ, A/2 for 鋼管

  double H_mm = 0;   // depth; the outer diameter D of a 鋼管
  double B_mm = 0;   // flange width; the width of a 角パイプ; 0 for a 鋼管
  double t1_mm = 0;  // web thickness; the wall thickness of a 角パイプ or 鋼管
  double t2_mm = 0;  // flange thickness; 0 for 角パイプ and 鋼管

  // H and みぞ only (0 otherwise), for the lateral buckling allowable fb:
  // the radius of gyration about the web axis of the compression flange together with
  // one sixth of the web, i = √((t2·B³/12 + (H/6)·t1³/12) / (B·t2 + (H/6)·t1)),
  // and the compression flange area Af = B·t2.
  double iFlange_mm = 0;
  double Af_mm2 = 0;

  // Whether fb depends on lateral buckling (H, みぞ) or is ft (角パイプ, 鋼管).
  bool LateralBuckling() const {
    return shape == SectionShape::kH || shape == SectionShape::kChannel;
  }
};

// The quantities of a section; never throws. L and リップみぞ, and the kinds without a
// known shape, come back unchecked with kMsgNotCheckable; an unset section with
// kMsgSectionNotSet; a section whose properties or dimensions are not positive (or whose
// web has no height left between the flanges) with kMsgBadSectionData.
CheckSection MakeCheckSection(const Tkouzai& section);

// Where a member sits in the frame: the web limit of the width-thickness check differs.
enum class MemberRole { kBeam, kColumn };  // kBeam: the beam and the rafters of a gable

struct WidthThickness {
  std::string_view part;  // "flange", "web" or "wall"
  double value = 0;       // the ratio, dimensionless
  double limit = 0;
  bool ok = false;        // value ≤ limit (適)
};

// The width-thickness ratios with their limits, E = 205,000 N/mm², F in N/mm²:
//   H:       flange B/2/t2 ≤ 0.53·√(E/F); web (H − 2·t2)/t1 ≤ 2.4·√(E/F) in a beam,
//            1.6·√(E/F) in a column;
//   みぞ:    flange B/t2 (one-sided) with the same limit, web as for H;
//   角パイプ: wall max(H, B)/t ≤ 1.6·√(E/F) (the wider side governs a rectangular tube);
//   鋼管:    wall D/t ≤ 0.114·E/F.
// Empty for a section that is not checked.
std::vector<WidthThickness> CheckWidthThickness(const CheckSection& section, double F_Nmm2,
                                                MemberRole role);

}  // namespace fremoa::check
