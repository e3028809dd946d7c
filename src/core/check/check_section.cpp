/*
 * Converts a steel table entry to millimetre quantities and compares its plate proportions with
 * limits that depend on F. The kind code picks the shape, the shape decides which dimensions are
 * read, and the checked flag is set only after all of them prove positive and finite. The
 * width-thickness step relies on that flag: it returns an empty list without it, so its divisions
 * by plate thickness never meet a zero.
 */
#include "check/check_section.h"

#include <algorithm>
#include <cmath>

#include "check/allowable_stress.h"

namespace fremoa::check {
namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

// Starts from a fresh section, so values read before a failed validation are dropped: the caller
// gets zeros, checked = false, the shape and the reason.
CheckSection Unchecked(SectionShape shape, const char* reason) {
  CheckSection s;
  s.shape = shape;
  s.reason = reason;
  return s;
}

}  // namespace

SectionShape ShapeOfKind(int kind) {
  switch (kind) {
    case 1:
      return SectionShape::kPipe;
    case 2:
      return SectionShape::kSquareTube;
    case 3:
      return SectionShape::kH;
    case 5:
      return SectionShape::kAngle;
    case 7:
      return SectionShape::kLipChannel;
    case 8:
      return SectionShape::kChannel;
    default:
      return SectionShape::kOther;
  }
}

CheckSection MakeCheckSection(const Tkouzai& section) {
  const int kind = section.getKind();
  // Tested before the shape lookup, which would turn 0 into kOther and report the section as not
  // checkable instead of not set.
  if (kind == 0) return Unchecked(SectionShape::kOther, kMsgSectionNotSet);
  const SectionShape shape = ShapeOfKind(kind);
  if (shape == SectionShape::kAngle || shape == SectionShape::kLipChannel ||
      shape == SectionShape::kOther) {
    return Unchecked(shape, kMsgNotCheckable);
  }

  CheckSection s;
  s.shape = shape;
  // The factors follow from 1 cm = 10 mm: 100 for an area, 1000 for a section modulus, 10 for a
  // radius. H is already in mm and is taken as it is.
  s.A_mm2 = section.getState("A") * 100.0;
  s.Zx_mm3 = section.getState("Zx") * 1000.0;
  s.ix_mm = section.getState("ixs") * 10.0;
  s.iy_mm = section.getState("iys") * 10.0;
  s.H_mm = section.getState("H");

  bool valid = Positive(s.A_mm2) && Positive(s.Zx_mm3) && Positive(s.ix_mm) &&
               Positive(s.iy_mm) && Positive(s.H_mm);
  switch (shape) {
    case SectionShape::kH:
    case SectionShape::kChannel: {
      s.B_mm = section.getState("B");
      s.t1_mm = section.getState("t1");
      s.t2_mm = section.getState("t2");
      const double web = s.H_mm - 2.0 * s.t2_mm;
      valid = valid && Positive(s.B_mm) && Positive(s.t1_mm) && Positive(s.t2_mm) &&
              Positive(web);
      // Leaves the switch before the divisions below; the test after the switch then returns the
      // bad-data result.
      if (!valid) break;
      s.Aw_mm2 = web * s.t1_mm;
      // Compression flange plus one sixth of the depth of the web, about the web axis.
      const double webPart = s.H_mm / 6.0;
      const double inertia = s.t2_mm * std::pow(s.B_mm, 3) / 12.0 +
                             webPart * std::pow(s.t1_mm, 3) / 12.0;
      const double area = s.B_mm * s.t2_mm + webPart * s.t1_mm;
      // For H 400, B 200, t1 8 and t2 13 the inertia is about 8,669,500 mm⁴ and the area 3133 mm²,
      // so i is about 52.6 mm; the web part adds little inertia but noticeable area, which lowers
      // i.
      s.iFlange_mm = std::sqrt(inertia / area);
      s.Af_mm2 = s.B_mm * s.t2_mm;
      break;
    }
    case SectionShape::kSquareTube: {
      s.B_mm = section.getState("B");
      s.t1_mm = section.getState("t");  // this kind names its third slot "t"
      const double web = s.H_mm - 2.0 * s.t1_mm;
      valid = valid && Positive(s.B_mm) && Positive(s.t1_mm) && Positive(web) &&
              Positive(s.B_mm - 2.0 * s.t1_mm);
      // Both side walls carry the shear, hence the factor 2: H = 100 and t = 6 leave a clear
      // height of 88 and give 1056 mm².
      if (valid) s.Aw_mm2 = 2.0 * web * s.t1_mm;
      break;
    }
    case SectionShape::kPipe:
      s.t1_mm = section.getState("t1");
      valid = valid && Positive(s.t1_mm) && Positive(s.H_mm - 2.0 * s.t1_mm);
      if (valid) s.Aw_mm2 = s.A_mm2 / 2.0;
      break;
    default:
      break;
  }
  if (!valid) return Unchecked(shape, kMsgBadSectionData);
  s.checked = true;
  return s;
}

std::vector<WidthThickness> CheckWidthThickness(const CheckSection& section, double F_Nmm2,
                                                MemberRole role) {
  std::vector<WidthThickness> out;
  if (!section.checked) return out;
  const double root = std::sqrt(kE_Nmm2 / F_Nmm2);
  // The part is kept as a view, not a copy, so pass string literals, which outlive the returned
  // list. A ratio exactly at its limit passes.
  auto add = [&out](std::string_view part, double value, double limit) {
    out.push_back({part, value, limit, value <= limit});
  };
  switch (section.shape) {
    case SectionShape::kH:
    case SectionShape::kChannel: {
      const double outstand =
          section.shape == SectionShape::kH ? section.B_mm / 2.0 : section.B_mm;
      add("flange", outstand / section.t2_mm, 0.53 * root);
      // With F = 235 the root is about 29.5, so the web limit is 47.3 in a column and 70.9 in a
      // beam. A web of 374 by 8 has a ratio of 46.75 and just passes as a column.
      add("web", (section.H_mm - 2.0 * section.t2_mm) / section.t1_mm,
          (role == MemberRole::kColumn ? 1.6 : 2.4) * root);
      break;
    }
    case SectionShape::kSquareTube:
      add("wall", std::max(section.H_mm, section.B_mm) / section.t1_mm, 1.6 * root);
      break;
    case SectionShape::kPipe:
      // The pipe limit is proportional to E/F itself, not to its root: about 99.4 for F = 235.
      add("wall", section.H_mm / section.t1_mm, 0.114 * kE_Nmm2 / F_Nmm2);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace fremoa::check
