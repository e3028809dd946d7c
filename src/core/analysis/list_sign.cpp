#include "analysis/list_sign.h"

#include <string_view>

namespace fremoa::analysis {

bool IsColumn(const Member& member) {
  return std::string_view(member.name).find("column") != std::string_view::npos;
}

double ListSignMoment(const Frame& frame, std::size_t member, double M) {
  const Member& m = frame.members[member];
  const double dx = frame.nodes[static_cast<std::size_t>(m.to)].x -
                    frame.nodes[static_cast<std::size_t>(m.from)].x;
  const double dy = frame.nodes[static_cast<std::size_t>(m.to)].y -
                    frame.nodes[static_cast<std::size_t>(m.from)].y;
  // The right-hand side of the walk is (dy, −dx): for a column it must point to +x, for a
  // beam upward, for the analysis's sign to be the lists' one.
  const bool same = IsColumn(m) ? dy > 0 : dx < 0;
  return same ? M : -M;
}

}  // namespace fremoa::analysis
