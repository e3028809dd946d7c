// The portal's calculation report as the calculation buttons produce it, and its export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "portal_fixture.h"
#include "recording_canvas.h"
#include "report/csv_export.h"
#include "temp_dir.h"

namespace fremoa::test {
namespace {

// 600 x 300 cm, equal Ix, 10 kN at mid-span, calculated as the button does it.
std::unique_ptr<Tmongata_pin> WorkedExample() {
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0, "P1");
  RecordingCanvas canvas;
  m->DrawMoments(canvas);
  return m;
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return i;
  }
  ADD_FAILURE() << "no line " << line;
  return lines.size();
}

TEST(PortalReport, WorkedExampleWithValues) {
  auto m = WorkedExample();
  std::string text;
  m->BuildReport(true, text);
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_GT(lines.size(), 40u);
  EXPECT_EQ(lines[0], "▼建物の大きさ");
  EXPECT_EQ(lines[1], "6,m×3,m");

  const std::size_t k = IndexOf(lines, "k=(Ib/Ic)*(h/s)");
  EXPECT_EQ(lines.at(k + 1), "0.5");

  const std::size_t load = IndexOf(lines, "荷重名：P1 >>梁の集中荷重");
  const std::vector<std::string> want = {
      "▼Ｖa＝P･b/l [kN]", "5",      "▼Ｖd＝P･a/l [kN]", "5",
      "▼Ｈ＝Ｈa＝-Ｈd＝3Ｐ･a･b/(2h･l)×1/(2k+3) [kN]", "1.875",
      "▼Ｍb＝Ｍc＝-Ｈ･h [kN･m]", "-5.625",
      "▼Ｍp＝(Ｐ･a･b/(2l))･(4k+3)/(2k+3) [kN･m]", "9.375",
      // The same load in the lists' sign: the knees' top fibres in tension, the bases
      // holding the frame's spread inward.
      "節点モーメント (一覧の符号),左の軒,5.625,右の軒,5.625,[kN･m]",
      "支点反力,左 V,5,左 H,1.875,右 V,5,右 H,-1.875,[kN]",
      "-----------------------------------------------------------",
  };
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines.at(load + 1 + i), want[i]) << i;

  const std::size_t beamMax = IndexOf(lines, "▼梁（右）の最大モーメント");
  EXPECT_EQ(lines.at(beamMax + 1), "-9.375 [kN･m]");  // mid-span, the bottom fibre in tension
  const std::size_t beamList = IndexOf(lines, "▼梁（右）のモーメント一覧(pt/5cm)");
  const std::vector<std::string> values = [&] {
    std::vector<std::string> v;
    std::string s = lines.at(beamList + 1);
    for (std::size_t p; (p = s.find(',')) != std::string::npos; s.erase(0, p + 1)) v.push_back(s.substr(0, p));
    v.push_back(s);
    return v;
  }();
  ASSERT_EQ(values.size(), 120u);
  EXPECT_EQ(values[0], "5.625");
  EXPECT_EQ(values[60], "-9.375");
  EXPECT_EQ(text.find("▼左梁"), std::string::npos);  // a portal has no left beam
  EXPECT_NE(text.find("▼右柱の最大モーメント\r\n5.625 [kN･m]\r\n"), std::string::npos);
  EXPECT_NE(text.find("▼左柱の最大モーメント\r\n-5.625 [kN･m]\r\n"), std::string::npos);
}

TEST(PortalReport, ExpressionsAndExportDifferOnlyInTheExpressionLines) {
  auto m = WorkedExample();
  std::string values, expressions;
  m->BuildReport(true, values);
  m->BuildReport(false, expressions);
  const std::vector<std::string> a = SplitLines(values), b = SplitLines(expressions);
  ASSERT_EQ(a.size(), b.size());
  const std::size_t load = IndexOf(b, "荷重名：P1 >>梁の集中荷重");
  EXPECT_EQ(b.at(load + 2), "=10*3/6");
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      ++differing;
      EXPECT_EQ(b[i].substr(0, 1), "=") << b[i];
    }
  }
  EXPECT_EQ(differing, 6);  // k and the five lines of the load

  TempDir dir;
  const std::string path = dir.File("計算書.csv");
  WriteReportCsv(path, expressions, SheetNames(*m));
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes, Utf8ToCp932(JoinLinesCrlf(b)));
  EXPECT_NE(bytes.find("\r\n=10*3/6\r\n"), std::string::npos);
}

// A name that would start a spreadsheet formula is text in the comma text wherever it
// starts a cell; numbers, the sheet's own words and its formula cells stay as they are.
TEST(PortalReport, ExportWritesFormulaLikeNamesAsText) {
  const std::vector<std::string> names = {"=HYPERLINK(\"x\")", "+SUM(1)", "-P", "@A", "\u2212w", "=", "ok"};
  const std::string report =
      "=HYPERLINK(\"x\"),集中荷重,梁\r\n"  // the load list
      "断面,+SUM(1)\r\n"                        // the section check
      "-P (G),-1.5,-----\r\n"               // a cell that begins with a name
      "@A,\u2212w,ok\r\n"
      "=6*6/2\r\n"                           // a formula cell of the expression sheet
      "-Va=Ve=P･a/l [kN],-3.2 [kN･m]\r\n"    // the sheet's own words
      "=\r\n";                                // a name that is the whole cell
  const std::vector<std::string> expected = {
      "'=HYPERLINK(\"x\"),集中荷重,梁", "断面,'+SUM(1)", "'-P (G),-1.5,-----", "'@A,'\u2212w,ok",
      "=6*6/2", "-Va=Ve=P･a/l [kN],-3.2 [kN･m]", "'="};
  EXPECT_EQ(CsvLines(report, names), expected);
  // Without such names nothing changes.
  EXPECT_EQ(CsvLines(report, {"ok"}), SplitLines(report));
}

TEST(PortalReport, ExportThatCannotBeWrittenKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("old.csv");
  WriteBytes(path, "old\r\n");
  // A character code page 932 cannot hold: nothing is written.
  EXPECT_THROW(WriteReportCsv(path, "▼建物の大きさ\r\n\xF0\x9F\x98\x80\r\n", {}), ConversionError);
  EXPECT_EQ(ReadFileBytes(path), "old\r\n");
  EXPECT_THROW(WriteReportCsv(dir.File("no/such/folder.csv"), "a\r\n", {}), FileError);
}

}  // namespace
}  // namespace fremoa::test
