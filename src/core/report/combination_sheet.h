// The sheet's blocks for the load combinations, after the blocks of all loads together:
//  - "▼荷重の組合せ": one row per combination and direction: the knee (and ridge)
//    moments, each member's largest moment, the reactions, the beam's largest vertical
//    deflection and the largest horizontal displacement of a column top;
//  - "▼設計用の値": for every member the largest and smallest M, N and Q over the
//    長期 combinations and over the 短期 ones, each with the combination it comes from.
// Moments carry the sign of the sheet's moment lists (analysis::ListSignMoment: a beam's
// upper fibre, a column's +x fibre in tension positive); N and Q the sign of
// "▼軸方向力・せん断力". Lines end in
// CR LF, fields are separated by commas as in the rest of the sheet.
#pragma once

#include <string>

#include "analysis/design_states.h"
#include "report/sheet.h"

namespace fremoa {

// Both blocks; nothing at all when `states` holds no combination.
sheet::Document CombinationBlocks(const analysis::DesignStates& states);
// The same as comma text.
void AppendCombinationBlocks(const analysis::DesignStates& states, std::string& out);

// The knee moments of one result in the lists' sign (analysis::ListSignMoment), as the
// beam or the rafters have them at their ends: a portal's beam ends; a gable's left rafter
// at its eave and at the ridge, the right rafter at its eave.
struct KneeMoments {
  bool gable = false;
  double left = 0, right = 0, ridge = 0;
};
KneeMoments KneesOf(const analysis::Frame& frame, const analysis::Result& result);

// The two lines that close a load's block in "▼荷重の計算", each ending in CR LF: its knee
// moments in the lists' sign and its reactions (V up, H toward +x positive), so that the
// loads' lines add up to the totals:
// "節点モーメント (一覧の符号),左の軒,<M>,右の軒,<M>,[kN･m]" (a gable adds ",棟,<M>"
// before the unit) and "支点反力,左 V,<V>,左 H,<H>,右 V,<V>,右 H,<H>,[kN]".
sheet::Document LoadTotalBlocks(const analysis::Frame& frame, const analysis::Result& result);
std::string LoadTotalLines(const analysis::Frame& frame, const analysis::Result& result);

}  // namespace fremoa
