// Differential tests: the evaluator and the number texts against the plain second
// implementation in reference_arith.h, on random frame-like expression lines, random
// values, random number texts and the reports of real designs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "model/baseramen.h"
#include "platform/errors.h"
#include "platform/numfmt.h"
#include "reference_arith.h"
#include "expr/evaluator.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

namespace ref = test::ref;

// What a call gave: a value (by its bits) or the type of the error it raised.
struct Outcome {
  std::string kind;
  std::uint64_t bits = 0;
  double value = 0;

  bool operator==(const Outcome& o) const { return kind == o.kind && bits == o.bits; }
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  if (o.kind != "value") return os << o.kind;
  return os << ref::General15(o.value) << " (bits " << std::hex << o.bits << std::dec << ")";
}

template <typename T>
Outcome Attempt(const std::function<T()>& call) {
  try {
    const T v = call();
    Outcome o{"value", 0, static_cast<double>(v)};
    std::memcpy(&o.bits, &v, sizeof v);
    return o;
  } catch (const ConversionError&) {
    return {"ConversionError"};
  } catch (const FloatError&) {
    return {"FloatError"};
  } catch (const std::exception& e) {
    return {std::string("other error: ") + e.what()};
  }
}

Outcome ProgramValue(const std::string& text) {
  return Attempt<float>([&] { return EvaluateExpression(text); });
}
Outcome ReferenceValue(const std::string& text) {
  return Attempt<float>([&] { return ref::Evaluate(text); });
}

// ---- random expression lines ---------------------------------------------------------

// Lines shaped like the frame types' expression lines: numbers with up to two decimals,
// negative numbers behind any operator (so doubled signs), powers with small whole
// exponents, parentheses and roots; some with a leading "=" or in capitals, and some
// broken on purpose.
class LineMaker {
 public:
  explicit LineMaker(std::uint32_t seed) : rng_(seed) {}

  std::string Line() {
    std::string s = Expression(0);
    if (Chance(15)) s = "=" + s;
    if (Chance(5)) {
      for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
  }

  // A well-formed line with one or two slips: a character dropped, added or doubled,
  // or the line cut short.
  std::string Broken() {
    std::string s = Line();
    const int slips = Uniform(1, 2);
    for (int k = 0; k < slips && !s.empty(); ++k) {
      const auto at = static_cast<std::size_t>(Uniform(0, static_cast<int>(s.size()) - 1));
      static const std::string kStray = "()+-*/^.=";
      switch (Uniform(0, 3)) {
        case 0: s.erase(at, 1); break;
        case 1: s.insert(at, 1, kStray[static_cast<std::size_t>(Uniform(0, 8))]); break;
        case 2: s.insert(at, 1, s[at]); break;
        default: s.resize(at); break;
      }
    }
    return s;
  }

 private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }

  std::string Number() {
    int whole = 0;
    switch (Uniform(0, 9)) {
      case 0: whole = 0; break;
      case 1: case 2: case 3: whole = Uniform(1, 9); break;
      case 4: case 5: case 6: whole = Uniform(10, 99); break;
      case 7: case 8: whole = Uniform(100, 999); break;
      default: whole = Uniform(1000, 99999); break;
    }
    std::string s = std::to_string(whole);
    const int decimals = Uniform(0, 2);
    if (decimals > 0) {
      s += '.';
      for (int i = 0; i < decimals; ++i) s += static_cast<char>('0' + Uniform(0, 9));
    }
    return s;
  }

  std::string Sign() {
    const int r = Uniform(0, 99);
    return r < 55 ? "" : r < 90 ? "-" : "--";
  }

  std::string Exponent() {
    static const char* const kExponents[] = {"2", "2", "2", "3", "0", "1",
                                             "-1", "-2", "2.5", "0.5", "4", "1.49"};
    return kExponents[Uniform(0, 11)];
  }

  std::string Operand(int depth) {
    const int r = Uniform(0, 99);
    std::string s;
    if (depth < 3 && r < 16) {
      s = (Chance(25) ? "-(" : "(") + Expression(depth + 1) + ")";
    } else if (depth < 3 && r < 20) {
      s = "sqrt(" + (Chance(50) ? Number() : Expression(depth + 1)) + ")";
    } else if (r < 23) {
      s = "sqrt" + Number();
    } else {
      s = Sign() + Number();
    }
    if (Chance(15)) s += "^" + Exponent();
    return s;
  }

  std::string Expression(int depth) {
    static const char kOps[] = {'+', '-', '-', '*', '*', '/'};
    std::string s = Operand(depth);
    const int more = Uniform(0, depth == 0 ? 4 : 2);
    for (int i = 0; i < more; ++i) s += kOps[Uniform(0, 5)] + Operand(depth);
    return s;
  }

  std::mt19937 rng_;
};

std::string Nested(int levels) {
  return std::string(static_cast<std::size_t>(levels), '(') + "2" +
         std::string(static_cast<std::size_t>(levels), ')') + "*3";
}

// Texts that pin the settled rules down: the plus sign behind an operator, "-+", the
// written minus of a zero base, the nesting limit, a "(" behind its only ")", tiny
// parenthesised values, and the failure values.
std::vector<std::string> PinnedLines() {
  return {"1+2", "=1+2", "3+2*2", "3-2*2", "2-3-4", "8/2/2", "2^3^2", "-2^2", "3-2^2",
          "(-3)^2", "2^-1", "2^0.5", "SQRT(16)+1", "(1+2)*(3-5)", "1/3*3", "2*(3", "2)",
          "2*", "5-", "+5", "1/0", "3*(-10)^2", "1-(-2)^2", "-(-2)^2*3", "2*-(-2)^2",
          "--2.5*-3", "1--2.5*-3", "-4.26*1.55--8.53*0", "3-0^2", "-0^2", "3*3^2-0^2",
          "2)*(3", "((1+2)", "(1+2))", "(0.000001)*1000000", "1+(1/3000000)",
          "(0.00000001)+1", "5---3", "5-+-3", "1e5+1", " 7", "7 ", "1 + 2", "()", "",
          "sqrt-4", "0^-1", Nested(200), Nested(201)};
}

TEST(ReferenceEvaluator, PinnedLinesAgree) {
  for (const std::string& line : PinnedLines()) {
    EXPECT_EQ(ProgramValue(line), ReferenceValue(line)) << "line: " << line.substr(0, 80);
  }
}

TEST(ReferenceEvaluator, RandomLinesAgree) {
  LineMaker maker(20240611u);
  int values = 0;
  int failures = 0;
  int errors = 0;
  int mismatches = 0;
  for (int i = 0; i < 6000 && mismatches < 10; ++i) {
    const std::string line = i % 8 == 7 ? maker.Broken() : maker.Line();
    const Outcome program = ProgramValue(line);
    const Outcome reference = ReferenceValue(line);
    if (!(program == reference)) {
      ++mismatches;
      ADD_FAILURE() << "line: " << line << "\n  program:   " << program
                    << "\n  reference: " << reference;
      continue;
    }
    if (program.kind != "value") {
      ++errors;
    } else if (program.value == -1 || program.value == -9999999 || program.value == -100000000) {
      ++failures;
    } else {
      ++values;
    }
  }
  // The lines must mostly reach a value, and still meet every way of failing.
  EXPECT_GT(values, 4000);
  EXPECT_GT(failures, 20);
  EXPECT_GT(errors, 20);
}

// ---- number texts -------------------------------------------------------------------

// Values of every kind the program formats: floats of any bit pattern, short decimals
// as doubles and as floats, exact halves at the rounding digits, and the extremes.
std::vector<double> SampleValues() {
  std::mt19937 rng(7151u);
  std::vector<double> v = {0.0,     -0.0,    0.5,      -0.5,       9.5,       0.00005,
                           0.0005,  -0.0005, 0.005,    0.05,       2.675,     1.0005,
                           1e15,    1e16,    -1e21,    999999999999999.9,    0.99999999999999999,
                           9.9999995, 0.99995, 99.995, 1e-7,       5e-8,      4.9999999e-8,
                           FLT_MAX, FLT_MIN, -FLT_TRUE_MIN,        DBL_MAX,   DBL_TRUE_MIN,
                           12345678.9, 0.1f,  1.0 / 3, -2.0 / 3};
  std::uniform_int_distribution<std::uint32_t> bits32;
  while (v.size() < 1500) {
    const std::uint32_t b = bits32(rng);
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f)) v.push_back(f);
  }
  std::uniform_int_distribution<long long> mantissa(0, 999999999);
  std::uniform_int_distribution<int> places(0, 9);
  for (int i = 0; i < 1500; ++i) {
    const double d = static_cast<double>(mantissa(rng)) / std::pow(10.0, places(rng));
    v.push_back(i % 2 ? -d : d);
    v.push_back(static_cast<float>(d));
  }
  // Exact halves at 0, 2, 3, 4 and 7 decimals.
  std::uniform_int_distribution<int> whole(0, 99999);
  for (int decimals : {0, 2, 3, 4, 7}) {
    for (int i = 0; i < 200; ++i) {
      const double d = (whole(rng) + 0.5) / std::pow(10.0, decimals);
      v.push_back(d);
      v.push_back(-static_cast<float>(d));
    }
  }
  std::uniform_real_distribution<double> logSize(-12.0, 17.0);
  for (int i = 0; i < 1000; ++i) v.push_back(std::pow(10.0, logSize(rng)));
  return v;
}

TEST(ReferenceNumbers, PatternsAndGeneralFormAgree) {
  int mismatches = 0;
  for (const double v : SampleValues()) {
    for (const int decimals : {0, 2, 3, 4, 7}) {
      const std::string program = FormatFixed(v, decimals);
      const std::string reference = ref::Fixed(v, decimals);
      if (program != reference && ++mismatches <= 10) {
        ADD_FAILURE() << ref::General15(v) << " with " << decimals << " decimals: program "
                      << program << ", reference " << reference;
      }
    }
    const std::string program = FormatGeneral15(v);
    const std::string reference = ref::General15(v);
    if (program != reference && ++mismatches <= 10) {
      ADD_FAILURE() << "general form: program " << program << ", reference " << reference;
    }
  }
  EXPECT_EQ(mismatches, 0);
  for (const double bad : {std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(FormatFixed(bad, 3), FloatError);
    EXPECT_THROW(FormatGeneral15(-bad), FloatError);
  }
}

// Random number texts, mostly almost right: blanks, signs, points, exponents.
TEST(ReferenceNumbers, ParsingAgrees) {
  std::mt19937 rng(3301u);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  std::vector<std::string> texts = {"", " ", "+", "-", ".", "-.", ".5", "5.", "-0", "+.5e-3",
                                    "1e", "1e+", "1e-400", "-1e-320", "1e39", "1e400",
                                    "3.4028235e38", "3.4028236e38", " \t12.5\t ", "1 2",
                                    "0x10", "inf", "nan", "1..2", "1.2.3", "1e5.5", "e5"};
  for (const double v : SampleValues()) texts.push_back(ref::General15(v));
  static const std::string kPieces[] = {" ", "+", "-", ".", "e", "E", "x", "0", "7",
                                        "123", "4.56", "e-", "e+3", "\t"};
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    const int parts = 1 + pick(5);
    for (int k = 0; k < parts; ++k) t += kPieces[pick(14)];
    texts.push_back(t);
  }
  int mismatches = 0;
  for (const std::string& t : texts) {
    const Outcome program = Attempt<double>([&] { return ParseFloat(t); });
    const Outcome reference = Attempt<double>([&] { return ref::ParseNumber(t); });
    if (!(program == reference) && ++mismatches <= 10) {
      ADD_FAILURE() << "text '" << t << "': program " << program << ", reference " << reference;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Every operation reads its operands and writes its result back as text, so the quick
// reading and writing of those texts meets every float: each sample, read in and written
// back by a product, and the halves of the last written decimal (dyadic fractions).
TEST(ReferenceNumbers, WrittenBackValuesAgree) {
  std::vector<float> floats;
  for (const double v : SampleValues()) {
    const auto f = static_cast<float>(v);
    if (std::isfinite(f)) floats.push_back(f);
  }
  for (int k = 1; k <= 40; ++k) {
    for (const int m : {1, 3, 5, 77, 1001, 65535, 8388607}) {
      floats.push_back(std::ldexp(static_cast<float>(m), -k));
    }
  }
  int mismatches = 0;
  for (const float f : floats) {
    for (const std::string& line : {ref::General15(f) + "*1", "1*" + ref::General15(f) + "+0"}) {
      const Outcome program = ProgramValue(line);
      const Outcome reference = ReferenceValue(line);
      if (!(program == reference) && ++mismatches <= 10) {
        ADD_FAILURE() << "line: " << line << "\n  program:   " << program
                      << "\n  reference: " << reference;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// ---- reports of real designs -----------------------------------------------------------

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  lines.push_back(text.substr(from));
  return lines;
}

std::vector<std::string> DesignFiles() {
  namespace fs = std::filesystem;
  const fs::path source = test::SourceDir();
  std::vector<std::string> files = {(source / "examples/portal.rfd").string(),
                                    (source / "examples/gable.rfd").string()};
  for (const char* folder : {"tests/portal/fixtures", "tests/gable/fixtures"}) {
    for (const auto& entry : fs::directory_iterator(source / folder)) {
      if (entry.path().extension() == ".rfd") files.push_back(entry.path().string());
    }
  }
  return files;
}

// The values report is the expressions report with every "=" line replaced by the
// reference value of its expression in "0.###".
TEST(ReferenceReport, ValuesReportFollowsFromTheExpressions) {
  for (const std::string& path : DesignFiles()) {
    SCOPED_TRACE(path);
    std::unique_ptr<TBaseRamen> frame = LoadDesignFile(path);
    ASSERT_NE(frame, nullptr);
    frame->Calculate();
    std::string expressions;
    std::string values;
    frame->BuildReport(false, expressions);
    frame->BuildReport(true, values);
    ASSERT_FALSE(expressions.empty());

    int replaced = 0;
    std::string rebuilt;
    const std::vector<std::string> lines = Split(expressions);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) rebuilt += "\r\n";
      if (!lines[i].empty() && lines[i][0] == '=') {
        rebuilt += ref::Fixed(ref::Evaluate(lines[i].substr(1)), 3);
        ++replaced;
      } else {
        rebuilt += lines[i];
      }
    }
    EXPECT_GT(replaced, 5);
    EXPECT_EQ(rebuilt, values);
  }
}

}  // namespace
}  // namespace fremoa
