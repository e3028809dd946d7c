#include "check/bending_segments.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"

namespace fremoa::check {
namespace {

// Linear between the neighbouring points; the end values beyond the first and last.
double MomentAt(std::span<const MomentPoint> points, double s) {
  if (points.empty()) return 0.0;
  if (s <= points.front().s_cm) return points.front().M_kNm;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const MomentPoint& b = points[i];
    if (s > b.s_cm) continue;
    const MomentPoint& a = points[i - 1];
    if (b.s_cm == a.s_cm) return b.M_kNm;
    return a.M_kNm + (b.M_kNm - a.M_kNm) * (s - a.s_cm) / (b.s_cm - a.s_cm);
  }
  return points.back().M_kNm;
}

}  // namespace

std::vector<BendingSegment> ComputeBendingSegments(const CheckSection& section, double F_Nmm2,
                                                   double length_cm, double lb_cm,
                                                   std::span<const MomentPoint> moments) {
  if (!std::isfinite(length_cm) || !std::isfinite(lb_cm) || length_cm <= 0.0 || lb_cm <= 0.0) {
    throw CommandAborted(kMsgBadLength);
  }
  // A remainder this small is rounding, not a segment.
  const double tiny = 1e-9 * length_cm;
  std::vector<BendingSegment> out;
  for (int k = 0;; ++k) {
    const double start = k * lb_cm;
    if (start >= length_cm - tiny) break;
    double end = (k + 1) * lb_cm;
    if (end >= length_cm - tiny) end = length_cm;

    BendingSegment seg;
    seg.start_cm = start;
    seg.end_cm = end;
    seg.Mstart_kNm = MomentAt(moments, start);
    seg.Mend_kNm = MomentAt(moments, end);
    for (const MomentPoint& p : moments) {
      if (p.s_cm > start + tiny && p.s_cm < end - tiny) {
        seg.maxInsideAbs_kNm = std::max(seg.maxInsideAbs_kNm, std::abs(p.M_kNm));
      }
    }
    const double C = MomentGradientFactor(seg.Mstart_kNm, seg.Mend_kNm, seg.maxInsideAbs_kNm);
    seg.allowable = ComputeBendingAllowable(section, F_Nmm2, (end - start) * 10.0, C);
    out.push_back(seg);
  }
  return out;
}

const BendingSegment& SegmentAt(std::span<const BendingSegment> segments, double s_cm) {
  const BendingSegment* best = nullptr;
  for (const BendingSegment& seg : segments) {
    if (s_cm < seg.start_cm || s_cm > seg.end_cm) continue;
    if (best == nullptr || seg.allowable.fb < best->allowable.fb) best = &seg;
  }
  if (best != nullptr) return *best;
  return s_cm < segments.front().start_cm ? segments.front() : segments.back();
}

}  // namespace fremoa::check
