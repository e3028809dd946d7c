// The case kept beside every load, the 多雪区域 flag, and the combinations formed from them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/combinations.h"
#include "model/loadcase.h"
#include "platform/errors.h"
#include "test_frame.h"

namespace fremoa {
namespace {

using test::TestFrame;

TLoadObject Load(const std::string& name) {
  TLoadObject load;
  load.SetStrings("LoadObject," + name + ",0,1000,1000,50,50,0,");
  return load;
}

// "name:letter" for every load, so that a load and its case are checked together.
std::vector<std::string> NamesAndCases(const TBaseRamen& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.GetLoadCount(); ++i) {
    out.push_back(m.GetLoad(i).Getname() + ":" + LoadCaseLetter(m.GetLoadCase(i)));
  }
  return out;
}

TEST(LoadCases, LettersAndNames) {
  const std::vector<std::string> letters = {"G", "P", "S", "W", "K"};
  const std::vector<std::string> names = {"固定荷重", "積載荷重", "積雪荷重", "風荷重", "地震荷重"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(LoadCaseLetter(kLoadCases[i]), letters[i]);
    EXPECT_EQ(LoadCaseName(kLoadCases[i]), names[i]);
    EXPECT_EQ(LoadCaseFromLetter(letters[i]), kLoadCases[i]);
  }
  EXPECT_EQ(LoadCaseLetter(LoadCase::None), "");
  EXPECT_EQ(LoadCaseName(LoadCase::None), "未分類");
  for (const char* bad : {"", "g", "GG", "N", " G"}) EXPECT_FALSE(LoadCaseFromLetter(bad)) << bad;
}

TEST(LoadCases, StayWithTheirLoadsThroughTheList) {
  TestFrame m;
  auto a = Load("a"), b = Load("b"), c = Load("c"), d = Load("d");
  ASSERT_TRUE(m.AddLoad(a));  // a load added without a case is 未分類
  ASSERT_TRUE(m.AddLoad(b, LoadCase::W));
  ASSERT_TRUE(m.AddLoad(c, LoadCase::G));
  ASSERT_TRUE(m.AddLoad(d, LoadCase::K));
  EXPECT_EQ(NamesAndCases(m), (std::vector<std::string>{"a:", "b:W", "c:G", "d:K"}));
  EXPECT_TRUE(m.HasLoadCases());

  m.DeleteLoad(1);
  EXPECT_EQ(NamesAndCases(m), (std::vector<std::string>{"a:", "c:G", "d:K"}));
  m.SetLoadCase(0, LoadCase::S);
  m.DeleteLoad(2);
  // The slot the last deletion freed holds no stale case for the next load.
  auto e = Load("e");
  ASSERT_TRUE(m.AddLoad(e));
  EXPECT_EQ(NamesAndCases(m), (std::vector<std::string>{"a:S", "c:G", "e:"}));

  EXPECT_THROW(m.GetLoadCase(3), IndexError);
  EXPECT_THROW(m.GetLoadCase(-1), IndexError);
  EXPECT_THROW(m.SetLoadCase(3, LoadCase::G), IndexError);

  m.ClearLoads();
  ASSERT_TRUE(m.AddLoad(a));
  EXPECT_EQ(NamesAndCases(m), (std::vector<std::string>{"a:"}));
  EXPECT_FALSE(m.HasLoadCases());

  // A full list refuses the load and its case alike.
  for (int i = 1; i < TBaseRamen::kMaxLoads; ++i) ASSERT_TRUE(m.AddLoad(a, LoadCase::P));
  EXPECT_FALSE(m.AddLoad(b, LoadCase::W));
  EXPECT_EQ(m.GetLoadCase(TBaseRamen::kMaxLoads - 1), LoadCase::P);
}

TEST(LoadCases, ANewDesignOrAReadFileStartsWithoutCasesOrSnow) {
  TestFrame m;
  auto a = Load("a");
  m.AddLoad(a, LoadCase::G);
  m.SetHeavySnow(true);
  m.ResetDefaults();
  EXPECT_FALSE(m.GetHeavySnow());
  EXPECT_EQ(m.GetLoadCount(), 0);

  // A file's loads come in 未分類 and without the flag, whatever the model held before;
  // the file's own block (if any) is applied afterwards.
  TestFrame source;
  Tkouzai section;
  section.SetString(test::kSectionLine);
  source.SetBeam(section);
  source.SetColumn(section);
  auto b = Load("b");
  source.AddLoad(a);
  source.AddLoad(b);
  TestFrame target;
  target.AddLoad(a, LoadCase::W);
  target.SetHeavySnow(true);
  target.LoadFromLines(source.SaveToLines());
  EXPECT_EQ(NamesAndCases(target), (std::vector<std::string>{"a:", "b:"}));
  EXPECT_FALSE(target.GetHeavySnow());
}

// ---- combinations ------------------------------------------------------------------

// One expected combination: name, 長期?, 右から?, factors G P S W K.
struct Row {
  std::string name;
  bool longTerm;
  bool mirrored;
  std::array<double, 5> factors;
};

void ExpectRows(const std::vector<LoadCombination>& got, const std::vector<Row>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].longTerm, want[i].longTerm);
    EXPECT_EQ(got[i].mirrored, want[i].mirrored);
    EXPECT_EQ(got[i].factors, want[i].factors);
  }
}

std::array<bool, 5> Present(const std::string& letters) {
  std::array<bool, 5> present{};
  for (char ch : letters) present[static_cast<std::size_t>(*LoadCaseFromLetter(std::string(1, ch))) - 1] = true;
  return present;
}

TEST(Combinations, GeneralRegionWithEveryCase) {
  ExpectRows(MakeCombinations(Present("GPSWK"), false),
             {{"長期", true, false, {1, 1, 0, 0, 0}},
              {"短期 積雪時", false, false, {1, 1, 1, 0, 0}},
              {"短期 暴風時 左から", false, false, {1, 1, 0, 1, 0}},
              {"短期 暴風時 右から", false, true, {1, 1, 0, 1, 0}},
              {"短期 地震時 左から", false, false, {1, 1, 0, 0, 1}},
              {"短期 地震時 右から", false, true, {1, 1, 0, 0, 1}}});
}

TEST(Combinations, HeavySnowRegionWithEveryCase) {
  ExpectRows(MakeCombinations(Present("GPSWK"), true),
             {{"長期 常時", true, false, {1, 1, 0, 0, 0}},
              {"長期 積雪時", true, false, {1, 1, 0.7, 0, 0}},
              {"短期 積雪時", false, false, {1, 1, 1, 0, 0}},
              {"短期 暴風時 左から", false, false, {1, 1, 0, 1, 0}},
              {"短期 暴風時 右から", false, true, {1, 1, 0, 1, 0}},
              {"短期 暴風時 積雪 左から", false, false, {1, 1, 0.35, 1, 0}},
              {"短期 暴風時 積雪 右から", false, true, {1, 1, 0.35, 1, 0}},
              {"短期 地震時 左から", false, false, {1, 1, 0.35, 0, 1}},
              {"短期 地震時 右から", false, true, {1, 1, 0.35, 0, 1}}});
}

TEST(Combinations, OnlyThoseWhoseDefiningCasesHaveLoads) {
  struct Case {
    const char* present;
    bool heavySnow;
    std::vector<std::string> names;
  } cases[] = {
      {"", false, {}},
      {"", true, {}},
      {"G", false, {"長期"}},
      {"P", true, {"長期 常時"}},
      {"GW", false, {"長期", "短期 暴風時 左から", "短期 暴風時 右から"}},
      // Wind alone: no 長期, since nothing would be in it.
      {"W", false, {"短期 暴風時 左から", "短期 暴風時 右から"}},
      {"S", false, {"短期 積雪時"}},
      {"S", true, {"長期 積雪時", "短期 積雪時"}},
      // Without snow the region changes nothing but the names; no 暴風時 積雪, which would
      // repeat 暴風時.
      {"GWK", true, {"長期 常時", "短期 暴風時 左から", "短期 暴風時 右から", "短期 地震時 左から", "短期 地震時 右から"}},
      {"GSK", false, {"長期", "短期 積雪時", "短期 地震時 左から", "短期 地震時 右から"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.present << (c.heavySnow ? " 多雪" : " 一般"));
    std::vector<std::string> names;
    for (const LoadCombination& comb : MakeCombinations(Present(c.present), c.heavySnow)) {
      names.push_back(comb.name);
    }
    EXPECT_EQ(names, c.names);
  }
}

TEST(Combinations, TermsOfAModel) {
  TestFrame m;
  auto load = Load("x");
  m.AddLoad(load, LoadCase::G);  // 0
  m.AddLoad(load);               // 1: 未分類, in no combination
  m.AddLoad(load, LoadCase::W);  // 2
  m.AddLoad(load, LoadCase::S);  // 3
  m.AddLoad(load, LoadCase::W);  // 4
  EXPECT_TRUE(MakeCombinations(TestFrame()).empty());

  m.SetHeavySnow(true);
  const std::vector<LoadCombination> all = MakeCombinations(m);
  std::vector<std::string> summary;
  for (const LoadCombination& c : all) {
    std::string s = c.name + ":";
    for (const CombinationTerm& t : TermsOf(c, m)) {
      s += " " + std::to_string(t.load) + "x" + std::to_string(t.factor).substr(0, 4) + (t.mirrored ? "m" : "");
    }
    summary.push_back(s);
  }
  EXPECT_EQ(summary, (std::vector<std::string>{
                         "長期 常時: 0x1.00",
                         "長期 積雪時: 0x1.00 3x0.70",
                         "短期 積雪時: 0x1.00 3x1.00",
                         "短期 暴風時 左から: 0x1.00 2x1.00 4x1.00",
                         "短期 暴風時 右から: 0x1.00 2x1.00m 4x1.00m",
                         "短期 暴風時 積雪 左から: 0x1.00 2x1.00 3x0.35 4x1.00",
                         // Only wind and earthquake loads are mirrored, never the snow.
                         "短期 暴風時 積雪 右から: 0x1.00 2x1.00m 3x0.35 4x1.00m",
                     }));

  // Without any case, the same loads give no combination at all.
  for (int i = 0; i < m.GetLoadCount(); ++i) m.SetLoadCase(i, LoadCase::None);
  EXPECT_TRUE(MakeCombinations(m).empty());
}

// ---- patterns --------------------------------------------------------------------

// Pattern numbers by case letter, e.g. {"G", ""}, {"S", "12"}: the numbers the case's loads carry.
std::array<std::vector<int>, 5> Patterns(const std::vector<std::pair<char, std::string>>& given) {
  std::array<std::vector<int>, 5> out;
  for (const auto& [letter, numbers] : given) {
    auto& list = out[static_cast<std::size_t>(*LoadCaseFromLetter(std::string(1, letter))) - 1];
    for (char n : numbers) list.push_back(n - '0');
  }
  return out;
}

// "name GPSWK-patterns", e.g. "短期 積雪時 S2 00200".
std::vector<std::string> NamesAndPatterns(const std::vector<LoadCombination>& all) {
  std::vector<std::string> out;
  for (const LoadCombination& c : all) {
    std::string p;
    for (int n : c.patterns) p += std::to_string(n);
    out.push_back(c.name + " " + p);
  }
  return out;
}

TEST(Combinations, FormedOncePerPattern) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, std::string>> patterns;
    bool heavySnow;
    std::vector<std::string> want;
  } cases[] = {
      {"snow in two patterns", {{'G', "1"}, {'S', "12"}, {'W', "1"}}, false,
       {"長期 00000", "短期 積雪時 S1 00100", "短期 積雪時 S2 00200", "短期 暴風時 左から 00000",
        "短期 暴風時 右から 00000"}},
      // The mark goes before the direction; each pattern gives both directions.
      {"wind in two patterns", {{'G', "1"}, {'W', "13"}}, false,
       {"長期 00000", "短期 暴風時 W1 左から 00010", "短期 暴風時 W1 右から 00010",
        "短期 暴風時 W3 左から 00030", "短期 暴風時 W3 右から 00030"}},
      // Two cases with patterns in one combination: every pairing, marks in case order,
      // the later case running fastest. 地震時 keeps 0.35 S and so its snow patterns.
      {"snow and wind in the heavy-snow region", {{'G', "1"}, {'S', "12"}, {'W', "12"}, {'K', "1"}}, true,
       {"長期 常時 00000", "長期 積雪時 S1 00100", "長期 積雪時 S2 00200", "短期 積雪時 S1 00100",
        "短期 積雪時 S2 00200", "短期 暴風時 W1 左から 00010", "短期 暴風時 W1 右から 00010",
        "短期 暴風時 W2 左から 00020", "短期 暴風時 W2 右から 00020",
        "短期 暴風時 積雪 S1 W1 左から 00110", "短期 暴風時 積雪 S1 W1 右から 00110",
        "短期 暴風時 積雪 S1 W2 左から 00120", "短期 暴風時 積雪 S1 W2 右から 00120",
        "短期 暴風時 積雪 S2 W1 左から 00210", "短期 暴風時 積雪 S2 W1 右から 00210",
        "短期 暴風時 積雪 S2 W2 左から 00220", "短期 暴風時 積雪 S2 W2 右から 00220",
        "短期 地震時 S1 左から 00100", "短期 地震時 S1 右から 00100", "短期 地震時 S2 左から 00200",
        "短期 地震時 S2 右から 00200"}},
      // 積載荷重 is in every combination: 長期 too is formed per pattern.
      {"live load in two patterns", {{'P', "12"}, {'S', "1"}}, false,
       {"長期 P1 01000", "長期 P2 02000", "短期 積雪時 P1 01000", "短期 積雪時 P2 02000"}},
      // One pattern, whatever its number, is no choice: no mark, every load of the case.
      {"one pattern numbered 3", {{'G', "1"}, {'S', "3"}}, false, {"長期 00000", "短期 積雪時 00000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LoadCombination> all = MakeCombinations(Patterns(c.patterns), c.heavySnow);
    EXPECT_EQ(NamesAndPatterns(all), c.want);
    // The factors and the term come with the name, whatever the pattern.
    for (const LoadCombination& comb : all) {
      if (comb.name.rfind("短期 暴風時 積雪 ", 0) == 0) {
        EXPECT_EQ(comb.factors[2], 0.35) << comb.name;
      }
      if (comb.name.rfind("長期 積雪時 ", 0) == 0) {
        EXPECT_EQ(comb.factors[2], 0.7) << comb.name;
      }
      EXPECT_EQ(comb.longTerm, comb.name.rfind("長期", 0) == 0) << comb.name;
    }
  }
}

TEST(Combinations, APatternTakesOnlyItsLoadsOfTheCase) {
  TestFrame m;
  auto load = Load("x");
  m.AddLoad(load, LoadCase::G);        // 0
  m.AddLoad(load, LoadCase::S);        // 1: pattern 1
  m.AddLoad(load, LoadCase::S, 2);     // 2
  m.AddLoad(load, LoadCase::S, 2);     // 3
  m.AddLoad(load, LoadCase::W, 4);     // 4: wind has one pattern only: no mark
  m.AddLoad(load);                     // 5: 未分類
  std::vector<std::string> summary;
  for (const LoadCombination& c : MakeCombinations(m)) {
    std::string s = c.name + ":";
    for (const CombinationTerm& t : TermsOf(c, m)) s += " " + std::to_string(t.load) + (t.mirrored ? "m" : "");
    summary.push_back(s);
  }
  EXPECT_EQ(summary, (std::vector<std::string>{"長期: 0", "短期 積雪時 S1: 0 1", "短期 積雪時 S2: 0 2 3",
                                               "短期 暴風時 左から: 0 4", "短期 暴風時 右から: 0 4m"}));
}

TEST(LoadCases, PatternsStayWithTheirLoads) {
  TestFrame m;
  auto a = Load("a");
  ASSERT_TRUE(m.AddLoad(a, LoadCase::S, 3));
  ASSERT_TRUE(m.AddLoad(a, LoadCase::W, 2));
  ASSERT_TRUE(m.AddLoad(a, LoadCase::G));
  EXPECT_EQ(m.GetLoadPattern(0), 3);
  m.DeleteLoad(0);
  EXPECT_EQ(m.GetLoadPattern(0), 2);
  ASSERT_TRUE(m.AddLoad(a, LoadCase::P));  // the freed slot holds no stale pattern
  EXPECT_EQ(m.GetLoadPattern(2), 1);
  // A case without patterns has pattern 1 whatever was set; the number comes back with a
  // case that has them.
  m.SetLoadPattern(1, 5);
  EXPECT_EQ(m.GetLoadPattern(1), 1);
  m.SetLoadCase(1, LoadCase::K);
  EXPECT_EQ(m.GetLoadPattern(1), 5);
  for (int bad : {0, 10, -1}) {
    EXPECT_THROW(m.SetLoadPattern(0, bad), IndexError) << bad;
    EXPECT_THROW(m.AddLoad(a, LoadCase::S, bad), IndexError) << bad;
  }
  EXPECT_EQ(m.GetLoadCount(), 3);
  EXPECT_THROW(m.GetLoadPattern(3), IndexError);
  EXPECT_EQ(LoadCaseMark(LoadCase::S, 2), "S2");
  EXPECT_EQ(LoadCaseMark(LoadCase::S, 1), "S");
  EXPECT_EQ(LoadCaseMark(LoadCase::G, 2), "G");
}

}  // namespace
}  // namespace fremoa
