// Which way each load acts, pinned by hand and not by any table of the program or of the
// test solvers: one small case per frame, member and kind, with the support reactions
// worked out below from the user's manual's rule for a positive load (beam loads
// downward; portal column loads toward -x; gable column point loads toward +x, gable
// column and roof-side uniform loads toward -x) and statics alone. The vertical
// reactions and the sum of the horizontal ones are statically determinate, so they need
// no stiffness. Signs: V positive upward, H positive toward +x; A the left base, E the
// right one. Both the analysis and the model's own reactions must give them.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "analysis_support.h"

namespace fremoa::test {
namespace {

using L = TLoadObject;

struct HandCase {
  const char* what;
  bool gable;
  int kind, sizeN, p0, p1, member;
  double Va, Ve, Hsum;  // kN
};

// Portal: span 6 m, height 3 m. Gable: span 10 m, eaves 3 m, ridge 4 m (rise 1 m).
// Moments about A, counterclockwise positive: Ve·l + Σ(x·Fy − y·Fx) = 0.
const HandCase kCases[] = {
    // 10 kN down at mid-span: half to each base.
    {"portal, beam, point", false, L::kConcentrated, 10000, 300, 300, L::kBeam, 5, 5, 0},
    // 2 kN/m down over the whole span: 12 kN, half to each base.
    {"portal, beam, uniform", false, L::kDistributed, 2000, 0, 600, L::kBeam, 6, 6, 0},
    // 10 kN toward -x at 1 m above the right base: Ve·6 − 1·(−10) = 0, Ve = −10/6;
    // the bases push back toward +x with 10 kN.
    {"portal, right column, point", false, L::kConcentrated, 10000, 100, 100, L::kRightColumn,
     10.0 / 6, -10.0 / 6, 10},
    {"portal, left column, point", false, L::kConcentrated, 10000, 100, 100, L::kLeftColumn,
     10.0 / 6, -10.0 / 6, 10},
    // 2 kN/m toward -x over the 3 m column: 6 kN at 1.5 m, Ve = −9/6.
    {"portal, right column, uniform", false, L::kDistributed, 2000, 0, 300, L::kRightColumn, 1.5,
     -1.5, 6},
    {"portal, left column, uniform", false, L::kDistributed, 2000, 0, 300, L::kLeftColumn, 1.5,
     -1.5, 6},
    // 10 kN down 2.5 m from the left base (left rafter): Ve = 10·2.5/10.
    {"gable, left rafter, point", true, L::kConcentrated, 10000, 250, 250, L::kBeam, 7.5, 2.5, 0},
    {"gable, right rafter, point", true, L::kConcentrated, 10000, 750, 750, L::kBeam, 2.5, 7.5, 0},
    // 2 kN/m down per metre of plan: 20 kN over the span, 10 kN over a half.
    {"gable, whole roof, uniform", true, L::kDistributed, 2000, 0, 1000, L::kBeam, 10, 10, 0},
    {"gable, left rafter, uniform", true, L::kDistributed, 2000, 0, 500, L::kBeam, 7.5, 2.5, 0},
    {"gable, right rafter, uniform", true, L::kDistributed, 2000, 500, 1000, L::kBeam, 2.5, 7.5, 0},
    // 10 kN toward +x (outward on the right) at 1 m: Ve·10 − 1·10 = 0; the bases hold
    // back toward −x.
    {"gable, right column, point", true, L::kConcentrated, 10000, 100, 100, L::kRightColumn, -1, 1,
     -10},
    {"gable, left column, point", true, L::kConcentrated, 10000, 100, 100, L::kLeftColumn, -1, 1,
     -10},
    // 2 kN/m toward −x over the 3 m column: 6 kN at 1.5 m, Ve = −9/10.
    {"gable, right column, uniform", true, L::kDistributed, 2000, 0, 300, L::kRightColumn, 0.9,
     -0.9, 6},
    {"gable, left column, uniform", true, L::kDistributed, 2000, 0, 300, L::kLeftColumn, 0.9, -0.9,
     6},
    // 2 kN/m toward −x over the 1 m rise of a roof side: 2 kN at 3.5 m, Ve = −7/10.
    {"gable, right roof side, uniform", true, L::kDistributed, 2000, 301, 400, L::kRightColumn, 0.7,
     -0.7, 2},
    {"gable, left roof side, uniform", true, L::kDistributed, 2000, 301, 400, L::kLeftColumn, 0.7,
     -0.7, 2},
};

TEST(LoadDirection, HandWorkedReactionsOfEveryKindAndMember) {
  for (const HandCase& c : kCases) {
    for (const double sign : {1.0, -1.0}) {  // a negative value acts the other way
      SCOPED_TRACE(::testing::Message() << c.what << (sign < 0 ? ", negative" : ""));
      std::unique_ptr<TBaseRamen> m;
      if (c.gable) m = Gable(1000, 300, 400, 2000, 2000);
      else m = Portal(600, 300, 2000, 2000);
      Add(*m, c.kind, static_cast<int>(sign * c.sizeN), c.p0, c.p1, c.member);
      ASSERT_EQ(m->GetLoad(0).Getpoint(0), c.p0);  // not moved by the fitting
      ASSERT_EQ(m->GetLoad(0).Getpoint(1), c.p1);

      const analysis::Reactions r = analysis::Analyse(analysis::FrameOf(*m)).total.reactions;
      EXPECT_NEAR(r.leftV, sign * c.Va, 1e-6);
      EXPECT_NEAR(r.rightV, sign * c.Ve, 1e-6);
      EXPECT_NEAR(r.leftH + r.rightH, sign * c.Hsum, 1e-6);

      m->Calculate();
      const TBaseRamen::Reactions own = m->SupportReactions();
      EXPECT_NEAR(own.Va, sign * c.Va, 1e-3);
      EXPECT_NEAR(own.Ve, sign * c.Ve, 1e-3);
      EXPECT_NEAR(own.Ha + own.He, sign * c.Hsum, 1e-3);
    }
  }
}

}  // namespace
}  // namespace fremoa::test
