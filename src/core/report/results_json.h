// The calculation results as JSON (UTF-8) for other programs: the frame, its loads as
// computed, and for all loads together the reactions and, at every point of every
// member, s, M, N, Q, ux, uy (see analysis/frame_analysis.h for units and signs); and
// "checks", each member's section check (check/frame_check.h).
#pragma once

#include <string>

#include "analysis/frame_analysis.h"
#include "model/baseramen.h"

namespace fremoa {

// The JSON text, one line, ending in "\n". `analysis` must be the analysis of `model`
// (analysis::Analyse(analysis::FrameOf(model))). Numbers are rounded to 6 decimals.
std::string ResultsJson(const TBaseRamen& model, const analysis::Analysis& analysis);

}  // namespace fremoa
