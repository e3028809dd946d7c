// Helpers of the calculation report.
#pragma once

#include <string>

namespace fremoa {

// Whether every character of the text is a digit 0 to 9 (yes for the empty text).
bool IsAllDigits(const std::string& text);

}  // namespace fremoa
