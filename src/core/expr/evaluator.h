// The arithmetic expression evaluator of the calculation sheet: one expression line in,
// one single-precision value out, by rewriting the text one operation at a time.
#pragma once

#include <string_view>

namespace fremoa {

// Failure values, returned as ordinary results.
inline constexpr float kEvalUnclosedParen = -100000000.0f;  // "(" but no ")" at all
inline constexpr float kEvalBadOperands = -1.0f;            // stray ")" or missing * / ^ operands
inline constexpr float kEvalBadSumOperands = -9999999.0f;   // missing + or - operands

// Raises ConversionError for text that is not a number where one is needed (two operands
// side by side without an operator, as in "2(3)", among them), FloatError
// for a division by zero, the root of a negative number or an overflow.
float EvaluateExpression(std::string_view text);

}  // namespace fremoa
