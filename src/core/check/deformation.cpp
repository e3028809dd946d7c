/*
 * Judges how far the frame moves in the analysed states. CheckDeformation walks the checked states
 * once: a long-term state adds beam or rafter deflections, and a state whose two column tops can
 * be read yields a Drift, filed under drifts for earthquake, under sways for wind, and dropped
 * otherwise. Members are looked up by name, and the index found serves both frame.members and the
 * state's result.members, so the two lists must keep the same order. Node coordinates are scaled
 * by 1000 to millimetres before the limits are applied.
 */
#include "check/deformation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "model/loadcase.h"

namespace fremoa::check {
namespace {

int MemberNamed(const analysis::Frame& frame, std::string_view name) {
  for (std::size_t k = 0; k < frame.members.size(); ++k) {
    if (frame.members[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

// state.factors runs parallel to kLoadCases. A case past the end of a shorter factor list counts
// as 0.0, that is, not part of the state.
double Factor(const analysis::DesignState& state, LoadCase c) {
  for (std::size_t i = 0; i < std::size(kLoadCases) && i < state.factors.size(); ++i) {
    if (kLoadCases[i] == c) return state.factors[i];
  }
  return 0.0;
}

// The largest vertical displacement of each beam member.
void AddDeflections(const analysis::DesignStates& s, const analysis::DesignState& state,
                    DeformationCheck& out) {
  const analysis::Frame& frame = s.frame;
  const double span = (frame.nodes.at(static_cast<std::size_t>(frame.RightBase())).x -
                       frame.nodes.at(static_cast<std::size_t>(frame.LeftBase())).x) *
                      1000.0;
  for (const char* member : {"beam", "left_rafter", "right_rafter"}) {
    const int k = MemberNamed(frame, member);
    if (k < 0 || static_cast<std::size_t>(k) >= state.result.members.size()) continue;
    Deflection d;
    d.state = state.name;
    d.member = member;
    d.span_mm = span;
    for (const analysis::PointResult& p : state.result.members[static_cast<std::size_t>(k)]) {
      // Starts from 0 and replaces on a strictly larger size, so the sign survives and the first
      // of equal sizes stays: -3 then +3 keeps -3.
      if (std::fabs(p.uy) > std::fabs(d.uy_mm)) d.uy_mm = p.uy;
    }
    // Rafters are judged against the whole span too: 6000 mm allows 20 mm.
    d.ok = DeflectionOk(d.uy_mm, span);
    out.deflections.push_back(d);
  }
}

// The column tops' displacements; false when the frame has not both columns.
bool DriftOf(const analysis::DesignStates& s, const analysis::DesignState& state, Drift& d) {
  const analysis::Frame& frame = s.frame;
  const int left = MemberNamed(frame, "left_column"), right = MemberNamed(frame, "right_column");
  const std::size_t n = state.result.members.size();
  // These tests must come before the back() calls below, which are undefined on an empty point
  // list.
  if (left < 0 || right < 0 || static_cast<std::size_t>(left) >= n || static_cast<std::size_t>(right) >= n ||
      state.result.members[static_cast<std::size_t>(left)].empty() ||
      state.result.members[static_cast<std::size_t>(right)].empty()) {
    return false;
  }
  // A column runs from its base up: the top is its `to` node and its last point.
  const analysis::Member& m = frame.members[static_cast<std::size_t>(left)];
  d.state = state.name;
  // The left column's height stands for both: 4 m gives 4000 mm and a limit of 20 mm.
  d.height_mm = (frame.nodes.at(static_cast<std::size_t>(m.to)).y - frame.nodes.at(static_cast<std::size_t>(m.from)).y) *
                1000.0;
  d.left_mm = state.result.members[static_cast<std::size_t>(left)].back().ux;
  d.right_mm = state.result.members[static_cast<std::size_t>(right)].back().ux;
  d.largest_mm = std::max(std::fabs(d.left_mm), std::fabs(d.right_mm));
  return true;
}

}  // namespace

bool DeflectionOk(double uy, double span) { return std::fabs(uy) <= span / kDeflectionLimit; }

bool DriftOk(double ux, double height) { return std::fabs(ux) <= height / kDriftLimit; }

bool DeformationCheck::DriftsOk() const {
  for (const Drift& d : drifts) {
    if (!d.ok) return false;
  }
  return true;
}

bool IsEarthquakeState(const analysis::DesignState& state) {
  return !state.isTotal && Factor(state, LoadCase::K) != 0.0;
}

bool IsWindState(const analysis::DesignState& state) {
  return !state.isTotal && Factor(state, LoadCase::W) != 0.0;
}

DeformationCheck CheckDeformation(const analysis::DesignStates& s) {
  DeformationCheck out;
  const std::vector<const analysis::DesignState*> checked = s.CheckedStates();
  out.onTotal = checked.size() == 1 && checked.front()->isTotal;
  if (out.onTotal) return out;
  for (const analysis::DesignState* state : checked) {
    // Comes before DriftOf, whose failure skips the rest of the loop body; a frame without both
    // columns still gets its deflections.
    if (state->longTerm) AddDeflections(s, *state, out);
    Drift d;
    if (!DriftOf(s, *state, d)) continue;
    // Earthquake is tested first, so a state with both K and W factors is limited as an earthquake
    // state and is not listed as a sway.
    if (IsEarthquakeState(*state)) {
      d.limited = true;
      d.ok = DriftOk(d.largest_mm, d.height_mm);
      out.drifts.push_back(d);
    } else if (IsWindState(*state)) {
      out.sways.push_back(d);
    }
  }
  return out;
}

}  // namespace fremoa::check
