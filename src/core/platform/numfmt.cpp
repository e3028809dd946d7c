#include "platform/numfmt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <limits>
#include <system_error>

#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/quote.h"

namespace fremoa {
namespace {

constexpr int kSignificant = 15;

// The value's decimal digits at 15 significant digits: digits[0..14] and the decimal
// exponent of the first digit (value = 0.d1d2... x 10^(exp + 1)).
struct Decimal15 {
  bool negative = false;
  char digits[kSignificant];
  int exp = 0;
};

Decimal15 Decompose(double value) {
  CheckFinite(value);
  Decimal15 d;
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                 kSignificant - 1);
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  int n = 0;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') d.digits[n++] = *p;
  }
  while (n < kSignificant) d.digits[n++] = '0';
  ++p;  // 'e'
  int e = 0;
  std::from_chars(*p == '+' ? p + 1 : p, res.ptr, e);
  d.exp = e;
  return d;
}

// Writes the digit string `digits` (most significant first) with `intDigits` digits
// before the decimal point (may be <= 0 or beyond the digits), dropping trailing zeros
// of the fraction and a bare point.
std::string Compose(bool negative, const char* digits, int count, int intDigits) {
  std::string out;
  out.reserve(static_cast<std::size_t>(count + 8 + (intDigits > 0 ? intDigits : -intDigits)));
  // Integer part.
  if (intDigits <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < intDigits; ++i) out.push_back(i < count ? digits[i] : '0');
  }
  // Fraction.
  std::string frac;
  if (intDigits < 0) frac.assign(static_cast<std::size_t>(-intDigits), '0');
  for (int i = intDigits > 0 ? intDigits : 0; i < count; ++i) frac.push_back(digits[i]);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (!frac.empty()) {
    out.push_back('.');
    out += frac;
  }
  bool zero = true;
  for (char c : out) {
    if (c != '0' && c != '.') {
      zero = false;
      break;
    }
  }
  if (negative && !zero) out.insert(out.begin(), '-');
  return out;
}

// The common case without the decimal expansion: |value| * 10^decimals below 1e9 and its
// fraction not within 1e-4 of a half. There the rounding of the 15-digit decimal value
// (off by at most 5e-6 in those units) and of the product (off by about 1e-7) cannot
// change which way the value rounds, so rounding the product itself gives the same text.
bool FormatFixedQuick(double value, int maxDecimals, std::string& out) {
  static constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
  if (maxDecimals < 0 || maxDecimals > 7 || !std::isfinite(value)) return false;
  const double y = std::fabs(value) * kPow10[maxDecimals];
  if (!(y < 1e9)) return false;
  const double whole = std::floor(y);
  const double frac = y - whole;
  if (std::fabs(frac - 0.5) <= 1e-4) return false;
  std::uint64_t q = static_cast<std::uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
  // Digits of q, least significant first, at least maxDecimals + 1 of them.
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  while (n < maxDecimals + 1) digits[n++] = '0';
  // Trailing zeros of the fraction go.
  int fracDigits = maxDecimals;
  int first = 0;
  while (fracDigits > 0 && digits[first] == '0') {
    ++first;
    --fracDigits;
  }
  bool zero = true;
  for (int i = first; i < n; ++i) {
    if (digits[i] != '0') {
      zero = false;
      break;
    }
  }
  char text[32];
  std::size_t len = 0;
  if (value < 0 && !zero) text[len++] = '-';
  for (int i = n - 1; i >= first; --i) {
    if (i == fracDigits - 1 + first) text[len++] = '.';
    text[len++] = digits[i];
  }
  out.assign(text, len);
  return true;
}

}  // namespace

std::string FormatFixed(double value, int maxDecimals) {
  std::string quick;
  if (FormatFixedQuick(value, maxDecimals, quick)) return quick;
  const Decimal15 d = Decompose(value);
  const int intDigits = d.exp + 1;        // digits before the point
  const int keep = intDigits + maxDecimals;  // significant digits that survive
  if (keep >= kSignificant) return Compose(d.negative, d.digits, kSignificant, intDigits);
  if (keep < 0) return "0";
  // Round half away from zero at digit `keep`.
  char buf[kSignificant + 1];
  buf[0] = '0';
  for (int i = 0; i < keep; ++i) buf[i + 1] = d.digits[i];
  if (d.digits[keep] >= '5') {
    int i = keep;
    while (i >= 0) {
      if (buf[i] == '9') {
        buf[i] = '0';
        --i;
      } else {
        ++buf[i];
        break;
      }
    }
  }
  // buf holds keep+1 digits with one leading guard digit.
  if (buf[0] != '0') return Compose(d.negative, buf, keep + 1, intDigits + 1);
  return Compose(d.negative, buf + 1, keep, intDigits);
}

std::string FormatGeneral15(double value) {
  const Decimal15 d = Decompose(value);
  return Compose(d.negative, d.digits, kSignificant, d.exp + 1);
}

std::string FormatInt(long long value) { return std::to_string(value); }

int ParseInt(std::string_view text) {
  const auto fail = [&]() -> int {
    throw ConversionError("'" + QuoteForMessage(text) + "' は正しい整数値ではありません。");
  };
  if (text.empty()) return fail();
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return fail();
  long long v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return fail();
    v = v * 10 + (c - '0');
    if (v > 2147483648LL) return fail();
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return fail();
  return static_cast<int>(v);
}

double ParseFloat(std::string_view text) {
  const auto fail = [&]() -> double {
    throw ConversionError("'" + QuoteForMessage(text) + "' は正しい浮動小数点数ではありません。");
  };
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return fail();
  bool negative = false;
  std::size_t i = 0;
  if (t[0] == '+' || t[0] == '-') {
    negative = t[0] == '-';
    i = 1;
  }
  // Validate: digits, one optional point, at least one digit, optional exponent.
  const std::size_t start = i;
  int digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return fail();
  if (i < t.size()) {
    if (t[i] != 'e' && t[i] != 'E') return fail();
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int expDigits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++expDigits;
    if (expDigits == 0 || i != t.size()) return fail();
  }
  double v = 0.0;
  const auto res = std::from_chars(t.data() + start, t.data() + t.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is an overflow.
    // Read in the C locale: under one with a decimal comma, strtod would stop at the point.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (std::abs(::strtod_l(std::string(t.substr(start)).c_str(), nullptr, cLocale)) > 1.0) {
      throw FloatError(kMsgOverflow);
    }
    v = 0.0;
  } else if (res.ec != std::errc() || res.ptr != t.data() + t.size()) {
    return fail();
  }
  return negative ? -v : v;
}

}  // namespace fremoa
