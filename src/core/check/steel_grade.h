// Steel grades a member can be given, with the design strength F the allowable
// stresses are built on.
#pragma once

#include <span>
#include <string_view>

namespace fremoa::check {

struct SteelGrade {
  std::string_view name;  // as shown and stored: "SS400", "STKR400", ...
  double F_Nmm2;          // design strength F [N/mm²]
};

// Every grade, in the order the member page lists them.
std::span<const SteelGrade> SteelGrades();

// The grade of that exact name (case matters: "ss400" is not a grade); nullptr when
// there is none.
const SteelGrade* FindSteelGrade(std::string_view name);

// The grade a member gets when none is chosen, by the section's kind code:
// H, みぞ and L → SS400; 角パイプ → STKR400; 鋼管 → STK400; リップみぞ → SSC400.
// Kinds without a table of their own (4, 6, 9) and an unset section (0) get SS400.
const SteelGrade& DefaultSteelGrade(int kind);

}  // namespace fremoa::check
