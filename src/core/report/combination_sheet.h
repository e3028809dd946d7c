// The sheet's blocks for the load combinations, after the blocks of all loads together:
//  - "▼荷重の組合せ": one row per combination and direction: the knee (and ridge)
//    moments, each member's largest moment, the reactions, the beam's largest vertical
//    deflection and the largest horizontal displacement of a column top;
//  - "▼設計用の値": for every member the largest and smallest M, N and Q over the
//    長期 combinations and over the 短期 ones, each with the combination it comes from.
// Moments carry the sign of the sheet's moment lists (a beam's upper fibre, a column's
// +x fibre in tension positive); N and Q the sign of "▼軸方向力・せん断力". Lines end in
// CR LF, fields are separated by commas as in the rest of the sheet.
#pragma once

#include <string>

#include "analysis/design_states.h"

namespace fremoa {

// Appends both blocks; nothing at all when `states` holds no combination.
void AppendCombinationBlocks(const analysis::DesignStates& states, std::string& out);

}  // namespace fremoa
