#include "platform/input_text.h"

#include <cstdint>
#include <limits>

namespace fremoa {
namespace {

// Decodes one UTF-8 character at `i`; an invalid byte is taken as itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t cp = b0;
  if (b0 >= 0xF0 && b0 < 0xF8) {
    extra = 3;
    cp = b0 & 0x07;
  } else if (b0 >= 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  }
  if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return b0;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return b0;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t HalfWidth(char32_t cp) {
  if (cp >= U'０' && cp <= U'９') return U'0' + (cp - U'０');
  switch (cp) {
    case U'＋': return U'+';
    case U'－': case U'−': case U'‐': case U'ー': case U'‑': case U'–': return U'-';
    case U'．': case U'。': return U'.';
    case U'，': case U'、': return U',';
    case U'　': case U'\t': return U' ';
    default: return cp;
  }
}

// Sign, digits before and after one separator; false when the text is anything else.
struct Parts {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

bool Split(std::string_view text, bool allowFraction, Parts& parts) {
  const std::string s = NormalizeNumberText(text);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    parts.negative = s[i] == '-';
    ++i;
  }
  bool separator = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      (separator ? parts.fraction : parts.whole) += c;
    } else if ((c == '.' || c == ',') && allowFraction && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  if (parts.whole.empty() && parts.fraction.empty()) return false;
  return true;
}

// Digits to a number, false when it would pass `limit`.
bool Accumulate(const std::string& digits, long long& value, long long limit) {
  for (const char c : digits) {
    if (value > (limit - (c - '0')) / 10) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string NormalizeNumberText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) AppendUtf8(out, HalfWidth(NextCodePoint(text, i)));
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const auto last = out.find_last_not_of(' ');
  return out.substr(first, last - first + 1);
}

std::optional<int> ReadWholeNumber(std::string_view text, int low, int high) {
  Parts parts;
  if (!Split(text, false, parts)) return std::nullopt;
  long long value = 0;
  if (!Accumulate(parts.whole, value, std::numeric_limits<int>::max())) return std::nullopt;
  if (parts.negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<long long> ReadScaledDecimal(std::string_view text, int decimals, long long low,
                                           long long high) {
  Parts parts;
  if (!Split(text, decimals > 0, parts)) return std::nullopt;
  // Zeros after the last allowed place change nothing; any other digit there is refused.
  std::string fraction = parts.fraction;
  while (fraction.size() > static_cast<std::size_t>(decimals) && fraction.back() == '0') fraction.pop_back();
  if (fraction.size() > static_cast<std::size_t>(decimals)) return std::nullopt;
  fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
  constexpr long long kLimit = 1'000'000'000'000LL;
  long long value = 0;
  if (!Accumulate(parts.whole + fraction, value, kLimit)) return std::nullopt;
  if (parts.negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::string ScaledToText(long long value, int decimals) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return (negative ? "-" : "") + digits;
}

namespace {
// " cm", or nothing for a figure without a unit.
std::string UnitAfter(std::string_view unit) { return unit.empty() ? std::string() : " " + std::string(unit); }
}  // namespace

std::string WholeRangeText(int low, int high, std::string_view unit) {
  return std::to_string(low) + "〜" + std::to_string(high) + UnitAfter(unit) + " の整数";
}

std::string DecimalRangeText(long long low, long long high, int decimals, std::string_view unit) {
  return ScaledToText(low, decimals) + "〜" + ScaledToText(high, decimals) + UnitAfter(unit) + " の数 (小数点以下 " +
         std::to_string(decimals) + " 桁まで)";
}

}  // namespace fremoa
