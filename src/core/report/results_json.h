// The calculation results as JSON (UTF-8) for other programs: the frame, its loads as
// computed (each with its case: "G", "P", "S", "W", "K", or null for 未分類, and its
// "pattern" number within the case, 1 when it has none, null for 未分類), "unclassified"
// (only when some loads have a case and others not: the numbers, from 1, of the 未分類
// loads, which enter no combination and no check), whether the design stands in a
// 多雪区域 ("heavy_snow"), and in "results" one entry per state: first "全荷重" (all
// loads together), then every load combination and direction, named as on the sheet,
// with its non-zero "factors" ({"G": 1, "P": 1, "S": 0.35, "W": 1}), "patterns" (only for
// a combination formed per pattern: the cases whose pattern selects it, {"S": 2}; absent
// otherwise) and "mirrored" (its W and K loads taken as their mirror images). Each entry
// holds the reactions and, at every point of every member, s, M, N, Q, ux, uy (units and
// signs as analysis/frame_analysis.h gives them, except M: in the sheet's sign,
// analysis::ListSignMoment); "conventions" says each sign in words, and all entries have
// the same points. Then "checks", each member's section check (check/frame_check.h).
// Loads derived from the building's figures follow the entered ones in "loads", each with
// "generated" ("snow", "wind" or "earthquake"), its case and pattern, its size and places
// exact; a design with figures has "derivation" before "results": "spacing_cm" and one
// object per generator the design has ("snow", "wind", "earthquake") with its figures and
// intermediate values under derive/derivation.h's names.
#pragma once

#include <string>

#include "analysis/design_states.h"
#include "analysis/frame_analysis.h"
#include "model/baseramen.h"

namespace fremoa {

// The JSON text, one line, ending in "\n". `states` must be those of `model`
// (analysis::AnalyseStates(model)). Numbers are rounded to 6 decimals.
std::string ResultsJson(const TBaseRamen& model, const analysis::DesignStates& states);
// The same with 全荷重 alone, from a plain analysis of `model`
// (analysis::Analyse(analysis::FrameOf(model))).
std::string ResultsJson(const TBaseRamen& model, const analysis::Analysis& analysis);

}  // namespace fremoa
