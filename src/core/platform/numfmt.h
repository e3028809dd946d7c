// Number texts: the fixed patterns "0", "0.##", "0.###", "0.####", "0.#######", the
// 15-significant-digit general form, and number parsing that fails on bad text.
#pragma once

#include <string>
#include <string_view>

namespace fremoa {

// The value rounded to at most maxDecimals decimals (0 gives the pattern "0"), halves
// away from zero on its 15-significant-digit decimal value; trailing zeros and a bare
// decimal point dropped, at least one digit before the point, "-" for negatives, never
// "-0", no exponent, no thousands separator. Raises FloatError for an infinity or NaN.
std::string FormatFixed(double value, int maxDecimals);

// Shorthands for the patterns by name.
inline std::string Fmt2(double v) { return FormatFixed(v, 2); }  // "0.##"
inline std::string Fmt3(double v) { return FormatFixed(v, 3); }  // "0.###"
inline std::string Fmt4(double v) { return FormatFixed(v, 4); }  // "0.####"
inline std::string Fmt7(double v) { return FormatFixed(v, 7); }  // "0.#######"

// The general form with up to 15 significant digits, trailing zeros and a bare point
// dropped, "-" for negatives, never an exponent (tiny and huge values are written out
// as plain decimals). Raises FloatError for an infinity or NaN.
std::string FormatGeneral15(double value);

// Whole number in plain decimal.
std::string FormatInt(long long value);

// A 32-bit whole number: optional "+" or "-", then decimal digits, nothing else.
// Raises ConversionError ("'x' は正しい整数値ではありません。") otherwise.
int ParseInt(std::string_view text);

// A decimal number: optional blanks, optional sign, digits with one optional ".",
// optional exponent, optional blanks. Raises ConversionError otherwise.
double ParseFloat(std::string_view text);

}  // namespace fremoa
