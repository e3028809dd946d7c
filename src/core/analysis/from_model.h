// The design model as a frame for the member-force analysis: the frame type's geometry
// and sections, and every load as the frame type computes it, in physical terms.
#pragma once

#include "analysis/frame_analysis.h"
#include "model/baseramen.h"

namespace fremoa::analysis {

inline constexpr const char* kSelfWeightName = "自重";
inline constexpr double kGravity = 9.80665;  // m/s², kg → N

// A section's weight per metre in kN/m from the table's W [kg/m].
double SelfWeightOf(const Tkouzai& section);

// Portal ("mongata_pin"): nodes A (left base), B (left knee), C (right knee), D (right
// base); members left_column A→B, beam B→C, right_column D→C.
// Gable ("yamagata_pin"): nodes A (left base), B (left eave), C (ridge), D (right eave),
// E (right base); members left_column A→B, left_rafter B→C, right_rafter C→D,
// right_column E→D.
// One LoadGroup per load of the model, in list order and under its name; a kind the
// frame computes nothing for gives a group without parts. When the model's check settings
// include the self-weight, one more group, kSelfWeightName, follows: each member's weight
// w = W·9.80665/1000 kN/m (W the table's kg/m) downward along the whole member, on a
// gable's rafters given per horizontal metre as w/cos of the roof slope; in a column it
// acts along the axis, so it gives axial force only. Raises std::invalid_argument for
// another frame kind.
Frame FrameOf(const TBaseRamen& model);

}  // namespace fremoa::analysis
