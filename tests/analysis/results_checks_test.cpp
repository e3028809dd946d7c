// The section check in the JSON results: one entry per member under its analysis name,
// in the form other programs read, and the form of a member outside the check.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "analysis_support.h"
#include "report/results_json.h"

namespace fremoa::test {
namespace {

using Json = nlohmann::json;

Tkouzai Row(const char* line) {
  Tkouzai s;
  s.SetString(line);
  return s;
}

TEST(ResultsJsonChecks, MembersCheckedAndNot) {
  // The portal 600 × 300 of the check tests: H-200×100×5.5×8 columns, 10 kN/m on the
  // beam; the beam an L section, outside the check.
  auto m = Portal(600, 300, 1, 1);
  m->SetColumn(Row("3,H-200×100×5.5×8,26.67,20.94,1805.66,133.71,8.23,2.24,180.57,26.74,200,100,5.5,8,8"));
  m->SetBeam(Row("5,L-40×40×3,2.34,1.83,3.53,3.53,1.23,1.23,1.21,1.21,40,40,3,4.5,2"));
  Add(*m, TLoadObject::kDistributed, 10000, 0, 600, TLoadObject::kBeam);
  CheckSettings s;
  s.columnGrade = "SN490B";
  s.lengths["left_column"].lb = 150;
  m->SetCheckSettings(s);
  const Json doc = Json::parse(ResultsJson(*m, analysis::Analyse(analysis::FrameOf(*m))));
  ASSERT_TRUE(doc.contains("checks"));
  const Json& checks = doc["checks"];
  std::set<std::string> names;
  for (const auto& [name, value] : checks.items()) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"left_column", "beam", "right_column"}));

  EXPECT_EQ(checks["beam"], (Json{{"checked", false}, {"reason", "この断面は断面検定の対象外です"}}));

  const Json& col = checks["left_column"];
  EXPECT_EQ(col["grade"], "SN490B");
  EXPECT_EQ(col["F"], 325);
  EXPECT_DOUBLE_EQ(col["lb_cm"].get<double>(), 150);
  EXPECT_DOUBLE_EQ(col["lk_y_cm"].get<double>(), 300);
  EXPECT_NEAR(col["ft"].get<double>(), 325 / 1.5, 1e-6);
  EXPECT_NEAR(col["i_mm"].get<double>(), 26.05, 5e-3);
  for (const char* key : {"lk_x_cm", "lambda", "fc", "fb", "fs"}) {
    EXPECT_TRUE(col[key].is_number()) << key;
  }
  const Json& ratio = col["ratio"];
  EXPECT_EQ(ratio["combination"], "全荷重");
  EXPECT_TRUE(ratio["kind"] == "compression_bending" || ratio["kind"] == "tension_bending" ||
              ratio["kind"] == "shear");
  EXPECT_GT(ratio["value"].get<double>(), 0);
  EXPECT_GE(ratio["s"].get<double>(), 0);
  EXPECT_LE(ratio["s"].get<double>(), 3);
  ASSERT_EQ(col["width_thickness"].size(), 2u);
  EXPECT_EQ(col["width_thickness"][0]["part"], "flange");
  EXPECT_EQ(col["width_thickness"][1]["part"], "web");
  EXPECT_EQ(col["width_thickness"][1]["ok"], true);
  // The right column keeps its default restraint, the member's length.
  EXPECT_DOUBLE_EQ(checks["right_column"]["lb_cm"].get<double>(), 300);

  // The fb and C of the governing point's own segment (long-term): the left column's top
  // segment runs from half to all of the knee moment (single curvature, C = 1.3), short
  // enough for fb = ft; the right column's one segment falls to zero (C = 1.75), fb1 =
  // (1 − 0.4·(3000/26.047)²/(1.75·101.861²))·216.67 = 153.35.
  EXPECT_NEAR(ratio["C"].get<double>(), 1.3, 1e-6);
  EXPECT_NEAR(ratio["fb"].get<double>(), 325 / 1.5, 1e-6);
  EXPECT_NEAR(checks["right_column"]["ratio"]["C"].get<double>(), 1.75, 1e-6);
  EXPECT_NEAR(checks["right_column"]["ratio"]["fb"].get<double>(), 153.348, 1e-3);
  // The L beam hardly holds the column tops: K·h is huge and λ far beyond 200.
  const Json& slenderness = col["slenderness"];
  EXPECT_EQ(slenderness["value"], col["lambda"]);
  EXPECT_GT(slenderness["value"].get<double>(), 1000);
  EXPECT_EQ(slenderness["limit"], 200);
  EXPECT_EQ(slenderness["ok"], false);
}

}  // namespace
}  // namespace fremoa::test
