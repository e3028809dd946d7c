#include "platform/fpcheck.h"

#include <cfloat>
#include <cmath>

#include "platform/errors.h"

namespace fremoa {

const char* const kMsgZeroDivide = "浮動小数点数の 0 による除算が行われました。";
const char* const kMsgInvalidOp = "無効な浮動小数点演算が行われました。";
const char* const kMsgOverflow = "浮動小数点数のオーバーフローが発生しました。";

double Divide(double a, double b) {
  if (b == 0.0) {
    if (a == 0.0 || std::isnan(a)) throw FloatError(kMsgInvalidOp);
    throw FloatError(kMsgZeroDivide);
  }
  return CheckFinite(a / b);
}

double CheckFinite(double v) {
  if (std::isnan(v)) throw FloatError(kMsgInvalidOp);
  if (std::isinf(v)) throw FloatError(kMsgOverflow);
  return v;
}

float ToSingle(double v) {
  CheckFinite(v);
  const float f = static_cast<float>(v);
  if (std::isinf(f)) throw FloatError(kMsgOverflow);
  return f;
}

double CheckedSqrt(double v) {
  if (std::isnan(v) || v < 0.0) throw FloatError(kMsgInvalidOp);
  return std::sqrt(v);
}

}  // namespace fremoa
