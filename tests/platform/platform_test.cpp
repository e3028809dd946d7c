#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>

#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

TEST(NumberFormat, FixedPatterns) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {12.5, 2, "12.5"},       {3.456, 2, "3.46"},      {100, 2, "100"},
      {0.004, 2, "0"},         {-0.004, 2, "0"},        {-3.456, 2, "-3.46"},
      {0.125, 2, "0.13"},      {-0.125, 2, "-0.13"},    {2.5, 0, "3"},
      {-2.5, 0, "-3"},         {1.005, 2, "1.01"},      {9.995, 2, "10"},
      {99.9999, 3, "100"},     {0.0005, 3, "0.001"},    {1234.567, 2, "1234.57"},
      {1.23456, 4, "1.2346"},  {0, 4, "0"},             {-0.0, 2, "0"},
      {1e20, 2, "100000000000000000000"},               {1.0 / 3.0, 7, "0.3333333"},
      {static_cast<float>(0.1), 7, "0.1"},              {5.625, 3, "5.625"},
      {-9.375, 3, "-9.375"},   {2.5015, 2, "2.5"},      {0.00000005, 7, "0.0000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(NumberFormat, GeneralForm) {
  EXPECT_EQ(FormatGeneral15(3), "3");
  EXPECT_EQ(FormatGeneral15(-0.5), "-0.5");
  EXPECT_EQ(FormatGeneral15(static_cast<float>(1.0 / 3.0)), "0.333333343267441");
  EXPECT_EQ(FormatGeneral15(1e-6), "0.000001");        // never an exponent
  EXPECT_EQ(FormatGeneral15(-2.5e-7), "-0.00000025");
  EXPECT_EQ(FormatGeneral15(1e16), "10000000000000000");
  EXPECT_EQ(FormatGeneral15(123456789.125), "123456789.125");
  EXPECT_THROW(FormatGeneral15(std::numeric_limits<double>::infinity()), FloatError);
}

TEST(NumberParse, WholeNumbers) {
  EXPECT_EQ(ParseInt("257"), 257);
  EXPECT_EQ(ParseInt("-2000"), -2000);
  EXPECT_EQ(ParseInt("+5"), 5);
  EXPECT_EQ(ParseInt("-2147483648"), -2147483648LL);
  for (const char* bad : {"", "-", "abc", "1.5", " 1", "1 ", "2147483648", "12a"}) {
    EXPECT_THROW(ParseInt(bad), ConversionError) << bad;
  }
}

TEST(NumberParse, DecimalNumbers) {
  EXPECT_DOUBLE_EQ(ParseFloat("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(ParseFloat("-0.25"), -0.25);
  EXPECT_DOUBLE_EQ(ParseFloat("1."), 1.0);
  EXPECT_DOUBLE_EQ(ParseFloat(".5"), 0.5);
  EXPECT_DOUBLE_EQ(ParseFloat("1E3"), 1000.0);
  EXPECT_DOUBLE_EQ(ParseFloat(" 7 "), 7.0);
  for (const char* bad : {"", ".", "-", "1.2.3", "abc", "1e", "--1", "+-1", "1,5"}) {
    EXPECT_THROW(ParseFloat(bad), ConversionError) << bad;
  }
}

TEST(FloatingPoint, ErrorsInsteadOfInfinities) {
  EXPECT_THROW(Divide(1, 0), FloatError);
  EXPECT_THROW(Divide(0, 0), FloatError);
  EXPECT_THROW(ToSingle(1e39), FloatError);
  EXPECT_THROW(CheckedSqrt(-1), FloatError);
  EXPECT_FLOAT_EQ(ToSingle(0.1), 0.1f);
}

TEST(Cp932, RoundTripAndRefusal) {
  const std::string text = "鋼材がセットされていません。ｋN･m①ﾊﾞｰｼﾞｮﾝ";
  const std::string sjis = Utf8ToCp932(text);
  EXPECT_EQ(Cp932ToUtf8(sjis), text);
  EXPECT_EQ(Utf8ToCp932("▼"), "\x81\xA5");
  EXPECT_EQ(Utf8ToCp932("･"), "\xA5");  // half-width middle dot is one byte
  EXPECT_THROW(Utf8ToCp932("€"), ConversionError);
  EXPECT_THROW(Utf8ToCp932("😀"), ConversionError);
  EXPECT_FALSE(IsCp932Representable("a😀"));
  EXPECT_THROW(Cp932ToUtf8("\x81"), ConversionError);  // a lead byte with nothing after it
}

// Four characters have two Unicode forms that code page 932 maps to one code: either
// form typed is written as that code, and the code always reads back as the Windows form,
// which writes the same code again. Vendor duplicates of ￢ read as the same form.
TEST(Cp932, CharactersWithTwoUnicodeFormsWriteOneCodeAndReadOneForm) {
  struct Case {
    const char* windows;  // the form read from files
    const char* other;    // the form some input methods type
    const char* code;
  } cases[] = {
      {"～", "〜", "\x81\x60"},  // FULLWIDTH TILDE / WAVE DASH
      {"－", "−", "\x81\x7C"},  // FULLWIDTH HYPHEN-MINUS / MINUS SIGN
      {"∥", "‖", "\x81\x61"},  // PARALLEL TO / DOUBLE VERTICAL LINE
      {"￢", "¬", "\x81\xCA"},  // FULLWIDTH NOT SIGN / NOT SIGN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows);
    EXPECT_EQ(Utf8ToCp932(c.windows), c.code);
    EXPECT_EQ(Utf8ToCp932(c.other), c.code);
    EXPECT_EQ(Cp932ToUtf8(c.code), c.windows);
    EXPECT_TRUE(IsCp932Representable(std::string("荷重") + c.other));
    EXPECT_EQ(Cp932ByteLength(c.other), 2u);
    EXPECT_EQ(TruncateCp932(std::string("a") + c.other + c.windows, 4), std::string("a") + c.other);
    EXPECT_NO_THROW(RequireCp932(c.other, "荷重名"));
  }
  EXPECT_EQ(Cp932ToUtf8("\xEE\xF9\xFA\x54"), "￢￢");
}

TEST(Cp932, TruncationCountsBytesAndKeepsCharactersWhole) {
  EXPECT_EQ(TruncateCp932("abcdef", 4), "abcd");
  EXPECT_EQ(Cp932ByteLength("梁ﾊ"), 3u);
  EXPECT_EQ(TruncateCp932("梁柱梁", 5), "梁柱");  // the third character would need bytes 5 and 6
  EXPECT_EQ(TruncateCp932("aﾊ梁", 3), "aﾊ");
  EXPECT_EQ(TruncateCp932("梁", 1), "");
  EXPECT_THROW(TruncateCp932("梁€", 10), ConversionError);
}

TEST(LineFiles, SplitAndJoin) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), (V{"a"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (V{"a", ""}));
  EXPECT_EQ(SplitLines("\n"), (V{""}));
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(JoinLinesCrlf({"x", "", "y"}), "x\r\n\r\ny\r\n");
}

TEST(LineFiles, WritesCodePage932AtomicallyAndReadsBack) {
  test::TempDir dir;
  const std::string path = dir.File("a.txt");
  WriteLineFile(path, {"梁の部材", "1,2"});
  EXPECT_EQ(ReadFileBytes(path), Utf8ToCp932("梁の部材") + "\r\n1,2\r\n");
  EXPECT_EQ(ReadLineFile(path), (std::vector<std::string>{"梁の部材", "1,2"}));

  // A text that cannot be written leaves the old file as it was, and no stray file.
  EXPECT_THROW(WriteLineFile(path, {"€"}), ConversionError);
  EXPECT_EQ(ReadLineFile(path), (std::vector<std::string>{"梁の部材", "1,2"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_THROW(WriteLineFile(dir.File("no/such/folder.txt"), {"x"}), FileError);
  EXPECT_THROW(ReadLineFile(dir.File("missing.txt")), FileError);
}

}  // namespace
}  // namespace fremoa
