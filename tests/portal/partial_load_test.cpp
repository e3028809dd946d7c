// A uniform beam load over part of the span (the program's own loads, which come without
// fitting): its moment lists, exact moments, reactions and formula values against the
// independent stiffness solution, and the member-force analysis of the same load.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "expr/evaluator.h"
#include "platform/linefile.h"
#include "portal_fixture.h"

namespace fremoa::test {
namespace {

struct Part {
  const char* name;
  int p0, p1;
};

// The parts of a span of `w` cm the tests load: both halves, an inner part, one from
// inside the span to the right knee, and one 3 cm long off the 5 cm grid.
std::vector<Part> PartsOf(int w) {
  return {{"left half", 0, w / 2},
          {"right half", w / 2, w},
          {"inner part", w / 5 + 3, 3 * w / 5 + 1},
          {"to the right knee", w / 3 + 1, w},
          {"3 cm", w / 2 - 7, w / 2 - 4}};
}

struct Geometry {
  int width, height;
};
const Geometry kGeometries[] = {{600, 300}, {1003, 457}, {2000, 150}};
const double kRatios[] = {0.05, 1.0, 20.0};  // k = (Ib / Ic) (h / l)
const int kSizes[] = {10000, -7300};         // N/m: downward, upward

std::unique_ptr<PartPortal> PortalWithPart(const Geometry& g, double k, const Part& part, int size) {
  const double Ic = 2000.0;
  auto m = MakePartPortal(g.width, g.height, k * Ic * g.width / g.height, Ic);
  m->AddBeamPart(size, part.p0, part.p1);
  return m;
}

// Runs `check` on every case of the table, with a name for its messages.
template <class Check>
void ForEveryCase(Check check) {
  for (const Geometry& g : kGeometries) {
    for (double k : kRatios) {
      for (const Part& part : PartsOf(g.width)) {
        for (int size : kSizes) {
          SCOPED_TRACE(std::string(part.name) + " " + std::to_string(part.p0) + ".." + std::to_string(part.p1) +
                       " cm of " + std::to_string(g.width) + "x" + std::to_string(g.height) +
                       " k=" + std::to_string(k) + " size " + std::to_string(size));
          auto m = PortalWithPart(g, k, part, size);
          check(*m, part);
        }
      }
    }
  }
}

TEST(PortalPartLoad, MomentsMatchTheStiffnessSolutionAtEveryPoint) {
  ForEveryCase([](PartPortal& m, const Part&) {
    m.Calculate();
    const PortalOracle o = OracleOf(m);
    const double scale = std::max(1.0, o.frame.MaxAbsMoment());
    // The solver's members shorten a little under axial force (about 2e-7 of the moments on
    // the long, slender beam); the lists hold single precision.
    const double listTol = 2e-6 * scale;
    int failures = 0;
    auto list = [&](const char* name, int j, float got, double want) {
      if (std::fabs(got - want) > listTol && failures++ < 3) {
        ADD_FAILURE() << name << "[" << j << "] = " << got << ", solver " << want;
      }
    };
    for (int j = 0; j < m.GetBeamPoints(); ++j) list("beam", j, m.BeamMoments()[j], o.Beam(j));
    for (int j = 0; j < m.GetColumnPoints(); ++j) {
      list("right column", j, m.RightColumnMoments()[j], o.Right(j));
      list("left column", j, m.LeftColumnMoments()[j], o.Left(j));
    }
    // The exact field at every centimetre, the load's ends among them.
    const std::unique_ptr<TBaseRamen::MomentField> field = m.ExactMoments();
    const double exactTol = 1e-6 * scale;
    auto exact = [&](const char* name, int listNo, int member, int cm) {
      const double got = field->At(listNo, cm), want = o.frame.Moment(member, cm * 0.01);
      if (std::fabs(got - want) > exactTol && failures++ < 3) {
        ADD_FAILURE() << name << " at " << cm << " cm = " << got << ", solver " << want;
      }
    };
    for (int cm = 0; cm <= m.GetWidth(); ++cm) exact("beam", TBaseRamen::kListBeam, o.beam, cm);
    for (int cm = 0; cm <= m.GetHeight(); ++cm) {
      exact("right column", TBaseRamen::kListRightColumn, o.rightColumn, cm);
      exact("left column", TBaseRamen::kListLeftColumn, o.leftColumn, cm);
    }
    EXPECT_EQ(failures, 0);
  });
}

TEST(PortalPartLoad, FormulaValuesAndReactionsMatchTheStiffnessSolution) {
  ForEveryCase([](PartPortal& m, const Part&) {
    m.Calculate();
    const PortalOracle o = OracleOf(m);
    const double scale = std::max(1.0, o.frame.MaxAbsMoment());
    const std::array<double, 3> left = o.frame.Reaction(o.leftBase), right = o.frame.Reaction(o.rightBase);

    // The expression lines, as the sheet evaluates them: Va, Vd, H, Mb, the place x (m from
    // the left knee) of the largest sagging moment, and that moment Mmax. They are written
    // with four decimals.
    std::string text;
    m.GetLoadExpressions(&m.GetLoad(0), text);
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 6u) << text;
    std::vector<double> v;
    for (const std::string& line : lines) v.push_back(EvaluateExpression(line));
    const auto printed = [](double want) { return 5e-4 + 1e-4 * std::fabs(want); };
    EXPECT_NEAR(v[0], left[1], printed(left[1])) << lines[0];
    EXPECT_NEAR(v[1], right[1], printed(right[1])) << lines[1];
    // H (= Ha = -Hd) presses the bases inward.
    EXPECT_NEAR(v[2], left[0], printed(left[0])) << lines[2];
    EXPECT_NEAR(-v[2], right[0], printed(right[0])) << lines[2];
    // The formulas' moments are sagging positive; the solver's beam, top in tension.
    EXPECT_NEAR(v[3], -o.frame.Moment(o.beam, 0), printed(scale)) << lines[3];
    EXPECT_NEAR(v[3], -o.frame.Moment(o.beam, m.GetWidth() * 0.01), printed(scale)) << lines[3];
    const double x = v[4];
    EXPECT_GE(x, m.GetLoad(0).Getpoint(0) * 0.01 - 1e-4);
    EXPECT_LE(x, m.GetLoad(0).Getpoint(1) * 0.01 + 1e-4);
    EXPECT_NEAR(v[5], -o.frame.Moment(o.beam, x), printed(scale)) << lines[5];
    // x is the vertex: the solver's beam sags less a millimetre either side.
    const double sag = -o.frame.Moment(o.beam, x) * (m.GetLoad(0).GetSize(0) > 0 ? 1 : -1);
    for (double dx : {-0.001, 0.001}) {
      EXPECT_LE(-o.frame.Moment(o.beam, x + dx) * (m.GetLoad(0).GetSize(0) > 0 ? 1 : -1), sag + 1e-9);
    }

    // The reactions the sheet sums, from the load's resultant and the field's thrust.
    const TBaseRamen::Reactions r = m.SupportReactions();
    const double tol = 1e-6 * scale;
    EXPECT_NEAR(r.Va, left[1], tol);
    EXPECT_NEAR(r.Ha, left[0], tol);
    EXPECT_NEAR(r.Ve, right[1], tol);
    EXPECT_NEAR(r.He, right[0], tol);

    // The beam's largest moment is found exactly: at a knee or at the vertex.
    double largest = 0;
    for (int mm = 0; mm <= m.GetWidth() * 10; ++mm) {
      const double at = o.frame.Moment(o.beam, mm * 0.001);
      if (std::fabs(at) > std::fabs(largest)) largest = at;
    }
    const TBaseRamen::Extreme e = m.LargestMoment(TBaseRamen::kListBeam);
    EXPECT_NEAR(e.value, largest, 1e-6 * scale);
    EXPECT_NEAR(e.value, o.frame.Moment(o.beam, e.at * 0.01), 1e-6 * scale);
  });
}

TEST(PortalPartLoad, MemberForceAnalysisAgrees) {
  ForEveryCase([](PartPortal& m, const Part&) {
    const std::unique_ptr<TBaseRamen::MomentField> field = m.ExactMoments();
    const analysis::Analysis a = analysis::Analyse(analysis::FrameOf(m));
    ASSERT_EQ(a.perLoad.size(), 1u);
    const analysis::Result& r = a.perLoad[0];
    ASSERT_EQ(r.members.size(), 3u);
    const double height = m.GetHeight();
    double scale = 1.0;
    for (const analysis::PointResult& p : r.members[1]) scale = std::max(scale, std::fabs(p.M));
    int failures = 0;
    auto expect = [&](const char* name, double s, double got, double want) {
      if (std::fabs(got - want) > 1e-7 * scale && failures++ < 3) {
        ADD_FAILURE() << name << " at " << s << " m: analysis " << got << ", frame " << want;
      }
    };
    // The analysis walks the columns from the base up and gives the beam sagging positive.
    for (const analysis::PointResult& p : r.members[0]) {
      expect("left column", p.s, p.M, field->At(TBaseRamen::kListLeftColumn, height - p.s * 100));
    }
    for (const analysis::PointResult& p : r.members[1]) {
      expect("beam", p.s, p.M, -field->At(TBaseRamen::kListBeam, p.s * 100));
    }
    for (const analysis::PointResult& p : r.members[2]) {
      expect("right column", p.s, p.M, field->At(TBaseRamen::kListRightColumn, height - p.s * 100));
    }
    EXPECT_EQ(failures, 0);
    const TBaseRamen::Reactions own = m.SupportReactions(*field);
    EXPECT_NEAR(r.reactions.leftV, own.Va, 1e-7 * scale);
    EXPECT_NEAR(r.reactions.leftH, own.Ha, 1e-7 * scale);
    EXPECT_NEAR(r.reactions.rightV, own.Ve, 1e-7 * scale);
    EXPECT_NEAR(r.reactions.rightH, own.He, 1e-7 * scale);
  });
}

// 600 x 300 with equal Ix (k = 0.5), 10 kN/m on the left half: the reactions 22.5 and 7.5,
// half the whole span's thrust, 3.75; the largest sagging 2.25 m from the left knee,
// 25.3125 of the simply supported beam less the knees' 11.25.
TEST(PortalPartLoad, WorkedExampleLines) {
  auto m = MakePartPortal(600, 300, 1000, 1000);
  m->AddBeamPart(10000, 0, 300, "左半分");
  std::string formulas, expressions;
  m->GetLoadFormulas(&m->GetLoad(0), formulas);
  m->GetLoadExpressions(&m->GetLoad(0), expressions);
  EXPECT_EQ(formulas,
            "荷重名：左半分 >>梁の部分等分布荷重 (左端から 0～3 m)\r\n"
            "▼Ｖa＝w･c･(b+c/2)/l [kN]\r\n@0\r\n"
            "▼Ｖd＝w･c･(a+c/2)/l [kN]\r\n@1\r\n"
            "▼Ｈ＝Ｈa＝-Ｈd＝3w･c･((a+c/2)(b+c/2)-c^2/12)/(2h･l)×1/(2k+3) [kN]\r\n@2\r\n"
            "▼Ｍb＝Ｍc＝-Ｈ･h [kN･m]\r\n@3\r\n"
            "▼x＝a+c･(b+c/2)/l [m]\r\n@4\r\n"
            "▼Ｍmax＝Ｖa･(a+x)/2-Ｈ･h [kN･m]\r\n@5\r\n");
  EXPECT_EQ(expressions,
            "10*3*(3+3/2)/6\r\n"
            "10*3*(0+3/2)/6\r\n"
            "3*10*3*((0+3/2)*(3+3/2)-3^2/12)/(2*3*6)*1/(2*0.5+3)\r\n"
            "-3.75*3\r\n"
            "0+3*(3+3/2)/6\r\n"
            "22.5*(0+2.25)/2-3.75*3\r\n");
  const std::vector<std::string> lines = SplitLines(expressions);
  const double want[] = {22.5, 7.5, 3.75, -11.25, 2.25, 14.0625};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_DOUBLE_EQ(EvaluateExpression(lines[i]), want[i]) << lines[i];

  // The sheet's largest beam moment is that sagging, where it lies.
  m->Calculate();
  const TBaseRamen::Extreme e = m->LargestMoment(TBaseRamen::kListBeam);
  EXPECT_NEAR(e.value, -14.0625, 1e-9);
  EXPECT_NEAR(e.at, 225, 1e-9);
  EXPECT_NEAR(m->BeamMoments()[0], 11.25, 1e-5);
  EXPECT_NEAR(m->RightColumnMoments()[0], 11.25, 1e-5);
}

// The whole span keeps its own lines; a load without a part of the span of its own (no
// length, its ends reversed or off the beam) is read as the model fits an entered one,
// over the whole span, by the formulas and the member-force analysis alike.
TEST(PortalPartLoad, OnlyAProperPartIsAPart) {
  const struct {
    int p0, p1;
    const char* title;
  } cases[] = {{0, 600, " >>梁の等分布荷重"},  {120, 120, " >>梁の等分布荷重"}, {450, 150, " >>梁の等分布荷重"},
               {-10, 300, " >>梁の等分布荷重"}, {0, 605, " >>梁の等分布荷重"},
               {0, 599, " >>梁の部分等分布荷重 (左端から 0～5.99 m)"},
               {1, 600, " >>梁の部分等分布荷重 (左端から 0.01～6 m)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.p0) + ".." + std::to_string(c.p1));
    auto m = MakePartPortal(600, 300, 1000, 1000);
    m->AddBeamPart(4000, c.p0, c.p1, "w");
    std::string formulas;
    m->GetLoadFormulas(&m->GetLoad(0), formulas);
    EXPECT_EQ(SplitLines(formulas).front(), std::string("荷重名：w") + c.title);
    const TBaseRamen::Reactions own = m->SupportReactions();
    const analysis::Reactions r = analysis::Analyse(analysis::FrameOf(*m)).perLoad.at(0).reactions;
    EXPECT_NEAR(r.leftV, own.Va, 1e-9);
    EXPECT_NEAR(r.rightV, own.Ve, 1e-9);
    EXPECT_NEAR(r.leftH, own.Ha, 1e-6);
    if (std::string(c.title) == " >>梁の等分布荷重") {
      EXPECT_NEAR(own.Va + own.Ve, 24, 1e-9);  // 4 kN/m over 6 m
    }
  }
}

}  // namespace
}  // namespace fremoa::test
