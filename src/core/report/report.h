// Helpers of the calculation report.
#pragma once

#include <string>

namespace fremoa {

class TBaseRamen;

// The load's line of the sheet's load list (▼荷重一覧): name, kind, member, size with its
// unit, start and end in m, direction, separated by commas.
std::string LoadListLine(const TBaseRamen& model, int index);

// Whether every character of the text is a digit 0 to 9 (yes for the empty text).
bool IsAllDigits(const std::string& text);

}  // namespace fremoa
