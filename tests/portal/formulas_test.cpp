// The portal's report texts: formula lines with their markers, the expression lines, and
// what the expression lines evaluate to, checked against the stiffness solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/errors.h"
#include "platform/linefile.h"
#include "portal_fixture.h"
#include "expr/evaluator.h"

namespace fremoa::test {
namespace {

std::string Formulas(Tmongata_pin& m, const TLoadObject* load) {
  std::string t = "unchanged";
  m.GetLoadFormulas(load, t);
  return t;
}
std::string Expressions(Tmongata_pin& m, const TLoadObject* load) {
  std::string t = "unchanged";
  m.GetLoadExpressions(load, t);
  return t;
}

// The marker numbers of a formula text, in order.
std::vector<int> Markers(const std::string& formulas) {
  std::vector<int> out;
  for (const std::string& line : SplitLines(formulas)) {
    if (!line.empty() && line[0] == '@') out.push_back(std::stoi(line.substr(1)));
  }
  return out;
}

bool EveryLineEndsWithCrLf(const std::string& text) {
  if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
  }
  return true;
}

TEST(PortalFormulas, FrameConstant) {
  auto m = MakePortal(600, 300, 1234.5, 789);
  EXPECT_EQ(Formulas(*m, nullptr), "k=(Ib/Ic)*(h/s)\r\n@0\r\n");
  EXPECT_EQ(Expressions(*m, nullptr), "1234.5/789*(300/600)\r\n");
  auto fine = MakePortal(1005, 455, 1234.567, 0.125);
  EXPECT_EQ(Expressions(*fine, nullptr), "1234.57/0.13*(455/1005)\r\n");
}

TEST(PortalFormulas, EveryCaseHasOneExpressionLinePerMarker) {
  struct Case {
    int kind, position;
    const char* suffix;
    int lines;
    bool trailingEmptyLine;
  } cases[] = {
      {0, 0, " >>梁の集中荷重", 5, false},   {0, 1, " >>右柱の集中荷重", 6, false},
      {0, 2, " >>左柱の集中荷重", 6, false}, {1, 0, " >>梁の等分布荷重", 4, false},
      {1, 1, " >>右柱の等分布荷重", 5, true}, {1, 2, " >>左柱の等分布荷重", 5, true},
  };
  auto m = MakePortal(600, 300, 2000, 1000);
  for (const Case& c : cases) {
    const TLoadObject load = MakeLoad("柱荷重A", c.kind, 10000, 120, 120, c.position);
    const std::string f = Formulas(*m, &load);
    const std::string e = Expressions(*m, &load);
    SCOPED_TRACE(c.suffix);
    EXPECT_EQ(SplitLines(f).front(), std::string("荷重名：柱荷重A") + c.suffix);
    std::vector<int> want(c.lines);
    for (int i = 0; i < c.lines; ++i) want[i] = i;
    EXPECT_EQ(Markers(f), want);
    EXPECT_EQ(SplitLines(e).size(), static_cast<std::size_t>(c.lines));
    EXPECT_TRUE(EveryLineEndsWithCrLf(f));
    EXPECT_TRUE(EveryLineEndsWithCrLf(e));
    EXPECT_EQ(f.size() >= 4 && f.substr(f.size() - 4) == "\r\n\r\n", c.trailingEmptyLine);
  }
}

TEST(PortalFormulas, PointLoadAtMidSpanLines) {
  auto m = MakePortal(600, 300, 1000, 1000);
  const TLoadObject load = MakeLoad("P1", 0, 10000, 300, 300, 0);
  EXPECT_EQ(Formulas(*m, &load),
            "荷重名：P1 >>梁の集中荷重\r\n"
            "▼Ｖa＝P･b/l [kN]\r\n@0\r\n"
            "▼Ｖd＝P･a/l [kN]\r\n@1\r\n"
            "▼Ｈ＝Ｈa＝-Ｈd＝3Ｐ･a･b/(2h･l)×1/(2k+3) [kN]\r\n@2\r\n"
            "▼Ｍb＝Ｍc＝-Ｈ･h [kN･m]\r\n@3\r\n"
            "▼Ｍp＝(Ｐ･a･b/(2l))･(4k+3)/(2k+3) [kN･m]\r\n@4\r\n");
  EXPECT_EQ(Expressions(*m, &load),
            "10*3/6\r\n"
            "10*3/6\r\n"
            "3*10*3*3/(2*3*6)*1/(2*0.5+3)\r\n"
            "-1.875*3\r\n"
            "(10*3*3)/(2*6)*(4*0.5+3)/(2*0.5+3)\r\n");
  // A negative load turns the computed thrust negative: two minus signs in a row.
  const TLoadObject up = MakeLoad("P2", 0, -10000, 300, 300, 0);
  EXPECT_EQ(SplitLines(Expressions(*m, &up))[3], "--1.875*3");
}

TEST(PortalFormulas, PointLoadOnTheRightColumnNamesItsOwnPlaces) {
  auto m = MakePortal(600, 300, 2000, 1000);  // k = 1
  const TLoadObject load = MakeLoad("H1", 0, 10000, 100, 100, 1);
  EXPECT_EQ(Formulas(*m, &load),
            "荷重名：H1 >>右柱の集中荷重\r\n"
            "▼Ｖa＝-Ｖd＝-P･a/l [kN]\r\n@0\r\n"
            "▼Ｈa＝-(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN]\r\n@1\r\n"
            "▼Ｈd＝-P+(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN]\r\n@2\r\n"
            "▼Ｍb＝-Ｈa･h [kN･m]\r\n@3\r\n"
            "▼Ｍc＝Ｈd･h+P･b [kN･m]\r\n@4\r\n"
            "▼Ｍp＝Ｈd･a [kN･m]\r\n@5\r\n");
  // X = 10*1*(27 + 1*(27 - 1)) / (2*27*5) = 1.962963; R1 = -8.037037, R2 = -1.962963.
  EXPECT_EQ(Expressions(*m, &load),
            "-(10*1)/(6)\r\n"
            "-(3*3^2+1*(3*3^2-1^2))/(2*3^3*(2*1+3))*10*1\r\n"
            "-10+(3*3^2+1*(3*3^2-1^2))/(2*3^3*(2*1+3))*10*1\r\n"
            "--1.963*3\r\n"
            "-8.037*3+10*2\r\n"
            "-8.037*1\r\n");
}

TEST(PortalFormulas, KindsWithoutFormulas) {
  auto m = MakePortal(600, 300, 1000, 1000);
  for (int kind : {2, 3, 4}) {
    const TLoadObject load = MakeLoad("x", kind, 10000, 100, 100, 0);
    EXPECT_EQ(Formulas(*m, &load), "") << kind;
    EXPECT_EQ(Expressions(*m, &load), "") << kind;
  }
  const TLoadObject kind5 = MakeLoad("x", 5, 10000, 100, 100, 0);
  const TLoadObject position3 = MakeLoad("x", 0, 10000, 100, 100, 3);
  for (const TLoadObject* load : {&kind5, &position3}) {
    EXPECT_EQ(Formulas(*m, load), "unchanged");
    EXPECT_EQ(Expressions(*m, load), "unchanged");
  }
}

TEST(PortalFormulas, ColumnWithoutIxIsAFloatError) {
  auto m = MakePortal(600, 300, 1000, 0);
  const TLoadObject load = MakeLoad("x", 0, 10000, 100, 100, 1);
  EXPECT_THROW(Expressions(*m, &load), FloatError);
}

// What the report prints for each line, against the stiffness solution. The signs are
// the report's own, case by case: reactions Va, Vd upward and the beam's thrust H inward
// for beam loads; for column loads (which push to the left) Va downward and Ha, Hd toward
// -x; Mb and Mc the beam's end moments and Mp the moment at the load, each with the sign
// its formula line gives it.
TEST(PortalFormulas, EvaluatedLinesMatchTheStiffnessSolution) {
  enum Quantity { kVa, kVd, kHa, kHd, kBeamLeft, kBeamRight, kBeamAt, kBeamMid, kColumnAt };
  struct Line {
    Quantity q;
    double sign;
  };
  struct Case {
    int kind, position, point;
    std::vector<Line> lines;
  } cases[] = {
      {0, 0, 230, {{kVa, 1}, {kVd, 1}, {kHa, 1}, {kBeamLeft, -1}, {kBeamAt, -1}}},
      {0, 1, 120, {{kVa, -1}, {kHa, -1}, {kHd, -1}, {kBeamLeft, 1}, {kBeamRight, 1}, {kColumnAt, 1}}},
      {0, 2, 120, {{kVa, -1}, {kHa, -1}, {kHd, -1}, {kBeamLeft, 1}, {kBeamRight, 1}, {kColumnAt, -1}}},
      {1, 0, 0, {{kVa, 1}, {kHa, 1}, {kBeamLeft, -1}, {kBeamMid, -1}}},
      {1, 1, 0, {{kVa, -1}, {kHa, -1}, {kHd, -1}, {kBeamLeft, -1}, {kBeamRight, -1}}},
      {1, 2, 0, {{kVa, -1}, {kHa, -1}, {kHd, -1}, {kBeamLeft, -1}, {kBeamRight, -1}}},
  };
  // Spans, heights and k with at most two decimals, so the lines carry exact numbers.
  const struct {
    int width, height;
    double Ib;
  } frames[] = {{600, 300, 1000}, {800, 400, 5000}, {400, 300, 266.67}};
  for (const auto& fr : frames) {
    for (const Case& c : cases) {
      for (int size : {10000, -6000}) {
        auto m = MakePortal(fr.width, fr.height, fr.Ib * fr.width / fr.height * 0.5, 500);
        AddLoad(*m, c.kind, size, c.point, c.position);
        const TLoadObject& load = m->GetLoad(0);
        const PortalOracle o = OracleOf(*m);
        const double l = fr.width * 0.01, h = fr.height * 0.01, a = load.Getpoint(0) * 0.01;
        const FrameOracle& f = o.frame;
        const int column = c.position == 1 ? o.rightColumn : o.leftColumn;
        auto want = [&](Quantity q) {
          switch (q) {
            case kVa: return f.Reaction(0)[1];
            case kVd: return f.Reaction(3)[1];
            case kHa: return f.Reaction(0)[0];
            case kHd: return f.Reaction(3)[0];
            case kBeamLeft: return f.Moment(o.beam, 0);
            case kBeamRight: return f.Moment(o.beam, l);
            case kBeamAt: return f.Moment(o.beam, a);
            case kBeamMid: return f.Moment(o.beam, l / 2);
            case kColumnAt: return f.Moment(column, h - a);
          }
          return 0.0;
        };
        const std::vector<std::string> lines = SplitLines(Expressions(*m, &load));
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const double expected = c.lines[i].sign * want(c.lines[i].q);
          EXPECT_NEAR(EvaluateExpression(lines[i]), expected, 0.02 + 0.005 * std::fabs(expected))
              << "kind " << c.kind << " position " << c.position << " size " << size << " on "
              << fr.width << "x" << fr.height << ", line @" << i << ": " << lines[i];
        }
      }
    }
  }
}

}  // namespace
}  // namespace fremoa::test
