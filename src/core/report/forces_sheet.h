// The sheet's blocks of axial and shear forces and of deflections, from the member-force
// analysis: "▼軸方向力・せん断力" (N and Q at both ends of every member) and "▼たわみ"
// (the beam's or rafters' largest vertical deflection, the ridge's, and each eave's
// horizontal displacement, with their ratios to the span or the eave height against the
// limits span/300 and height/200). Lines end in CR LF, fields are separated by commas
// as in the rest of the sheet.
#pragma once

#include <string>

#include "analysis/frame_analysis.h"

namespace fremoa {

inline constexpr double kBeamDeflectionLimit = 300.0;  // span / 300
inline constexpr double kSwayLimit = 200.0;            // eave height / 200

// The blocks for all loads together (analysis.total).
void AppendForceBlocks(const analysis::Analysis& analysis, std::string& out);
// The blocks for one result of the frame (a single load or a combination).
void AppendForceBlocks(const analysis::Frame& frame, const analysis::Result& result, std::string& out);

// "1/472": the length over the displacement, rounded down (so never looking better than
// it is); "―" when the displacement is below 0.005 mm. Both in mm.
std::string DeflectionRatio(double lengthMm, double displacementMm);

}  // namespace fremoa
