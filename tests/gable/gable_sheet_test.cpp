// The gable's sheet: each member's largest moment (eaves, ridge and load points included)
// and the reactions against the stiffness solution; a distributed beam load keeps its
// coverage when the span changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "gable_support.h"

namespace fremoa::test {
namespace {

struct Case {
  const char* what;
  int kind, size, p0, p1, member;
};

TEST(GableSheet, LargestMomentsAndReactionsMatchTheStiffnessSolution) {
  using L = TLoadObject;
  const Case cases[] = {
      {"whole roof: the eaves govern", L::kDistributed, 4000, 0, 1000, L::kBeam},
      {"left column point load between points", L::kConcentrated, 9000, 123, 123, L::kLeftColumn},
      {"right column point load near the base", L::kConcentrated, 9000, 2, 2, L::kRightColumn},
      {"left rafter point load between points", L::kConcentrated, 12000, 213, 213, L::kBeam},
      {"right rafter point load between points", L::kConcentrated, 12000, 777, 777, L::kBeam},
      {"wind on the right roof side", L::kDistributed, -1500, 301, 400, L::kRightColumn},
      {"wind on the left column", L::kDistributed, 1500, 0, 300, L::kLeftColumn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = MakeGable(1000, 300, 400, 2350, 1810);
    AddLoad(*g, "P", c.kind, c.size, c.p0, c.p1, c.member);
    g->Calculate();
    const GableOracle o(*g);
    const double B = g->GetBeamLength(), C = g->GetColumnLength();
    const struct {
      int list;
      double length;
      std::function<double(double)> want;
    } lists[] = {
        {TBaseRamen::kListLeftColumn, C, [&](double x) { return o.LeftColumn(x); }},
        {TBaseRamen::kListRightColumn, C, [&](double x) { return o.RightColumn(x); }},
        {TBaseRamen::kListLeftBeam, B, [&](double x) { return o.LeftRafter(x, B); }},
        {TBaseRamen::kListBeam, B, [&](double x) { return o.RightRafter(x, B); }},
    };
    for (const auto& l : lists) {
      double best = 0;
      auto consider = [&](double x) {
        if (std::fabs(l.want(x)) > std::fabs(best)) best = l.want(x);
      };
      for (double x = 0; x < l.length; x += 5) consider(x);
      consider(0);
      consider(l.length);
      for (double x : g->LoadPointsOn(l.list)) consider(x);
      EXPECT_NEAR(g->LargestMoment(l.list).value, best, 0.01) << "list " << l.list;
    }
    // The eave and ridge moments themselves.
    EXPECT_NEAR(g->MomentAt(TBaseRamen::kListBeam, B), o.RightRafter(B, B), 0.01);
    EXPECT_NEAR(g->MomentAt(TBaseRamen::kListLeftBeam, B), o.LeftRafter(B, B), 0.01);
    const TBaseRamen::Reactions r = g->SupportReactions();
    EXPECT_NEAR(r.Ha, o.f.Reaction(0)[0], 0.005);
    EXPECT_NEAR(r.Va, o.f.Reaction(0)[1], 0.005);
    EXPECT_NEAR(r.He, o.f.Reaction(4)[0], 0.005);
    EXPECT_NEAR(r.Ve, o.f.Reaction(4)[1], 0.005);
  }
}

TEST(GableSheet, DistributedBeamLoadKeepsItsCoverageWhenTheSpanChanges) {
  using L = TLoadObject;
  struct Cover {
    const char* what;
    int p0, p1;
    // The expected points for span W.
    int (*from)(int), (*to)(int);
  };
  const Cover covers[] = {
      {"whole", 0, 1000, [](int) { return 0; }, [](int w) { return w; }},
      {"left half", 0, 500, [](int) { return 0; }, [](int w) { return w / 2; }},
      {"right half", 500, 1000, [](int w) { return w / 2; }, [](int w) { return w; }},
  };
  for (const Cover& c : covers) {
    for (const std::vector<int>& spans : {std::vector<int>{1100, 2000, 600, 1000},
                                          std::vector<int>{900, 300, 1999}}) {
      SCOPED_TRACE(c.what);
      auto g = MakeGable(1000, 300, 400);
      AddLoad(*g, "w", L::kDistributed, 2000, c.p0, c.p1, L::kBeam);
      for (int w : spans) {
        g->SetWidth(w);
        EXPECT_EQ(g->GetLoad(0).Getpoint(0), c.from(w)) << "span " << w;
        EXPECT_EQ(g->GetLoad(0).Getpoint(1), c.to(w)) << "span " << w;
      }
    }
  }
}

}  // namespace
}  // namespace fremoa::test
