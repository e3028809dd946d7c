// The limits on a frame's deformation under its design states: the vertical deflection
// of the beam or rafters under long-term loads against span/300, and the storey drift of
// the column tops under earthquake loads against h/200. The sway under wind is measured
// without a limit. With no load combinations (no load has a case) the limits apply to all
// loads together (全荷重) instead.
#pragma once

#include <string>
#include <vector>

#include "analysis/design_states.h"

namespace fremoa::check {

inline constexpr double kDeflectionLimit = 300.0;  // span / 300
inline constexpr double kDriftLimit = 200.0;       // column height / 200

// One member's largest vertical deflection under one state.
struct Deflection {
  std::string state;
  std::string member;      // the analysis's name: "beam", "left_rafter", "right_rafter"
  double uy_mm = 0;        // the largest in size, with its sign (+ up)
  double span_mm = 0;      // the distance between the column bases
  bool ok = true;          // |uy| ≤ span/300
};

// The horizontal displacement of both column tops under one state.
struct Drift {
  std::string state;
  double left_mm = 0, right_mm = 0;  // + toward +x
  double height_mm = 0;              // the columns' height
  double largest_mm = 0;             // the larger size of the two
  bool limited = false;              // checked against height/200 (earthquake)
  bool ok = true;                    // not limited, or largest ≤ height/200
};

// Whether a vertical deflection is within span/300 and a column top's horizontal
// displacement within height/200 (both lengths in the same unit).
bool DeflectionOk(double uy, double span);
bool DriftOk(double ux, double height);

struct DeformationCheck {
  bool onTotal = false;                 // no combinations: 全荷重 carries the limits
  std::vector<Deflection> deflections;  // each 長期 combination, each beam member
  std::vector<Drift> drifts;            // each 地震時 combination, against height/200
  std::vector<Drift> sways;             // each 暴風時 combination, without a limit
  // Every storey drift within its limit (the deflections are judged on their own).
  bool DriftsOk() const;
};

// Whether a state holds earthquake (K) or wind (W) loads, by its factors.
bool IsEarthquakeState(const analysis::DesignState& state);
bool IsWindState(const analysis::DesignState& state);

// The deflections and drifts of the analysed combinations (AnalyseStates). Members or
// columns the frame does not have are left out. Without combinations the lists are empty
// and onTotal is set: the limits are then those of 全荷重, through DeflectionOk and
// DriftOk.
DeformationCheck CheckDeformation(const analysis::DesignStates& states);

}  // namespace fremoa::check
