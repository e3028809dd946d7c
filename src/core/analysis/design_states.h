// The states a frame is designed for: "全荷重" (every load as entered, always first),
// then one per load combination and direction, each with its full member forces,
// reactions and displacements.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/frame_analysis.h"
#include "model/combinations.h"

namespace fremoa {
class TBaseRamen;
}

namespace fremoa::analysis {

struct DesignState {
  std::string name;          // "全荷重", or the combination's name ("短期 暴風時 左から")
  bool isTotal = false;      // the sum of every load; no design state when combinations exist
  bool longTerm = true;      // 長期 or 短期 (the sum of every load counts as 長期)
  bool mirrored = false;     // W and K loads taken as their mirror images
  std::array<double, 5> factors{};  // G, P, S, W, K (all 1 for 全荷重)
  std::array<int, 5> patterns{};    // the pattern each case is taken in; 0: all its loads
  Result result;
};

struct DesignStates {
  Frame frame;                     // the frame as analysed (every load group of the model)
  std::vector<DesignState> states; // 全荷重 first, then the combinations in sheet order
  // The states the section check uses: the combinations when there are any, else 全荷重.
  std::vector<const DesignState*> CheckedStates() const;
};

// Prepares the model's frame once and solves every state with its factored load groups
// together (W and K mirrored where the combination says so). Load groups of the frame
// beyond the model's own loads (the members' self-weight) count as 固定荷重 G.
DesignStates AnalyseStates(const TBaseRamen& model);

}  // namespace fremoa::analysis
