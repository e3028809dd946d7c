// The expression evaluator works on one private text buffer: it evaluates one operation
// at a time, writes the result back as a decimal number and searches again, stage by
// stage (parentheses, roots, powers, products and quotients, signs, sums and
// differences), until a single number is left. Every value is a float and every
// intermediate result passes through its decimal text.
#include "expr/evaluator.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"
#include "platform/quote.h"

namespace fremoa {
namespace {

constexpr std::size_t npos = std::string::npos;

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsNumberChar(char c) { return IsDigit(c) || c == '.'; }

// ---- number texts ----------------------------------------------------------------------
// Every operation reads two numbers and writes one, so these two run most often. Each has
// a short path for the common case that gives exactly what the general platform routines
// give, and leaves everything else to them.

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kNegPow10[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};

// 10^0 to 10^21 as 128-bit whole numbers.
struct WidePowers {
  unsigned __int128 v[22];
  constexpr WidePowers() : v{} {
    v[0] = 1;
    for (int k = 1; k < 22; ++k) v[k] = v[k - 1] * 10u;
  }
  constexpr unsigned __int128 operator[](int k) const { return v[k]; }
};
constexpr WidePowers kPow10Wide;

// A number with an exponent letter is refused: the stages would read "1e5+1" as "1e" and
// "5+1", and the platform parser would take the rest as an exponent.
[[noreturn]] void RefuseExponentLetter(std::string_view number) {
  throw ConversionError("計算式の数 '" + QuoteForMessage(number) +
                        "' に指数の e は使えません。小数で書いてください。");
}

// The first number of the text written with an exponent letter ("1e5", "2.5E-3") is
// refused, quoted as it was typed.
void RefuseExponentNotation(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    if ((s[i] != 'e' && s[i] != 'E') || !IsNumberChar(s[i - 1])) continue;
    std::size_t b = i;
    while (b > 0 && IsNumberChar(s[b - 1])) --b;
    std::size_t e = i + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    while (e < s.size() && IsNumberChar(s[e])) ++e;
    RefuseExponentLetter(s.substr(b, e - b));
  }
}

// Two operands side by side with no operator between them ("2(3)", "(2)(3)", "(2)3",
// "2sqrt4") are refused: the stages would glue their texts into one number.
void RefuseJuxtaposition(std::string_view s) {
  const auto sqrtAt = [&](std::size_t i) {
    if (i + 4 > s.size()) return false;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = s[i + k];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != "sqrt"[k]) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const char a = s[i];
    const char b = s[i + 1];
    if (!IsNumberChar(a) && a != ')') continue;
    if (b == '(' || (a == ')' && IsNumberChar(b)) || sqrtAt(i + 1)) {
      throw ConversionError("計算式 '" + QuoteForMessage(s) + "' の「" + QuoteForMessage(s.substr(i, 2)) +
                            "」の間に演算子がありません。");
    }
  }
}

// A number text read as a float; malformed text raises ConversionError, a value too
// large for a float raises FloatError.
float ReadNumber(std::string_view text) {
  // Short path: an optional "-", digits with at most one ".", at most 15 significant
  // digits and at most 22 decimals. The digits then form a whole number that a double
  // holds exactly, 10^decimals is exact too, and their quotient is the correctly rounded
  // value, the same double the general parser gives.
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = n > 0 && text[0] == '-';
  if (negative) ++i;
  std::uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
  int digits = 0;
  bool point = false;
  bool plain = i < n;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      if (point) ++decimals;
      if (mantissa == 0 && c == '0') continue;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (++significant > 15) {
        plain = false;
        break;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      plain = false;
      break;
    }
  }
  if (plain && digits > 0 && decimals <= 22) {
    const double value = static_cast<double>(mantissa) / kPow10[decimals];
    return static_cast<float>(negative ? -value : value);
  }
  if (text.find_first_of("eE") != std::string_view::npos) RefuseExponentLetter(text);
  return ToSingle(ParseFloat(text));
}

// The 15 significant decimal digits of a float of size 1e-7 <= size < 1e7 (`size` holds
// the float exactly), correctly rounded (half to even on its exact value), as the general
// formatter finds them: d15 with 10^14 <= d15 < 10^15, the value being 0.d15 x
// 10^intDigits, and places = 15 - intDigits.
// No when the size lies outside that range or the rounding reached the next decade.
bool FifteenDigits(double size, std::uint64_t& d15, int& intDigits, int& places) {
  // A float never lies between a power of ten and its nearest double, so comparing with
  // the doubles places it in the right decade.
  if (!(size >= 1e-7 && size < 1e7)) return false;
  intDigits = 1;  // digits before the point: 10^(intDigits-1) <= size < 10^intDigits
  if (size >= 1.0) {
    while (size >= kPow10[intDigits]) ++intDigits;
  } else {
    intDigits = 0;
    while (size < kNegPow10[1 - intDigits]) --intDigits;
  }
  // size = m * 2^-shift exactly, m below 2^24: the float's own mantissa and exponent (a
  // float in this range is normal).
  const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(size));
  const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
  const int shift = 150 - static_cast<int>((bits >> 23) & 0xFFu);  // 0 to 47 in this range
  places = 15 - intDigits;          // decimals of the 15-digit form, 8 to 21
  const unsigned __int128 scaled = m * kPow10Wide[places];
  unsigned __int128 d = scaled >> shift;
  if (shift > 0) {
    const unsigned __int128 rest = scaled - (d << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (d & 1u))) ++d;
  }
  const auto low = static_cast<unsigned __int128>(100000000000000ULL);  // 10^14
  if (d < low || d >= low * 10u) return false;
  d15 = static_cast<std::uint64_t>(d);
  return true;
}

// Appends a parenthesised part's value in the general form, as FormatGeneral15 writes it:
// the 15 significant digits, trailing zeros and a bare point dropped, never an exponent.
void AppendGeneralText(std::string& out, float value) {
  const double size = std::fabs(static_cast<double>(value));
  std::uint64_t d15 = 0;
  int intDigits = 0;
  int places = 0;
  if (size == 0.0 || !FifteenDigits(size, d15, intDigits, places)) {
    out += FormatGeneral15(value);
    return;
  }
  char digits[15];
  for (int k = 14; k >= 0; --k) {
    digits[k] = static_cast<char>('0' + d15 % 10);
    d15 /= 10;
  }
  int last = 14;  // the last digit kept: trailing zeros of the fraction go
  while (last >= intDigits && last >= 0 && digits[last] == '0') --last;
  if (value < 0) out.push_back('-');
  if (intDigits > 0) {
    out.append(digits, static_cast<std::size_t>(intDigits));
    if (last >= intDigits) {
      out.push_back('.');
      out.append(digits + intDigits, static_cast<std::size_t>(last - intDigits + 1));
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-intDigits), '0');
    out.append(digits, static_cast<std::size_t>(last + 1));
  }
}

// Appends a float in the step format "0.#######", as FormatFixed(value, 7) writes it:
// the value's 15 significant decimal digits, correctly rounded, then rounded half away
// from zero to seven decimals.
void AppendStepText(std::string& out, float value) {
  const double size = std::fabs(static_cast<double>(value));
  if (size == 0.0) {
    out.push_back('0');
    return;
  }
  std::uint64_t digits15 = 0;
  int intDigits = 0;
  int places = 0;
  if (!FifteenDigits(size, digits15, intDigits, places)) {
    out += Fmt7(value);
    return;
  }
  // Seven decimals, half away from zero on the 15-digit value.
  std::uint64_t divisor = 1;
  for (int k = 7; k < places; ++k) divisor *= 10;
  std::uint64_t q = digits15 / divisor;
  if (2 * (digits15 % divisor) >= divisor) ++q;
  if (q == 0) {
    out.push_back('0');
    return;
  }
  char buf[32];
  char* end = buf + sizeof buf;
  char* p = end;
  std::uint64_t frac = q % 10000000u;
  std::uint64_t whole = q / 10000000u;
  if (frac != 0) {
    int width = 7;
    while (frac % 10 == 0) {
      frac /= 10;
      --width;
    }
    for (int k = 0; k < width; ++k) {
      *--p = static_cast<char>('0' + frac % 10);
      frac /= 10;
    }
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (value < 0) *--p = '-';
  out.append(p, static_cast<std::size_t>(end - p));
}

std::string StepText(float value) {
  std::string out;
  AppendStepText(out, value);
  return out;
}

bool Contains(const std::string& s, char c) { return s.find(c) != npos; }

// The ")" that closes the first "(" (at `open`): every further "(" raises the level and
// every ")" lowers it. When the closers run out first, the last ")" seen is taken; npos
// when there is none behind the "(".
std::size_t MatchingParenthesis(const std::string& s, std::size_t open) {
  int level = 0;
  std::size_t last = npos;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '(') {
      ++level;
    } else if (s[i] == ')') {
      last = i;
      if (--level == 0) return i;
    }
  }
  return last;
}

struct Operands {
  float left = 0;
  float right = 0;
  std::size_t begin = 0;  // first character of the left operand, its sign included
  std::size_t end = 0;    // one past the last character of the right operand
};

// The operands around the first `op` of the text. No when nothing follows the operator or
// the character before it is not a digit. The left operand takes one "-" directly in
// front of its digits as its sign, even where that "-" is a subtraction; the callers make
// up for it. The right operand may carry a "-" and then a "+": the power stage leaves a
// "+" in front of an even power of a negative base, as in 3*(-10)^2 or 1-(-2)^2, and that
// "+" counts as the plus sign it stands for.
bool FindOperandsAt(const std::string& s, std::size_t p, Operands& out);

bool FindOperands(const std::string& s, char op, Operands& out) {
  return FindOperandsAt(s, s.find(op), out);
}

// The same for the operator at position p (npos: there is none).
bool FindOperandsAt(const std::string& s, std::size_t p, Operands& out) {
  if (p == npos || p + 1 >= s.size() || p == 0 || !IsDigit(s[p - 1])) return false;

  std::size_t b = p;
  while (b > 0 && IsNumberChar(s[b - 1])) --b;
  if (b > 0 && s[b - 1] == '-') --b;

  const std::size_t n = s.size();
  std::size_t e = p + 1;
  bool negative = false;
  if (e < n && s[e] == '-') {
    negative = true;
    ++e;
  }
  if (e < n && s[e] == '+') ++e;
  const std::size_t digits = e;
  while (e < n && IsNumberChar(s[e])) ++e;

  const std::string_view sv(s);
  out.left = ReadNumber(sv.substr(b, p - b));
  if (digits == e) {
    // No digits at all: let the conversion name the whole operand text.
    ReadNumber(sv.substr(p + 1, e - p - 1));
  }
  const float magnitude = ReadNumber(sv.substr(digits, e - digits));
  out.right = negative ? -magnitude : magnitude;
  out.begin = b;
  out.end = e;
  return true;
}

// Puts `text` in place of the operation's span.
void ReplaceSpan(std::string& s, const Operands& o, const std::string& text) {
  s.replace(o.begin, o.end - o.begin, text);
}

// base^n for a whole n >= 0 by repeated multiplication, rounded to a float after every
// step. Once the product repeats itself one or two steps back (it sits at 0, at 1 or
// swings between 1 and -1), the remaining steps follow from the parity alone.
float RepeatedProduct(float base, double n) {
  float before = 1.0f;  // product two steps back
  float previous = 1.0f;
  float product = 1.0f;
  std::uint64_t i = 0;
  while (static_cast<double>(i) < n) {
    before = previous;
    previous = product;
    product = ToSingle(static_cast<double>(product) * static_cast<double>(base));
    ++i;
    if (i >= 2 && product == before && std::signbit(product) == std::signbit(before)) {
      // The sequence now alternates between `previous` and `product`.
      const double left = n - static_cast<double>(i);
      return std::fmod(left, 2.0) == 0.0 ? product : previous;
    }
  }
  return product;
}

// Removes one character at `pos`.
inline void EraseAt(std::string& s, std::size_t pos) { s.erase(pos, 1); }

// Leading "+" and doubled "++" before a product is searched: a run of "+" shrinks to one,
// and a run at the very start goes. Whether anything was removed.
bool DropPlusSigns(std::string& s) {
  if ((s.empty() || s[0] != '+') && s.find("++") == npos) return false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+' && (out == 0 || s[out - 1] == '+')) continue;
    s[out++] = s[i];
  }
  const bool dropped = out != s.size();
  s.resize(out);
  return dropped;
}

// Tidies the signs the earlier stages leave: a leading "+" goes, "++" and "-+" lose
// their "+", "--" becomes "+"; one round of all four at their first places, repeated
// until none applies.
//
// A run of signs does not always end the same way on its own and among other runs
// (the rounds touch only the first place of each pattern), so the rounds are kept as
// they are. Only the searching is made cheap: the text is a linked list, and each
// pattern keeps the place before which it does not occur; a change can only make a new
// occurrence start where it happened or one place before, so the searches never start
// over.
class SignTidier {
 public:
  explicit SignTidier(std::string& s) : s_(s), next_(s.size()), prev_(s.size()) {
    for (int i = 0; i < Size(); ++i) {
      next_[Idx(i)] = i + 1 < Size() ? i + 1 : kEnd;
      prev_[Idx(i)] = i - 1;
    }
    head_ = Size() > 0 ? 0 : kEnd;
    for (int& c : from_) c = head_;
  }

  void Run() {
    bool changed = true;
    while (changed) {
      changed = false;
      if (head_ != kEnd && s_[Idx(head_)] == '+') {
        Delete(head_);
        changed = true;
      }
      int a = Find(kPlusPlus, '+', '+');
      if (a != kEnd) {
        Delete(a);
        changed = true;
      }
      a = Find(kMinusMinus, '-', '-');
      if (a != kEnd) {
        s_[Idx(a)] = '+';
        Delete(next_[Idx(a)]);
        Changed(prev_[Idx(a)]);
        Changed(a);
        changed = true;
      }
      a = Find(kMinusPlus, '-', '+');
      if (a != kEnd) {
        Delete(next_[Idx(a)]);
        changed = true;
      }
    }
    std::string out;
    for (int i = head_; i != kEnd; i = next_[Idx(i)]) out.push_back(s_[Idx(i)]);
    s_ = std::move(out);
  }

 private:
  static constexpr int kEnd = -1;
  enum { kPlusPlus, kMinusMinus, kMinusPlus, kPatterns };

  int Size() const { return static_cast<int>(s_.size()); }
  static std::size_t Idx(int i) { return static_cast<std::size_t>(i); }
  // List order is the order of the original places.
  static bool Before(int a, int b) { return b == kEnd ? a != kEnd : a != kEnd && a < b; }

  // The first place where `first` is followed by `second`, from the pattern's mark on.
  int Find(int pattern, char first, char second) {
    int i = from_[pattern];
    while (i != kEnd) {
      const int n = next_[Idx(i)];
      if (n == kEnd) {
        i = kEnd;
        break;
      }
      if (s_[Idx(i)] == first && s_[Idx(n)] == second) break;
      i = n;
    }
    from_[pattern] = i;
    return i;
  }

  bool StartsAt(int pattern, int at) const {
    static constexpr char kFirst[kPatterns] = {'+', '-', '-'};
    static constexpr char kSecond[kPatterns] = {'+', '-', '+'};
    if (at == kEnd || next_[Idx(at)] == kEnd) return false;
    return s_[Idx(at)] == kFirst[pattern] && s_[Idx(next_[Idx(at)])] == kSecond[pattern];
  }

  // The neighbourhood of `at` changed: an occurrence may now start there.
  void Changed(int at) {
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
      if (StartsAt(pattern, at) && Before(at, from_[pattern])) from_[pattern] = at;
    }
  }

  void Delete(int d) {
    const int p = prev_[Idx(d)];
    const int n = next_[Idx(d)];
    if (p != kEnd) next_[Idx(p)] = n; else head_ = n;
    if (n != kEnd) prev_[Idx(n)] = p;
    for (int& c : from_) {
      if (c == d) c = n;
    }
    if (p != kEnd) Changed(p);
  }

  std::string& s_;
  std::vector<int> next_;
  std::vector<int> prev_;
  int head_ = kEnd;
  int from_[kPatterns] = {};
};

// The same rounds done directly on the text, for the short texts of the frames' lines,
// where searching from the start each time is cheaper than building the lists.
void CleanShortSigns(std::string& s) {
  bool changed = true;
  while (changed) {
    changed = false;
    if (!s.empty() && s[0] == '+') {
      EraseAt(s, 0);
      changed = true;
    }
    std::size_t a = s.find("++");
    if (a != npos) {
      EraseAt(s, a);
      changed = true;
    }
    a = s.find("--");
    if (a != npos) {
      s[a] = '+';
      EraseAt(s, a + 1);
      changed = true;
    }
    a = s.find("-+");
    if (a != npos) {
      EraseAt(s, a + 1);
      changed = true;
    }
  }
}

constexpr std::size_t kShortText = 96;

void CleanSigns(std::string& s) {
  if (s.find_first_of("+-") == npos) return;
  if (s.size() <= kShortText) {
    CleanShortSigns(s);
  } else {
    SignTidier(s).Run();
  }
}

// Parentheses nested deeper than this are refused: each level is evaluated by a call of
// its own, and a text of tens of thousands of "(" would exhaust the stack.
constexpr int kMaxNesting = 200;

float Evaluate(std::string& s, int depth);

// Parentheses: each first "(" with its closer is evaluated on its own and written back in
// the 15-digit general form, which never uses an exponent, so that even a tiny value is
// read back whole. Returns false with the failure value in `result` when a "(" has no
// closer.
bool ResolveParentheses(std::string& s, int depth, float& result) {
  std::string inner;
  for (std::size_t open = s.find('('); open != npos; open = s.find('(')) {
    if (!Contains(s, ')')) {
      result = kEvalUnclosedParen;
      return false;
    }
    const std::size_t close = MatchingParenthesis(s, open);
    if (close == npos) {
      // Every ")" stands in front of this "(": it has no closer of its own.
      result = kEvalUnclosedParen;
      return false;
    }
    if (depth >= kMaxNesting) {
      throw ConversionError("計算式の括弧の入れ子が深すぎます（" + std::to_string(kMaxNesting) +
                            " 段まで）。");
    }
    inner.assign(s, open + 1, close - open - 1);
    const float value = Evaluate(inner, depth + 1);
    inner.clear();
    AppendGeneralText(inner, value);
    s.replace(open, close - open + 1, inner);
  }
  return true;
}

// Square roots: "sqrt" followed directly by a number (an optional "-", then digits and ".").
void ResolveRoots(std::string& s) {
  for (std::size_t p = s.find("sqrt"); p != npos; p = s.find("sqrt")) {
    const std::size_t a = p + 4;
    std::size_t e = a;
    if (e < s.size() && s[e] == '-') ++e;
    while (e < s.size() && IsNumberChar(s[e])) ++e;
    const float arg = ReadNumber(std::string_view(s).substr(a, e - a));
    const float root = ToSingle(CheckedSqrt(arg));
    s.replace(p, e - p, StepText(root));
  }
}

// Powers are repeated multiplications; the frame lines use squares and cubes, and an
// exponent beyond this is refused rather than multiplied out.
constexpr int kMaxExponent = 10000;

// Powers, left to right. The exponent counts as its nearest whole number (halves away
// from zero); a negative exponent takes the reciprocal. A base that took a "-" loses it
// with the span; when the power is not negative the "-" comes back as a subtraction
// where a digit precedes, otherwise as a "+".
bool ResolvePowers(std::string& s) {
  Operands o;
  std::string text;
  for (std::size_t p = s.find('^'); p != npos; p = s.find('^')) {
    if (!FindOperandsAt(s, p, o)) return false;
    const double n = std::round(std::fabs(static_cast<double>(o.right)));
    if (n > kMaxExponent) {
      throw ConversionError("計算式のべき指数 '" + QuoteForMessage(std::string_view(s).substr(p + 1, o.end - p - 1)) +
                            "' が大き過ぎます（絶対値 " + std::to_string(kMaxExponent) + " まで）。");
    }
    float value = RepeatedProduct(o.left, n);
    if (o.right < 0) value = ToSingle(Divide(1.0, value));
    text.clear();
    // The base's own "-" decides, not the sign of its value: -0 took a "-" too, and
    // 3-0^2 must stay a subtraction.
    const bool signedBase = s[o.begin] == '-';
    if (signedBase && !(value < 0)) {
      text.push_back(o.begin > 0 && IsDigit(s[o.begin - 1]) ? '-' : '+');
    }
    AppendStepText(text, value);
    ReplaceSpan(s, o, text);
  }
  return true;
}

// Products and quotients, left to right with equal rank. A result that is not negative
// gets a "+" in front, which keeps an operator where the left factor took the "-" of a
// subtraction (3-2*-2 becomes 3+4).
bool ResolveProducts(std::string& s) {
  Operands o;
  std::string text;
  for (;;) {
    std::size_t mul = s.find('*');
    std::size_t div = s.find('/');
    if (mul == npos && div == npos) return true;
    if (DropPlusSigns(s)) {
      mul = s.find('*');
      div = s.find('/');
    }
    const char op = mul < div ? '*' : '/';
    if (!FindOperandsAt(s, op == '*' ? mul : div, o)) return false;
    const double l = o.left;
    const double r = o.right;
    const float value = ToSingle(op == '*' ? l * r : Divide(l, r));
    text.clear();
    if (!(value < 0)) text.push_back('+');
    AppendStepText(text, value);
    ReplaceSpan(s, o, text);
  }
}

// The first "+" or "-".
std::size_t FindSign(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+' || s[i] == '-') return i;
  }
  return npos;
}

// Sums and differences, left to right, with a count of leading minus signs taken off the
// first term. Returns false when an operand is missing.
bool ResolveSums(std::string& s) {
  int pending = 0;
  Operands o;
  std::string text;
  for (;;) {
    if (FindSign(s) == npos) return true;
    if (s[0] == '-') {
      EraseAt(s, 0);
      ++pending;
    }
    const std::size_t p = FindSign(s);
    if (p == npos) {
      s.insert(s.begin(), '-');
      return true;
    }
    float value;
    if (s[p] == '+') {
      if (pending > 0) {
        --pending;
        s.insert(s.begin(), '-');
      }
      if (!FindOperands(s, '+', o)) return false;
      value = ToSingle(static_cast<double>(o.left) + static_cast<double>(o.right));
    } else {
      if (!FindOperands(s, '-', o)) return false;
      double left = o.left;
      if (pending > 0) {
        --pending;
        left = -left;
      }
      value = ToSingle(left - static_cast<double>(o.right));
    }
    text.clear();
    AppendStepText(text, value);
    ReplaceSpan(s, o, text);
  }
}

float Evaluate(std::string& s, int depth) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (!s.empty() && s[0] == '=') EraseAt(s, 0);

  float failure = 0;
  if (!ResolveParentheses(s, depth, failure)) return failure;
  if (Contains(s, ')')) return kEvalBadOperands;
  ResolveRoots(s);
  if (!ResolvePowers(s)) return kEvalBadOperands;
  if (!ResolveProducts(s)) return kEvalBadOperands;
  CleanSigns(s);
  if (!ResolveSums(s)) return kEvalBadSumOperands;
  return ReadNumber(s);
}

}  // namespace

float EvaluateExpression(std::string_view text) {
  RefuseExponentNotation(text);
  RefuseJuxtaposition(text);
  std::string work(text);
  return Evaluate(work, 0);
}

}  // namespace fremoa
