// Sections for the check tests, as rows of the steel tables in data/.
#pragma once

#include <string>

#include "check/check_section.h"
#include "sections/kouzai.h"

namespace fremoa::check::test {

// H-200×100×5.5×8 of data/H型鋼.dat: A = 26.67 cm², Zx = 180.57 cm³, ix = 8.23 cm,
// iy = 2.24 cm, H 200, B 100, t1 5.5, t2 8.
inline constexpr const char* kH200 =
    "3,H-200×100×5.5×8,26.67,20.94,1805.66,133.71,8.23,2.24,180.57,26.74,200,100,5.5,8,8";

inline Tkouzai Section(const std::string& line) {
  Tkouzai s;
  s.SetString(line);
  return s;
}

inline CheckSection H200() { return MakeCheckSection(Section(kH200)); }

}  // namespace fremoa::check::test
