// Numbers typed into the window: full-width forms from the Japanese input method read as
// their half-width forms, decimals with a point or a comma, and range checks that say in
// Japanese what is allowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fremoa {

// The text with full-width digits, signs (＋ － − ‐ ー), point (． 。), comma (， 、) and
// blanks turned into their half-width forms, and leading and trailing blanks removed.
// Other characters stay as they are. `text` is UTF-8.
std::string NormalizeNumberText(std::string_view text);

// A whole number typed by the user, within [low, high]; nothing when the text is not a
// whole number or lies outside.
std::optional<int> ReadWholeNumber(std::string_view text, int low, int high);

// A decimal number typed by the user with at most `decimals` places after a point or a
// comma, returned in units of 10^-decimals (so "-2.5" with 3 places gives -2500), within
// [low, high] of those units; nothing otherwise.
std::optional<long long> ReadScaledDecimal(std::string_view text, int decimals, long long low,
                                           long long high);

// What a whole-number field accepts: "100〜2000 cm の整数" ("1〜4 の整数" without a unit).
std::string WholeRangeText(int low, int high, std::string_view unit);

// What a decimal field accepts: "-100〜100 kN の数 (小数点以下 3 桁まで)", without a unit
// "0.7〜1 の数 (…)"; the limits are
// given in units of 10^-decimals.
std::string DecimalRangeText(long long low, long long high, int decimals, std::string_view unit);

// A value in units of 10^-decimals as decimal text without trailing zeros: 2500, 3 → "2.5".
std::string ScaledToText(long long value, int decimals);

}  // namespace fremoa
