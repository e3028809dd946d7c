#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"
#include "expr/evaluator.h"

namespace fremoa {
namespace {

struct EvalCase {
  const char* text;
  float value;
};

std::string Message(const char* text) {
  try {
    EvaluateExpression(text);
  } catch (const Error& e) {
    return e.what();
  }
  return "(no error)";
}

void ExpectValues(std::initializer_list<EvalCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(EvaluateExpression(c.text), c.value) << "text: " << c.text;
  }
}

// Two operands side by side with no operator between them are no number: the stages
// would glue "2(3)" into 23. With an operator between them they stay what they were.
TEST(Evaluator, OperandsSideBySideAreRefused) {
  for (const char* text : {"2(3)", "(2)(3)", "(2)3", "2.(3)", "2sqrt4", "(4)SQRT9", "=1+2(3)"}) {
    try {
      EvaluateExpression(text);
      ADD_FAILURE() << text;
    } catch (const ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find("の間に演算子がありません。"), std::string::npos) << e.what();
    }
  }
  EXPECT_FLOAT_EQ(EvaluateExpression("2*(3)"), 6.0f);
  EXPECT_FLOAT_EQ(EvaluateExpression("(2)*(3)"), 6.0f);
  EXPECT_FLOAT_EQ(EvaluateExpression("(2)^2+sqrt(9)-(1)"), 6.0f);
  EXPECT_FLOAT_EQ(EvaluateExpression("2*sqrt4"), 4.0f);
}

TEST(Evaluator, PrecedenceAndOrder) {
  ExpectValues({
      {"1+2", 3},          {"=1+2", 3},          {"3+2*2", 7},       {"3-2*2", -1},
      {"2-3-4", -5},       {"8/2/2", 2},         {"2^3^2", 64},      {"-2^2", 4},
      {"3-2^2", -1},       {"(-3)^2", 9},        {"2^-1", 0.5f},     {"2^0.5", 2},
      {"2^2.5", 8},        {"SQRT(16)+1", 5},    {"(1+2)*(3-5)", -6}, {"+5", 5},
      {"2*3+4*5", 26},     {"10-4/2", 8},        {"6-1/2*3", 4.5f},  {"2^0", 1},
      {"2*sqrt(9)^2", 18}, {"sqrt(sqrt(16))", 2}, {"((2+3)*(4-1))", 15},
      {"-(2+3)", -5},      {"1-(2-5)", 4},       {"12.5", 12.5f},    {"-7", -7},
  });
}

// Every intermediate result is written back with at most seven decimals and read again.
TEST(Evaluator, IntermediateResultsPassThroughTheirText) {
  EXPECT_EQ(EvaluateExpression("1/3*3"), 0.9999999f);
  EXPECT_EQ(EvaluateExpression("1/3"), 0.3333333f);
  // 0.00000004 rounds to 0 in the step format before it is multiplied back.
  EXPECT_EQ(EvaluateExpression("0.0000004/10*10"), 0.0f);
}

// The frame lines put a negative number straight behind "-", "+", "*", "/" or "(" and
// may begin with a minus.
TEST(Evaluator, DoubledSignsOfFrameLines) {
  ExpectValues({
      {"--2.5*3", 7.5f},
      {"3-2*-2", 7},
      {"--2.5", 2.5f},
      {"-2.5*3", -7.5f},
      {"-7.5--10*2", 12.5f},
      {"3+-2", 1},
      {"3*-2", -6},
      {"-6/-3", 2},
      {"--10*3+1.2/6.4*-90", 13.125f},
      {"-(-10*3^2)/(2*10)", 4.5f},
      {"-(2*3^2)/(2*3)", -3},
      {"--30-5", 25},
      {"-5+3", -2},
      {"-5-3", -8},
  });
}

// An even power of a negative base leaves a "+" where the base's "-" stood; it reads as
// the plus sign it stands for, whatever precedes it.
TEST(Evaluator, PlusLeftByAnEvenPowerOfANegativeBase) {
  ExpectValues({
      {"3*(-10)^2", 300},
      {"1-(-2)^2", -3},
      {"1+(-2)^2", 5},
      {"-(-2)^2", -4},
      {"-(-2)^2*3", -12},
      {"2*-(-2)^2", -8},
      {"12/(-2)^2", 3},
      {"1-(-2)^3", 9},
  });
}

// A product that is not negative gets a "+" even where its left factor took the "-" of a
// doubled sign; the "-+" it leaves reads as a minus. Zero products count too: a negative
// factor times 0 is written "+0". The last two lines are what the frames write for a
// negative load at the top of a column.
TEST(Evaluator, NonNegativeProductBehindAMinus) {
  ExpectValues({
      {"--2.5*-3", -7.5f},
      {"--2.5*-3*2", -15},
      {"1--2.5*-3", -6.5f},
      {"--2.5*0", 0},
      {"--2.77*(10.5-10.5)-1.39*10.5", -14.595f},
      {"-4.26*1.55--8.53*0", -6.603f},
  });
}

// The minus of a zero base is still a subtraction.
TEST(Evaluator, ZeroBehindAMinus) {
  ExpectValues({{"3-0^2", 3}, {"3-0^3", 3}, {"3*3^2-0^2", 27}, {"-0^2", 0}, {"3-0*2", 3}});
}

// A parenthesised value too small for seven decimals comes back as a plain decimal.
TEST(Evaluator, TinyParenthesisedValue) {
  EXPECT_FLOAT_EQ(EvaluateExpression("(0.000001)*1000000"), 1.0f);
  EXPECT_FLOAT_EQ(EvaluateExpression("(1/1000000)*2000000"), 2.0f);
  EXPECT_EQ(EvaluateExpression("1+(0.000001)"), 1.000001f);
}

// A result written back in the step format and read again is the value of its
// "0.#######" text, for floats of every size the lines meet and beyond.
TEST(Evaluator, WrittenBackValueIsThatOfTheStepText) {
  const float from = 1e-9f;
  const float to = 1e9f;
  std::uint32_t bits = 0;
  std::uint32_t last = 0;
  std::memcpy(&bits, &from, sizeof bits);
  std::memcpy(&last, &to, sizeof last);
  for (; bits < last; bits += 9973) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    for (const float v : {f, -f}) {
      const float expected = ToSingle(ParseFloat(Fmt7(v)));
      ASSERT_EQ(EvaluateExpression(FormatGeneral15(v) + "*1"), expected)
          << FormatGeneral15(v) << " is written " << Fmt7(v);
    }
  }
}

TEST(Evaluator, FailureValues) {
  ExpectValues({
      {"2*(3", kEvalUnclosedParen},
      {"(", kEvalUnclosedParen},
      {"2)*(3", kEvalUnclosedParen},
      {"2)", kEvalBadOperands},
      {"(1+2))", kEvalBadOperands},
      {"2*", kEvalBadOperands},
      {"*2", kEvalBadOperands},
      {"2^", kEvalBadOperands},
      {"5-", kEvalBadSumOperands},
      {"5+", kEvalBadSumOperands},
      {"1 + 2", kEvalBadSumOperands},
      // A failure inside parentheses is that part's value.
      {"1+(2*)", 0},
      {"((1+2)", kEvalUnclosedParen},
  });
}

TEST(Evaluator, ConversionErrors) {
  for (const char* text : {"", "2*x", "1.2.3+1", "2*-", "a", "sqrt", "sqrt+4", "=", "()"}) {
    EXPECT_THROW(EvaluateExpression(text), ConversionError) << "text: " << text;
  }
}

// Each level of parentheses is evaluated on its own; nesting beyond 200 levels is
// refused with a message instead of exhausting the stack.
TEST(Evaluator, DeepNesting) {
  const auto nested = [](int levels) {
    return std::string(static_cast<std::size_t>(levels), '(') + "2" +
           std::string(static_cast<std::size_t>(levels), ')') + "*3";
  };
  EXPECT_EQ(EvaluateExpression(nested(200)), 6.0f);
  EXPECT_THROW(EvaluateExpression(nested(201)), ConversionError);
  EXPECT_THROW(EvaluateExpression(nested(100000)), ConversionError);
}

TEST(Evaluator, FloatErrors) {
  for (const char* text : {"1/0", "0/0", "sqrt(-4)", "10^39", "0^-1", "3000000000*3000000000*1000000000000000000000",
                           "1000000000000000000000000000000000000000"}) {
    EXPECT_THROW(EvaluateExpression(text), FloatError) << "text: " << text;
  }
}

// Powers are repeated multiplications; a base at 0, 1 or -1 settles at once and keeps
// its parity. An exponent beyond 10000 in size is refused with a message instead of
// being multiplied out.
TEST(Evaluator, Exponents) {
  ExpectValues({
      {"1^10000", 1},
      {"(-1)^9999", -1},
      {"(-1)^10000", 1},
      {"0^10000", 0},
      {"0.5^10000", 0},
      {"1^10000.4", 1},
  });
  for (const char* text : {"1^10001", "0.9999999^999999999", "2^-10001", "1^100000000000000000000",
                           "(-1)^16777216", "1^10000.5"}) {
    EXPECT_THROW(EvaluateExpression(text), ConversionError) << "text: " << text;
  }
  EXPECT_EQ(Message("0.9999999^999999999"),
            "計算式のべき指数 '999999999' が大き過ぎます（絶対値 10000 まで）。");
}

// A number with an exponent letter is refused, quoted as it was written; without the
// refusal 1E5+1 was read as 1e6, and 3e38+3e38 failed naming "3e41e38".
TEST(Evaluator, ExponentLettersRefused) {
  struct Case {
    const char* text;
    const char* quoted;
  } cases[] = {
      {"1E5+1", "1E5"},         {"0.9999999^1e9", "1e9"}, {"3e38+3e38", "3e38"},
      {"2*2.5e-3", "2.5e-3"},   {"(1e+5)", "1e+5"},       {"-.5E2", ".5E2"},
      {"sqrt(4e2)", "4e2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Message(c.text), std::string("計算式の数 '") + c.quoted +
                                   "' に指数の e は使えません。小数で書いてください。")
        << c.text;
  }
}

// Runs of signs are tidied in one sweep, whatever their length.
TEST(Evaluator, LongSignRuns) {
  for (const std::size_t n : {std::size_t{119999}, std::size_t{120000}}) {
    const std::string minus(n, '-');
    EXPECT_EQ(EvaluateExpression("1" + minus + "2"), n % 2 == 0 ? 3.0f : -1.0f) << n;
    EXPECT_EQ(EvaluateExpression(minus + "2"), n % 2 == 0 ? 2.0f : -2.0f) << n;
    EXPECT_EQ(EvaluateExpression(std::string(n, '+') + "2*3"), 6.0f) << n;
  }
}

// Short texts have their signs tidied directly, long ones through the linked list; both
// must give the same value. Padding a text with "+0" terms past the short limit changes
// no value, so the padded text takes the other path to the same answer.
TEST(Evaluator, SignTidyingIsTheSameForShortAndLongTexts) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  const auto run = [&]() {
    std::string r;
    const std::uint32_t length = 1 + next(4);
    for (std::uint32_t i = 0; i < length; ++i) r.push_back(next(2) ? '-' : '+');
    return r;
  };
  std::string padding;
  while (padding.size() < 120) padding += "+0";
  for (int i = 0; i < 400; ++i) {
    std::string text = next(2) ? run() : "";
    const std::uint32_t terms = 1 + next(5);
    for (std::uint32_t t = 0; t < terms; ++t) {
      if (t > 0) text += next(4) == 0 ? "*" + run() : run();
      text += std::to_string(1 + next(9));
    }
    // The value, or the message when the text is refused.
    const auto outcome = [](const std::string& t) {
      try {
        char bits[32];
        std::snprintf(bits, sizeof bits, "%a", static_cast<double>(EvaluateExpression(t)));
        return std::string(bits);
      } catch (const Error& e) {
        return std::string(e.what());
      }
    };
    EXPECT_EQ(outcome(text), outcome(text + padding)) << text;
  }
}

}  // namespace
}  // namespace fremoa
