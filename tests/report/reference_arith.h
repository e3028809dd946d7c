// A deliberately plain second implementation of the evaluator and of the number texts,
// for differential tests against the quick production code. Everything here works on
// std::string copies with find / substr / replace, reads numbers with strtod and writes
// them from printf's digits by string arithmetic. It shares no code with the program
// besides the error types.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/errors.h"

namespace fremoa::test::ref {

// ---- floating point ------------------------------------------------------------------

inline double Finite(double v) {
  if (std::isnan(v)) throw FloatError("ref: invalid operation");
  if (std::isinf(v)) throw FloatError("ref: overflow");
  return v;
}

// Rounded to a float as a stored value; an infinity, NaN or a value beyond the float
// range is an error.
inline float Single(double v) {
  const float f = static_cast<float>(Finite(v));
  if (std::isinf(f)) throw FloatError("ref: overflow");
  return f;
}

inline double Quotient(double a, double b) {
  if (b == 0.0) throw FloatError("ref: division by zero");
  return Finite(a / b);
}

// ---- writing numbers ---------------------------------------------------------------

// The value's plain decimal text at 15 significant digits, unstripped: whole part and
// fraction part (the fraction keeps its trailing zeros).
struct PlainDigits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

inline PlainDigits Plain15(double v) {
  Finite(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", v);  // [-]d.dddddddddddddde[+-]xx
  std::string s = buf;
  PlainDigits p;
  if (s[0] == '-') {
    p.negative = true;
    s.erase(0, 1);
  }
  const std::size_t e = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);  // 15 digits
  const int exp = std::atoi(s.substr(e + 1).c_str());
  if (exp >= 0) {
    // exp + 1 digits before the point.
    while (static_cast<int>(digits.size()) < exp + 1) digits += '0';
    p.whole = digits.substr(0, static_cast<std::size_t>(exp + 1));
    p.fraction = digits.substr(static_cast<std::size_t>(exp + 1));
  } else {
    p.whole = "0";
    p.fraction = std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  }
  return p;
}

// Sign, whole part, and the fraction without trailing zeros; no sign on zero.
inline std::string Join(const PlainDigits& p) {
  std::string fraction = p.fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string whole = p.whole;
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  if (p.negative && text.find_first_not_of("0.") != std::string::npos) text = "-" + text;
  return text;
}

// The 15-significant-digit general form, always in plain decimals.
inline std::string General15(double v) { return Join(Plain15(v)); }

// "0.##"-style: the 15-digit decimal rounded half away from zero at `decimals`.
inline std::string Fixed(double v, int decimals) {
  PlainDigits p = Plain15(v);
  if (static_cast<int>(p.fraction.size()) <= decimals) return Join(p);
  const bool up = p.fraction[static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = p.whole + p.fraction.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
      kept[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      kept = "1" + kept;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  p.whole = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  p.fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  return Join(p);
}

// ---- reading numbers ---------------------------------------------------------------

// Optional blanks, optional sign, digits with at most one point (one digit at least),
// optional exponent, optional blanks; anything else is a conversion error.
inline double ParseNumber(const std::string& text) {
  const auto bad = [&]() -> double { throw ConversionError("ref: not a number: " + text); };
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return bad();
  const std::size_t last = text.find_last_not_of(" \t");
  const std::string t = text.substr(first, last - first + 1);
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  int digits = 0;
  int points = 0;
  for (; i < t.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(t[i]))) {
      ++digits;
    } else if (t[i] == '.' && points == 0) {
      ++points;
    } else {
      break;
    }
  }
  if (digits == 0) return bad();
  if (i < t.size()) {
    if (t[i] != 'e' && t[i] != 'E') return bad();
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == expStart || i != t.size()) return bad();
  }
  return Finite(std::strtod(t.c_str(), nullptr));
}

inline float ReadSingle(const std::string& text) { return Single(ParseNumber(text)); }

// ---- the evaluator ------------------------------------------------------------------

inline bool Digit(char c) { return c >= '0' && c <= '9'; }
inline bool NumberChar(char c) { return Digit(c) || c == '.'; }

struct Operation {
  bool found = false;
  float left = 0;
  float right = 0;
  std::size_t begin = 0;  // first character of the left operand, with its "-"
  std::size_t end = 0;    // one past the right operand
};

// The operands of the first `op`: the left one is the digits and points before it with
// one "-" in front if there is one; the right one is an optional "-", an optional "+"
// and then digits and points.
inline Operation Operands(const std::string& s, char op) {
  Operation o;
  const std::size_t p = s.find(op);
  if (p == std::string::npos || p == 0 || p + 1 >= s.size() || !Digit(s[p - 1])) return o;
  std::size_t b = p;
  while (b > 0 && NumberChar(s[b - 1])) --b;
  if (b > 0 && s[b - 1] == '-') --b;
  std::size_t e = p + 1;
  std::string sign;
  if (e < s.size() && s[e] == '-') {
    sign = "-";
    ++e;
  }
  if (e < s.size() && s[e] == '+') ++e;
  const std::size_t digitsFrom = e;
  while (e < s.size() && NumberChar(s[e])) ++e;
  o.left = ReadSingle(s.substr(b, p - b));
  if (e == digitsFrom) throw ConversionError("ref: right operand missing in " + s);
  o.right = ReadSingle(sign + s.substr(digitsFrom, e - digitsFrom));
  o.begin = b;
  o.end = e;
  o.found = true;
  return o;
}

inline std::string Step(float v) { return Fixed(v, 7); }

inline void Put(std::string& s, const Operation& o, const std::string& text) {
  s = s.substr(0, o.begin) + text + s.substr(o.end);
}

inline float Evaluate(std::string s, int depth = 0) {
  // Preparation.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s.substr(0, 1) == "=") s = s.substr(1);
  // No number with an exponent letter.
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == 'e' && NumberChar(s[i - 1])) throw ConversionError("ref: exponent letter");
  }
  // No operand right behind another: "2(", ")(", ")2", "2sqrt", ")sqrt".
  for (std::size_t i = 1; i < s.size(); ++i) {
    const bool leftEnds = NumberChar(s[i - 1]) || s[i - 1] == ')';
    const bool rightStarts = s[i] == '(' || s.compare(i, 4, "sqrt") == 0 || (s[i - 1] == ')' && NumberChar(s[i]));
    if (leftEnds && rightStarts) throw ConversionError("ref: operands side by side");
  }

  // Parentheses, the first "(" each time, by recursion.
  while (s.find('(') != std::string::npos) {
    if (s.find(')') == std::string::npos) return -100000000.0f;
    const std::size_t open = s.find('(');
    std::size_t close = std::string::npos;
    int level = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
      if (s[i] == '(') ++level;
      if (s[i] == ')') {
        close = i;
        if (--level == 0) break;
      }
    }
    if (close == std::string::npos) return -100000000.0f;
    if (depth >= 200) throw ConversionError("ref: nested too deep");
    const float inner = Evaluate(s.substr(open + 1, close - open - 1), depth + 1);
    s = s.substr(0, open) + General15(inner) + s.substr(close + 1);
  }
  if (s.find(')') != std::string::npos) return -1.0f;

  // Square roots of the number behind "sqrt".
  for (std::size_t p = s.find("sqrt"); p != std::string::npos; p = s.find("sqrt")) {
    std::size_t e = p + 4;
    if (e < s.size() && s[e] == '-') ++e;
    while (e < s.size() && NumberChar(s[e])) ++e;
    const float arg = ReadSingle(s.substr(p + 4, e - p - 4));
    if (arg < 0) throw FloatError("ref: root of a negative number");
    s = s.substr(0, p) + Step(Single(std::sqrt(static_cast<double>(arg)))) + s.substr(e);
  }

  // Powers, left to right, by plain repeated multiplication.
  while (s.find('^') != std::string::npos) {
    const Operation o = Operands(s, '^');
    if (!o.found) return -1.0f;
    const double times = std::round(std::fabs(static_cast<double>(o.right)));
    if (times > 10000) throw ConversionError("ref: exponent too large");
    float value = 1.0f;
    for (double i = 0; i < times; i += 1) value = Single(static_cast<double>(value) * o.left);
    if (o.right < 0) value = Single(Quotient(1.0, value));
    std::string text = Step(value);
    if (s[o.begin] == '-' && !(value < 0)) {
      text = (o.begin > 0 && Digit(s[o.begin - 1]) ? "-" : "+") + text;
    }
    Put(s, o, text);
  }

  // Products and quotients, left to right.
  while (s.find('*') != std::string::npos || s.find('/') != std::string::npos) {
    for (;;) {
      if (s.substr(0, 1) == "+") {
        s = s.substr(1);
      } else if (s.find("++") != std::string::npos) {
        s.replace(s.find("++"), 2, "+");
      } else {
        break;
      }
    }
    const std::size_t mul = s.find('*');
    const std::size_t div = s.find('/');
    const char op = (div == std::string::npos || (mul != std::string::npos && mul < div)) ? '*' : '/';
    const Operation o = Operands(s, op);
    if (!o.found) return -1.0f;
    const double l = o.left;
    const double r = o.right;
    const float value = Single(op == '*' ? l * r : Quotient(l, r));
    Put(s, o, (value < 0 ? "" : "+") + Step(value));
  }

  // Sign clean-up.
  for (bool again = true; again;) {
    again = false;
    if (s.substr(0, 1) == "+") {
      s = s.substr(1);
      again = true;
    }
    if (s.find("++") != std::string::npos) {
      s.replace(s.find("++"), 2, "+");
      again = true;
    }
    if (s.find("--") != std::string::npos) {
      s.replace(s.find("--"), 2, "+");
      again = true;
    }
    if (s.find("-+") != std::string::npos) {
      s.replace(s.find("-+"), 2, "-");
      again = true;
    }
  }

  // Sums and differences, left to right, with the count of leading minus signs.
  int pending = 0;
  while (s.find_first_of("+-") != std::string::npos) {
    if (s[0] == '-') {
      s = s.substr(1);
      ++pending;
    }
    const std::size_t p = s.find_first_of("+-");
    if (p == std::string::npos) {
      s = "-" + s;
      break;
    }
    float value = 0;
    if (s[p] == '+') {
      if (pending > 0) {
        --pending;
        s = "-" + s;
      }
      const Operation o = Operands(s, '+');
      if (!o.found) return -9999999.0f;
      value = Single(static_cast<double>(o.left) + o.right);
      Put(s, o, Step(value));
    } else {
      const Operation o = Operands(s, '-');
      if (!o.found) return -9999999.0f;
      double left = o.left;
      if (pending > 0) {
        --pending;
        left = -left;
      }
      value = Single(left - o.right);
      Put(s, o, Step(value));
    }
  }

  return ReadSingle(s);
}

}  // namespace fremoa::test::ref
