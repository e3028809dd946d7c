// Floating-point arithmetic that raises FloatError instead of giving an infinity or NaN.
// The checks are inline: they sit in every inner loop of the moment distributions.
#pragma once

#include <cmath>

namespace fremoa {

// Messages of the three floating-point errors.
extern const char* const kMsgZeroDivide;
extern const char* const kMsgInvalidOp;
extern const char* const kMsgOverflow;

// Raises FloatError: an invalid operation for NaN, an overflow otherwise.
[[noreturn]] void RaiseNotFinite(double v);
// Raises FloatError for a division of a by zero (0/0 is an invalid operation).
[[noreturn]] void RaiseZeroDivide(double a);

// Raises FloatError when v is an infinity (overflow) or NaN (invalid operation).
inline double CheckFinite(double v) {
  if (!std::isfinite(v)) [[unlikely]] RaiseNotFinite(v);
  return v;
}

// a / b; raises FloatError for a division by zero (0/0 is an invalid operation).
inline double Divide(double a, double b) {
  if (b == 0.0) [[unlikely]] RaiseZeroDivide(a);
  return CheckFinite(a / b);
}

// Rounds to single precision as a stored value; raises FloatError when the value is
// not finite or too large for a float.
inline float ToSingle(double v) {
  const float f = static_cast<float>(CheckFinite(v));
  if (std::isinf(f)) [[unlikely]] RaiseNotFinite(HUGE_VAL);
  return f;
}

// Square root; raises FloatError for a negative argument.
double CheckedSqrt(double v);

}  // namespace fremoa
