// The sheet's blocks of axial and shear forces and of deflections, from the member-force
// analysis: "▼軸方向力・せん断力" (N and Q at both ends of every member) and "▼たわみ"
// (the beam's or rafters' largest vertical deflection, the ridge's, and each eave's
// horizontal displacement, with their ratios to the span or the eave height against the
// limits span/300 and height/200). Lines end in CR LF, fields are separated by commas
// as in the rest of the sheet.
//
// With load combinations the limits belong to the combinations, not to all loads
// together: ▼たわみ gives the values of 全荷重 without a limit, then the beam's or
// rafters' deflection of every 長期 combination against span/300 and the sway of every
// 暴風時 one as a ratio without a limit; "▼層間変形角 (令82条の2)" follows with the drift
// of every 地震時 combination against 1/200.
#pragma once

#include <string>

#include "analysis/design_states.h"
#include "analysis/frame_analysis.h"
#include "report/sheet.h"

namespace fremoa {

// The blocks for one result of the frame (a single load or a combination), judged against
// the limits.
sheet::Document ForceBlocks(const analysis::Frame& frame, const analysis::Result& result);
// The blocks of the sheet for its design states: those of 全荷重 (the first state) as
// above when there are no combinations, else with the limits on the combinations.
sheet::Document ForceBlocks(const analysis::DesignStates& states);

// The same blocks as comma text. For all loads together (analysis.total):
void AppendForceBlocks(const analysis::Analysis& analysis, std::string& out);
// The blocks for one result of the frame (a single load or a combination).
void AppendForceBlocks(const analysis::Frame& frame, const analysis::Result& result, std::string& out);
// The blocks of the sheet for its design states: those of 全荷重 (the first state) as
// above when there are no combinations, else with the limits on the combinations.
void AppendForceBlocks(const analysis::DesignStates& states, std::string& out);

// "1/472": the length over the displacement, rounded down (so never looking better than
// it is); "―" when the displacement is below 0.005 mm. Both in mm.
std::string DeflectionRatio(double lengthMm, double displacementMm);

}  // namespace fremoa
