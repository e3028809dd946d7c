/*
 * Turns the load cases a frame carries into the list of factored sums to check, and picks the
 * loads that enter one of them. The model overload gathers the pattern numbers found per case, the
 * pattern overload holds the factors of each region, and AddFormed expands one such row into its
 * patterns and directions. TermsOf then goes back to the model with one combination; its indices
 * count entered and derived loads together, so they hold only while the model's loads stay
 * unchanged.
 */
#include "model/combinations.h"

#include <algorithm>

#include "model/baseramen.h"

namespace fremoa {
namespace {

constexpr std::size_t kG = 0, kP = 1, kS = 2, kW = 3, kK = 4;

// Appends the combination once, or twice ("左から", "右から") when it holds wind or
// earthquake; and that once per pattern number of every case in it with several.
void AddFormed(std::vector<LoadCombination>& out, const std::array<std::vector<int>, 5>& patterns,
               const std::string& name, bool longTerm, const std::array<double, 5>& factors) {
  // The cases formed per pattern, and the pattern each is at (an odometer, the last case
  // running fastest).
  std::vector<std::size_t> varying;
  for (std::size_t k = 0; k < factors.size(); ++k) {
    // A case with factor 0 must not vary, or snow patterns 1 and 2 would list the same G + P sum
    // twice.
    if (factors[k] != 0.0 && patterns[k].size() > 1) varying.push_back(k);
  }
  std::vector<std::size_t> at(varying.size(), 0);
  for (;;) {
    // Built anew each round, so a case that does not vary keeps pattern 0, which Takes reads as
    // all its loads.
    LoadCombination c;
    c.longTerm = longTerm;
    c.factors = factors;
    std::string marked = name;
    for (std::size_t v = 0; v < varying.size(); ++v) {
      const std::size_t k = varying[v];
      c.patterns[k] = patterns[k][at[v]];
      marked += " " + LoadCaseLetter(kLoadCases[k]) + std::to_string(c.patterns[k]);  // "S1" too
    }
    if (factors[kW] == 0.0 && factors[kK] == 0.0) {
      c.name = marked;
      out.push_back(c);
    } else {
      c.name = marked + " 左から";
      out.push_back(c);
      c.name = marked + " 右から";
      c.mirrored = true;
      out.push_back(c);
    }
    // Steps the odometer: a wheel that reaches its end returns to 0 and carries to the left. P
    // {1,2} with S {1,3} gives P1 S1, P1 S3, P2 S1, P2 S3. v reaches 0 once every wheel has
    // wrapped, or at once when nothing varies, so the body runs at least once.
    std::size_t v = varying.size();
    while (v > 0 && ++at[v - 1] == patterns[varying[v - 1]].size()) at[--v] = 0;
    if (v == 0) return;
  }
}

}  // namespace

double LoadCombination::Factor(LoadCase c) const {
  // None is 0 and has no slot; less one it would index far outside the array.
  if (c == LoadCase::None) return 0.0;
  return factors[static_cast<std::size_t>(c) - 1];
}

bool LoadCombination::Takes(LoadCase c, int pattern) const {
  // Tested first because it also keeps None away from the index below.
  if (Factor(c) == 0.0) return false;
  const int only = patterns[static_cast<std::size_t>(c) - 1];
  return only == 0 || only == pattern;
}

std::vector<LoadCombination> MakeCombinations(const std::array<bool, 5>& present, bool heavySnow) {
  std::array<std::vector<int>, 5> patterns;
  for (std::size_t k = 0; k < present.size(); ++k) {
    if (present[k]) patterns[k] = {1};
  }
  return MakeCombinations(patterns, heavySnow);
}

std::vector<LoadCombination> MakeCombinations(const std::array<std::vector<int>, 5>& patterns,
                                              bool heavySnow) {
  std::vector<LoadCombination> out;
  const auto Add = [&](const std::string& name, bool longTerm, const std::array<double, 5>& factors) {
    AddFormed(out, patterns, name, longTerm, factors);
  };
  const bool permanent = !patterns[kG].empty() || !patterns[kP].empty();
  const bool snow = !patterns[kS].empty(), wind = !patterns[kW].empty(), quake = !patterns[kK].empty();
  //                        G    P    S     W    K
  const std::array<double, 5> gp{1, 1, 0, 0, 0};
  const std::array<double, 5> gpS{1, 1, 1, 0, 0};
  const std::array<double, 5> gpW{1, 1, 0, 1, 0};
  const std::array<double, 5> gpK{1, 1, 0, 0, 1};
  if (!heavySnow) {
    if (permanent) Add("長期", true, gp);
    if (snow) Add("短期 積雪時", false, gpS);
    if (wind) Add("短期 暴風時", false, gpW);
    if (quake) Add("短期 地震時", false, gpK);
    return out;
  }
  if (permanent) Add("長期 常時", true, gp);
  if (snow) Add("長期 積雪時", true, {1, 1, 0.7, 0, 0});
  if (snow) Add("短期 積雪時", false, gpS);
  if (wind) Add("短期 暴風時", false, gpW);
  if (wind && snow) Add("短期 暴風時 積雪", false, {1, 1, 0.35, 1, 0});
  // Snow counts here too: with S patterns 1 and 2 and a single K pattern this forms four
  // combinations, two directions for each snow pattern.
  if (quake) Add("短期 地震時", false, {1, 1, 0.35, 0, 1});
  return out;
}

std::vector<LoadCombination> MakeCombinations(const TBaseRamen& model) {
  std::array<std::vector<int>, 5> patterns;
  for (int i = 0, count = model.GetAllLoadCount(); i < count; ++i) {
    const LoadCase c = model.GetAnyLoadCase(i);
    if (c == LoadCase::None) continue;
    std::vector<int>& numbers = patterns[static_cast<std::size_t>(c) - 1];
    const int pattern = model.GetAnyLoadPattern(i);
    // Keeps the numbers sorted and single: loads with patterns 2, 1, 2 give {1, 2}. A duplicate
    // would form the same combination twice.
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), pattern);
    if (at == numbers.end() || *at != pattern) numbers.insert(at, pattern);
  }
  return MakeCombinations(patterns, model.GetHeavySnow());
}

std::vector<CombinationTerm> TermsOf(const LoadCombination& combination, const TBaseRamen& model) {
  std::vector<CombinationTerm> terms;
  for (int i = 0, count = model.GetAllLoadCount(); i < count; ++i) {
    const LoadCase c = model.GetAnyLoadCase(i);
    if (!combination.Takes(c, model.GetAnyLoadPattern(i))) continue;
    terms.push_back({i, combination.Factor(c), combination.Mirrors(c)});
  }
  return terms;
}

}  // namespace fremoa
