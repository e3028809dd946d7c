#include "check/bending_segments.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"

namespace fremoa::check {
namespace {

// The moment at places taken in order along the member: linear between the neighbouring
// points, the end values beyond the first and last. The places asked for never go back,
// so the search goes on from where the last one ended, and a member with many segments
// costs one pass over its points.
class MomentCursor {
 public:
  explicit MomentCursor(std::span<const MomentPoint> points) : points_(points) {}

  double At(double s) {
    if (points_.empty()) return 0.0;
    if (s <= points_.front().s_cm) return points_.front().M_kNm;
    while (next_ < points_.size() && s > points_[next_].s_cm) ++next_;
    if (next_ == points_.size()) return points_.back().M_kNm;
    const MomentPoint& a = points_[next_ - 1];
    const MomentPoint& b = points_[next_];
    if (b.s_cm == a.s_cm) return b.M_kNm;
    return a.M_kNm + (b.M_kNm - a.M_kNm) * (s - a.s_cm) / (b.s_cm - a.s_cm);
  }

 private:
  std::span<const MomentPoint> points_;
  std::size_t next_ = 1;  // the first point that may lie at or beyond the place asked
};

}  // namespace

std::vector<BendingSegment> ComputeBendingSegments(const CheckSection& section, double F_Nmm2,
                                                   double length_cm, double lb_cm,
                                                   std::span<const MomentPoint> moments) {
  if (!std::isfinite(length_cm) || !std::isfinite(lb_cm) || length_cm <= 0.0 || lb_cm <= 0.0) {
    throw CommandAborted(kMsgBadLength);
  }
  // Bounded before the count is used.
  if (length_cm / lb_cm > kMaxBendingSegments) throw CommandAborted(kMsgBadLength);
  // A remainder this small is rounding, not a segment.
  const double tiny = 1e-9 * length_cm;
  std::vector<BendingSegment> out;
  out.reserve(static_cast<std::size_t>(std::ceil(length_cm / lb_cm)));
  MomentCursor moment(moments);
  std::size_t inside = 0;  // the first point that may lie inside the segment
  for (int k = 0;; ++k) {
    const double start = k * lb_cm;
    if (start >= length_cm - tiny) break;
    double end = (k + 1) * lb_cm;
    if (end >= length_cm - tiny) end = length_cm;

    BendingSegment seg;
    seg.start_cm = start;
    seg.end_cm = end;
    seg.Mstart_kNm = moment.At(start);
    seg.Mend_kNm = moment.At(end);
    while (inside < moments.size() && !(moments[inside].s_cm > start + tiny)) ++inside;
    for (std::size_t i = inside; i < moments.size() && moments[i].s_cm < end - tiny; ++i) {
      seg.maxInsideAbs_kNm = std::max(seg.maxInsideAbs_kNm, std::abs(moments[i].M_kNm));
    }
    const double C = MomentGradientFactor(seg.Mstart_kNm, seg.Mend_kNm, seg.maxInsideAbs_kNm);
    seg.allowable = ComputeBendingAllowable(section, F_Nmm2, (end - start) * 10.0, C);
    out.push_back(seg);
  }
  return out;
}

const BendingSegment& SegmentAt(std::span<const BendingSegment> segments, double s_cm) {
  // In order and meeting end to start: the first segment that ends at or after s holds it
  // unless s lies before the member, and the next one holds it too where it starts at s.
  const auto first = std::lower_bound(segments.begin(), segments.end(), s_cm,
                                      [](const BendingSegment& seg, double s) { return seg.end_cm < s; });
  if (first == segments.end()) return segments.back();
  if (s_cm < first->start_cm) return first == segments.begin() ? segments.front() : *first;
  const auto next = first + 1;
  if (next != segments.end() && next->start_cm <= s_cm && next->allowable.fb < first->allowable.fb) return *next;
  return *first;
}

}  // namespace fremoa::check
