// The gable frame's construction, geometry rules and fitting of loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gable_support.h"

namespace fremoa::test {
namespace {

using L = TLoadObject;

struct Dims {
  int width, column, height, beam;
};

void ExpectDims(const Tyamagata_pin& g, Dims d) {
  EXPECT_EQ(g.GetWidth(), d.width);
  EXPECT_EQ(g.GetColumnLength(), d.column);
  EXPECT_EQ(g.GetHeight(), d.height);
  EXPECT_EQ(g.GetBeamLength(), d.beam);
}

TEST(GableGeometry, NewFrame) {
  Tyamagata_pin g;
  EXPECT_EQ(g.GetKindName(), "yamagata_pin");
  EXPECT_EQ(g.GetNodeCount(), 5);
  ExpectDims(g, {100, 100, 200, 112});
  EXPECT_EQ(g.GetLoadCount(), 0);
}

TEST(GableGeometry, RulesAfterEachSetter) {
  struct Row {
    const char* what;
    std::function<void(Tyamagata_pin&)> steps;
    Dims after;
  };
  const std::vector<Row> rows = {
      {"eave raised to 198 lifts the ridge to keep W div 20 of rise",
       [](Tyamagata_pin& g) { g.SetColumnLength(198); }, {100, 198, 203, 50}},
      {"a ridge below 200 becomes 200", [](Tyamagata_pin& g) { g.SetHeight(150); },
       {100, 100, 200, 112}},
      {"a ridge of 200 over an eave of 198 lowers the eave to 195",
       [](Tyamagata_pin& g) {
         g.SetColumnLength(198);
         g.SetHeight(200);
       },
       {100, 195, 200, 50}},
      {"an eave of 1500 lifts the ridge past the setter's limit",
       [](Tyamagata_pin& g) { g.SetColumnLength(1500); }, {100, 1500, 1505, 50}},
      {"rafter of exactly 68.5 goes to the even 68",
       [](Tyamagata_pin& g) {
         g.SetColumnLength(156);
         g.SetWidth(105);
       },
       {105, 156, 200, 68}},
      {"a new width does not compare the rise with it",
       [](Tyamagata_pin& g) {
         g.SetColumnLength(150);
         g.SetWidth(2000);
       },
       {2000, 150, 200, 1001}},
      {"a rafter length set directly is replaced at once",
       [](Tyamagata_pin& g) {
         g.SetWidth(1000);
         g.SetHeight(400);
         g.SetColumnLength(300);
         g.SetBeamLength(700);
       },
       {1000, 300, 400, 510}},
      {"out-of-limit values change nothing",
       [](Tyamagata_pin& g) {
         g.SetHeight(1501);
         g.SetColumnLength(99);
         g.SetWidth(2001);
       },
       {100, 100, 200, 112}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Tyamagata_pin g;
    r.steps(g);
    ExpectDims(g, r.after);
  }
}

TEST(GableGeometry, LoadsFittedToTheFrame) {
  auto g = MakeGable(1000, 300, 400);
  struct Row {
    int kind, p0, p1, member, want0, want1;
  };
  const Row rows[] = {
      {L::kDistributed, 300, 400, L::kBeam, 0, 500},       // becomes the left half
      {L::kDistributed, 600, 700, L::kBeam, 500, 1000},    // the right half
      {L::kDistributed, 0, 1000, L::kBeam, 0, 1000},       // the whole beam stays
      {L::kDistributed, -20, 1200, L::kBeam, 0, 1000},     // clamped to the span first
      {L::kDistributed, 350, 380, L::kLeftColumn, 301, 400},  // roof side above the eave
      {L::kDistributed, 300, 310, L::kRightColumn, 301, 400},
      {L::kDistributed, 100, 200, L::kLeftColumn, 0, 300},    // the whole column
      {L::kConcentrated, 0, 0, L::kRightColumn, 1, 0},
      {L::kConcentrated, 350, 350, L::kRightColumn, 300, 350},
      {L::kConcentrated, 900, 900, L::kLeftColumn, 300, 400},
      {L::kConcentrated, 0, 0, L::kBeam, 0, 0},  // a beam point load may stand at the eave
  };
  for (const Row& r : rows) {
    TLoadObject load = MakeLoad("x", r.kind, 1000, r.p0, r.p1, r.member);
    ASSERT_TRUE(g->AddLoad(load));
  }
  for (int i = 0; i < g->GetLoadCount(); ++i) {
    SCOPED_TRACE(::testing::Message() << "load " << i);
    EXPECT_EQ(g->GetLoad(i).Getpoint(0), rows[i].want0);
    EXPECT_EQ(g->GetLoad(i).Getpoint(1), rows[i].want1);
  }

  // An odd span: W div 2 is 500.
  auto odd = MakeGable(1001, 300, 400);
  AddLoad(*odd, "x", L::kDistributed, 1000, 500, 600, L::kBeam);
  EXPECT_EQ(odd->GetLoad(0).Getpoint(0), 500);
  EXPECT_EQ(odd->GetLoad(0).Getpoint(1), 1001);
}

TEST(GableGeometry, LoadsFollowTheEaveWhenItMoves) {
  auto g = MakeGable(1000, 300, 400);
  AddLoad(*g, "roof", L::kDistributed, 1000, 301, 400, L::kLeftColumn);
  AddLoad(*g, "col", L::kDistributed, 1000, 0, 300, L::kRightColumn);
  g->SetColumnLength(250);
  EXPECT_EQ(g->GetLoad(0).Getpoint(0), 251);
  EXPECT_EQ(g->GetLoad(0).Getpoint(1), 400);
  EXPECT_EQ(g->GetLoad(1).Getpoint(1), 250);
}

}  // namespace
}  // namespace fremoa::test
