// The calculation results as JSON (UTF-8) for other programs: the frame, its loads as
// computed, and for all loads together the reactions and, at every point of every
// member, s, M, N, Q, ux, uy (see analysis/frame_analysis.h for units and signs).
#pragma once

#include <string>

#include "analysis/frame_analysis.h"
#include "model/baseramen.h"

namespace fremoa {

// PLACEHOLDER, to be replaced by the load's line of the sheet's load list (▼荷重一覧)
// once that list exists: for now "name kind member size points" in plain words.
std::string LoadListLine(const TBaseRamen& model, int index);

// The JSON text, one line, ending in "\n". `analysis` must be the analysis of `model`
// (analysis::Analyse(analysis::FrameOf(model))). Numbers are rounded to 6 decimals.
std::string ResultsJson(const TBaseRamen& model, const analysis::Analysis& analysis);

}  // namespace fremoa
