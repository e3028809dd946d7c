/*
 * Writes a design's frame, loads, analysis results and member checks as one JSON text. Both
 * ResultsJson overloads prepare only the "results" array, one from every design state and one from
 * the total alone, and pass it to Document, which adds the rest from the model and the design
 * states. Results and checks refer to members by name, and so do the entries of "members", which
 * name their end nodes too. The ordered JSON type keeps keys as they were inserted, so the order
 * of the statements is the order of the output.
 */
#include "report/results_json.h"

#include "report/report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "model/loadcase.h"
#include "analysis/design_states.h"
#include "analysis/list_sign.h"
#include "check/frame_check.h"
#include "model/derived_loads.h"
#include "model/loadobject.h"
#include "platform/numfmt.h"

namespace fremoa {
namespace {

using Json = nlohmann::ordered_json;

// Six decimals, and never a negative zero.
double Round6(double v) { return std::round(v * 1e6) / 1e6 + 0.0; }

// Pairs the frame's members with the result's point lists by index, stopping at the shorter of the
// two. Each list is then stored under its member's name, so names must be unique within a frame.
Json ResultJson(const analysis::Frame& frame, const analysis::Result& r) {
  Json members = Json::object();
  for (std::size_t k = 0; k < frame.members.size() && k < r.members.size(); ++k) {
    // Built key by key into reserved storage: a few hundred points per member.
    Json points = Json::array();
    points.get_ref<Json::array_t&>().reserve(r.members[k].size());
    for (const analysis::PointResult& p : r.members[k]) {
      Json point = Json::object();
      // The object is a vector of pairs underneath. Appending straight to it skips the search for
      // an existing key, so the six keys must differ; a repeated one would be written twice.
      auto& fields = point.get_ref<Json::object_t&>();
      fields.reserve(6);
      fields.emplace_back("s", Round6(p.s));
      // Only the moment changes its sign convention here, to that of the sheet's lists; the other
      // quantities keep the analysis's signs. ConventionsJson describes the outcome and has to
      // change with it.
      fields.emplace_back("M", Round6(analysis::ListSignMoment(frame, k, p.M)));
      fields.emplace_back("N", Round6(p.N));
      fields.emplace_back("Q", Round6(p.Q));
      fields.emplace_back("ux", Round6(p.ux));
      fields.emplace_back("uy", Round6(p.uy));
      points.push_back(std::move(point));
    }
    members[frame.members[k].name] = std::move(points);
  }
  const analysis::Reactions& x = r.reactions;
  // A braced list whose elements are all pairs starting with a string becomes a JSON object; that
  // is how the nested H and V groups arise.
  return Json{{"name", r.name},
              {"reactions",
               {{"left", {{"H", Round6(x.leftH)}, {"V", Round6(x.leftV)}}},
                {"right", {{"H", Round6(x.rightH)}, {"V", Round6(x.rightV)}}}}},
              {"members", std::move(members)}};
}

// A factor as written: whole numbers without a fraction ("1", not "1.0").
Json FactorJson(double f) {
  // The cast needs a value within the range of long long. Through Value, 2.0000001 is first
  // rounded to 2.0 and then written as 2, while 1.5 stays 1.5.
  if (f == std::round(f)) return static_cast<long long>(f);
  return f;
}

// A value of the derivation: six decimals, whole numbers without a fraction.
Json Value(double v) { return FactorJson(Round6(v)); }

// How the derived loads were made, with the names of derive/derivation.h; only the
// generators the design has.
Json DerivationJson(const derive::Derivation& d) {
  // Starts as an object so that it prints as {} when nothing is present. A missing generator
  // leaves out its key instead of writing null.
  Json out = Json::object();
  if (d.spacing_cm) out["spacing_cm"] = Value(*d.spacing_cm);
  if (const auto& s = d.snow) {
    out["snow"] = Json{{"d_cm", Value(s->d_cm)},
                       {"unit_N_per_m2_cm", Value(s->unit_N_per_m2_cm)},
                       {"guards", s->guards},
                       {"beta_deg", Value(s->beta_deg)},
                       {"mu_b", Value(s->mu_b)},
                       {"w_N_per_m", Value(s->w_N_per_m)}};
  }
  if (const auto& w = d.wind) {
    // Built from the inside out: the surfaces fill a pattern, the patterns fill the wind object,
    // and each finished array is moved into its parent.
    Json patterns = Json::array();
    for (const derive::WindPattern& p : w->patterns) {
      Json surfaces = Json::array();
      for (const derive::WindSurfaceValues& v : p.surfaces) {
        surfaces.push_back(Json{{"surface", derive::SurfaceKey(v.surface)},
                                {"Cpe", Value(v.Cpe)},
                                {"Cf", Value(v.Cf)},
                                {"w_N_per_m", Value(v.w_N_per_m)}});
      }
      patterns.push_back(Json{{"name", p.name}, {"Cpi", Value(p.Cpi)}, {"surfaces", std::move(surfaces)}});
    }
    out["wind"] = Json{{"V0", Value(w->V0)},       {"class", w->class_},         {"H_m", Value(w->H_m)},
                       {"Er", Value(w->Er)},       {"Gf", Value(w->Gf)},         {"E", Value(w->E)},
                       {"q_N_per_m2", Value(w->q_N_per_m2)}, {"patterns", std::move(patterns)}};
  }
  if (const auto& e = d.earthquake) {
    out["earthquake"] = Json{{"Z", Value(e->Z)},     {"C0", Value(e->C0)},     {"soil", e->soil},
                             {"T_s", Value(e->T_s)}, {"Tc_s", Value(e->Tc_s)}, {"Rt", Value(e->Rt)},
                             {"Ai", Value(e->Ai)},   {"Ci", Value(e->Ci)},     {"W_kN", Value(e->W_kN)},
                             {"Q_kN", Value(e->Q_kN)}};
  }
  return out;
}

// Each member's check under the checked design states, by the member's name; allowable
// stresses long-term in N/mm².
Json ChecksJson(const check::FrameCheck& c) {
  Json out = Json::object();
  for (const check::MemberCheck& m : c.members) {
    // An unchecked member gets only this flag and its reason. A checked one has no "checked" key,
    // so a reader must test for the key before expecting the values.
    if (!m.checked) {
      out[m.member] = Json{{"checked", false}, {"reason", m.reason}};
      continue;
    }
    Json wt = Json::array();
    for (const check::WidthThickness& w : m.widthThickness) {
      wt.push_back(Json{{"part", std::string(w.part)},
                        {"value", Round6(w.value)},
                        {"limit", Round6(w.limit)},
                        {"ok", w.ok}});
    }
    // The governing ratio brings its own segment. The fb inside "ratio" belongs to that point and
    // combination, whereas the member's fb above comes from its weakest segment, so the two can
    // differ.
    const check::RatioAt& r = m.governing;
    out[m.member] = Json{
        {"grade", m.grade},
        {"F", Round6(m.F)},
        {"lk_x_cm", Round6(m.lkx_cm)},
        {"lk_y_cm", Round6(m.lky_cm)},
        {"lambda", Round6(m.compression.lambda)},
        {"fc", Round6(m.compression.fc)},
        {"lb_cm", Round6(m.lb_cm)},
        // Only H and みぞ have the compression flange's i; a closed section has none.
        {"i_mm", m.section.LateralBuckling() ? Json(Round6(m.weakestSegment.allowable.i_mm)) : Json(nullptr)},
        {"fb", Round6(m.weakestSegment.allowable.fb)},
        {"ft", Round6(m.ft)},
        {"fs", Round6(m.fs)},
        {"ratio",
         {{"value", Round6(r.value)},
          {"kind", std::string(check::RatioKindName(r.kind))},
          {"combination", r.state},
          {"s", Round6(r.s_m)},
          // The fb (long-term) and C of the segment at that point, in that combination.
          {"fb", Round6(r.segment.allowable.fb)},
          {"C", Round6(r.segment.allowable.C)}}},
        {"width_thickness", std::move(wt)},
        {"slenderness",
         {{"value", Round6(m.slenderness.value)},
          {"limit", Round6(m.slenderness.limit)},
          {"ok", m.slenderness.ok}}}};
  }
  return out;
}


// The sign of every quantity of "results", in words.
Json ConventionsJson() {
  // For Q on a beam, M' is −M: where M rises by 2 kN·m over 1 m, Q is −2 kN. On a column the same
  // rise gives +2 kN.
  return Json{
      {"M", "梁・屋根梁は上側、柱は右側 (+x 側) が引張りとなるとき正 (計算書のモーメントと同じ符号)"},
      {"N", "引張を正"},
      {"Q", "Q＝dM'/ds。M' は部材を始点 (from) から終点 (to) へ見て右側が引張りとなるとき正 "
            "(柱では M と同じ、梁・屋根梁では M の符号を逆にしたもの)"},
      {"ux", "水平変位 [mm]、+x (右向き) を正"},
      {"uy", "鉛直変位 [mm]、上向きを正"},
      {"reactions", "支点が骨組に及ぼす力 [kN]。V は上向き、H は +x 向き (右向き) を正"}};
}

// Takes the plain result apart and rebuilds it, because the state's own keys belong between the
// name and the values and an ordered object only appends.
Json StateJson(const analysis::Frame& frame, const analysis::DesignState& state) {
  Json j = ResultJson(frame, state.result);
  // The total is no combination of cases, so it goes out without factors, patterns or the mirrored
  // flag.
  if (state.isTotal) return j;
  Json factors = Json::object();
  for (std::size_t c = 0; c < state.factors.size(); ++c) {
    // Factors are indexed in the order of kLoadCases. Cases with factor 0 are left out, so a
    // missing letter means the case takes no part.
    if (state.factors[c] != 0.0) factors[LoadCaseLetter(kLoadCases[c])] = FactorJson(state.factors[c]);
  }
  // After the name, before the values.
  Json out = Json::object();
  out["name"] = std::move(j["name"]);
  out["factors"] = std::move(factors);
  // The first non-zero pattern creates the "patterns" object; when all are 0 the key is absent.
  for (std::size_t c = 0; c < state.patterns.size(); ++c) {
    if (state.patterns[c] != 0) out["patterns"][LoadCaseLetter(kLoadCases[c])] = state.patterns[c];
  }
  out["mirrored"] = state.mirrored;
  // The parts are moved out of j, which spares copying the point lists; j must not be read for
  // them afterwards.
  out["reactions"] = std::move(j["reactions"]);
  out["members"] = std::move(j["members"]);
  return out;
}

std::string Document(const TBaseRamen& model, const analysis::DesignStates& states, Json results) {
  const analysis::Frame& frame = states.frame;
  Json nodes = Json::object();
  for (const analysis::Node& n : frame.nodes) nodes[n.name] = Json::array({Round6(n.x), Round6(n.y)});
  Json members = Json::array();
  for (const analysis::Member& m : frame.members) {
    // Members hold node indices, which are turned into names here; at() throws on an index outside
    // the node list.
    members.push_back(Json{{"name", m.name},
                           {"from", frame.nodes.at(static_cast<std::size_t>(m.from)).name},
                           {"to", frame.nodes.at(static_cast<std::size_t>(m.to)).name},
                           {"Ix_cm4", Round6(m.ixCm4)}});
  }
  Json loads = Json::array();
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const TLoadObject& load = model.GetLoad(i);
    const LoadCase c = model.GetLoadCase(i);
    // Kind and member are the model's integer codes, with the readable wording in "text". Case and
    // pattern are null together when the load is unclassified.
    loads.push_back(Json{{"name", load.Getname()},
                         {"kind", load.GetKind()},
                         {"member", load.GetPosition()},
                         {"size_N", load.GetSize(0)},
                         {"start_cm", load.Getpoint(0)},
                         {"end_cm", load.Getpoint(1)},
                         {"text", LoadListLine(model, i)},
                         {"case", c == LoadCase::None ? Json(nullptr) : Json(LoadCaseLetter(c))},
                         {"pattern", c == LoadCase::None ? Json(nullptr) : Json(model.GetLoadPattern(i))}});
  }
  // The derived loads after them, their sizes and places exact.
  const std::shared_ptr<const DerivedLoads> derived = model.Derived();
  // Derived loads are numbered on from the model's own: with 3 of those, the first derived load
  // has index 3 in LoadListLine.
  for (std::size_t j = 0; j < derived->loads.size(); ++j) {
    const DerivedLoad& d = derived->loads[j];
    const TLoadObject& load = d.load;
    // Size and places come from the exact values, not the integer getters used above: a size of
    // 1.2345 kN is written as 1234.5. The "generated" key appears only on these loads.
    loads.push_back(Json{{"name", load.Getname()},
                         {"kind", load.GetKind()},
                         {"member", load.GetPosition()},
                         {"size_N", Value(TBaseRamen::LoadSize(load) * 1000.0)},
                         {"start_cm", Value(load.ExactPoint(0))},
                         {"end_cm", Value(load.ExactPoint(1))},
                         {"text", LoadListLine(model, model.GetLoadCount() + static_cast<int>(j))},
                         {"case", LoadCaseLetter(d.loadCase)},
                         {"pattern", d.pattern},
                         {"generated", GeneratorKey(d.source.generator)}});
  }
  Json doc{{"frame", frame.kind},
           {"units", {{"length", "m"}, {"force", "kN"}, {"moment", "kN·m"}, {"displacement", "mm"}}},
           {"conventions", ConventionsJson()},
           {"E_kN_per_mm2", static_cast<int>(analysis::kYoungKNPerMm2)},
           {"nodes", std::move(nodes)},
           {"members", std::move(members)},
           {"loads", std::move(loads)}};
  const std::vector<int> unclassified = model.UnclassifiedLoads();
  // The key exists only when there is something to report, and its numbers count from 1 as in
  // UnclassifiedNotice.
  if (!unclassified.empty()) {
    Json numbers = Json::array();
    for (int i : unclassified) numbers.push_back(i + 1);
    doc["unclassified"] = std::move(numbers);
  }
  doc["heavy_snow"] = model.GetHeavySnow();
  // A design without figures for derived loads gets no "derivation" key at all.
  if (!model.GetFigures().Empty()) doc["derivation"] = DerivationJson(derived->derivation);
  doc["results"] = std::move(results);
  // The checks use the design states even when "results" holds the total alone.
  doc["checks"] = ChecksJson(check::CheckFrame(model, states));
  // dump() without an indent gives a single line, closed by the newline. It throws if a string,
  // such as a load's name, is not valid UTF-8.
  return doc.dump() + "\n";
}

}  // namespace

std::string ResultsJson(const TBaseRamen& model, const analysis::DesignStates& states) {
  Json results = Json::array();
  for (const analysis::DesignState& s : states.states) results.push_back(StateJson(states.frame, s));
  return Document(model, states, std::move(results));
}

// The design states are computed here because Document needs them for the checks, though only the
// total is reported. The analysis must belong to the same model, since nodes and members are
// written from the states' frame.
std::string ResultsJson(const TBaseRamen& model, const analysis::Analysis& analysis) {
  // Json::array makes the single result a list of one, so "results" is an array from both
  // overloads.
  return Document(model, analysis::AnalyseStates(model),
                  Json::array({ResultJson(analysis.frame, analysis.total)}));
}

}  // namespace fremoa
