// The design states of a frame: all loads together, and every load combination.
#include "analysis/design_states.h"

#include "analysis/from_model.h"
#include "model/baseramen.h"

namespace fremoa::analysis {

std::vector<const DesignState*> DesignStates::CheckedStates() const {
  std::vector<const DesignState*> out;
  for (const DesignState& s : states) {
    if (!s.isTotal) out.push_back(&s);
  }
  if (out.empty() && !states.empty()) out.push_back(&states.front());
  return out;
}

// For now the sum of every load only; the combinations follow.
DesignStates AnalyseStates(const TBaseRamen& model) {
  DesignStates out;
  out.frame = FrameOf(model);
  Analysis a = Analyse(out.frame);
  DesignState total;
  total.name = "全荷重";
  total.isTotal = true;
  total.longTerm = true;
  total.factors = {1, 1, 1, 1, 1};
  total.result = std::move(a.total);
  out.states.push_back(std::move(total));
  return out;
}

}  // namespace fremoa::analysis
