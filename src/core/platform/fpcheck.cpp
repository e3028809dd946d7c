#include "platform/fpcheck.h"

#include "platform/errors.h"

namespace fremoa {

const char* const kMsgZeroDivide = "浮動小数点数の 0 による除算が行われました。";
const char* const kMsgInvalidOp = "無効な浮動小数点演算が行われました。";
const char* const kMsgOverflow = "浮動小数点数のオーバーフローが発生しました。";

void RaiseNotFinite(double v) {
  if (std::isnan(v)) throw FloatError(kMsgInvalidOp);
  throw FloatError(kMsgOverflow);
}

void RaiseZeroDivide(double a) {
  if (a == 0.0 || std::isnan(a)) throw FloatError(kMsgInvalidOp);
  throw FloatError(kMsgZeroDivide);
}

double CheckedSqrt(double v) {
  if (std::isnan(v) || v < 0.0) throw FloatError(kMsgInvalidOp);
  return std::sqrt(v);
}

}  // namespace fremoa
