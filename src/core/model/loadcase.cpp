#include "model/loadcase.h"

namespace fremoa {

std::string LoadCaseLetter(LoadCase c) {
  switch (c) {
    case LoadCase::G: return "G";
    case LoadCase::P: return "P";
    case LoadCase::S: return "S";
    case LoadCase::W: return "W";
    case LoadCase::K: return "K";
    case LoadCase::None: break;
  }
  return std::string();
}

std::string LoadCaseName(LoadCase c) {
  switch (c) {
    case LoadCase::G: return "固定荷重";
    case LoadCase::P: return "積載荷重";
    case LoadCase::S: return "積雪荷重";
    case LoadCase::W: return "風荷重";
    case LoadCase::K: return "地震荷重";
    case LoadCase::None: break;
  }
  return "未分類";
}

std::string LoadCaseMark(LoadCase c, int pattern) {
  const std::string letter = LoadCaseLetter(c);
  return HasPatterns(c) && pattern != 1 ? letter + std::to_string(pattern) : letter;
}

std::optional<LoadCase> LoadCaseFromLetter(std::string_view letter) {
  for (LoadCase c : kLoadCases) {
    if (letter == LoadCaseLetter(c)) return c;
  }
  return std::nullopt;
}

}  // namespace fremoa
