// The load list's rows name each load's member as the sheet's load list does, with the
// signed size and the position in metres.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frames/frametypes.h"
#include "model/loadobject.h"
#include "report/report.h"

namespace fremoa {
namespace {

// Sizes are in N or N/m and places in cm, so -2500 over 0 to 1000 must read −2.5 kN/m and 0–10 m.
// The load's name is not a field of its own: it is the part of the label before the first two
// spaces.
struct Case {
  const char* what;
  int frame;
  int kind, size, p0, p1, member;
  const char* label;
};

using L = TLoadObject;

// Portal 10 m x 3 m; gable 10 m span, 3 m eaves, 4 m ridge.
const Case kCases[] = {
    {"portal beam, distributed, negative", kPortalFrame, L::kDistributed, -2500, 0, 1000, L::kBeam,
     "屋根荷重  −2.5 kN/m  梁 0–10 m"},
    {"portal beam, point", kPortalFrame, L::kConcentrated, 10000, 250, 250, L::kBeam, "P  10 kN  梁 2.5 m"},
    {"portal left column, point", kPortalFrame, L::kConcentrated, 1234, 120, 120, L::kLeftColumn,
     "P  1.234 kN  左柱 1.2 m"},
    {"portal right column, wind", kPortalFrame, L::kDistributed, -800, 0, 300, L::kRightColumn,
     "P  −0.8 kN/m  右柱 0–3 m"},
    {"gable whole roof", kGableFrame, L::kDistributed, 4000, 0, 1000, L::kBeam, "P  4 kN/m  梁 0–10 m"},
    {"gable left half", kGableFrame, L::kDistributed, 4000, 0, 500, L::kBeam, "P  4 kN/m  左梁 0–5 m"},
    {"gable right half", kGableFrame, L::kDistributed, 4000, 500, 1000, L::kBeam, "P  4 kN/m  右梁 5–10 m"},
    {"gable point, left rafter", kGableFrame, L::kConcentrated, 5000, 205, 205, L::kBeam, "P  5 kN  左梁 2.05 m"},
    {"gable point, right rafter", kGableFrame, L::kConcentrated, 5000, 700, 700, L::kBeam, "P  5 kN  右梁 7 m"},
    {"gable left roof side", kGableFrame, L::kDistributed, -1500, 301, 400, L::kLeftColumn,
     "P  −1.5 kN/m  左屋根面 3.01–4 m"},
    {"gable right roof side", kGableFrame, L::kDistributed, -1500, 301, 400, L::kRightColumn,
     "P  −1.5 kN/m  右屋根面 3.01–4 m"},
    {"gable left column", kGableFrame, L::kDistributed, 1000, 0, 300, L::kLeftColumn, "P  1 kN/m  左柱 0–3 m"},
};

// The member field of the sheet's load-list line.
std::string SheetMember(const std::string& line) {
  // The member is the third field, after name and kind, so a must land on the second comma. A
  // comma in a load's name would shift the fields.
  const std::size_t a = line.find(',', line.find(',') + 1);
  return line.substr(a + 1, line.find(',', a + 1) - a - 1);
}

TEST(LoadListLabel, NamesTheMemberAsTheSheetDoes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TBaseRamen> m = CreateFrame(c.frame);
    m->SetWidth(1000);
    if (c.frame == kGableFrame) {
      // Only the gable has a ridge apart from its eaves. With these values a column load from 301
      // to 400 lies on the roof side, and the span's middle, 500, divides left rafter from right.
      m->SetHeight(400);
      m->SetColumnLength(300);
    } else {
      m->SetHeight(300);
    }
    // Taking the name from the expected label keeps the two from drifting apart when a case is
    // added.
    const std::string name = std::string(c.label).substr(0, std::string(c.label).find("  "));
    std::string line;
    MakeLoadLine(name, static_cast<std::uint8_t>(c.kind), {c.size, c.size}, {c.p0, c.p1},
                 static_cast<std::uint8_t>(c.member), line);
    TLoadObject load;
    load.SetStrings(line);
    ASSERT_TRUE(m->AddLoad(load));
    // LoadListLabel and LoadListLine take the load's index, and the load just added is the last
    // one.
    const int last = m->GetLoadCount() - 1;
    EXPECT_EQ(LoadListLabel(*m, last), c.label);
    const std::string member = SheetMember(LoadListLine(*m, last));
    // The spaces around the member make the match exact: a sheet that said 梁 where the label says
    // 左梁 would otherwise pass, since the shorter name is contained in the longer.
    EXPECT_NE(std::string(c.label).find("  " + member + " "), std::string::npos) << member;
  }
}

// The row's detail names the case, with its pattern when that is not 1.
TEST(LoadListDetail, NamesThePatternWhenNotOne) {
  std::unique_ptr<TBaseRamen> m = CreateFrame(kPortalFrame);
  m->SetWidth(1000);
  std::string line;
  MakeLoadLine("雪", L::kDistributed, {1000}, {0, 1000}, L::kBeam, line);
  TLoadObject load;
  load.SetStrings(line);
  // The same load goes in three times, so the three details can differ only by case and pattern: S
  // with pattern 2 shows "S2", S with the default pattern shows no number, and no case at all
  // shows 未分類.
  ASSERT_TRUE(m->AddLoad(load, LoadCase::S, 2));
  ASSERT_TRUE(m->AddLoad(load, LoadCase::S));
  ASSERT_TRUE(m->AddLoad(load));
  EXPECT_EQ(LoadListDetail(*m, 0), "等分布荷重・下向き・積雪荷重 S2");
  EXPECT_EQ(LoadListDetail(*m, 1), "等分布荷重・下向き・積雪荷重");
  EXPECT_EQ(LoadListDetail(*m, 2), "等分布荷重・下向き・未分類");
}

}  // namespace
}  // namespace fremoa
