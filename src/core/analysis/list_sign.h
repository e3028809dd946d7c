// The one sign of a bending moment that everything printed or exported uses (the sheet,
// the CSV, the picture's labels and the JSON): a beam or rafter is positive when its top
// fibre is in tension, a column when its +x side (the right-hand side) is in tension.
// The analysis itself keeps the sign of frame_analysis.h (the fibre on the right-hand side
// of the member as walked from its `from` node): the same for columns walked upward, the
// opposite for the beam and the rafters.
#pragma once

#include <cstddef>

#include "analysis/frame_analysis.h"

namespace fremoa::analysis {

// Whether the member is a column (its name says so: "left_column", "right_column").
bool IsColumn(const Member& member);

// The analysis's moment of the member as the lists sign it.
double ListSignMoment(const Frame& frame, std::size_t member, double M);

}  // namespace fremoa::analysis
