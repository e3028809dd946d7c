// Steel grades, the section quantities of each kind and the width-thickness check, on
// rows of the tables in data/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_section.h"
#include "check/steel_grade.h"
#include "check_fixtures.h"
#include "sections/kouzailist.h"
#include "temp_dir.h"

namespace fremoa::check {
namespace {

using test::Section;

TEST(SteelGrades, StrengthsLookupAndDefaults) {
  struct Case {
    const char* name;
    double F;
  };
  const Case grades[] = {{"SS400", 235},  {"SN400B", 235}, {"STK400", 235}, {"STKR400", 235},
                         {"SSC400", 235}, {"BCR295", 295}, {"SM490A", 325}, {"SN490B", 325},
                         {"STK490", 325}, {"STKR490", 325}};
  ASSERT_EQ(SteelGrades().size(), std::size(grades));
  for (std::size_t i = 0; i < std::size(grades); ++i) {
    EXPECT_EQ(SteelGrades()[i].name, grades[i].name);
    const SteelGrade* g = FindSteelGrade(grades[i].name);
    ASSERT_NE(g, nullptr) << grades[i].name;
    EXPECT_EQ(g->F_Nmm2, grades[i].F);
  }
  EXPECT_EQ(FindSteelGrade("ss400"), nullptr);
  EXPECT_EQ(FindSteelGrade("SS400 "), nullptr);
  EXPECT_EQ(FindSteelGrade(""), nullptr);

  // Kind codes as the tables use them: 1 鋼管, 2 角パイプ, 3 H, 5 L, 7 リップみぞ, 8 みぞ.
  const std::pair<int, const char*> defaults[] = {
      {1, "STK400"}, {2, "STKR400"}, {3, "SS400"}, {5, "SS400"}, {7, "SSC400"},
      {8, "SS400"},  {0, "SS400"},   {4, "SS400"}, {9, "SS400"}};
  for (auto [kind, name] : defaults) EXPECT_EQ(DefaultSteelGrade(kind).name, name) << kind;
}

TEST(CheckSection, QuantitiesOfEachCheckedKindInMm) {
  // H-200×100×5.5×8: Aw = (200 − 2·8)·5.5 = 1012 mm²; Af = 800 mm²; i = 26.05 mm.
  const CheckSection h = test::H200();
  ASSERT_TRUE(h.checked);
  EXPECT_EQ(h.shape, SectionShape::kH);
  EXPECT_NEAR(h.A_mm2, 2667.0, 1e-3);
  EXPECT_NEAR(h.Zx_mm3, 180570.0, 1e-2);
  EXPECT_NEAR(h.ix_mm, 82.3, 1e-4);
  EXPECT_NEAR(h.iy_mm, 22.4, 1e-4);
  EXPECT_DOUBLE_EQ(h.Aw_mm2, 1012.0);
  EXPECT_DOUBLE_EQ(h.Af_mm2, 800.0);
  EXPECT_NEAR(h.iFlange_mm, 26.047, 1e-3);

  // [-150×75×6.5×10 (slots H, B, t1, t2, r1, r2): Aw = 130·6.5 = 845; Af = 750;
  // i = √((10·75³/12 + 25·6.5³/12)/(750 + 162.5)) = √((351,563 + 572)/912.5) = 19.644.
  const CheckSection c = MakeCheckSection(
      Section("8,[-150×75×6.5×10,23.71,18.61,861.09,116.93,6.03,2.22,114.81,22.38,150,75,6.5,10,10,5"));
  ASSERT_TRUE(c.checked);
  EXPECT_EQ(c.shape, SectionShape::kChannel);
  EXPECT_DOUBLE_EQ(c.Aw_mm2, 845.0);
  EXPECT_DOUBLE_EQ(c.Af_mm2, 750.0);
  EXPECT_NEAR(c.iFlange_mm, 19.644, 1e-3);

  // □-100×50×3.2 (slots H, B, t): Aw = 2·(100 − 6.4)·3.2 = 599.04; no lateral buckling.
  const CheckSection t = MakeCheckSection(
      Section("2,□-100×50×3.2,8.93,7.01,112.29,37.95,3.55,2.06,22.46,15.18,100,50,3.2"));
  ASSERT_TRUE(t.checked);
  EXPECT_NEAR(t.Aw_mm2, 599.04, 1e-4);
  EXPECT_NEAR(t.t1_mm, 3.2, 1e-6);
  EXPECT_FALSE(t.LateralBuckling());

  // ○-48.6×2.3 (slots H = D, t1): Aw = A/2 = 167.5.
  const CheckSection p =
      MakeCheckSection(Section("1,○-48.6×2.3,3.35,2.63,8.99,8.99,1.64,1.64,3.7,3.7,48.6,2.3"));
  ASSERT_TRUE(p.checked);
  EXPECT_NEAR(p.Aw_mm2, 167.5, 1e-4);
  EXPECT_NEAR(p.H_mm, 48.6, 1e-5);
}

TEST(CheckSection, SectionsLeftOutGiveTheirReason) {
  struct Case {
    const char* what;
    const char* line;  // empty: an unset section
    const char* reason;
  };
  const Case cases[] = {
      {"L", "5,L-40×40×3,2.34,1.83,3.53,3.53,1.23,1.23,1.21,1.21,40,40,3,4.5,2",
       "この断面は断面検定の対象外です"},
      {"リップみぞ", "7,C-60×30×10×1.6,2.07,1.63,11.64,2.56,2.37,1.11,3.88,1.32,60,30,10,1.6",
       "この断面は断面検定の対象外です"},
      {"kind 4", "4,X,1,1,1,1,1,1,1,1,100,50,5,7,8", "この断面は断面検定の対象外です"},
      {"kind 9", "9,X,1,1,1,1,1,1,1,1,1,2,3,4,5,6,a,b,c,d,e,f", "この断面は断面検定の対象外です"},
      {"unset", "", "鋼材がセットされていません。"},
      {"H without web height", "3,X,10,1,10,1,1,1,10,1,20,100,5.5,10,8",
       "断面の寸法または断面性能が正しくないため断面検定できません"},
      {"H with Zx 0", "3,X,10,1,10,1,1,1,0,1,200,100,5.5,8,8",
       "断面の寸法または断面性能が正しくないため断面検定できません"},
      {"tube closed by its walls", "2,X,1,1,1,1,1,1,1,1,6,6,3",
       "断面の寸法または断面性能が正しくないため断面検定できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckSection s = MakeCheckSection(*c.line ? Section(c.line) : Tkouzai());
    EXPECT_FALSE(s.checked);
    EXPECT_EQ(s.reason, c.reason);
    EXPECT_TRUE(CheckWidthThickness(s, 235.0, MemberRole::kBeam).empty());
  }
}

// The row of that designation in a table of data/.
Tkouzai TableRow(const std::string& file, const std::string& name) {
  TkouzaiList list;
  list.LoadFromFile(fremoa::test::SourceDir() + "/data/" + file);
  for (int i = 0; i < list.Count(); ++i) {
    if (list.GetItems(i).getName() == name) return Section(list.GetItems(i).GetString());
  }
  ADD_FAILURE() << name << " not in " << file;
  return Tkouzai();
}

// Limits for F = 235: √(E/F) = 29.535; flange 0.53·29.535 = 15.65; web 2.4·29.535 = 70.88
// in a beam, 1.6·29.535 = 47.26 in a column and for a tube wall; pipe 0.114·E/F = 99.45.
// F = 325: √(E/F) = 25.115, tube 40.18; pipe 71.91.
TEST(WidthThickness, TableSectionsAgainstTheirLimits) {
  struct Part {
    const char* part;
    double value, limit;
    bool ok;
  };
  struct Case {
    const char* file;
    const char* name;
    double F;
    MemberRole role;
    std::vector<Part> parts;
  };
  const Case cases[] = {
      // Flange 50/8 = 6.25; web 184/5.5 = 33.45.
      {"H型鋼.dat", "H-200×100×5.5×8", 235, MemberRole::kBeam,
       {{"flange", 6.25, 15.65, true}, {"web", 33.45, 70.88, true}}},
      // Web (596 − 30)/10 = 56.6: fine in a beam, too slender in a column.
      {"H型鋼.dat", "H-596×199×10×15", 235, MemberRole::kBeam,
       {{"flange", 6.633, 15.65, true}, {"web", 56.6, 70.88, true}}},
      {"H型鋼.dat", "H-596×199×10×15", 235, MemberRole::kColumn,
       {{"flange", 6.633, 15.65, true}, {"web", 56.6, 47.26, false}}},
      // A channel's flange stands out on one side: B/t2 = 65/8 = 8.125; web 109/6 = 18.17.
      {"みぞ型鋼.dat", "[-125×65×6×8", 235, MemberRole::kColumn,
       {{"flange", 8.125, 15.65, true}, {"web", 18.17, 47.26, true}}},
      // 300/6 = 50 > 47.26.
      {"角パイプ.dat", "□-300×300×6", 235, MemberRole::kBeam, {{"wall", 50.0, 47.26, false}}},
      // The wider side governs: 150/3.2 = 46.875 (B/t would be 31.25): fine for STKR400,
      // not for STKR490.
      {"角パイプ.dat", "□-150×100×3.2", 235, MemberRole::kBeam, {{"wall", 46.875, 47.26, true}}},
      {"角パイプ.dat", "□-150×100×3.2", 325, MemberRole::kBeam, {{"wall", 46.875, 40.18, false}}},
      // 318.5/6 = 53.08.
      {"鋼管.dat", "○-318.5×6", 325, MemberRole::kColumn, {{"wall", 53.083, 71.91, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " F " << c.F);
    const CheckSection s = MakeCheckSection(TableRow(c.file, c.name));
    const std::vector<WidthThickness> got = CheckWidthThickness(s, c.F, c.role);
    ASSERT_EQ(got.size(), c.parts.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].part, c.parts[i].part);
      EXPECT_NEAR(got[i].value, c.parts[i].value, 5e-3);
      EXPECT_NEAR(got[i].limit, c.parts[i].limit, 5e-3);
      EXPECT_EQ(got[i].ok, c.parts[i].ok);
    }
  }
}

}  // namespace
}  // namespace fremoa::check
