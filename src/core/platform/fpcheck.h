// Floating-point arithmetic that raises FloatError instead of giving an infinity or NaN.
#pragma once

namespace fremoa {

// Messages of the three floating-point errors.
extern const char* const kMsgZeroDivide;
extern const char* const kMsgInvalidOp;
extern const char* const kMsgOverflow;

// a / b; raises FloatError for a division by zero (0/0 is an invalid operation).
double Divide(double a, double b);

// Raises FloatError when v is an infinity (overflow) or NaN (invalid operation).
double CheckFinite(double v);

// Rounds to single precision as a stored value; raises FloatError when the value is
// not finite or too large for a float.
float ToSingle(double v);

// Square root; raises FloatError for a negative argument.
double CheckedSqrt(double v);

}  // namespace fremoa
