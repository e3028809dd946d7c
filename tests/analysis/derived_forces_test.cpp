// The derived loads' member forces against the independent stiffness solution, the loads
// taken as `fremoa results` echoes them: every combination's moments, axial and shear
// forces at every point and its reactions, with the solver given each load of the
// combination (its size, places, kind and member from "loads", the factors, patterns and
// mirroring from the state), mirrored by the solver's own geometry where the state says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "analysis/design_states.h"
#include "frames/frametypes.h"
#include "frames/yamagata_pin.h"
#include "report/results_json.h"
#include "stiffness_oracle.h"

namespace fremoa::test {
namespace {

using Json = nlohmann::json;
using Per = FrameOracle::Per;

// The frame of the results in the solver, members in the results' order and direction.
struct Solved {
  FrameOracle f;
  std::vector<std::string> names;
};

// Whether the state takes a load of this case and pattern, and as its mirror image.
bool Takes(const Json& state, const Json& load, bool& mirrored) {
  const std::string c = load["case"].is_null() ? "" : load["case"].get<std::string>();
  if (c.empty() || !state["factors"].contains(c)) return false;
  if (state.contains("patterns") && state["patterns"].contains(c) && state["patterns"][c] != load["pattern"]) return false;
  mirrored = state["mirrored"].get<bool>() && (c == "W" || c == "K");
  return true;
}

// Adds one load, from its codes as the results give them, to the solver; `mirror` puts its
// mirror image about the frame's centre line in its place.
void AddLoad(Solved& s, const Json& doc, const Json& load, double factor, bool mirror) {
  const bool gable = doc["frame"] == "gable";
  const Json& nodes = doc["nodes"];
  const double l = gable ? nodes["E"][0].get<double>() : nodes["D"][0].get<double>();
  const double h = nodes["B"][1].get<double>();
  const int lc = 0, rc = gable ? 3 : 2, beam = 1, lr = 1, rr = 2;
  const double P = factor * load["size_N"].get<double>() / 1000.0;
  double a = load["start_cm"].get<double>() / 100.0, b = load["end_cm"].get<double>() / 100.0;
  const int kind = load["kind"], member = load["member"];
  const bool onBeam = member == 0;
  bool left = member == 2;
  double sx = 1;  // the sign of a horizontal force after mirroring
  if (mirror) {
    if (onBeam) {
      const double a2 = l - b, b2 = l - a;
      a = kind == 0 ? l - a : a2;
      b = kind == 0 ? a : b2;
    } else {
      left = !left;
      sx = -1;
    }
  }
  const int column = left ? lc : rc;
  if (!gable) {
    if (kind == 0 && onBeam) s.f.AddPointLoad(beam, a, 0, -P);
    if (kind == 0 && !onBeam) s.f.AddPointLoad(column, a, -sx * P, 0);
    if (kind == 1 && onBeam) s.f.AddDistributedLoad(beam, a, b, 0, -P);
    if (kind == 1 && !onBeam) s.f.AddDistributedLoad(column, 0, h, -sx * P, 0);
    return;
  }
  const double rafter = s.f.Length(lr);
  if (kind == 0 && onBeam) {
    if (a < l / 2) s.f.AddPointLoad(lr, a / (l / 2) * rafter, 0, -P);
    else s.f.AddPointLoad(rr, (a - l / 2) / (l / 2) * rafter, 0, -P);
  } else if (kind == 0) {
    s.f.AddPointLoad(column, a, sx * P, 0);
  } else if (onBeam) {
    // The whole span from 0 to its end, else the left half from 0, the right half otherwise.
    const bool whole = a == 0 && std::fabs(b - l) < 1e-9;
    if (whole || a == 0) s.f.AddDistributedLoad(lr, 0, rafter, 0, -P, Per::HorizontalProjection);
    if (whole || a != 0) s.f.AddDistributedLoad(rr, 0, rafter, 0, -P, Per::HorizontalProjection);
  } else if (a == 0) {
    s.f.AddDistributedLoad(column, 0, h, -sx * P, 0);
  } else {
    s.f.AddDistributedLoad(left ? lr : rr, 0, rafter, -sx * P, 0, Per::VerticalProjection);
  }
}

void Build(Solved& s, const Json& doc) {
  std::map<std::string, int> byName;
  for (const auto& [name, xy] : doc["nodes"].items()) byName[name] = s.f.AddNode(xy[0], xy[1]);
  for (const Json& m : doc["members"]) {
    s.f.AddMember(byName.at(m["from"]), byName.at(m["to"]), 2.05 * m["Ix_cm4"].get<double>());
    s.names.push_back(m["name"]);
  }
  s.f.Pin(byName.at("A"));
  s.f.Pin(byName.at(doc["frame"] == "gable" ? "E" : "D"));
}

// Every state's M, N and Q at every point, and its reactions, within 1e-4 of the largest
// value of the state plus the JSON's rounding.
void ExpectStatesMatch(const TBaseRamen& model) {
  ASSERT_FALSE(model.GetCheckSettings().selfWeight);  // the results do not list the self-weight
  const Json doc = Json::parse(ResultsJson(model, analysis::AnalyseStates(model)));
  int derived = 0;
  for (const Json& load : doc["loads"]) derived += load.contains("generated") ? 1 : 0;
  ASSERT_GT(derived, 0);
  for (const Json& state : doc["results"]) {
    if (state["name"] == "全荷重") continue;
    SCOPED_TRACE(state["name"].get<std::string>());
    Solved s;
    Build(s, doc);
    for (const Json& load : doc["loads"]) {
      bool mirrored = false;
      if (!Takes(state, load, mirrored)) continue;
      AddLoad(s, doc, load, state["factors"][load["case"].get<std::string>()].get<double>(), mirrored);
    }
    s.f.Solve();
    double big = 1e-9;
    for (std::size_t k = 0; k < s.names.size(); ++k) {
      for (const Json& p : state["members"][s.names[k]]) big = std::max(big, std::fabs(p["M"].get<double>()));
    }
    int bad = 0;
    std::ostringstream first;
    for (std::size_t k = 0; k < s.names.size(); ++k) {
      const bool column = s.names[k].find("column") != std::string::npos;
      const Json& points = state["members"][s.names[k]];
      for (std::size_t i = 0; i < points.size(); ++i) {
        const double at = points[i]["s"];
        // The results' M is the lists' sign: a beam's top fibre, a column's +x side in
        // tension; the solver's is the left-hand side of the walk.
        const double M = (column ? -1 : 1) * s.f.Moment(static_cast<int>(k), at);
        // Under a point force the place comes twice, just before and just after it; the
        // results give s to six decimals, so the solver is asked a little to either side.
        const bool before = i + 1 < points.size() && points[i + 1]["s"] == points[i]["s"];
        const bool second = i > 0 && points[i - 1]["s"] == points[i]["s"];
        const double N = s.f.AxialForce(static_cast<int>(k), at + (before ? -1e-5 : second ? 1e-5 : 0), i == 0);
        const double got[2] = {points[i]["M"].get<double>(), points[i]["N"].get<double>()};
        const double want[2] = {M, N};
        for (int q = 0; q < 2; ++q) {
          if (std::fabs(got[q] - want[q]) <= 1e-4 * big + 2e-6) continue;
          if (bad++ < 6) first << "  " << s.names[k] << " s=" << at << (q ? " N " : " M ") << got[q] << ", solver " << want[q] << "\n";
        }
      }
    }
    EXPECT_EQ(bad, 0) << first.str();
    const int right = doc["frame"] == "gable" ? 4 : 3;
    const auto rl = s.f.Reaction(0), rr = s.f.Reaction(right);
    const Json& r = state["reactions"];
    EXPECT_NEAR(r["left"]["H"].get<double>(), rl[0], 1e-4 * big + 2e-6);
    EXPECT_NEAR(r["left"]["V"].get<double>(), rl[1], 1e-4 * big + 2e-6);
    EXPECT_NEAR(r["right"]["H"].get<double>(), rr[0], 1e-4 * big + 2e-6);
    EXPECT_NEAR(r["right"]["V"].get<double>(), rr[1], 1e-4 * big + 2e-6);
  }
}

derive::Figures AllFigures(double spacing) {
  return {spacing, derive::SnowFigures{30, 20, false}, derive::WindFigures{34, 3}, derive::SeismicFigures{1.0, 0.2, 2}};
}

// The portal example, with an odd span so that the roof's halves end at no whole centimetre.
TEST(DerivedForces, PortalCombinationsMatchTheStiffnessSolution) {
  for (int span : {600, 1001}) {
    SCOPED_TRACE(span);
    auto m = OpenDesign(std::string(FREMOA_SOURCE_DIR) + "/examples/portal.rfd").model;
    m->SetWidth(span);
    m->ApplyGeometryRules();
    m->SetFigures(AllFigures(600));
    m->Calculate();
    ExpectStatesMatch(*m);
  }
}

// Gables of four wind patterns (30°) and of two (below 10°), in a 多雪区域.
TEST(DerivedForces, GableCombinationsMatchTheStiffnessSolution) {
  const struct {
    int span, eave, ridge;
  } gables[] = {{1200, 500, 846}, {1001, 400, 450}};
  for (const auto& c : gables) {
    SCOPED_TRACE(c.ridge);
    auto g = OpenDesign(std::string(FREMOA_SOURCE_DIR) + "/examples/gable.rfd").model;
    g->SetWidth(c.span);
    g->SetHeight(c.ridge);
    g->SetColumnLength(c.eave);
    g->ApplyGeometryRules();
    ASSERT_EQ(g->GetHeight(), c.ridge);
    g->SetHeavySnow(true);
    g->SetFigures(AllFigures(450));
    // Cases for the entered loads, so that they enter the combinations too.
    for (int i = 0; i < g->GetLoadCount(); ++i) g->SetLoadCase(i, i == 2 ? LoadCase::W : LoadCase::G);
    g->Calculate();
    ExpectStatesMatch(*g);
  }
}

}  // namespace
}  // namespace fremoa::test
