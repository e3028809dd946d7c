// The machine-readable results and the sheet's force and deflection blocks: the JSON of
// both examples read back with the same library and checked against its form, the
// sheet's lines for the hand-worked portal, the limit marks, and the two agreeing.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "analysis/design_states.h"
#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "analysis_support.h"
#include "frames/frametypes.h"
#include "model/loadcase.h"
#include "platform/numfmt.h"
#include "report/forces_sheet.h"
#include "report/results_json.h"

namespace fremoa::test {
namespace {

using Json = nlohmann::json;
using L = TLoadObject;

std::string Example(const char* name) { return std::string(FREMOA_SOURCE_DIR) + "/examples/" + name; }

TEST(ResultsJson, BothExamplesFollowTheForm) {
  struct Case {
    const char* file;
    const char* frame;
    std::vector<std::string> nodes;
    std::vector<std::vector<std::string>> members;  // name, from, to
  };
  const Case cases[] = {
      {"portal.rfd", "portal", {"A", "B", "C", "D"},
       {{"left_column", "A", "B"}, {"beam", "B", "C"}, {"right_column", "D", "C"}}},
      {"gable.rfd", "gable", {"A", "B", "C", "D", "E"},
       {{"left_column", "A", "B"}, {"left_rafter", "B", "C"}, {"right_rafter", "C", "D"},
        {"right_column", "E", "D"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto model = LoadDesignFile(Example(c.file));
    const analysis::Analysis a = analysis::Analyse(analysis::FrameOf(*model));
    const analysis::DesignStates states = analysis::AnalyseStates(*model);
    const std::string text = ResultsJson(*model, states);
    const Json j = Json::parse(text);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.size(), 10u);  // with "conventions", "heavy_snow" and "checks"
    EXPECT_EQ(j["heavy_snow"], model->GetHeavySnow());
    EXPECT_EQ(j["frame"], c.frame);
    EXPECT_EQ(j["units"], Json::parse(R"({"length": "m", "force": "kN", "moment": "kN·m", "displacement": "mm"})"));
    EXPECT_EQ(j["E_kN_per_mm2"], 205);

    ASSERT_EQ(j["nodes"].size(), c.nodes.size());
    for (const std::string& n : c.nodes) {
      ASSERT_TRUE(j["nodes"].contains(n)) << n;
      EXPECT_EQ(j["nodes"][n].size(), 2u);
    }
    EXPECT_EQ(j["nodes"]["A"], Json::array({0, 0}));
    const double span = model->GetWidth() / 100.0;
    EXPECT_DOUBLE_EQ(j["nodes"][c.nodes.back()][0].get<double>(), span);

    ASSERT_EQ(j["members"].size(), c.members.size());
    for (std::size_t k = 0; k < c.members.size(); ++k) {
      const Json& m = j["members"][k];
      EXPECT_EQ(m["name"], c.members[k][0]);
      EXPECT_EQ(m["from"], c.members[k][1]);
      EXPECT_EQ(m["to"], c.members[k][2]);
      EXPECT_GT(m["Ix_cm4"].get<double>(), 0);
    }

    ASSERT_EQ(j["loads"].size(), static_cast<std::size_t>(model->GetLoadCount()));
    for (int i = 0; i < model->GetLoadCount(); ++i) {
      const Json& l = j["loads"][static_cast<std::size_t>(i)];
      const TLoadObject& load = model->GetLoad(i);
      EXPECT_EQ(l["name"], load.Getname());
      EXPECT_EQ(l["kind"], load.GetKind());
      EXPECT_EQ(l["member"], load.GetPosition());
      EXPECT_EQ(l["size_N"], load.GetSize(0));
      EXPECT_EQ(l["start_cm"], load.Getpoint(0));
      EXPECT_EQ(l["end_cm"], load.Getpoint(1));
      EXPECT_TRUE(l["text"].is_string() && !l["text"].get<std::string>().empty());
      const std::string letter = LoadCaseLetter(model->GetLoadCase(i));
      EXPECT_EQ(l["case"], letter.empty() ? Json(nullptr) : Json(letter));
    }

    // 全荷重, then one entry per combination and direction, all at the same points.
    ASSERT_EQ(j["results"].size(), states.states.size());
    for (std::size_t e = 1; e < states.states.size(); ++e) {
      const Json& r = j["results"][e];
      EXPECT_EQ(r["name"], states.states[e].name);
      EXPECT_TRUE(r["mirrored"].is_boolean());
      EXPECT_FALSE(r["factors"].empty());
      for (const auto& [key, value] : r["members"].items()) {
        ASSERT_EQ(value.size(), j["results"][0]["members"][key].size()) << key;
        for (std::size_t i = 0; i < value.size(); ++i) {
          EXPECT_EQ(value[i]["s"], j["results"][0]["members"][key][i]["s"]);
        }
      }
    }
    const Json& r = j["results"][0];
    EXPECT_EQ(r["name"], "全荷重");
    for (const char* side : {"left", "right"}) {
      EXPECT_TRUE(r["reactions"][side]["H"].is_number());
      EXPECT_TRUE(r["reactions"][side]["V"].is_number());
    }
    // Vertical reactions carry the vertical loads.
    double down = 0;
    for (const auto& group : a.frame.loads)
      for (const auto& p : group.parts)
        down -= p.point ? p.fy : p.fy * (p.s2 - p.s1) *
                                     (p.per == analysis::Per::HorizontalProjection
                                          ? span / 2 / a.frame.Length(p.member)
                                          : 1.0);
    EXPECT_NEAR(r["reactions"]["left"]["V"].get<double>() + r["reactions"]["right"]["V"].get<double>(),
                down, 1e-5);

    // The points: s ascending from 0 to the length, the 5 cm grid and every load point
    // on the member present, a repeated s only under a point force.
    ASSERT_EQ(r["members"].size(), c.members.size());
    for (std::size_t k = 0; k < c.members.size(); ++k) {
      SCOPED_TRACE(c.members[k][0]);
      const Json& pts = r["members"][c.members[k][0]];
      const double len = a.frame.Length(static_cast<int>(k));
      std::set<double> loadPoints, pointForces;
      for (const auto& group : a.frame.loads)
        for (const auto& p : group.parts)
          if (p.member == static_cast<int>(k)) {
            loadPoints.insert(p.s1);
            loadPoints.insert(p.s2);
            if (p.point && p.s1 > 0 && p.s1 < len) pointForces.insert(p.s1);
          }
      // A combination from the right adds the points of its mirrored loads.
      for (const auto& group : a.frame.loads)
        for (const auto& p : analysis::Mirrored(a.frame, group).parts)
          if (p.member == static_cast<int>(k) && p.point && p.s1 > 0 && p.s1 < len) pointForces.insert(p.s1);
      ASSERT_GE(pts.size(), 2u);
      EXPECT_EQ(pts.front()["s"], 0);
      EXPECT_NEAR(pts.back()["s"].get<double>(), len, 1e-6);
      std::vector<double> s;
      for (const Json& p : pts) {
        EXPECT_EQ(p.size(), 6u);
        for (const char* key : {"s", "M", "N", "Q", "ux", "uy"}) EXPECT_TRUE(p[key].is_number()) << key;
        s.push_back(p["s"].get<double>());
      }
      auto has = [&](double v) {
        for (double x : s)
          if (std::fabs(x - v) < 1e-6) return true;
        return false;
      };
      for (std::size_t i = 1; i < s.size(); ++i) {
        ASSERT_GE(s[i], s[i - 1]);
        if (s[i] == s[i - 1]) {
          bool under = false;
          for (double f : pointForces) under = under || std::fabs(f - s[i]) < 1e-6;
          EXPECT_TRUE(under) << "s=" << s[i] << " twice";
        }
      }
      for (int g = 0; g * 0.05 < len - 1e-9; ++g) EXPECT_TRUE(has(g * 5 / 100.0)) << g;
      for (double v : loadPoints) EXPECT_TRUE(has(v)) << v;
    }
    // Bases at rest.
    EXPECT_EQ(r["members"]["left_column"][0]["ux"], 0);
    EXPECT_EQ(r["members"]["left_column"][0]["uy"], 0);
  }
}

// One entry per combination and direction, named as on the sheet, with the non-zero
// factors and the direction; the 多雪区域 set writes 0.35 as it is.
TEST(ResultsJson, CombinationEntries) {
  // The example's cases without its patterns (APatternsEntries has those).
  auto model = LoadDesignFile(Example("gable20.rfd"));
  for (int i = 0; i < model->GetLoadCount(); ++i) model->SetLoadPattern(i, 1);
  struct Entry {
    const char* name;
    const char* factors;
    bool mirrored;
  };
  const std::vector<Entry> general = {
      {"長期", R"({"G":1,"P":1})", false},
      {"短期 積雪時", R"({"G":1,"P":1,"S":1})", false},
      {"短期 暴風時 左から", R"({"G":1,"P":1,"W":1})", false},
      {"短期 暴風時 右から", R"({"G":1,"P":1,"W":1})", true},
      {"短期 地震時 左から", R"({"G":1,"P":1,"K":1})", false},
      {"短期 地震時 右から", R"({"G":1,"P":1,"K":1})", true},
  };
  const std::vector<Entry> heavy = {
      {"長期 常時", R"({"G":1,"P":1})", false},
      {"長期 積雪時", R"({"G":1,"P":1,"S":0.7})", false},
      {"短期 積雪時", R"({"G":1,"P":1,"S":1})", false},
      {"短期 暴風時 左から", R"({"G":1,"P":1,"W":1})", false},
      {"短期 暴風時 右から", R"({"G":1,"P":1,"W":1})", true},
      {"短期 暴風時 積雪 左から", R"({"G":1,"P":1,"S":0.35,"W":1})", false},
      {"短期 暴風時 積雪 右から", R"({"G":1,"P":1,"S":0.35,"W":1})", true},
      {"短期 地震時 左から", R"({"G":1,"P":1,"S":0.35,"K":1})", false},
      {"短期 地震時 右から", R"({"G":1,"P":1,"S":0.35,"K":1})", true},
  };
  for (bool heavySnow : {false, true}) {
    model->SetHeavySnow(heavySnow);
    const std::string text = ResultsJson(*model, analysis::AnalyseStates(*model));
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(j["heavy_snow"], heavySnow);
    const std::vector<Entry>& want = heavySnow ? heavy : general;
    ASSERT_EQ(j["results"].size(), want.size() + 1);
    EXPECT_EQ(j["results"][0]["name"], "全荷重");
    EXPECT_FALSE(j["results"][0].contains("factors"));
    for (std::size_t e = 0; e < want.size(); ++e) {
      const auto& r = j["results"][e + 1];
      EXPECT_EQ(r["name"], want[e].name);
      EXPECT_EQ(r["factors"].dump(), want[e].factors) << want[e].name;
      EXPECT_EQ(r["mirrored"], want[e].mirrored) << want[e].name;
      // The text as written, not merely a number that parses to 0.35.
      EXPECT_NE(text.find(std::string(R"("name":")") + want[e].name + R"(","factors":)" + want[e].factors +
                          R"(,"mirrored":)" + (want[e].mirrored ? "true" : "false")),
                std::string::npos)
          << want[e].name;
    }
  }
}

// Each load with a case gives its pattern; a combination formed per pattern gives the
// patterns that select it, the others no "patterns" key; 未分類 loads beside classified
// ones are listed by number.
TEST(ResultsJson, PatternEntriesAndUnclassifiedLoads) {
  auto model = LoadDesignFile(Example("gable20.rfd"));
  const int last = model->GetLoadCount() - 1;
  model->SetLoadCase(last, LoadCase::None);
  model->SetHeavySnow(true);
  const std::string text = ResultsJson(*model, analysis::AnalyseStates(*model));
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
  for (int i = 0; i < model->GetLoadCount(); ++i) {
    const auto& l = j["loads"][static_cast<std::size_t>(i)];
    if (i == last) {
      EXPECT_EQ(l["pattern"], nullptr);
    } else {
      EXPECT_EQ(l["pattern"], model->GetLoadPattern(i)) << i;
    }
  }
  EXPECT_EQ(j["loads"][2]["pattern"], 2);  // 積雪荷重（左半分）
  EXPECT_EQ(j["unclassified"], Json::array({last + 1}));
  int withPatterns = 0;
  for (const auto& r : j["results"]) {
    const std::string name = r["name"];
    if (name == "短期 暴風時 積雪 P2 S3 左から") {
      EXPECT_EQ(r["patterns"].dump(), R"({"P":2,"S":3})");
      EXPECT_NE(text.find(R"("name":"短期 暴風時 積雪 P2 S3 左から","factors":{"G":1,"P":1,"S":0.35,"W":1},)"
                          R"("patterns":{"P":2,"S":3},"mirrored":false)"),
                std::string::npos);
    }
    if (r.contains("patterns")) ++withPatterns;
  }
  // P and S both have three patterns: every combination of the design is formed per pattern.
  EXPECT_EQ(withPatterns + 1, static_cast<int>(j["results"].size()));

  // Without 未分類 loads and without patterns, neither key.
  for (int i = 0; i < model->GetLoadCount(); ++i) model->SetLoadPattern(i, 1);
  model->SetLoadCase(last, LoadCase::K);
  const Json plain = Json::parse(ResultsJson(*model, analysis::AnalyseStates(*model)));
  EXPECT_FALSE(plain.contains("unclassified"));
  for (const auto& r : plain["results"]) EXPECT_FALSE(r.contains("patterns")) << r["name"];
}

// The sheet's N and Q at the member ends are the JSON's values as the sheet prints them.
TEST(ResultsJson, AgreesWithTheSheet) {
  auto model = LoadDesignFile(Example("gable.rfd"));
  const analysis::Analysis a = analysis::Analyse(analysis::FrameOf(*model));
  const Json j = Json::parse(ResultsJson(*model, a));
  std::string sheet;
  AppendForceBlocks(a, sheet);
  const std::pair<const char*, const char*> names[] = {
      {"left_column", "左柱"}, {"left_rafter", "左梁"}, {"right_rafter", "右梁"}, {"right_column", "右柱"}};
  for (std::size_t k = 0; k < 4; ++k) {
    const Json& pts = j["results"][0]["members"][names[k].first];
    const Json& m = j["members"][k];
    for (const auto& [p, node] : {std::pair{pts.front(), m["from"]}, std::pair{pts.back(), m["to"]}}) {
      const std::string line = std::string(names[k].second) + "," + node.get<std::string>() + "," +
                               Fmt2(p["N"].get<double>()) + ",kN," + Fmt2(p["Q"].get<double>()) + ",kN\r\n";
      EXPECT_NE(sheet.find(line), std::string::npos) << line;
    }
  }
  double ridge = j["results"][0]["members"]["left_rafter"].back()["uy"].get<double>();
  EXPECT_NE(sheet.find("棟（C）の鉛直たわみ," + Fmt2(ridge) + ",mm,"), std::string::npos) << sheet;
}

TEST(ForceSheet, HandCasePortalBlocks) {
  // The portal 600 × 300, Ix 1810 both, 10 kN at mid-span (see the hand case): the beam
  // sags 5.306 mm = 1/1130 of the span; the knees do not sway.
  auto m = Portal(600, 300, 1810, 1810);
  Add(*m, L::kConcentrated, 10000, 300, 300, L::kBeam);
  std::string sheet;
  AppendForceBlocks(analysis::Analyse(analysis::FrameOf(*m)), sheet);
  const std::string want =
      "▼軸方向力・せん断力\r\n"
      "Ｎ：引張を正、Ｑ＝dＭ/ds（Ｍは部材の始点から終点へ向かって右側引張を正）\r\n"
      "部材,節点,Ｎ,kN,Ｑ,kN\r\n"
      "左柱,A,-5,kN,-1.88,kN\r\n"
      "左柱,B,-5,kN,-1.88,kN\r\n"
      "梁,B,-1.88,kN,5,kN\r\n"
      "梁,C,-1.88,kN,-5,kN\r\n"
      "右柱,D,-5,kN,1.88,kN\r\n"
      "右柱,C,-5,kN,1.88,kN\r\n"
      "\r\n"
      "▼たわみ\r\n"
      "制限値：梁の鉛直たわみ スパン/300、柱頭の水平変位 柱の高さ/200\r\n"
      "スパン,6,m\r\n"
      "梁の最大鉛直たわみ,-5.31,mm,1/1130\r\n"
      "左柱の高さ,3,m\r\n"
      "左柱頭（B）の水平変位,0,mm,―\r\n"
      "右柱の高さ,3,m\r\n"
      "右柱頭（C）の水平変位,0,mm,―\r\n"
      "\r\n";
  EXPECT_EQ(sheet, want);
}

TEST(ForceSheet, LimitMarks) {
  // Ratios round down, so a value past the limit never shows as within it.
  EXPECT_EQ(DeflectionRatio(6000, 5.3059), "1/1130");
  EXPECT_EQ(DeflectionRatio(6000, -20), "1/300");
  EXPECT_EQ(DeflectionRatio(6000, 20.01), "1/299");
  EXPECT_EQ(DeflectionRatio(6000, 0.004), "―");

  // A slender portal under a large side load: both the beam and the eaves over the limits.
  auto m = Portal(1200, 600, 1000, 1000);
  Add(*m, L::kDistributed, 20000, 0, 1200, L::kBeam, "roof");
  Add(*m, L::kConcentrated, -30000, 600, 0, L::kLeftColumn, "side");
  const analysis::Analysis a = analysis::Analyse(analysis::FrameOf(*m));
  std::string sheet;
  AppendForceBlocks(a, sheet);
  const double sway = a.total.members[0].back().ux;
  ASSERT_GT(std::fabs(sway), 6000 / 200.0);
  for (const std::string what : {"梁の最大鉛直たわみ,", "左柱頭（B）の水平変位,", "右柱頭（C）の水平変位,"}) {
    const std::size_t at = sheet.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    const std::string line = sheet.substr(at, sheet.find("\r\n", at) - at);
    EXPECT_NE(line.find(",（制限超え）"), std::string::npos) << line;
  }
  // A small load stays within both limits.
  auto small = Portal(1200, 600, 10000, 10000);
  Add(*small, L::kDistributed, 1000, 0, 1200, L::kBeam, "roof");
  std::string ok;
  AppendForceBlocks(analysis::Analyse(analysis::FrameOf(*small)), ok);
  EXPECT_EQ(ok.find("制限超え"), std::string::npos) << ok;
}

}  // namespace
}  // namespace fremoa::test
