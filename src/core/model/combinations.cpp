#include "model/combinations.h"

#include "model/baseramen.h"

namespace fremoa {
namespace {

constexpr std::size_t kG = 0, kP = 1, kS = 2, kW = 3, kK = 4;

// Appends the combination once, or twice ("左から", "右から") when it holds wind or
// earthquake.
void Add(std::vector<LoadCombination>& out, const std::string& name, bool longTerm,
         const std::array<double, 5>& factors) {
  LoadCombination c;
  c.longTerm = longTerm;
  c.factors = factors;
  if (factors[kW] == 0.0 && factors[kK] == 0.0) {
    c.name = name;
    out.push_back(c);
    return;
  }
  c.name = name + " 左から";
  out.push_back(c);
  c.name = name + " 右から";
  c.mirrored = true;
  out.push_back(c);
}

}  // namespace

double LoadCombination::Factor(LoadCase c) const {
  if (c == LoadCase::None) return 0.0;
  return factors[static_cast<std::size_t>(c) - 1];
}

std::vector<LoadCombination> MakeCombinations(const std::array<bool, 5>& present, bool heavySnow) {
  std::vector<LoadCombination> out;
  const bool permanent = present[kG] || present[kP];
  const bool snow = present[kS], wind = present[kW], quake = present[kK];
  //                        G    P    S     W    K
  const std::array<double, 5> gp{1, 1, 0, 0, 0};
  const std::array<double, 5> gpS{1, 1, 1, 0, 0};
  const std::array<double, 5> gpW{1, 1, 0, 1, 0};
  const std::array<double, 5> gpK{1, 1, 0, 0, 1};
  if (!heavySnow) {
    if (permanent) Add(out, "長期", true, gp);
    if (snow) Add(out, "短期 積雪時", false, gpS);
    if (wind) Add(out, "短期 暴風時", false, gpW);
    if (quake) Add(out, "短期 地震時", false, gpK);
    return out;
  }
  if (permanent) Add(out, "長期 常時", true, gp);
  if (snow) Add(out, "長期 積雪時", true, {1, 1, 0.7, 0, 0});
  if (snow) Add(out, "短期 積雪時", false, gpS);
  if (wind) Add(out, "短期 暴風時", false, gpW);
  if (wind && snow) Add(out, "短期 暴風時 積雪", false, {1, 1, 0.35, 1, 0});
  if (quake) Add(out, "短期 地震時", false, {1, 1, 0.35, 0, 1});
  return out;
}

std::vector<LoadCombination> MakeCombinations(const TBaseRamen& model) {
  std::array<bool, 5> present{};
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const LoadCase c = model.GetLoadCase(i);
    if (c != LoadCase::None) present[static_cast<std::size_t>(c) - 1] = true;
  }
  return MakeCombinations(present, model.GetHeavySnow());
}

std::vector<CombinationTerm> TermsOf(const LoadCombination& combination, const TBaseRamen& model) {
  std::vector<CombinationTerm> terms;
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const LoadCase c = model.GetLoadCase(i);
    const double factor = combination.Factor(c);
    if (factor == 0.0) continue;
    terms.push_back({i, factor, combination.Mirrors(c)});
  }
  return terms;
}

}  // namespace fremoa
