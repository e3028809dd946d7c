// The design states of a frame: all loads together, and every load combination.
//
// The frame is prepared once, with the mirror image of every wind or earthquake load a
// "右から" combination needs appended to its load groups, so that every result has the
// same points; each state is then solved in one walk with its factored loads together.
#include "analysis/design_states.h"

#include <cstddef>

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

DesignStates AnalyseStates(const TBaseRamen& model) {
  DesignStates out;
  out.frame = FrameOf(model);
  // The model's loads (entered, then derived), then the frame's own.
  const std::size_t own = static_cast<std::size_t>(model.GetAllLoadCount());
  const std::size_t groups = out.frame.loads.size();

  const std::vector<LoadCombination> combinations = MakeCombinations(model);
  // The mirror image of a load, appended once however many combinations take it, so that
  // its points are points of every state.
  Frame analysed = out.frame;
  std::vector<std::size_t> mirrorOf(own, 0);
  std::vector<std::vector<CombinationTerm>> termsOf;
  termsOf.reserve(combinations.size());
  for (const LoadCombination& c : combinations) {
    termsOf.push_back(TermsOf(c, model));
    for (const CombinationTerm& t : termsOf.back()) {
      const std::size_t i = static_cast<std::size_t>(t.load);
      if (!t.mirrored || mirrorOf[i] != 0) continue;
      mirrorOf[i] = analysed.loads.size();
      analysed.loads.push_back(Mirrored(out.frame, out.frame.loads[i]));
    }
  }
  const Solver solver(analysed);

  DesignState total;
  total.name = kTotalName;
  total.isTotal = true;
  total.longTerm = true;
  total.factors = {1, 1, 1, 1, 1};
  std::vector<Solver::Term> terms;
  for (std::size_t g = 0; g < groups; ++g) terms.push_back({&analysed.loads[g], 1.0});
  total.result = solver.Solve(kTotalName, terms);
  out.states.push_back(std::move(total));

  for (std::size_t n = 0; n < combinations.size(); ++n) {
    const LoadCombination& c = combinations[n];
    DesignState s;
    s.name = c.name;
    s.longTerm = c.longTerm;
    s.mirrored = c.mirrored;
    s.factors = c.factors;
    s.patterns = c.patterns;
    terms.clear();
    for (const CombinationTerm& t : termsOf[n]) {
      const std::size_t i = static_cast<std::size_t>(t.load);
      terms.push_back({&analysed.loads[t.mirrored ? mirrorOf[i] : i], t.factor});
    }
    // The frame's own groups (the members' self-weight) are permanent: case G, factor 1.
    for (std::size_t g = own; g < groups; ++g) terms.push_back({&analysed.loads[g], 1.0});
    s.result = solver.Solve(c.name, terms);
    out.states.push_back(std::move(s));
  }
  return out;
}

}  // namespace fremoa::analysis
