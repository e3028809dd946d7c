// Every formula line of the sheet, read as a designer reads it (ordinary precedence, a
// product written by putting symbols side by side), must give the value its expression
// line computes: for the frame constants and every load case of both frame types.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "model/loadobject.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "expr/evaluator.h"
#include "sections/kouzai.h"

namespace fremoa {
namespace {

using Symbols = std::map<std::string, double>;

// The formula text in plain characters: full-width letters as ASCII, the multiplication
// signs as "*", α as "~", the full-width equals sign as "=".
std::string Plain(std::string s) {
  // The formulas write these signs as multi-byte UTF-8, while Reader steps one char at a time, so
  // each must become a single ASCII character or vanish first.
  const std::pair<const char*, const char*> swaps[] = {
      {"Ｖ", "V"}, {"Ｈ", "H"}, {"Ｐ", "P"}, {"Ｍ", "M"}, {"ｋ", "k"}, {"･", "*"},
      {"×", "*"}, {"α", "~"},  {"＝", "="}, {"▼", ""},
  };
  for (const auto& [from, to] : swaps) {
    // Searching from the start each time still ends, because no replacement contains the text it
    // replaces.
    for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
  }
  return s;
}

// A formula's right-hand side read with ordinary precedence: ^ binds tightest (right to
// left), then a sign, then * and / and side-by-side products (left to right), then + and -.
class Reader {
 public:
  // The text is copied but the symbols are held by reference, so the map must outlive the Reader.
  Reader(const std::string& text, const Symbols& symbols) : s_(text), symbols_(symbols) {}

  // Sum stops quietly at the first character it cannot use, so a stray closing parenthesis, for
  // instance, would otherwise pass as a complete formula.
  double Read() {
    const double v = Sum();
    if (i_ != s_.size()) Fail("unread text");
    return v;
  }

 private:
  const std::string s_;
  const Symbols& symbols_;
  std::size_t i_ = 0;

  // Being noreturn lets Operand call it on a branch that has no value to give.
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(why + " at " + std::to_string(i_) + " in \"" + s_ + "\"");
  }
  // The '\0' at the end matches no operator and starts no operand, so every loop below stops there
  // without its own bounds check.
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  // A minus is left out on purpose: in "a-b" it must go back to Sum as a subtraction, not begin a
  // side-by-side factor.
  bool StartsOperand() const {
    const char c = Peek();
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '(' || c == '~';
  }

  double Sum() {
    double v = Product();
    while (Peek() == '+' || Peek() == '-') {
      const char op = s_[i_++];
      const double r = Product();
      v = op == '+' ? v + r : v - r;
    }
    return v;
  }
  // A side-by-side factor ranks the same as * and /, so with k = 3 the text "6/2k" gives 6 / 2 * 3
  // = 9, not 1. A formula that means the whole product as divisor must put it in parentheses to
  // agree with its expression line.
  double Product() {
    double v = Signed();
    for (;;) {
      if (Peek() == '*') {
        ++i_;
        v *= Signed();
      } else if (Peek() == '/') {
        ++i_;
        v /= Signed();
      } else if (StartsOperand()) {
        v *= Power();
      } else {
        return v;
      }
    }
  }
  // The sign is applied after Power has run, so "-3^2" gives -9.
  double Signed() {
    if (Peek() == '-') {
      ++i_;
      return -Signed();
    }
    return Power();
  }
  double Power() {
    const double base = Operand();
    if (Peek() != '^') return base;
    ++i_;
    // Reading the exponent through Signed allows "2^-1" and, as Signed leads back to Power, groups
    // to the right: "2^3^2" is 2^9 = 512.
    return std::pow(base, Signed());
  }
  double Operand() {
    const char c = Peek();
    if (c == '(') {
      ++i_;
      const double v = Sum();
      if (Peek() != ')') Fail("no closing parenthesis");
      ++i_;
      return v;
    }
    // Only digits and points belong to a number, so "2k" stops after the 2 and Product multiplies
    // by k.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const std::size_t start = i_;
      while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') ++i_;
      return std::stod(s_.substr(start, i_ - start));
    }
    // A symbol: a capital with its lower-case index (Va, Ha, Ib), or one letter.
    std::string name;
    if (c == '~') {
      name = "~";
      ++i_;
    } else if (std::isupper(static_cast<unsigned char>(c))) {
      name = c;
      ++i_;
      // One lower-case letter at most joins a capital, so "Pa" is a single symbol and not P times
      // a, whereas "wa" is w times a.
      if (std::islower(static_cast<unsigned char>(Peek()))) name += s_[i_++];
    } else if (std::islower(static_cast<unsigned char>(c))) {
      name = c;
      ++i_;
    } else {
      Fail("unexpected character");
    }
    const auto found = symbols_.find(name);
    if (found == symbols_.end()) Fail("no value for " + name);
    return found->second;
  }
};

// Reads every formula line of one text against its expression line. The left-hand names
// of a line ("H=Ha=-He=") take the line's value for the lines below.
void CheckReading(TBaseRamen& m, const TLoadObject* load, Symbols symbols) {
  std::string formulas, expressions;
  m.GetLoadFormulas(load, formulas);
  m.GetLoadExpressions(load, expressions);
  const std::vector<std::string> lines = SplitLines(formulas);
  const std::vector<std::string> exprs = SplitLines(expressions);
  int read = 0;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty() || lines[n][0] != '@') continue;
    const std::string& formula = lines[n - 1];
    const std::size_t marker = std::stoul(lines[n].substr(1));
    ASSERT_LT(marker, exprs.size()) << formula;
    const double want = EvaluateExpression(exprs[marker]);
    std::string text = Plain(formula);
    const std::size_t unit = text.find(" [");
    if (unit != std::string::npos) {
      const std::string u = text.substr(unit);
      EXPECT_TRUE(u == " [kN]" || u == " [kN*m]" || u == " [m]") << formula;
      text.erase(unit);
    }
    std::vector<std::string> sides;
    for (std::size_t start = 0;;) {
      const std::size_t eq = text.find('=', start);
      sides.push_back(text.substr(start, eq - start));
      if (eq == std::string::npos) break;
      start = eq + 1;
    }
    ASSERT_GE(sides.size(), 2u) << formula;
    double got = 0;
    try {
      got = Reader(sides.back(), symbols).Read();
    } catch (const std::exception& e) {
      ADD_FAILURE() << formula << ": " << e.what();
      continue;
    }
    EXPECT_NEAR(got, want, 2e-3 + 2e-4 * std::fabs(want))
        << formula << "\n  reads " << got << ", the expression line " << exprs[marker] << " gives " << want;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
      const bool minus = !sides[i].empty() && sides[i][0] == '-';
      symbols[minus ? sides[i].substr(1) : sides[i]] = minus ? -want : want;
    }
    ++read;
  }
  EXPECT_GT(read, 0) << formulas;
}

Tkouzai SectionWithIx(double ix) {
  Tkouzai k;
  k.SetString("1,FB-t,9,7.07," + Fmt2(ix) + ",0.61,2.89,0.26,15,1.35,100,9");
  return k;
}

void Add(TBaseRamen& m, int kind, int size, int p0, int p1, int member) {
  std::string line;
  MakeLoadLine("荷重", static_cast<std::uint8_t>(kind), {size, size}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(m.AddLoad(load));
}

// The frame constant's symbols from its own lines, then each load's with its size and
// place, all loads read: the model's and `others`, loads of the program's own that the
// model would fit (a uniform beam load over part of the span, which takes c, the loaded
// length, and b from the load's end to the right knee).
void CheckFrame(TBaseRamen& m, Symbols frame, bool gable, const std::vector<TLoadObject>& others = {}) {
  frame["Ib"] = m.GetBeam().getState("Ix");
  frame["Ic"] = m.GetColumn().getState("Ix");
  {
    SCOPED_TRACE("frame constant");
    CheckReading(m, nullptr, frame);
  }
  std::string expressions;
  m.GetLoadExpressions(nullptr, expressions);
  const std::vector<std::string> constants = SplitLines(expressions);
  frame["k"] = EvaluateExpression(constants[0]);
  if (gable) frame["~"] = EvaluateExpression(constants[1]);
  std::vector<const TLoadObject*> loads;
  for (int i = 0; i < m.GetLoadCount(); ++i) loads.push_back(&m.GetLoad(i));
  for (const TLoadObject& load : others) loads.push_back(&load);
  for (const TLoadObject* each : loads) {
    const TLoadObject& load = *each;
    Symbols s = frame;
    s["P"] = s["w"] = load.GetSize(0) * 0.001;
    s["a"] = load.Getpoint(0) * 0.01;
    const bool onBeam = load.GetPosition() == TLoadObject::kBeam;
    s["b"] = (gable || onBeam ? s["l"] : s["h"]) - s["a"];
    const bool part = !gable && onBeam && load.GetKind() == TLoadObject::kDistributed &&
                      !(load.Getpoint(0) == 0 && load.Getpoint(1) == m.GetWidth());
    if (part) {
      s["c"] = (load.Getpoint(1) - load.Getpoint(0)) * 0.01;
      s["b"] = s["l"] - load.Getpoint(1) * 0.01;
    }
    std::string title;
    m.GetLoadFormulas(&load, title);
    SCOPED_TRACE(SplitLines(title).front() + " at " + std::to_string(load.Getpoint(0)));
    CheckReading(m, &load, s);
  }
}

TEST(FormulaReading, PortalLinesReadAsTheyCompute) {
  using L = TLoadObject;
  const struct {
    int width, height;
    double ib, ic;
  } frames[] = {{730, 345, 2350, 1810}, {600, 300, 1810, 1810}, {1250, 480, 7210, 3960}};
  for (const auto& f : frames) {
    SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
    auto m = CreateFrame(kPortalFrame);
    m->SetWidth(f.width);
    m->SetHeight(f.height);
    m->SetBeam(SectionWithIx(f.ib));
    m->SetColumn(SectionWithIx(f.ic));
    Add(*m, 0, 10000, 213, 213, L::kBeam);
    Add(*m, 0, -7500, 123, 123, L::kRightColumn);
    Add(*m, 0, 6200, 271, 271, L::kLeftColumn);
    Add(*m, 1, 4300, 0, f.width, L::kBeam);
    Add(*m, 1, -1800, 0, f.height, L::kRightColumn);
    Add(*m, 1, 2100, 0, f.height, L::kLeftColumn);
    // Uniform loads over part of the beam, as the program makes them: the halves, an inner
    // part, one to the right knee, one a few cm long.
    const int w = f.width;
    std::vector<TLoadObject> parts;
    for (const auto& [size, p0, p1] : {std::array<int, 3>{3600, 0, w / 2}, {-2400, w / 2, w},
                                       {5100, w / 4 + 3, 2 * w / 3}, {2700, w / 3 + 1, w},
                                       {8000, w / 2 - 7, w / 2 - 4}}) {
      std::string line;
      MakeLoadLine("部分", 1, {size}, {p0, p1}, L::kBeam, line);
      parts.emplace_back().SetStrings(line);
    }
    const double h = f.height * 0.01, l = f.width * 0.01;
    CheckFrame(*m, {{"h", h}, {"l", l}, {"s", l}}, false, parts);
  }
}

TEST(FormulaReading, GableLinesReadAsTheyCompute) {
  using L = TLoadObject;
  const struct {
    int width, eave, ridge;
    double ib, ic;
  } frames[] = {{1000, 300, 400, 2350, 1810}, {1200, 400, 550, 7210, 3960}, {730, 265, 340, 1810, 2350}};
  for (const auto& f : frames) {
    SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.eave) + "/" + std::to_string(f.ridge));
    auto m = CreateFrame(kGableFrame);
    m->SetWidth(f.width);
    m->SetHeight(f.ridge);
    m->SetColumnLength(f.eave);
    // The load places and symbols below are worked from these dimensions, so the frame must have
    // kept them as given.
    ASSERT_EQ(m->GetColumnLength(), f.eave);
    ASSERT_EQ(m->GetHeight(), f.ridge);
    m->SetBeam(SectionWithIx(f.ib));
    m->SetColumn(SectionWithIx(f.ic));
    const int w = f.width;
    Add(*m, 0, 9000, 123, 123, L::kLeftColumn);
    Add(*m, 0, -6400, 77, 77, L::kRightColumn);
    Add(*m, 0, 12000, 213, 213, L::kBeam);
    Add(*m, 0, 8000, w - 223, w - 223, L::kBeam);
    Add(*m, 1, 4000, 0, w, L::kBeam);
    Add(*m, 1, 3500, 0, w / 2, L::kBeam);
    Add(*m, 1, -2500, w / 2, w, L::kBeam);
    Add(*m, 1, 1500, 0, f.eave, L::kLeftColumn);
    // Starting one past the eave puts the load on the roof side above the column, though its
    // member is still given as the column.
    Add(*m, 1, -1300, f.eave + 1, f.ridge, L::kLeftColumn);
    Add(*m, 1, 1700, 0, f.eave, L::kRightColumn);
    Add(*m, 1, 1100, f.eave + 1, f.ridge, L::kRightColumn);
    // An ASSERT inside Add leaves only Add, so this count is what stops the test when a load was
    // refused.
    ASSERT_EQ(m->GetLoadCount(), 11);
    // In the gable's formulas h is the column height, not the ridge; the rise above it is f, 4 - 3
    // = 1 m for the first frame.
    const double h = m->GetColumnLength() * 0.01;
    CheckFrame(*m,
               {{"h", h},
                {"l", m->GetWidth() * 0.01},
                {"s", m->GetBeamLength() * 0.01},
                {"f", (m->GetHeight() - m->GetColumnLength()) * 0.01}},
               true);
  }
}

}  // namespace
}  // namespace fremoa
