#include <gtest/gtest.h>

#include <string>

#include "model/loadobject.h"
#include "platform/errors.h"
#include "report/report.h"
#include "sections/kouzai.h"
#include "test_frame.h"

namespace fremoa {
namespace {

// The sheet up to the blocks that close it (the load list, node moments, reactions and
// conventions, checked with the real frames).
std::string Body(const std::string& text) { return text.substr(0, text.find("▼荷重一覧")); }

using test::TestFrame;

const std::string kSep = "-----------------------------------------------------------";
const std::string kHeader =
    "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3],H[mm],t1[mm]";
const std::string k15Breaks =
    "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

// A test frame whose load formula text starts with a title line holding the load's name,
// as the real frame types write it.
class NamedFrame : public TestFrame {
 public:
  void GetLoadFormulas(const TLoadObject* load, std::string& text) override {
    if (!load) {
      text = frameFormulas;
      return;
    }
    text = "荷重名：" + load->Getname() + " >>梁の集中荷重\r\n" + loadFormulas;
  }
};

Tkouzai Section() {
  Tkouzai s;
  s.SetString(test::kSectionLine);
  return s;
}

void AddLoad(TBaseRamen& frame, const std::string& name) {
  std::string line;
  MakeLoadLine(name, 0, {10000}, {200, 0}, 0, line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(frame.AddLoad(load));
}

// A 5 m by 3 m frame with both sections, the frame constant 5/4 and one beam load P1.
void Arrange(NamedFrame& f) {
  f.SetRawLengths(500, 300, 300, 500);
  f.SetBeam(Section());
  f.SetColumn(Section());
  f.frameExpressions = "5/4\r\n";
  f.loadFormulas = "▼Ｖa＝P･b/l [kN]\r\n@0\r\n▼Ｖd＝P･a/l [kN]\r\n@1\r\n";
  f.loadExpressions = "10*3/5\r\n20/3\r\n";
  AddLoad(f, "P1");
}

std::string Head(const std::string& width, const std::string& height, const std::string& beam,
                 const std::string& column) {
  const std::string section = kHeader + "\r\n" + test::kSectionLine + "\r\n";
  return "▼建物の大きさ\r\n" + width + ",m×" + height + ",m\r\n\r\n▼梁の部材\r\n" + section +
         "▼梁の長さ [ｍ]\r\n" + beam + ",m\r\n\r\n▼柱の部材\r\n" + section +
         "▼柱の長さ [ｍ]\r\n" + column + ",m\r\n\r\n▼荷重の計算\r\n" + kSep + "\r\n";
}

TEST(Report, WholeReportWithValues) {
  NamedFrame f;
  Arrange(f);
  f.SetPointCounts(3, 2);
  f.BeamList()[0] = 0.0f;
  f.BeamList()[1] = -1.5f;
  f.BeamList()[2] = 2.25f;
  f.BeamList()[3] = 99.0f;  // beyond the points in use
  f.RightColumnList()[0] = 1.0f;
  f.RightColumnList()[1] = -4.56789f;

  std::string text = "old";
  f.BuildReport(true, text);
  const std::string expected =
      Head("5", "3", "5", "3") +
      "k=(Ib/Ic)*(h/s)\r\n1.25\r\n\r\n" + kSep + "\r\n" +
      "荷重名：P1 >>梁の集中荷重\r\n▼Ｖa＝P･b/l [kN]\r\n6\r\n▼Ｖd＝P･a/l [kN]\r\n6.667\r\n" +
      kSep + "\r\n" +
      "▼梁（右）の最大モーメント\r\n2.25 [kN･m]\r\n\r\n"
      "▼梁（右）のモーメント一覧(pt/5cm)\r\n0,-1.5,2.25" + k15Breaks +
      "▼右柱の最大モーメント\r\n-4.568 [kN･m]\r\n"
      "▼右柱のモーメント一覧(pt/5cm)\r\n1,-4.5679" + k15Breaks;
  EXPECT_EQ(Body(text), expected);
}

// The expressions are shown behind "=" and nothing is evaluated, so a line that cannot be
// evaluated does not stop the report.
TEST(Report, ExpressionsMode) {
  NamedFrame f;
  Arrange(f);
  f.loadExpressions = "10*3/5\r\n2*x/0\r\n";
  std::string text;
  f.BuildReport(false, text);
  EXPECT_EQ(Body(text), Head("5", "3", "5", "3") + "k=(Ib/Ic)*(h/s)\r\n=5/4\r\n\r\n" + kSep + "\r\n" +
                      "荷重名：P1 >>梁の集中荷重\r\n▼Ｖa＝P･b/l [kN]\r\n=10*3/5\r\n"
                      "▼Ｖd＝P･a/l [kN]\r\n=2*x/0\r\n" + kSep + "\r\n");
}

TEST(Report, LengthsInMetres) {
  struct Case {
    int beam, column, height, width;
    const char *w, *h, *b, *c;
  } cases[] = {
      {1234, 300, 300, 1234, "12.34", "3", "12.34", "3"},
      {100, 100, 100, 100, "1", "1", "1", "1"},
      {2000, 1505, 1600, 2000, "20", "16", "20", "15.05"},
  };
  for (const auto& c : cases) {
    NamedFrame f;
    f.SetBeam(Section());
    f.SetColumn(Section());
    f.SetRawLengths(c.beam, c.column, c.height, c.width);
    std::string text;
    f.BuildReport(true, text);
    EXPECT_EQ(text.substr(0, Head(c.w, c.h, c.b, c.c).size()), Head(c.w, c.h, c.b, c.c))
        << "width " << c.width;
  }
}

// No loads: the report ends with the frame-constant block, and zero lists give no block.
TEST(Report, NoLoadsAndNoMoments) {
  NamedFrame f;
  f.SetRawLengths(500, 300, 300, 500);
  f.SetBeam(Section());
  f.SetColumn(Section());
  f.frameExpressions = "(100/200)*(3/5)\r\n";
  std::string text;
  f.BuildReport(true, text);
  EXPECT_EQ(Body(text), Head("5", "3", "5", "3") + "k=(Ib/Ic)*(h/s)\r\n0.3\r\n\r\n" + kSep + "\r\n");
}

// After a calculation every list is filled except the left beam's, whose block is left out;
// only the first block has the extra line break.
TEST(Report, MomentBlocksAfterCalculate) {
  NamedFrame f;
  f.SetRawLengths(10, 10, 300, 500);
  f.SetBeam(Section());
  f.SetColumn(Section());
  f.computeValue = -0.5f;
  f.Calculate();
  f.LeftBeamList().fill(0.0f);
  std::string text;
  f.BuildReport(true, text);
  const std::string moments = text.substr(text.rfind(kSep + "\r\n") + kSep.size() + 2);
  EXPECT_EQ(Body(moments),
            "▼梁（右）の最大モーメント\r\n-0.5 [kN･m]\r\n\r\n"
            "▼梁（右）のモーメント一覧(pt/5cm)\r\n-0.5,-0.5" + k15Breaks +
            "▼右柱の最大モーメント\r\n-1.5 [kN･m]\r\n"
            "▼右柱のモーメント一覧(pt/5cm)\r\n-1.5,-1.5" + k15Breaks +
            "▼左柱の最大モーメント\r\n-2 [kN･m]\r\n"
            "▼左柱のモーメント一覧(pt/5cm)\r\n-2,-2" + k15Breaks);
}

// Markers pick their line by number, in any order; the expression text may break its
// lines with CR LF, a lone CR or a lone LF.
TEST(Report, MarkersPickLinesByNumber) {
  NamedFrame f;
  f.SetRawLengths(500, 300, 300, 500);
  f.SetBeam(Section());
  f.SetColumn(Section());
  f.frameFormulas = "a\r\n@2\r\nb\r\n@0\r\nc\r\n@01\r\n@1";
  f.frameExpressions = "1+1\r2+2\n3+3\r\n";
  f.loadFormulas = "@1\r\n";
  f.loadExpressions = "";
  std::string text;
  // The last marker has no line break behind it: its empty number is not a number.
  EXPECT_THROW(f.BuildReport(true, text), ConversionError);
  EXPECT_EQ(text, "");

  f.frameFormulas = "a\r\n@2\r\nb\r\n@0\r\nc\r\n@01\r\n";
  f.BuildReport(true, text);
  EXPECT_EQ(Body(text), Head("5", "3", "5", "3") + "a\r\n6\r\nb\r\n2\r\nc\r\n4\r\n\r\n" + kSep + "\r\n");
}

// Every way the report stops leaves the text as the caller passed it.
TEST(Report, StopsLeaveTheTextAsPassed) {
  const std::string passed = "previous report";
  {
    NamedFrame f;  // no sections
    std::string text = passed;
    f.BuildReport(true, text);
    EXPECT_EQ(text, passed);
    f.SetBeam(Section());
    f.BuildReport(false, text);
    EXPECT_EQ(text, passed);
  }
  {
    NamedFrame f;  // a load name with "@" makes a marker that is not all digits
    Arrange(f);
    AddLoad(f, "a@b");
    for (bool withValues : {true, false}) {
      std::string text = passed;
      f.BuildReport(withValues, text);
      EXPECT_EQ(text, passed);
    }
  }
  {
    NamedFrame f;  // a marker beyond the last expression line
    Arrange(f);
    f.loadExpressions = "1\r\n";
    std::string text = passed;
    EXPECT_THROW(f.BuildReport(false, text), IndexError);
    EXPECT_EQ(text, passed);
  }
  {
    NamedFrame f;  // evaluation errors end the report
    Arrange(f);
    std::string text = passed;
    f.loadExpressions = "1/0\r\n1\r\n";
    EXPECT_THROW(f.BuildReport(true, text), FloatError);
    f.loadExpressions = "1\r\n2*x\r\n";
    EXPECT_THROW(f.BuildReport(true, text), ConversionError);
    EXPECT_EQ(text, passed);
  }
}

TEST(Report, FormulaSheet) {
  NamedFrame f;  // needs no sections
  std::string text = "old";
  f.BuildFormulaSheet(text);
  EXPECT_EQ(text, "k=(Ib/Ic)*(h/s)\r\n＜計算結果＞\r\n");

  f.frameFormulas = "k=(Ib/Ic)*(h/s)\r\n@0\r\nα=h^2(k+3)+f(3h+f)\r\n@1\r\n";
  f.BuildFormulaSheet(text);
  EXPECT_EQ(text, "k=(Ib/Ic)*(h/s)\r\n＜計算結果＞\r\nα=h^2(k+3)+f(3h+f)\r\n＜計算結果＞\r\n");

  // A marker without a line break behind it keeps the rest of the text.
  f.frameFormulas = "x\r\n@0 tail";
  f.BuildFormulaSheet(text);
  EXPECT_EQ(text, "x\r\n＜計算結果＞0 tail");
}

TEST(Report, IsAllDigits) {
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  for (const char* text : {"1a", " 1", "-1", "1\r", "b >>梁の集中荷重", "１"}) {
    EXPECT_FALSE(IsAllDigits(text)) << text;
  }
}

}  // namespace
}  // namespace fremoa
