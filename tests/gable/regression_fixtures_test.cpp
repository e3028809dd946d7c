// Small design files that each once showed a fault of the gable's sheet: opened the one
// way every command opens a file, fitted as the window fits it, and computed as the
// stiffness solution says, ends and load points included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "gable_support.h"
#include "platform/linefile.h"
#include "temp_dir.h"

namespace fremoa::test {
namespace {

struct Fixture {
  const char* file;
  const char* notice;  // a part of the notice, "" for none
  int p0, p1;          // the load's points after opening
  const char* title;   // the load block's title line
};

const Fixture kFixtures[] = {
    // The eave moment governs the columns and rafters; it used to be in no list.
    {"whole_roof.rfd", "", 0, 1000, "荷重名：屋根 >>梁の等分布荷重"},
    // A beam load on 100-200 cm is a left-half load, as the window makes it.
    {"beam_load_100_200.rfd", "荷重「積雪」の位置 100～200→0～500 cm", 0, 500,
     "荷重名：積雪 >>梁の等分布荷重"},
    // A column point load at the base stands at 1 cm (the command line used to stop).
    {"column_load_at_base.rfd", "荷重「水平」の位置 0～0→1～0 cm", 1, 0,
     "荷重名：水平 >>左柱の集中荷重"},
    // A column point load above the eave stands at the eave (it was computed at 3.5 m).
    {"column_load_above_eave.rfd", "荷重「水平」の位置 350～350→300～350 cm", 300, 350,
     "荷重名：水平 >>右柱の集中荷重"},
    // A right-column point load near its base: the ridge moment was off by 0.08 kN·m.
    {"right_column_load_near_base.rfd", "", 2, 2, "荷重名：水平 >>右柱の集中荷重"},
};

TEST(GableRegressionFixtures, OpenFitAndComputeAsTheStiffnessSolution) {
  for (const Fixture& fx : kFixtures) {
    SCOPED_TRACE(fx.file);
    OpenedDesign opened = OpenDesign(SourceDir() + "/tests/gable/fixtures/" + fx.file);
    auto* g = dynamic_cast<Tyamagata_pin*>(opened.model.get());
    ASSERT_NE(g, nullptr);
    if (*fx.notice == '\0') {
      EXPECT_EQ(opened.notice, "");
    } else {
      EXPECT_NE(opened.notice.find(fx.notice), std::string::npos) << opened.notice;
    }
    ASSERT_EQ(g->GetLoadCount(), 1);
    EXPECT_EQ(g->GetLoad(0).Getpoint(0), fx.p0);
    EXPECT_EQ(g->GetLoad(0).Getpoint(1), fx.p1);

    g->Calculate();
    std::string sheet;
    g->BuildReport(true, sheet);
    const std::vector<std::string> lines = SplitLines(sheet);
    EXPECT_NE(std::find(lines.begin(), lines.end(), fx.title), lines.end());

    // Every list point, both ends and the load point of every member, within 0.5 % of the
    // frame's largest moment + 0.01 kN·m; each member's largest-moment line is its exact
    // extreme.
    const GableOracle o(*g);
    const double B = g->GetBeamLength(), C = g->GetColumnLength();
    const struct {
      int list;
      double length;
      const float* values;
      int count;
      double (*want)(const GableOracle&, double, double);
    } members[] = {
        {TBaseRamen::kListLeftColumn, C, g->LeftColumnMoments().data(), g->GetColumnPoints(),
         [](const GableOracle& o, double x, double) { return o.LeftColumn(x); }},
        {TBaseRamen::kListRightColumn, C, g->RightColumnMoments().data(), g->GetColumnPoints(),
         [](const GableOracle& o, double x, double) { return o.RightColumn(x); }},
        {TBaseRamen::kListLeftBeam, B, g->LeftBeamMoments().data(), g->GetBeamPoints(),
         [](const GableOracle& o, double x, double B) { return o.LeftRafter(x, B); }},
        {TBaseRamen::kListBeam, B, g->BeamMoments().data(), g->GetBeamPoints(),
         [](const GableOracle& o, double x, double B) { return o.RightRafter(x, B); }},
    };
    double largest = 0;
    for (const auto& m : members) {
      for (double x : {0.0, m.length}) largest = std::max(largest, std::fabs(m.want(o, x, B)));
      for (int j = 0; j < m.count; ++j) largest = std::max(largest, std::fabs(m.want(o, 5.0 * j, B)));
    }
    const double tolerance = 0.005 * largest + 0.01;
    for (const auto& m : members) {
      SCOPED_TRACE("list " + std::to_string(m.list));
      for (int j = 0; j < m.count; ++j) {
        EXPECT_NEAR(m.values[j], m.want(o, 5.0 * j, B), tolerance) << "point " << j;
      }
      std::vector<double> places = {0.0, m.length};
      for (double x : g->LoadPointsOn(m.list)) places.push_back(x);
      double extreme = 0;
      for (int j = 0; j < m.count; ++j) places.push_back(5.0 * j);
      for (double x : places) {
        const double want = m.want(o, x, B);
        EXPECT_NEAR(g->MomentAt(m.list, x), want, tolerance) << "at " << x << " cm";
        if (std::fabs(want) > std::fabs(extreme)) extreme = want;
      }
      EXPECT_NEAR(g->LargestMoment(m.list).value, extreme, 0.01);
    }
  }
}

}  // namespace
}  // namespace fremoa::test
