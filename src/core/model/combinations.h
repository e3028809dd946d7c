// The combinations of load cases a designer checks the frame for, as the building code
// sets them for allowable-stress design.
//
// General region:
//   長期                      G + P
//   短期 積雪時               G + P + S
//   短期 暴風時 左から/右から G + P + W
//   短期 地震時 左から/右から G + P + K
// 多雪区域 (the heavy-snow region):
//   長期 常時                      G + P
//   長期 積雪時                    G + P + 0.7 S
//   短期 積雪時                    G + P + S
//   短期 暴風時 左から/右から      G + P + W
//   短期 暴風時 積雪 左から/右から G + P + 0.35 S + W
//   短期 地震時 左から/右から      G + P + 0.35 S + K
//
// Names: the term (長期, 短期); the situation (常時, 積雪時, 暴風時, 地震時), left out only
// in the general region's single 長期; "積雪" for the 多雪区域's wind combination that
// keeps 0.35 S; the direction (左から, 右から) for a combination with W or K. The parts
// are separated by one blank. A name depends on the region alone, never on which cases
// are present: 多雪区域 says "長期 常時" even when no load is snow.
//
// Directions: wind and earthquake act from either side. "左から" takes the W and K loads
// as entered, "右から" takes their mirror images about the frame's centre line (see
// frames/mirror.h). The G, P and S loads are the same in both.
//
// Which combinations there are:
//  - none at all when no load has a case;
//  - 長期 (常時) when some load is G or P;
//  - a combination defined by S, W or K (積雪時, 暴風時, 地震時, and 長期 積雪時) only when
//    some load has that case; 短期 暴風時 積雪 needs both W and S loads (without snow it
//    would repeat 短期 暴風時).
// A combination keeps the factors the code gives it even where a case has no loads: the
// values are the same, and the factors of a name never change. Loads left 未分類 in a
// design where others have cases belong to no combination (only to 全荷重).
//
// Patterns: when the loads of a case that enters a combination carry more than one pattern
// number (see loadcase.h), the combination is formed once per pattern number present, in
// increasing order, and takes only that pattern's loads of the case. Its name gets, before
// the direction, a blank and the case letter with the number: "短期 積雪時 S2",
// "短期 暴風時 W2 右から", and "長期 P2" when 積載荷重 has patterns. When two cases of one
// combination both have several patterns (積載 and snow in 短期 積雪時; snow and wind in
// 多雪区域's 短期 暴風時 積雪), every pairing is formed, the marks in case order (P, S, W,
// K) and the later case's patterns running fastest: "短期 暴風時 積雪 S1 W1 左から",
// "… S1 W1 右から", "… S1 W2 左から", …, "… S2 W1 左から", …. A case whose loads all
// have the same pattern number (1 or another) adds no mark and takes all its loads, so a
// design without patterns keeps exactly the names above. 全荷重 stays the sum of every
// load as entered, whatever its pattern.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/loadcase.h"

namespace fremoa {

class TBaseRamen;

struct LoadCombination {
  std::string name;        // as the sheet and the results name it, e.g. "短期 暴風時 右から"
  bool longTerm = false;   // 長期 (true) or 短期 (false): they have different allowable stresses
  bool mirrored = false;   // the W and K loads are taken mirrored ("右から")
  std::array<double, 5> factors{};  // G, P, S, W, K, in the order of kLoadCases
  // The pattern each case is taken in, indexed as factors: 0 takes every load of the case
  // (its loads have one pattern only), n only its loads of pattern n (the name says "Sn").
  std::array<int, 5> patterns{};

  // The factor of a case's loads; 0 for 未分類.
  double Factor(LoadCase c) const;
  // Whether a load of this case and pattern enters the combination (with a factor not 0).
  bool Takes(LoadCase c, int pattern) const;
  // Whether a load of this case enters the combination as its mirror image.
  bool Mirrors(LoadCase c) const { return mirrored && ActsFromEitherSide(c) && Factor(c) != 0.0; }
};

// The combinations for the cases present (indexed as kLoadCases: G, P, S, W, K) in the
// region given, in the order the sheet lists them: 長期 first, then 短期, each direction
// "左から" before "右から".
std::vector<LoadCombination> MakeCombinations(const std::array<bool, 5>& present, bool heavySnow);
// The same for cases with patterns: patterns[k] lists the pattern numbers the loads of case
// kLoadCases[k] carry, in increasing order (empty: the case is absent). A case with two or
// more numbers forms its combinations once per number.
std::vector<LoadCombination> MakeCombinations(const std::array<std::vector<int>, 5>& patterns,
                                              bool heavySnow);
// The combinations of a model: the cases its loads (entered and derived) have and its
// 多雪区域 flag.
std::vector<LoadCombination> MakeCombinations(const TBaseRamen& model);

// One load's share of a combination.
struct CombinationTerm {
  int load = 0;          // the load's index in the model (TBaseRamen::GetAnyLoad)
  double factor = 0.0;   // what its results are multiplied by
  bool mirrored = false; // its mirror image is taken in its place
};
// The loads of the model that enter the combination, in the model's order (the entered
// loads, then the derived ones); loads whose
// factor is 0 (未分類 ones included) and loads of a pattern the combination does not take
// are left out.
std::vector<CombinationTerm> TermsOf(const LoadCombination& combination, const TBaseRamen& model);

}  // namespace fremoa
