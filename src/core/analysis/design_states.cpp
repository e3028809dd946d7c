// The design states of a frame: all loads together, and every load combination.
//
// The frame is analysed once, with the mirror image of every wind or earthquake load a
// "右から" combination needs appended to its load groups, so that every result has the
// same points and each state is a plain factored sum of per-group results.
#include "analysis/design_states.h"

#include <cstddef>

#include "analysis/from_model.h"
#include "model/baseramen.h"

namespace fremoa::analysis {
namespace {

// A result with the points of `like` and every value zero.
Result ZeroLike(const Result& like, const std::string& name) {
  Result r;
  r.name = name;
  r.members.resize(like.members.size());
  for (std::size_t k = 0; k < like.members.size(); ++k) {
    r.members[k].reserve(like.members[k].size());
    for (const PointResult& p : like.members[k]) {
      PointResult z;
      z.s = p.s;
      r.members[k].push_back(z);
    }
  }
  return r;
}

}  // namespace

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
  const std::size_t own = static_cast<std::size_t>(model.GetLoadCount());
  const std::size_t groups = out.frame.loads.size();  // the model's loads, then the frame's own

  const std::vector<LoadCombination> combinations = MakeCombinations(model);
  // The mirror image of a load, appended once however many combinations take it.
  Frame analysed = out.frame;
  std::vector<std::size_t> mirrorOf(own, 0);
  for (const LoadCombination& c : combinations) {
    for (const CombinationTerm& t : TermsOf(c, model)) {
      const std::size_t i = static_cast<std::size_t>(t.load);
      if (!t.mirrored || mirrorOf[i] != 0) continue;
      mirrorOf[i] = analysed.loads.size();
      analysed.loads.push_back(Mirrored(out.frame, out.frame.loads[i]));
    }
  }
  const Analysis a = Analyse(analysed);

  DesignState total;
  total.name = kTotalName;
  total.isTotal = true;
  total.longTerm = true;
  total.factors = {1, 1, 1, 1, 1};
  if (groups == analysed.loads.size()) {
    total.result = a.total;
  } else {
    // The design's own groups in their order, as Analyse sums them, without the mirrors.
    total.result = a.perLoad.front();
    for (std::size_t g = 1; g < groups; ++g) total.result += a.perLoad[g];
  }
  total.result.name = kTotalName;
  out.states.push_back(std::move(total));

  for (const LoadCombination& c : combinations) {
    DesignState s;
    s.name = c.name;
    s.longTerm = c.longTerm;
    s.mirrored = c.mirrored;
    s.factors = c.factors;
    s.result = ZeroLike(a.total, c.name);
    for (const CombinationTerm& t : TermsOf(c, model)) {
      const std::size_t i = static_cast<std::size_t>(t.load);
      s.result.AddScaled(a.perLoad[t.mirrored ? mirrorOf[i] : i], t.factor);
    }
    // The frame's own groups (the members' self-weight) are permanent: case G, factor 1.
    for (std::size_t g = own; g < groups; ++g) s.result.AddScaled(a.perLoad[g], 1.0);
    out.states.push_back(std::move(s));
  }
  return out;
}

}  // namespace fremoa::analysis
