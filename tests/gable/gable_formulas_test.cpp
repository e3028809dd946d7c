// The gable frame's formula texts and expression lines: the frame constant, the worked
// rafter load, the case selection, the marker and line counts of every case, the lines
// mended for the right column and the distributed column loads, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gable_support.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "expr/evaluator.h"

namespace fremoa::test {
namespace {

using L = TLoadObject;

std::string Formulas(Tyamagata_pin& g, const TLoadObject* load) {
  std::string t;
  g.GetLoadFormulas(load, t);
  return t;
}

std::vector<std::string> Expressions(Tyamagata_pin& g, const TLoadObject* load) {
  std::string t;
  g.GetLoadExpressions(load, t);
  EXPECT_TRUE(t.empty() || t.ends_with("\r\n"));
  return SplitLines(t);
}

// The number of "@n" marker lines, checked to count up from 0.
int MarkerCount(const std::string& formulas) {
  const std::vector<std::string> lines = SplitLines(formulas);
  int n = 0;
  for (const std::string& line : lines) {
    if (line.find('@') == std::string::npos) continue;
    EXPECT_EQ(line, "@" + std::to_string(n));
    ++n;
  }
  return n;
}

TEST(GableFormulas, FrameConstant) {
  auto g = MakeGable(1000, 300, 400, 2000, 2000);
  EXPECT_EQ(Formulas(*g, nullptr), "k=(Ib/Ic)*(h/s)\r\n@0\r\nα=h^2(k+3)+f(3h+f)\r\n@1\r\n");
  // k is taken with the eave height over the rafter's true length, √(500²+100²) = 509.902
  // (not its whole centimetres, 510): 300/509.902 gives 0.5883.
  EXPECT_EQ(Expressions(*g, nullptr),
            (std::vector<std::string>{"2000/2000*(300/509.902)", "3^2*(0.5883+3)+1*(3*3+1)"}));
}

TEST(GableFormulas, WorkedRafterLoad) {
  // 10 kN at 250 cm on the left rafter of the 1000/300/400 frame: α = 42.29, H = 2.4013.
  auto g = MakeGable(1000, 300, 400, 2000, 2000);
  const TLoadObject load = MakeLoad("P1", L::kConcentrated, 10000, 250, 250, L::kBeam);
  EXPECT_EQ(Formulas(*g, &load),
            "荷重名：P1 >>梁の集中荷重\r\n"
            "Va=P･b/l [kN]\r\n@0\r\n"
            "Ve=P･a/l [kN]\r\n@1\r\n"
            "H=Ha=-He=P･a/(4l^2)･(6h･b･l+f(3l^2-4a^2))/α [kN]\r\n@2\r\n"
            "Mb=Md=-H･h [kN･m]\r\n@3\r\n"
            "Mc=P･a/2-H(h+f) [kN･m]\r\n@4\r\n"
            "Mp=Va･a-H(h+2f･a/l) [kN･m]\r\n@5\r\n"
            "\r\n");
  EXPECT_EQ(Expressions(*g, &load),
            (std::vector<std::string>{
                "10*7.5/10", "10*2.5/10",
                "10*2.5/(4*10^2)*(6*3*7.5*10+1*(3*10^2-4*2.5^2))/42.2951", "-2.4013*3",
                "10*2.5/2-2.4013*(3+1)", "7.5*2.5-2.4013*(3+2*1*2.5/10)"}));
}

TEST(GableFormulas, ConcentratedRightColumnInTheLeftColumnsConventions) {
  // 10 kN at 150 cm on the right column: the far base (a) takes Ha, the loaded one He.
  auto g = MakeGable(1000, 300, 400, 2000, 2000);
  const TLoadObject load = MakeLoad("H1", L::kConcentrated, 10000, 150, 150, L::kRightColumn);
  EXPECT_EQ(Formulas(*g, &load),
            "荷重名：H1 >>右柱の集中荷重\r\n"
            "-Va=Ve=P･a/l [kN]\r\n@0\r\n"
            "Ha=-P･a/4･(k(3h-a^2/h)+3(2h+f))/α [kN]\r\n@1\r\n"
            "He=-P-Ha [kN]\r\n@2\r\n"
            "Mf=He･a [kN･m]\r\n@3\r\n"
            "Mb=-Ha･h [kN･m]\r\n@4\r\n"
            "Mc=-P･a/2-Ha(h+f) [kN･m]\r\n@5\r\n"
            "Md=P(h-a)+He･h [kN･m]\r\n@6\r\n"
            "\r\n");
  const std::vector<std::string> lines = Expressions(*g, &load);
  ASSERT_EQ(lines.size(), 7u);
  const float Ha = EvaluateExpression(lines[1]);
  EXPECT_NEAR(Ha, -2.29, 0.005);  // -(10*1.5/4)*(0.59*(9-0.75)+21)/42.29
  EXPECT_EQ(lines[2], "-10--2.2923");
  EXPECT_EQ(lines[3], "-7.7077*1.5");
  EXPECT_EQ(lines[4], "--2.2923*3");
  EXPECT_EQ(lines[5], "-10*1.5/2--2.2923*(3+1)");
  EXPECT_EQ(lines[6], "10*(3-1.5)+-7.7077*3");
}

TEST(GableFormulas, DistributedColumnLinesSayWhatTheyCompute) {
  auto g = MakeGable(1000, 300, 400, 4000, 2000);
  // The right column's eave lines: the formula shows the sign its expression computes.
  const TLoadObject right = MakeLoad("w", L::kDistributed, 5000, 0, 300, L::kRightColumn);
  const std::vector<std::string> rf = SplitLines(Formulas(*g, &right));
  ASSERT_EQ(rf.size(), 14u);
  EXPECT_EQ(rf[7], "Mb=Ha･h [kN･m]");
  EXPECT_EQ(rf[9], "Md=-He･h-w･h^2/2 [kN･m]");
  EXPECT_EQ(rf[11], "Mc=-He(h+f)-Ve･l/2-w･h(h/2+f) [kN･m]");
  const std::vector<std::string> re = Expressions(*g, &right);
  ASSERT_EQ(re.size(), 6u);
  EXPECT_EQ(re[3], "-3.5252*3");
  EXPECT_EQ(re[4], "--11.4748*3-5*3^2/2");

  // Span 10 m, eaves 3 m, ridge 4 m, Ib = 2 Ic, 5 kN/m on the left column: the ridge
  // moment is 2.85 kN·m with tension underneath (the stiffness solution); the line gives
  // it within the rounding of its four-decimal numbers.
  TLoadObject left = MakeLoad("w", L::kDistributed, 5000, 0, 300, L::kLeftColumn);
  const std::vector<std::string> lf = SplitLines(Formulas(*g, &left));
  ASSERT_EQ(lf.size(), 14u);
  EXPECT_EQ(lf[11], "Mc=Ha(h+f)+Va･l/2+w･h(h/2+f) [kN･m]");
  const std::vector<std::string> le = Expressions(*g, &left);
  ASSERT_EQ(le.size(), 6u);
  EXPECT_EQ(le[5], "-11.4748*(3+1)+2.25*10/2+5*3*(3/2+1)");
  EXPECT_NEAR(EvaluateExpression(le[5]), 2.85, 0.03);
  ASSERT_TRUE(g->AddLoad(left));
  const GableOracle o(*g);
  EXPECT_NEAR(-o.f.Moment(o.leftRafter, o.rafter), 2.85, 0.005);

  // The roof sides' ridge lines.
  const TLoadObject leftRoof = MakeLoad("w", L::kDistributed, 5000, 301, 400, L::kLeftColumn);
  EXPECT_EQ(SplitLines(Formulas(*g, &leftRoof))[11], "Mc=-Ha(h+f)+Va･l/2+w･f^2/2 [kN･m]");
  const TLoadObject rightRoof = MakeLoad("w", L::kDistributed, 5000, 301, 400, L::kRightColumn);
  EXPECT_EQ(SplitLines(Formulas(*g, &rightRoof))[11], "Mc=He(h+f)-Ve･l/2-w･f^2/2 [kN･m]");
  const std::vector<std::string> rr = Expressions(*g, &rightRoof);
  ASSERT_EQ(rr.size(), 6u);
  EXPECT_EQ(rr[5], "2.5985*(3+1)-1.75*10/2-5*1^2/2");
}

TEST(GableFormulas, CaseSelectionTitlesAndLineCounts) {
  struct Row {
    int kind, p0, p1, member;
    const char* suffix;
    int lines;
    const char* firstLine;  // tells the cases of one title apart
  };
  // Span 1001: W div 2 is 500, so a load at 500 is on the right rafter.
  const Row rows[] = {
      {L::kConcentrated, 150, 150, L::kLeftColumn, " >>左柱の集中荷重", 7, "10*1.5/10.01"},
      {L::kConcentrated, 150, 150, L::kRightColumn, " >>右柱の集中荷重", 7, "10*1.5/10.01"},
      {L::kConcentrated, 499, 499, L::kBeam, " >>梁の集中荷重", 6, "10*5.02/10.01"},
      {L::kConcentrated, 500, 500, L::kBeam, " >>梁の集中荷重", 6, "10*5.01/10.01"},
      {L::kDistributed, 0, 1001, L::kBeam, " >>梁の等分布荷重", 4, "10*10.01/2"},
      {L::kDistributed, 0, 500, L::kBeam, " >>梁の等分布荷重", 5, "3*10*10.01/8"},
      {L::kDistributed, 500, 1001, L::kBeam, " >>梁の等分布荷重", 5, "10*10.01/8"},
      {L::kDistributed, 0, 300, L::kLeftColumn, " >>左柱の等分布荷重", 6, "3^2/(2*10.01)*10"},
      {L::kDistributed, 301, 450, L::kLeftColumn, " >>左屋根面の等分布荷重", 6, "1.5*(2*3+1.5)/(2*10.01)*10"},
      {L::kDistributed, 0, 300, L::kRightColumn, " >>右柱の等分布荷重", 6, "3^2/(2*10.01)*10"},
      {L::kDistributed, 301, 450, L::kRightColumn, " >>右屋根面の等分布荷重", 6, "1.5*(2*3+1.5)/(2*10.01)*10"},
  };
  auto g = MakeGable(1001, 300, 450);
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << r.kind << " member " << r.member << " at "
                                      << r.p0 << ".." << r.p1);
    const TLoadObject load = MakeLoad("荷重", r.kind, 10000, r.p0, r.p1, r.member);
    const std::string formulas = Formulas(*g, &load);
    EXPECT_TRUE(formulas.starts_with(std::string("荷重名：荷重") + r.suffix + "\r\n"));
    EXPECT_TRUE(formulas.ends_with("\r\n\r\n"));
    EXPECT_EQ(MarkerCount(formulas), r.lines);
    const std::vector<std::string> lines = Expressions(*g, &load);
    ASSERT_EQ(static_cast<int>(lines.size()), r.lines);
    EXPECT_EQ(lines[0], r.firstLine);
    for (const std::string& line : lines) EXPECT_NO_THROW(EvaluateExpression(line)) << line;
  }
  // The half loads write their two vertical reactions the other way round.
  const TLoadObject right = MakeLoad("r", L::kDistributed, 10000, 500, 1001, L::kBeam);
  EXPECT_EQ(Expressions(*g, &right)[1], "3*10*10.01/8");
  EXPECT_EQ(MarkerCount(Formulas(*g, nullptr)), 2);
}

// What each printed line computes, against the stiffness solution, for every case over a
// table of frames and both load signs. The signs are the sheet's own, case by case: V
// upward, except in the right column's uniform and roof-side lines (-Va=Ve), which give
// Ve downward; H toward +x, except in the uniform column loads' lines, which take it
// toward -x, the way those loads push; the eave (Mb, Md), ridge (Mc) and load-point
// (Mp, Mf) moments positive for tension inside the frame (under the rafters), except the
// eave moments of the left column's uniform load, positive for tension outside.
TEST(GableFormulas, EvaluatedLinesMatchTheStiffnessSolution) {
  enum Quantity { kVa, kVe, kHa, kHe, kMb, kMd, kMc, kMp };
  struct Line {
    Quantity q;
    double sign;
  };
  struct Case {
    const char* what;
    int kind, member;
    double p0, p1;  // as fractions: of the span for the beam, else of the eave height
    bool roof;      // p0, p1 ignored: the roof side above the eave
    std::vector<Line> lines;
  } cases[] = {
      {"point, left column", L::kConcentrated, L::kLeftColumn, 0.4, 0.4, false,
       {{kVe, 1}, {kHe, 1}, {kHa, 1}, {kMp, 1}, {kMb, 1}, {kMc, 1}, {kMd, 1}}},
      {"point, right column", L::kConcentrated, L::kRightColumn, 0.4, 0.4, false,
       {{kVe, 1}, {kHa, 1}, {kHe, 1}, {kMp, 1}, {kMb, 1}, {kMc, 1}, {kMd, 1}}},
      {"point, left rafter", L::kConcentrated, L::kBeam, 0.23, 0.23, false,
       {{kVa, 1}, {kVe, 1}, {kHa, 1}, {kMb, 1}, {kMc, 1}, {kMp, 1}}},
      {"point, right rafter", L::kConcentrated, L::kBeam, 0.71, 0.71, false,
       {{kVa, 1}, {kVe, 1}, {kHa, 1}, {kMb, 1}, {kMc, 1}, {kMp, 1}}},
      {"uniform, whole roof", L::kDistributed, L::kBeam, 0, 1, false,
       {{kVa, 1}, {kHa, 1}, {kMb, 1}, {kMc, 1}}},
      {"uniform, left half", L::kDistributed, L::kBeam, 0, 0.5, false,
       {{kVa, 1}, {kVe, 1}, {kHa, 1}, {kMb, 1}, {kMc, 1}}},
      {"uniform, right half", L::kDistributed, L::kBeam, 0.5, 1, false,
       {{kVa, 1}, {kVe, 1}, {kHa, 1}, {kMb, 1}, {kMc, 1}}},
      {"uniform, left column", L::kDistributed, L::kLeftColumn, 0, 1, false,
       {{kVa, 1}, {kHa, -1}, {kHe, -1}, {kMb, -1}, {kMd, -1}, {kMc, 1}}},
      {"uniform, left roof side", L::kDistributed, L::kLeftColumn, 0, 0, true,
       {{kVa, 1}, {kHa, 1}, {kHe, 1}, {kMb, 1}, {kMd, 1}, {kMc, 1}}},
      {"uniform, right column", L::kDistributed, L::kRightColumn, 0, 1, false,
       {{kVe, -1}, {kHa, -1}, {kHe, -1}, {kMb, 1}, {kMd, 1}, {kMc, 1}}},
      {"uniform, right roof side", L::kDistributed, L::kRightColumn, 0, 0, true,
       {{kVe, -1}, {kHa, 1}, {kHe, 1}, {kMb, 1}, {kMd, 1}, {kMc, 1}}},
  };
  // Dimensions and Ix values that keep k and α short, so the lines carry close numbers.
  const struct {
    int width, eave, ridge;
    double ib, ic;
  } frames[] = {{1000, 300, 400, 2000, 2000}, {1200, 400, 550, 7210, 3960}, {800, 500, 600, 1000, 3000}};
  for (const auto& fr : frames) {
    for (const Case& c : cases) {
      for (int size : {10000, -6000}) {
        auto g = MakeGable(fr.width, fr.eave, fr.ridge, fr.ib, fr.ic);
        const int along = c.member == L::kBeam ? fr.width : fr.eave;
        const int p0 = c.roof ? fr.eave + 1 : static_cast<int>(c.p0 * along);
        const int p1 = c.roof ? fr.ridge : static_cast<int>(c.p1 * along);
        AddLoad(*g, "P", c.kind, size, p0, p1, c.member);
        const TLoadObject& load = g->GetLoad(0);
        const GableOracle o(*g);
        const FrameOracle& f = o.f;
        const double a = load.Getpoint(0) * 0.01;
        auto want = [&](Quantity q) {
          switch (q) {
            case kVa: return f.Reaction(0)[1];
            case kVe: return f.Reaction(4)[1];
            case kHa: return f.Reaction(0)[0];
            case kHe: return f.Reaction(4)[0];
            case kMb: return -f.Moment(o.leftColumn, o.h);
            case kMd: return f.Moment(o.rightColumn, o.h);
            case kMc: return -f.Moment(o.leftRafter, o.rafter);
            case kMp:
              if (c.member == L::kLeftColumn) return -f.Moment(o.leftColumn, a);
              if (c.member == L::kRightColumn) return f.Moment(o.rightColumn, a);
              if (a < o.l / 2) return -f.Moment(o.leftRafter, a / (o.l / 2) * o.rafter);
              return -f.Moment(o.rightRafter, (a - o.l / 2) / (o.l / 2) * o.rafter);
          }
          return 0.0;
        };
        const std::vector<std::string> lines = Expressions(*g, &load);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const double expected = c.lines[i].sign * want(c.lines[i].q);
          const double got = EvaluateExpression(lines[i]);
          EXPECT_NEAR(got, expected, 0.02 + 0.005 * std::fabs(expected))
              << c.what << ", " << size << " N on " << fr.width << "x" << fr.eave << "/" << fr.ridge
              << ", line @" << i << ": " << lines[i];
        }
      }
    }
  }
}

TEST(GableFormulas, KindsAndMembersWithoutFormulas) {
  auto g = MakeGable(1000, 300, 400);
  std::string f = "keep", e = "keep";
  // Kinds 2 to 4 give empty texts.
  const TLoadObject kind3 = MakeLoad("x", 3, 10000, 100, 100, L::kBeam);
  g->GetLoadFormulas(&kind3, f);
  g->GetLoadExpressions(&kind3, e);
  EXPECT_EQ(f, "");
  EXPECT_EQ(e, "");
  // Another kind, or another member, leaves the texts as they were.
  for (const TLoadObject& load : {MakeLoad("x", 7, 10000, 100, 100, L::kBeam),
                                  MakeLoad("x", L::kConcentrated, 10000, 100, 100, 3)}) {
    f = "keep", e = "keep";
    g->GetLoadFormulas(&load, f);
    g->GetLoadExpressions(&load, e);
    EXPECT_EQ(f, "keep");
    EXPECT_EQ(e, "keep");
  }
}

TEST(GableFormulas, SectionsAreNeededOnlyForTheNumbers) {
  Tyamagata_pin g;
  const TLoadObject load = MakeLoad("P", L::kConcentrated, 10000, 50, 50, L::kBeam);
  std::string t;
  EXPECT_NO_THROW(g.GetLoadFormulas(&load, t));
  EXPECT_THROW(g.GetLoadExpressions(&load, t), CommandAborted);
  // A column section with Ix 0 makes k a division by zero, with or without a load, and
  // stops a calculation.
  g.SetBeam(SectionWithIx(2000));
  g.SetColumn(SectionWithIx(0));
  EXPECT_THROW(g.GetLoadExpressions(nullptr, t), FloatError);
  EXPECT_THROW(g.GetLoadExpressions(&load, t), FloatError);
  TLoadObject copy = load;
  ASSERT_TRUE(g.AddLoad(copy));
  EXPECT_THROW(g.Calculate(), FloatError);
}

}  // namespace
}  // namespace fremoa::test
