// Speed of the work done on every calculation: the calculation and report of a full
// frame, the design states and the section check, the evaluator on the longest frame lines, and a design file's save and load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "analysis/design_states.h"
#include "analysis/frame_analysis.h"
#include "analysis/from_model.h"
#include "check/frame_check.h"
#include "frames/frametypes.h"
#include "model/baseramen.h"
#include "model/loadobject.h"
#include "expr/evaluator.h"
#include "report/results_json.h"
#include "sections/kouzai.h"

namespace {

using namespace fremoa;

Tkouzai Section(const char* line) {
  Tkouzai s;
  s.SetString(line);
  return s;
}

void AddLoad(TBaseRamen& m, const char* name, int kind, int size, int p0, int p1, int member) {
  std::string line;
  MakeLoadLine(name, static_cast<std::uint8_t>(kind), {size}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  m.AddLoad(load);
}

void SetSections(TBaseRamen& m) {
  m.SetBeam(Section("3,H-300×150×6.5×9,46.78,36.7,7210,508,12.4,3.29,481,67.7,300,150,6.5,9,13"));
  m.SetColumn(Section("3,H-250×125×6×9,36.97,29,3960,294,10.4,2.82,317,47,250,125,6,9,12"));
}

// A portal frame 9 m by 4.5 m with 20 loads of every kind and member.
std::unique_ptr<TBaseRamen> Portal20() {
  auto m = CreateFrame(kPortalFrame);
  m->SetWidth(900);
  m->SetHeight(450);
  SetSections(*m);
  for (int i = 0; i < 20; ++i) {
    const int member = i % 3;
    const int kind = (i / 3) % 2;
    const int size = (i % 2 ? -1 : 1) * (2000 + 500 * i);
    const int limit = member == 0 ? 900 : 450;
    const int p = 17 + (i * 131) % (limit - 17);
    AddLoad(*m, ("荷重" + std::to_string(i + 1)).c_str(), kind, size, p, limit, member);
  }
  return m;
}

// A gable frame of 12 m span, eaves 4 m, ridge 5.5 m, with 20 loads covering all eleven
// load cases.
std::unique_ptr<TBaseRamen> Gable20() {
  auto m = CreateFrame(kGableFrame);
  m->SetWidth(1200);
  m->SetColumnLength(400);
  m->SetHeight(550);
  SetSections(*m);
  struct L {
    int kind, p0, p1, member;
  } loads[] = {
      {0, 150, 150, 2},  {0, 300, 300, 1},   {0, 250, 250, 0},  {0, 900, 900, 0},
      {1, 0, 1200, 0},   {1, 0, 600, 0},     {1, 600, 1200, 0}, {1, 0, 400, 2},
      {1, 401, 550, 2},  {1, 0, 400, 1},     {1, 401, 550, 1},  {0, 50, 50, 2},
      {0, 380, 380, 1},  {0, 0, 0, 0},       {0, 1200, 1200, 0}, {0, 600, 600, 0},
      {1, 0, 1200, 0},   {1, 0, 400, 2},     {1, 401, 550, 1},  {0, 333, 333, 0},
  };
  int i = 0;
  for (const L& l : loads) {
    const int size = (i % 2 ? -1 : 1) * (3000 + 250 * i);
    AddLoad(*m, ("荷重" + std::to_string(i + 1)).c_str(), l.kind, size, l.p0, l.p1, l.member);
    ++i;
  }
  return m;
}

// Runs the calculation button's work; `budgetUs` is the most one round may take (median
// CPU time on the 2-core development machine), shown beside the result.
void CalculateAndReport(benchmark::State& state, std::unique_ptr<TBaseRamen> m, double budgetUs) {
  std::string text;
  for (auto _ : state) {
    m->Calculate();
    text.clear();
    m->BuildReport(true, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["report_bytes"] = static_cast<double>(text.size());
  state.counters["budget_us"] = budgetUs;
}

void BM_PortalCalculateReport20(benchmark::State& state) { CalculateAndReport(state, Portal20(), 200); }
BENCHMARK(BM_PortalCalculateReport20);

void BM_GableCalculateReport20(benchmark::State& state) { CalculateAndReport(state, Gable20(), 1000); }
BENCHMARK(BM_GableCalculateReport20);

// The analysis alone, without the text.
void BM_GableForces20(benchmark::State& state) {
  auto m = Gable20();
  const analysis::Frame frame = analysis::FrameOf(*m);
  for (auto _ : state) {
    const analysis::Analysis a = analysis::Analyse(frame);
    benchmark::DoNotOptimize(a.total.members.data());
  }
}
BENCHMARK(BM_GableForces20);

std::unique_ptr<TBaseRamen> Gable20Checked() {
  auto m = Gable20();
  const LoadCase cases[] = {LoadCase::G, LoadCase::P, LoadCase::S, LoadCase::W, LoadCase::K};
  for (int i = 0; i < m->GetLoadCount(); ++i) m->SetLoadCase(i, cases[i % 5]);
  CheckSettings settings;
  settings.selfWeight = true;
  settings.lengths["left_rafter"].lb = 150;
  settings.lengths["right_rafter"].lb = 150;
  m->SetCheckSettings(settings);
  return m;
}

// The calculation button on the 20-load gable with its loads in cases: the sheet with
// its forces, deflections, every combination and the section check.
void BM_GableCheckedCalculateReport20(benchmark::State& state) {
  CalculateAndReport(state, Gable20Checked(), 1000);
}
BENCHMARK(BM_GableCheckedCalculateReport20);

// `fremoa results` on the same design: its states analysed and checked, written as JSON.
void BM_GableResultsJson20(benchmark::State& state) {
  auto m = Gable20Checked();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string json = ResultsJson(*m, analysis::AnalyseStates(*m));
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GableResultsJson20);

// The design states of the 20-load gable with its loads in cases (so that every
// combination is formed), the members' self-weight, and the section check of every member
// under every state at every point.
void BM_GableStatesAndCheck20(benchmark::State& state) {
  auto m = Gable20Checked();
  std::size_t states = 0;
  for (auto _ : state) {
    const analysis::DesignStates ds = analysis::AnalyseStates(*m);
    const check::FrameCheck c = check::CheckFrame(*m, ds);
    states = c.states.size();
    benchmark::DoNotOptimize(c.members.data());
  }
  state.counters["states"] = static_cast<double>(states);
  state.counters["budget_us"] = 1000;
}
BENCHMARK(BM_GableStatesAndCheck20);

// The check alone, on states analysed once.
void BM_GableCheck20(benchmark::State& state) {
  auto m = Gable20Checked();
  const analysis::DesignStates ds = analysis::AnalyseStates(*m);
  for (auto _ : state) {
    const check::FrameCheck c = check::CheckFrame(*m, ds);
    benchmark::DoNotOptimize(c.members.data());
  }
}
BENCHMARK(BM_GableCheck20);

// The longest expression lines the frames write (a gable roof-side thrust and a portal
// column reaction), with the numbers of a real frame.
void BM_EvaluateLongestLines(benchmark::State& state) {
  const std::string lines[] = {
      "5.5-(8*4^2*(0.61+3)+5*1.5*(4*4+1.5))/(16*87.03)*1.5*5.5",
      "-(5*4*0.61+6*(2*4+1.5))/(16*87.03)*-3.75*4^2",
      "-12.5+(3*4.5^2+0.4*(3*4.5^2-1.37^2))/(2*4.5^3*(2*0.4+3))*12.5*1.37",
      "7.25*2.5/(4*12^2)*(6*4*9.5*12+1.5*(3*12^2-4*2.5^2))/87.03",
  };
  for (auto _ : state) {
    for (const auto& l : lines) benchmark::DoNotOptimize(EvaluateExpression(l));
  }
}
BENCHMARK(BM_EvaluateLongestLines);

// A run of n minus signs between two numbers: the sign tidying grows with the run's
// length, not with its square.
void BM_EvaluateSignRun(benchmark::State& state) {
  const std::string line = "1" + std::string(static_cast<std::size_t>(state.range(0)), '-') + "2";
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateExpression(line));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateSignRun)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity();

void BM_DesignFileSaveLoad(benchmark::State& state) {
  auto m = Gable20();
  m->Calculate();
  char dir[] = "/tmp/fremoa-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string path = std::string(dir) + "/bench.rfd";
  auto other = CreateFrame(kGableFrame);
  for (auto _ : state) {
    m->SaveToFile(path);
    other->LoadFromFile(path);
  }
  std::remove(path.c_str());
  rmdir(dir);
}
BENCHMARK(BM_DesignFileSaveLoad);

}  // namespace
