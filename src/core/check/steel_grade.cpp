#include "check/steel_grade.h"

#include <array>

#include "check/check_section.h"

namespace fremoa::check {
namespace {

// F from the notice on the allowable stresses of steel (thickness up to 40 mm).
constexpr std::array<SteelGrade, 10> kGrades = {{
    {"SS400", 235.0},
    {"SN400B", 235.0},
    {"STK400", 235.0},
    {"STKR400", 235.0},
    {"SSC400", 235.0},
    {"BCR295", 295.0},
    {"SM490A", 325.0},
    {"SN490B", 325.0},
    {"STK490", 325.0},
    {"STKR490", 325.0},
}};

const SteelGrade& Grade(std::string_view name) {
  // Only called with names from the list above.
  return *FindSteelGrade(name);
}

}  // namespace

std::span<const SteelGrade> SteelGrades() { return kGrades; }

const SteelGrade* FindSteelGrade(std::string_view name) {
  for (const SteelGrade& g : kGrades) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

const SteelGrade& DefaultSteelGrade(int kind) {
  switch (ShapeOfKind(kind)) {
    case SectionShape::kSquareTube:
      return Grade("STKR400");
    case SectionShape::kPipe:
      return Grade("STK400");
    case SectionShape::kLipChannel:
      return Grade("SSC400");
    case SectionShape::kH:
    case SectionShape::kChannel:
    case SectionShape::kAngle:
    case SectionShape::kOther:
      break;
  }
  return Grade("SS400");
}

}  // namespace fremoa::check
