// The design model as a frame for the member-force analysis: the frame type's geometry
// and sections, and every load as the frame type computes it, in physical terms.
#pragma once

#include "analysis/frame_analysis.h"
#include "model/baseramen.h"

namespace fremoa::analysis {

inline constexpr const char* kSelfWeightName = TBaseRamen::kSelfWeightName;
inline constexpr double kGravity = TBaseRamen::kGravity;

// A section's weight per metre in kN/m from the table's W [kg/m] (TBaseRamen::SectionWeight).
inline double SelfWeightOf(const Tkouzai& section) { return TBaseRamen::SectionWeight(section); }

// Portal ("mongata_pin"): nodes A (left base), B (left knee), C (right knee), D (right
// base); members left_column A→B, beam B→C, right_column D→C.
// Gable ("yamagata_pin"): nodes A (left base), B (left eave), C (ridge), D (right eave),
// E (right base); members left_column A→B, left_rafter B→C, right_rafter C→D,
// right_column E→D.
// One LoadGroup per load of the model, in list order and under its name, then one per
// derived load (TBaseRamen::GetAnyLoad numbers them all), its size and places exact; a kind
// the frame computes nothing for gives a group without parts. When the model's check settings
// include the self-weight, one more group, kSelfWeightName, follows: the model's
// TBaseRamen::SelfWeight(), its roof part downward per horizontal metre on the beam or both
// rafters, each column's weight along the column's axis (axial force only). Raises
// std::invalid_argument for another frame kind.
Frame FrameOf(const TBaseRamen& model);

}  // namespace fremoa::analysis
