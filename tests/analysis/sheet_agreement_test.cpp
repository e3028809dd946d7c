// One sheet, one set of numbers: each load's closing lines (knee moments in the lists'
// sign, reactions) add up to ▼節点モーメント and ▼支点反力, which are the JSON's 全荷重; a
// combination's row is the factored sum of its loads; the check block and the JSON give
// moments in the lists' sign; and the moment lists with the members' self-weight agree
// with the stiffness solution. Over the examples and over random frames of both types.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "analysis_support.h"
#include "analysis/design_states.h"
#include "frames/frametypes.h"
#include "model/loadcase.h"
#include "platform/numfmt.h"
#include "report/results_json.h"

namespace fremoa::test {
namespace {

using Json = nlohmann::json;
using L = TLoadObject;

constexpr double kPrinted = 0.0005 + 1e-9;  // a value printed with 3 decimals

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    out.push_back(text.substr(at, end - at));
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t end; (end = line.find(',', at)) != std::string::npos; at = end + 1) {
    out.push_back(line.substr(at, end - at));
  }
  out.push_back(line.substr(at));
  return out;
}

bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// A number as the sheet writes it, its unit after a blank dropped.
double Number(const std::string& text) { return ParseFloat(text.substr(0, text.find(' '))); }

// Knee moments (left, right, ridge) and reactions (left V, left H, right V, right H).
struct Totals {
  double knee[3] = {0, 0, 0};
  double reaction[4] = {0, 0, 0, 0};
  void Add(const Totals& t, double factor) {
    for (int i = 0; i < 3; ++i) knee[i] += factor * t.knee[i];
    for (int i = 0; i < 4; ++i) reaction[i] += factor * t.reaction[i];
  }
  // The load's mirror image about the frame's centre line.
  Totals Mirrored() const {
    Totals m;
    m.knee[0] = knee[1], m.knee[1] = knee[0], m.knee[2] = knee[2];
    m.reaction[0] = reaction[2], m.reaction[1] = -reaction[3];
    m.reaction[2] = reaction[0], m.reaction[3] = -reaction[1];
    return m;
  }
};

struct LoadLines {
  std::string name;
  Totals totals;
};

// Each load block's closing lines in ▼荷重の計算, with the name of its title line.
std::vector<LoadLines> ClosingLines(const std::vector<std::string>& lines, bool gable) {
  std::vector<LoadLines> out;
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (StartsWith(line, "荷重名：")) name = line.substr(std::string("荷重名：").size(), line.find(" >>") - 12);
    if (!StartsWith(line, "節点モーメント (一覧の符号),")) continue;
    const std::vector<std::string> m = Fields(line);
    EXPECT_EQ(m.size(), gable ? 8u : 6u) << line;
    EXPECT_EQ(m[1], "左の軒");
    EXPECT_EQ(m[3], "右の軒");
    EXPECT_EQ(m.back(), "[kN･m]");
    if (gable) {
      EXPECT_EQ(m[5], "棟");
    }
    if (m.size() < 6) continue;
    LoadLines l;
    l.name = name;
    l.totals.knee[0] = ParseFloat(m[2]);
    l.totals.knee[1] = ParseFloat(m[4]);
    if (gable && m.size() == 8) l.totals.knee[2] = ParseFloat(m[6]);
    // The reactions follow at once, and then the block's separator.
    EXPECT_LT(i + 2, lines.size());
    if (i + 2 >= lines.size()) break;
    const std::vector<std::string> r = Fields(lines[i + 1]);
    EXPECT_EQ(r.size(), 10u) << lines[i + 1];
    EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find(',', 0)), "支点反力");
    EXPECT_EQ(StartsWith(lines[i + 2], "-----"), true) << lines[i + 2];
    if (r.size() == 10) {
      EXPECT_EQ(r[1] + r[3] + r[5] + r[7] + r[9], "左 V左 H右 V右 H[kN]");
      for (int k = 0; k < 4; ++k) l.totals.reaction[k] = ParseFloat(r[static_cast<std::size_t>(2 + 2 * k)]);
    }
    out.push_back(l);
  }
  return out;
}

// The value on the line that begins with `head`.
double ValueAfter(const std::vector<std::string>& lines, const std::string& head) {
  for (const std::string& line : lines) {
    if (StartsWith(line, head + ",")) return Number(line.substr(head.size() + 1));
  }
  ADD_FAILURE() << "no line " << head;
  return 0;
}

Totals SheetTotals(const std::vector<std::string>& lines, bool gable) {
  Totals t;
  t.knee[0] = ValueAfter(lines, gable ? "左の軒 (左梁の軒の端)" : "左の隅 (梁の左端)");
  t.knee[1] = ValueAfter(lines, gable ? "右の軒 (右梁の軒の端)" : "右の隅 (梁の右端)");
  if (gable) t.knee[2] = ValueAfter(lines, "棟");
  const char* names[] = {"左の支点 V", "左の支点 H", "右の支点 V", "右の支点 H"};
  for (int k = 0; k < 4; ++k) t.reaction[k] = ValueAfter(lines, names[k]);
  return t;
}

Totals JsonTotals(const Json& state, bool gable) {
  Totals t;
  const Json& members = state["members"];
  const Json& left = members[gable ? "left_rafter" : "beam"];
  const Json& right = members[gable ? "right_rafter" : "beam"];
  t.knee[0] = left.front()["M"].get<double>();
  t.knee[1] = right.back()["M"].get<double>();
  if (gable) t.knee[2] = left.back()["M"].get<double>();
  const Json& r = state["reactions"];
  t.reaction[0] = r["left"]["V"], t.reaction[1] = r["left"]["H"];
  t.reaction[2] = r["right"]["V"], t.reaction[3] = r["right"]["H"];
  return t;
}

void ExpectNear(const Totals& got, const Totals& want, double tolerance, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got.knee[i], want.knee[i], tolerance) << what << " knee " << i;
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got.reaction[i], want.reaction[i], tolerance) << what << " reaction " << i;
}

// The row of ▼荷重の組合せ named `name`: its knees, then after the members' largest
// moments its reactions.
Totals CombinationRow(const std::vector<std::string>& lines, const std::string& name, bool gable,
                      std::size_t members) {
  Totals t;
  bool inTable = false;
  for (const std::string& line : lines) {
    if (line == "▼荷重の組合せ") inTable = true;
    if (!inTable || !StartsWith(line, name + ",")) continue;
    const std::vector<std::string> f = Fields(line);
    const std::size_t knees = gable ? 3 : 2;
    if (f.size() < 1 + knees + members + 4) break;
    t.knee[0] = ParseFloat(f[1]);
    t.knee[1] = ParseFloat(f[gable ? 3 : 2]);
    if (gable) t.knee[2] = ParseFloat(f[2]);
    for (int k = 0; k < 4; ++k) t.reaction[k] = ParseFloat(f[1 + knees + members + static_cast<std::size_t>(k)]);
    return t;
  }
  ADD_FAILURE() << "no combination row " << name;
  return t;
}

// Checks one calculated design: the sheet's totals, each load's lines, the JSON, the
// combinations and the sign of the check block's moments.
void CheckDesign(TBaseRamen& model) {
  model.Calculate();
  std::string sheet;
  model.BuildReport(true, sheet);
  const std::vector<std::string> lines = Lines(sheet);
  const bool gable = model.GetKindName() == "yamagata_pin";
  const analysis::DesignStates states = analysis::AnalyseStates(model);
  const Json doc = Json::parse(ResultsJson(model, states));
  const bool selfWeight = model.GetCheckSettings().selfWeight;

  // One closing pair per load, the self-weight last.
  const std::vector<LoadLines> loads = ClosingLines(lines, gable);
  ASSERT_EQ(loads.size(), static_cast<std::size_t>(model.GetLoadCount()) + (selfWeight ? 1 : 0)) << sheet;
  if (selfWeight) {
    EXPECT_EQ(loads.back().name, "自重");
  }
  Totals sum;
  for (const LoadLines& l : loads) sum.Add(l.totals, 1.0);
  const Totals sheetTotals = SheetTotals(lines, gable);
  ExpectNear(sum, sheetTotals, kPrinted * static_cast<double>(loads.size() + 1), "sum of the loads' lines");
  ASSERT_EQ(doc["results"][0]["name"], "全荷重");
  ExpectNear(sheetTotals, JsonTotals(doc["results"][0], gable), kPrinted, "sheet against results");

  // Every combination: its loads' lines with the factors of their cases, the W and K loads
  // mirrored where it says so, and the self-weight once.
  const std::size_t members = gable ? 4 : 3;
  for (std::size_t s = 1; s < doc["results"].size(); ++s) {
    const Json& state = doc["results"][s];
    const std::string name = state["name"];
    Totals want;
    for (int i = 0; i < model.GetLoadCount(); ++i) {
      const Json& load = doc["loads"][static_cast<std::size_t>(i)];
      if (load["case"].is_null()) continue;
      const std::string letter = load["case"];
      if (!state["factors"].contains(letter)) continue;
      if (state.contains("patterns") && state["patterns"].contains(letter) &&
          state["patterns"][letter] != load.value("pattern", 1)) {
        continue;
      }
      const bool mirrored = state["mirrored"].get<bool>() && (letter == "W" || letter == "K");
      const Totals& t = loads[static_cast<std::size_t>(i)].totals;
      want.Add(mirrored ? t.Mirrored() : t, state["factors"][letter].get<double>());
    }
    if (selfWeight) want.Add(loads.back().totals, 1.0);
    const Totals row = CombinationRow(lines, name, gable, members);
    ExpectNear(row, want, kPrinted * 2 * static_cast<double>(loads.size() + 1), name);
    ExpectNear(row, JsonTotals(state, gable), kPrinted, name + " against results");
  }

  // The check block's moment at each ratio's place is the JSON's there, in the lists' sign.
  for (const auto& [member, check] : doc["checks"].items()) {
    if (!check.value("checked", true)) continue;
    const std::string combination = check["ratio"]["combination"];
    const double s = check["ratio"]["s"];
    const Json* state = nullptr;
    for (const Json& r : doc["results"]) {
      if (r["name"] == combination) state = &r;
    }
    ASSERT_NE(state, nullptr) << combination;
    bool found = false;
    double want = 0;
    for (const Json& p : (*state)["members"][member]) {
      if (std::fabs(p["s"].get<double>() - s) < 1e-9 && (!found || std::fabs(p["M"].get<double>()) > std::fabs(want))) {
        want = p["M"], found = true;
      }
    }
    ASSERT_TRUE(found) << member << " s " << s;
    // The governing line, after the member's heading: "Ｎ＝…、Ｍ＝<M> [kN･m]、…".
    bool printed = false;
    const std::string heading = member == "beam" ? "■梁" : member == "left_rafter" ? "■左梁"
                                : member == "right_rafter"                        ? "■右梁"
                                : member == "left_column"                         ? "■左柱"
                                                                                  : "■右柱";
    bool inMember = false;
    for (const std::string& line : lines) {
      if (StartsWith(line, "■")) inMember = line == heading;
      const std::size_t at = line.find("、Ｍ＝");
      if (!inMember || !StartsWith(line, "Ｎ＝") || at == std::string::npos) continue;
      const double m = Number(line.substr(at + std::string("、Ｍ＝").size()));
      // Some ratio line of the member carries the governing point's moment, sign and all.
      if (std::fabs(m - want) <= 0.005 + 1e-9) printed = true;
    }
    EXPECT_TRUE(printed) << member << ": no line with Ｍ＝" << Fmt2(want);
  }
}

std::string Example(const char* name) { return std::string(FREMOA_SOURCE_DIR) + "/examples/" + name; }

TEST(SheetAgreement, Examples) {
  for (const char* name : {"portal.rfd", "gable.rfd", "gable20.rfd"}) {
    for (bool selfWeight : {false, true}) {
      SCOPED_TRACE(std::string(name) + (selfWeight ? " with self-weight" : ""));
      OpenedDesign opened = OpenDesign(Example(name));
      CheckSettings settings = opened.model->GetCheckSettings();
      settings.selfWeight = selfWeight;
      opened.model->SetCheckSettings(settings);
      CheckDesign(*opened.model);
    }
  }
}

// A section of the given Ix (cm⁴) and weight W (kg/m) that the check takes (an H shape).
Tkouzai HSection(double ix, double w) {
  char line[160];
  std::snprintf(line, sizeof line, "3,H-300x150x6.5x9,46.78,%.4g,%.9g,508,13.4,3.29,481,67.7,300,150,6.5,9,13",
                w, ix);
  Tkouzai k;
  k.SetString(line);
  return k;
}

// Random frames with self-weight and cases: up to 8 loads of every kind, place and sign.
std::unique_ptr<TBaseRamen> RandomFrame(std::mt19937& rng, bool gable) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::unique_ptr<TBaseRamen> m;
  const int width = pick(40, 240) * 5;
  if (gable) {
    auto g = std::make_unique<Tyamagata_pin>();
    g->SetWidth(width);
    const int eave = pick(40, 160) * 5;
    g->SetHeight(eave + pick(width / 100 + 2, 80) * 5);
    g->SetColumnLength(eave);
    m = std::move(g);
  } else {
    m = std::make_unique<Tmongata_pin>();
    m->SetWidth(width);
    m->SetHeight(pick(40, 200) * 5);
  }
  m->SetBeam(HSection(pick(1000, 40000), pick(100, 1200) / 10.0));
  m->SetColumn(HSection(pick(1000, 40000), pick(100, 1200) / 10.0));
  CheckSettings settings;
  settings.selfWeight = pick(0, 4) > 0;
  m->SetCheckSettings(settings);
  const LoadCase cases[] = {LoadCase::G, LoadCase::P, LoadCase::S, LoadCase::W, LoadCase::K, LoadCase::None};
  const int count = pick(0, 8);
  for (int i = 0; i < count; ++i) {
    const int kind = pick(0, 1);
    const int member = pick(0, 2);
    const int size = pick(-20000, 20000);
    const int span = member == L::kBeam ? m->GetWidth() : m->GetHeight();
    int p0 = pick(0, span), p1 = span;
    // A gable's distributed load covers a whole or a half span, a column or its roof side.
    if (kind == L::kDistributed && gable && member == L::kBeam) p0 = pick(0, 2) * (span / 2), p1 = p0 == 0 ? pick(0, 1) ? span : span / 2 : span;
    if (kind == L::kDistributed && gable && member != L::kBeam) p0 = pick(0, 1) ? 0 : m->GetColumnLength() + 1;
    std::string line;
    MakeLoadLine("L" + std::to_string(i), static_cast<std::uint8_t>(kind), {size, size}, {p0, p1},
                 static_cast<std::uint8_t>(member), line);
    TLoadObject load;
    load.SetStrings(line);
    EXPECT_TRUE(m->AddLoad(load, cases[pick(0, 5)]));
  }
  return m;
}

TEST(SheetAgreement, RandomFramesWithSelfWeightAndCases) {
  std::mt19937 rng(20261216);
  for (int n = 0; n < 24; ++n) {
    for (bool gable : {false, true}) {
      auto m = RandomFrame(rng, gable);
      SCOPED_TRACE("frame " + std::to_string(n) + (gable ? " gable" : " portal"));
      CheckDesign(*m);
    }
  }
}

// The moment lists of random frames with the members' weight against the stiffness
// solution with every member's weight along it, at every listed point.
TEST(SheetAgreement, MomentListsWithSelfWeightMatchTheStiffnessSolution) {
  std::mt19937 rng(7);
  for (int n = 0; n < 12; ++n) {
    for (bool gable : {false, true}) {
      auto m = RandomFrame(rng, gable);
      CheckSettings settings = m->GetCheckSettings();
      settings.selfWeight = true;
      m->SetCheckSettings(settings);
      m->Calculate();
      const Oracle o(*m);
      SCOPED_TRACE("frame " + std::to_string(n) + (gable ? " gable" : " portal"));
      const double scale = o.f.MaxAbsMoment();
      // The gable's formulas take the rafter length in whole centimetres.
      const double tol = gable ? 0.005 * scale + 0.01 : 1e-5 * scale + 1e-4;
      const double h = m->GetColumnLength() / 100.0;
      const double B = m->GetBeamLength();
      const int columns = m->GetColumnPoints(), beams = m->GetBeamPoints();
      for (int j = 0; j < columns; ++j) {
        const double x = 5.0 * j;
        const double s = gable ? x / 100.0 : h - x / 100.0;  // the portal's lists run from the top
        EXPECT_NEAR(m->LeftColumnMoments()[static_cast<std::size_t>(j)], -o.f.Moment(0, s), tol) << "left column " << x;
        EXPECT_NEAR(m->RightColumnMoments()[static_cast<std::size_t>(j)], -o.f.Moment(o.members - 1, s), tol)
            << "right column " << x;
      }
      for (int j = 0; j < beams; ++j) {
        const double x = 5.0 * j;
        if (!gable) {
          EXPECT_NEAR(m->BeamMoments()[static_cast<std::size_t>(j)], o.f.Moment(1, x / 100.0), tol) << "beam " << x;
          continue;
        }
        const double s = x / B * o.f.Length(1);
        EXPECT_NEAR(m->LeftBeamMoments()[static_cast<std::size_t>(j)], o.f.Moment(1, s), tol) << "left rafter " << x;
        EXPECT_NEAR(m->BeamMoments()[static_cast<std::size_t>(j)], o.f.Moment(2, s), tol) << "right rafter " << x;
      }
    }
  }
}

// Under gravity a portal's knees hold the beam's top fibre in tension and the columns'
// outer faces: the lists' sign, as the stiffness solution (tension on the left of the
// walk: the beam's top, a column's -x face) says, in the JSON as on the sheet.
TEST(SheetAgreement, ResultsMomentsCarryTheListsSign) {
  auto m = Portal(600, 300, 8000, 4000);
  Add(*m, L::kDistributed, 2000, 0, 600, L::kBeam);
  CheckSettings settings;
  settings.selfWeight = true;
  m->SetCheckSettings(settings);
  const Oracle o(*m);
  const Json doc = Json::parse(ResultsJson(*m, analysis::AnalyseStates(*m)));
  const Json& members = doc["results"][0]["members"];
  const struct {
    const char* name;
    int member;
    double sign;
  } cases[] = {{"left_column", 0, -1}, {"beam", 1, 1}, {"right_column", 2, -1}};
  for (const auto& c : cases) {
    for (const Json& p : members[c.name]) {
      EXPECT_NEAR(p["M"].get<double>(), c.sign * o.f.Moment(c.member, p["s"]), 1e-5) << c.name << " " << p["s"];
    }
  }
  EXPECT_GT(members["beam"].front()["M"].get<double>(), 0);   // the knee: top in tension
  EXPECT_LT(members["beam"][members["beam"].size() / 2]["M"].get<double>(), 0);  // mid-span: bottom
  EXPECT_LT(members["left_column"].back()["M"].get<double>(), 0);  // the left column's outer face
  EXPECT_GT(members["right_column"].back()["M"].get<double>(), 0);
  for (const char* key : {"M", "N", "Q", "ux", "uy", "reactions"}) {
    EXPECT_TRUE(doc["conventions"][key].is_string()) << key;
  }
}

}  // namespace
}  // namespace fremoa::test
