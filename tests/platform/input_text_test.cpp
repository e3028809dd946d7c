/*
 * Checks how typed numbers are read: text is normalized to half-width, then read as an int or as a
 * decimal held in scaled integers, within inclusive limits. Unacceptable input gives an empty
 * optional, not an exception. The range and value texts are checked against the same scaling.
 */
#include "platform/input_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fremoa {
namespace {

TEST(InputText, FullWidthFormsBecomeHalfWidth) {
  EXPECT_EQ(NormalizeNumberText("６００"), "600");
  EXPECT_EQ(NormalizeNumberText("　－２．５ "), "-2.5");
  // The comma survives normalization; ReadScaledDecimal is what takes it as a decimal point, so
  // "2,5" reads as 2500.
  EXPECT_EQ(NormalizeNumberText("−2，5"), "-2,5");  // U+2212 minus
  EXPECT_EQ(NormalizeNumberText("ー１"), "-1");     // the long-vowel mark typed for minus
  EXPECT_EQ(NormalizeNumberText("3.5m"), "3.5m");
  EXPECT_EQ(NormalizeNumberText("　　"), "");
}

TEST(InputText, WholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"600", 600},      {"６００", 600},   {" 100 ", 100},  {"+2000", 2000}, {"-5", std::nullopt},
      {"99", std::nullopt}, {"2001", std::nullopt}, {"250.7", std::nullopt}, {"3.5m", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt},  {"1 000", std::nullopt}, {"-", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadWholeNumber(c.text, 100, 2000), c.expected) << c.text;
  // The "-5" above fails only through its range; with a lower limit of -100 the sign is accepted.
  EXPECT_EQ(ReadWholeNumber("－５", -100, 100), -5);
}

TEST(InputText, DecimalsToThreePlaces) {
  struct Case {
    const char* text;
    std::optional<long long> expected;
  };
  // Excess digits are refused, not rounded, unless they are zeros: "1.2500" gives 1250, "0.0005"
  // nothing. "100.001" would be 100001, one past the limit.
  const Case cases[] = {
      {"-2.5", -2500},  {"−2.5", -2500},  {"－２．５", -2500}, {"2,5", 2500},     {"0.001", 1},
      {"-.5", -500},    {"5.", 5000},     {"1.2500", 1250},    {"100", 100000},   {"-100", -100000},
      {"0.0005", std::nullopt},           {"100.001", std::nullopt},              {"1.2.3", std::nullopt},
      {"1,2.3", std::nullopt},            {"2.5kN", std::nullopt},                {".", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadScaledDecimal(c.text, 3, -100000, 100000), c.expected) << c.text;
}

TEST(InputText, RangeTextsSayWhatIsAllowed) {
  EXPECT_EQ(WholeRangeText(100, 2000, "cm"), "100〜2000 cm の整数");
  EXPECT_EQ(DecimalRangeText(-100000, 100000, 3, "kN"), "-100〜100 kN の数 (小数点以下 3 桁まで)");
  EXPECT_EQ(ScaledToText(-2500, 3), "-2.5");
  EXPECT_EQ(ScaledToText(1, 3), "0.001");
  // Integer division of -1 by 1000 gives 0, which drops the sign, so this pins the minus.
  EXPECT_EQ(ScaledToText(-1, 3), "-0.001");
  EXPECT_EQ(ScaledToText(0, 3), "0");
  EXPECT_EQ(ScaledToText(12, 0), "12");
}

}  // namespace
}  // namespace fremoa
