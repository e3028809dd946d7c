// The case of a load, as the building code sorts loads for its combinations: 固定荷重 G,
// 積載荷重 P, 積雪荷重 S, 風荷重 W and 地震荷重 K. A load without a case (every design
// written before cases existed) is 未分類 and belongs to no combination.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fremoa {

enum class LoadCase : unsigned char {
  None = 0,  // 未分類
  G = 1,     // 固定荷重
  P = 2,     // 積載荷重
  S = 3,     // 積雪荷重
  W = 4,     // 風荷重
  K = 5,     // 地震荷重
};

// The five cases a load can be given, in the order the sheet lists them.
inline constexpr LoadCase kLoadCases[] = {LoadCase::G, LoadCase::P, LoadCase::S, LoadCase::W,
                                          LoadCase::K};

// "G", "P", "S", "W", "K"; an empty text for None.
std::string LoadCaseLetter(LoadCase c);
// "固定荷重", "積載荷重", "積雪荷重", "風荷重", "地震荷重"; "未分類" for None.
std::string LoadCaseName(LoadCase c);
// The case of a letter as LoadCaseLetter writes it (upper case only); nothing for any
// other text, the empty text included.
std::optional<LoadCase> LoadCaseFromLetter(std::string_view letter);
// Wind and earthquake act from either side; their loads are the ones that are mirrored.
inline bool ActsFromEitherSide(LoadCase c) { return c == LoadCase::W || c == LoadCase::K; }

// Patterns: a case other than G may hold alternative arrangements of its loads (snow on
// the whole roof, on its left half, on its right half; a crane in two positions). Each
// load of P, S, W or K carries a pattern number from 1 to kMaxLoadPattern, 1 when none is
// given; 固定荷重 and 未分類 loads have none (their pattern is always 1).
inline constexpr int kMaxLoadPattern = 9;
inline bool HasPatterns(LoadCase c) {
  return c == LoadCase::P || c == LoadCase::S || c == LoadCase::W || c == LoadCase::K;
}
// The case letter with the pattern number when it is not 1: "S", "S2".
std::string LoadCaseMark(LoadCase c, int pattern);

}  // namespace fremoa
