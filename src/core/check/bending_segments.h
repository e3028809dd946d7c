// A member split into segments between the lateral restraints of its compression flange,
// each with its own end moments, moment gradient factor C and bending allowable fb.
#pragma once

#include <span>
#include <vector>

#include "check/allowable_stress.h"
#include "check/check_section.h"

namespace fremoa::check {

// One point of a member's moment diagram: s from the member's start [cm], M [kN·m] in
// one sign convention along the member (the drawing side serves).
struct MomentPoint {
  double s_cm = 0;
  double M_kNm = 0;
};

struct BendingSegment {
  double start_cm = 0;
  double end_cm = 0;
  double Mstart_kNm = 0;        // the moment at each end, interpolated between points
  double Mend_kNm = 0;
  double maxInsideAbs_kNm = 0;  // largest |M| of the points strictly inside
  BendingAllowable allowable;   // its lb is end − start in mm, its C from the moments above
};

// The most segments a member may have: far more restraints than any member can hold.
inline constexpr double kMaxBendingSegments = 1e6;

// The segments of a member of the given length with restraints every lb from its start:
// [0, lb], [lb, 2·lb], ..., the last one ending at the member's end and so possibly
// shorter, which is then its own unbraced length. An lb at or above the length gives one
// segment. Moments between the given points are taken as linear; the points must be in
// order of s and cover the member (both ends; the 5 cm points, the load points).
// Raises CommandAborted(kMsgBadLength) unless length and lb are positive and finite and
// the member holds at most kMaxBendingSegments segments.
std::vector<BendingSegment> ComputeBendingSegments(const CheckSection& section, double F_Nmm2,
                                                   double length_cm, double lb_cm,
                                                   std::span<const MomentPoint> moments);

// The segment whose fb applies at s: of the segments that hold s (two at a restraint),
// the one with the smaller fb (the first of two equal ones). s outside the member is taken
// at the nearer end. The segments must not be empty, and must be in order, each starting
// where the one before it ends, as ComputeBendingSegments gives them.
const BendingSegment& SegmentAt(std::span<const BendingSegment> segments, double s_cm);

}  // namespace fremoa::check
