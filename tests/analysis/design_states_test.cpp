// The design states: 全荷重 and every load combination, formed from one analysis.
// Checked against analyses of their parts made separately, against the same loads
// entered on the other side of the frame, and against a portal worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/design_states.h"
#include "analysis/from_model.h"
#include "analysis_support.h"
#include "frames/mirror.h"
#include "model/combinations.h"

namespace fremoa::analysis {
namespace {

using L = TLoadObject;
using test::Add;

void Near(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-9 * (1.0 + std::fabs(want))) << what;
}

// The point of `r`'s member k at s (the first of a pair under a point force); nullptr when
// the result has no point there.
const PointResult* At(const Result& r, std::size_t k, double s) {
  for (const PointResult& p : r.members[k]) {
    if (std::fabs(p.s - s) <= 1e-9) return &p;
  }
  return nullptr;
}

// `got` against the factored sum of `parts`, each from its own analysis (whose points are
// a subset of got's): the reactions, both ends of every member, and M and the
// displacements wherever every part has the point (M and the displacements are
// continuous, so either point of a pair will do).
void ExpectSum(const Result& got, const std::vector<std::pair<double, Result>>& parts,
               const std::string& what) {
  Reactions want;
  for (const auto& [f, r] : parts) {
    want.leftH += f * r.reactions.leftH;
    want.leftV += f * r.reactions.leftV;
    want.rightH += f * r.reactions.rightH;
    want.rightV += f * r.reactions.rightV;
  }
  Near(got.reactions.leftH, want.leftH, what + " leftH");
  Near(got.reactions.leftV, want.leftV, what + " leftV");
  Near(got.reactions.rightH, want.rightH, what + " rightH");
  Near(got.reactions.rightV, want.rightV, what + " rightV");
  int compared = 0;
  for (std::size_t k = 0; k < got.members.size(); ++k) {
    const auto& pts = got.members[k];
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const bool end = i == 0 || i + 1 == pts.size();
      double M = 0, N = 0, Q = 0, ux = 0, uy = 0;
      bool everywhere = true;
      for (const auto& [f, r] : parts) {
        const PointResult* p = end ? (i == 0 ? &r.members[k].front() : &r.members[k].back())
                                   : At(r, k, pts[i].s);
        if (!p) {
          everywhere = false;
          break;
        }
        M += f * p->M;
        N += f * p->N;
        Q += f * p->Q;
        ux += f * p->ux;
        uy += f * p->uy;
      }
      if (!everywhere) continue;
      const std::string where = what + " member " + std::to_string(k) + " s " + std::to_string(pts[i].s);
      Near(pts[i].M, M, where + " M");
      Near(pts[i].ux, ux, where + " ux");
      Near(pts[i].uy, uy, where + " uy");
      if (end) {
        Near(pts[i].N, N, where + " N");
        Near(pts[i].Q, Q, where + " Q");
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 100) << what;
}

const DesignState& Named(const DesignStates& s, const std::string& name) {
  for (const DesignState& d : s.states) {
    if (d.name == name) return d;
  }
  ADD_FAILURE() << "no state " << name;
  return s.states.front();
}

std::vector<std::string> Names(const DesignStates& s) {
  std::vector<std::string> out;
  for (const DesignState& d : s.states) out.push_back(d.name);
  return out;
}

// Load i of the 12 m test gable `g` alone, as entered or mirrored, in a model of its own.
Result Alone(const Tyamagata_pin& g, int i, bool mirrored) {
  auto m = test::Gable(1200, 400, 600, 8000, 12000);
  L load = mirrored ? MirrorLoad(g, g.GetLoad(i)) : g.GetLoad(i);
  EXPECT_TRUE(m->AddLoad(load));
  return Analyse(FrameOf(*m)).total;
}

// A gable with a load of every case, two of each for wind, and one left 未分類.
std::unique_ptr<Tyamagata_pin> GableWithEveryCase() {
  auto g = test::Gable(1200, 400, 600, 8000, 12000);
  Add(*g, L::kDistributed, 1500, 0, 1200, L::kBeam, "G屋根");
  Add(*g, L::kConcentrated, 4000, 450, 450, L::kBeam, "P吊り");
  Add(*g, L::kDistributed, 2600, 0, 600, L::kBeam, "S片側");
  Add(*g, L::kDistributed, 900, 0, 400, L::kLeftColumn, "W壁");
  Add(*g, L::kDistributed, -500, 400, 600, L::kLeftColumn, "W屋根");
  Add(*g, L::kConcentrated, 7000, 400, 400, L::kLeftColumn, "K軒");
  Add(*g, L::kConcentrated, 3000, 300, 300, L::kBeam, "未分類");
  const LoadCase cases[] = {LoadCase::G, LoadCase::P, LoadCase::S, LoadCase::W,
                            LoadCase::W, LoadCase::K, LoadCase::None};
  for (int i = 0; i < 7; ++i) g->SetLoadCase(i, cases[i]);
  return g;
}

// Every state of the gable, in both regions, is the factored sum of its cases' loads
// analysed on their own (mirrored loads built by the model's mirror), and 全荷重 the sum
// of every load.
TEST(DesignStates, EachStateIsTheFactoredSumOfItsCases) {
  for (bool heavySnow : {false, true}) {
    auto g = GableWithEveryCase();
    g->SetHeavySnow(heavySnow);
    const DesignStates states = AnalyseStates(*g);
    const std::vector<LoadCombination> combinations = MakeCombinations(*g);
    ASSERT_EQ(states.states.size(), combinations.size() + 1);
    EXPECT_EQ(states.states[0].name, "全荷重");
    EXPECT_TRUE(states.states[0].isTotal);
    ASSERT_EQ(states.CheckedStates().size(), combinations.size());

    // One load alone, as entered or mirrored, in a model of its own.
    const auto alone = [&](int i, bool mirrored) { return Alone(*g, i, mirrored); };
    std::vector<std::pair<double, Result>> every;
    for (int i = 0; i < g->GetLoadCount(); ++i) every.emplace_back(1.0, alone(i, false));
    ExpectSum(states.states[0].result, every, "全荷重");

    for (std::size_t c = 0; c < combinations.size(); ++c) {
      const DesignState& s = states.states[c + 1];
      EXPECT_EQ(s.name, combinations[c].name);
      EXPECT_EQ(s.factors, combinations[c].factors);
      EXPECT_EQ(s.longTerm, combinations[c].longTerm);
      EXPECT_EQ(s.mirrored, combinations[c].mirrored);
      std::vector<std::pair<double, Result>> parts;
      for (int i = 0; i < g->GetLoadCount(); ++i) {
        const LoadCase lc = g->GetLoadCase(i);
        const double f = combinations[c].Factor(lc);
        if (f != 0.0) parts.emplace_back(f, alone(i, combinations[c].Mirrors(lc)));
      }
      ExpectSum(s.result, parts, s.name);
    }
  }
}

// Wind and earthquake from the right: the loads entered on the other side by hand give,
// analysed on their own, the same states with the directions swapped.
TEST(DesignStates, FromTheRightIsTheSameLoadsEnteredOnTheOtherSide) {
  struct Frame2 {
    std::unique_ptr<TBaseRamen> asEntered, otherSide;
  };
  std::vector<Frame2> frames;
  {
    auto a = test::Portal(800, 350, 9000, 6000);
    auto b = test::Portal(800, 350, 9000, 6000);
    Add(*a, L::kDistributed, 1200, 0, 800, L::kBeam, "G");
    Add(*b, L::kDistributed, 1200, 0, 800, L::kBeam, "G");
    Add(*a, L::kConcentrated, 5000, 200, 200, L::kBeam, "G寄り");
    Add(*b, L::kConcentrated, 5000, 200, 200, L::kBeam, "G寄り");
    // Portal column loads count toward -x on both columns: a wind pushing toward +x on
    // the left column is negative, the same wind toward -x on the right column positive.
    Add(*a, L::kDistributed, -800, 0, 350, L::kLeftColumn, "W");
    Add(*b, L::kDistributed, 800, 0, 350, L::kRightColumn, "W");
    Add(*a, L::kConcentrated, -3000, 350, 350, L::kLeftColumn, "K");
    Add(*b, L::kConcentrated, 3000, 350, 350, L::kRightColumn, "K");
    Add(*a, L::kConcentrated, -1000, 120, 120, L::kBeam, "W梁");  // an uplift, off centre
    Add(*b, L::kConcentrated, -1000, 680, 680, L::kBeam, "W梁");
    for (TBaseRamen* m : {static_cast<TBaseRamen*>(a.get()), static_cast<TBaseRamen*>(b.get())}) {
      const LoadCase cases[] = {LoadCase::G, LoadCase::G, LoadCase::W, LoadCase::K, LoadCase::W};
      for (int i = 0; i < 5; ++i) m->SetLoadCase(i, cases[i]);
    }
    frames.push_back({std::move(a), std::move(b)});
  }
  {
    auto a = test::Gable(1000, 450, 650, 7000, 9000);
    auto b = test::Gable(1000, 450, 650, 7000, 9000);
    Add(*a, L::kDistributed, 1000, 0, 1000, L::kBeam, "G");
    Add(*b, L::kDistributed, 1000, 0, 1000, L::kBeam, "G");
    Add(*a, L::kDistributed, 2000, 0, 500, L::kBeam, "S左");
    Add(*b, L::kDistributed, 2000, 0, 500, L::kBeam, "S左");
    // The gable's column and roof-side uniform loads count toward -x, its column point
    // loads toward +x, on either column.
    Add(*a, L::kDistributed, -700, 0, 450, L::kLeftColumn, "W壁");
    Add(*b, L::kDistributed, 700, 0, 450, L::kRightColumn, "W壁");
    Add(*a, L::kDistributed, 400, 450, 650, L::kLeftColumn, "W屋根");
    Add(*b, L::kDistributed, -400, 450, 650, L::kRightColumn, "W屋根");
    Add(*a, L::kConcentrated, 6000, 450, 450, L::kLeftColumn, "K");
    Add(*b, L::kConcentrated, -6000, 450, 450, L::kRightColumn, "K");
    Add(*a, L::kDistributed, -300, 0, 500, L::kBeam, "W吹上げ左");
    Add(*b, L::kDistributed, -300, 500, 1000, L::kBeam, "W吹上げ左");
    for (TBaseRamen* m : {static_cast<TBaseRamen*>(a.get()), static_cast<TBaseRamen*>(b.get())}) {
      const LoadCase cases[] = {LoadCase::G, LoadCase::S, LoadCase::W, LoadCase::W, LoadCase::K, LoadCase::W};
      for (int i = 0; i < 6; ++i) m->SetLoadCase(i, cases[i]);
      m->SetHeavySnow(true);
    }
    frames.push_back({std::move(a), std::move(b)});
  }
  for (const Frame2& f : frames) {
    const DesignStates a = AnalyseStates(*f.asEntered);
    const DesignStates b = AnalyseStates(*f.otherSide);
    ASSERT_EQ(Names(a), Names(b));
    int pairs = 0;
    for (const DesignState& s : a.states) {
      std::string other = s.name;
      const auto swap = [&](const std::string& from, const std::string& to) {
        const std::size_t at = other.rfind(from);
        if (at == std::string::npos || at + from.size() != other.size()) return false;
        other.replace(at, from.size(), to);
        return true;
      };
      if (!swap("左から", "右から") && !swap("右から", "左から")) continue;
      ExpectSum(s.result, {{1.0, Named(b, other).result}}, f.asEntered->GetKindName() + " " + s.name);
      ++pairs;
    }
    EXPECT_GE(pairs, 4);
  }
}

// G and W only on a portal, by hand. Span 6 m, height 3 m, equal sections (k = Ib h /
// (Ic L) = 1/2). G: 2 kN/m on the beam: V = 6 kN each, the thrust H = w L² / (4 h (2k +
// 3)) = 1.5 kN, knee moments -4.5 kN·m (M positive sagging). W: 10 kN toward +x at the
// left knee: both bases take 5 kN toward -x, V = ∓10 · 3 / 6 = ∓5 kN, the knees ±15 kN·m
// (the left one sagging).
TEST(DesignStates, PortalWithDeadLoadAndWindByHand) {
  auto p = test::Portal(600, 300, 5000, 5000);
  Add(*p, L::kDistributed, 2000, 0, 600, L::kBeam, "屋根");
  Add(*p, L::kConcentrated, -10000, 300, 300, L::kLeftColumn, "風");
  p->SetLoadCase(0, LoadCase::G);
  p->SetLoadCase(1, LoadCase::W);
  const DesignStates s = AnalyseStates(*p);
  ASSERT_EQ(Names(s), (std::vector<std::string>{"全荷重", "長期", "短期 暴風時 左から", "短期 暴風時 右から"}));
  struct Row {
    bool longTerm, mirrored;
    double leftV, leftH, rightV, rightH, leftKnee, rightKnee;
  } rows[] = {
      {true, false, 1, -3.5, 11, -6.5, 10.5, -19.5},   // 全荷重 = G + W from the left
      {true, false, 6, 1.5, 6, -1.5, -4.5, -4.5},      // 長期 = G
      {false, false, 1, -3.5, 11, -6.5, 10.5, -19.5},  // G + W from the left
      {false, true, 11, 6.5, 1, 3.5, -19.5, 10.5},     // G + W from the right
  };
  const std::size_t beam = 1;
  for (std::size_t i = 0; i < 4; ++i) {
    const DesignState& d = s.states[i];
    const Result& r = d.result;
    EXPECT_EQ(d.longTerm, rows[i].longTerm) << d.name;
    EXPECT_EQ(d.mirrored, rows[i].mirrored) << d.name;
    EXPECT_NEAR(r.reactions.leftV, rows[i].leftV, 1e-9) << d.name;
    EXPECT_NEAR(r.reactions.leftH, rows[i].leftH, 1e-9) << d.name;
    EXPECT_NEAR(r.reactions.rightV, rows[i].rightV, 1e-9) << d.name;
    EXPECT_NEAR(r.reactions.rightH, rows[i].rightH, 1e-9) << d.name;
    EXPECT_NEAR(r.members[beam].front().M, rows[i].leftKnee, 1e-9) << d.name;
    EXPECT_NEAR(r.members[beam].back().M, rows[i].rightKnee, 1e-9) << d.name;
  }
  EXPECT_EQ(s.states[2].factors, (std::array<double, 5>{1, 1, 0, 1, 0}));
}

// Which states there are beside 全荷重: only those the cases present call for.
TEST(DesignStates, OnlyTheCombinationsTheCasesCallFor) {
  auto p = test::Portal(600, 300, 5000, 5000);
  Add(*p, L::kConcentrated, -10000, 300, 300, L::kLeftColumn, "風");
  p->SetLoadCase(0, LoadCase::W);
  const DesignStates s = AnalyseStates(*p);
  // Without G or P loads there is no 長期; the wind pair alone.
  EXPECT_EQ(Names(s), (std::vector<std::string>{"全荷重", "短期 暴風時 左から", "短期 暴風時 右から"}));
  // No cases at all: 全荷重 alone, as the frame's plain analysis gives it.
  p->SetLoadCase(0, LoadCase::None);
  const DesignStates none = AnalyseStates(*p);
  ASSERT_EQ(none.states.size(), 1u);
  ExpectSum(none.states[0].result, {{1.0, Analyse(FrameOf(*p)).total}}, "未分類");
  EXPECT_EQ(none.CheckedStates().front(), &none.states[0]);
}

// Patterns: each state formed per pattern is the factored sum of exactly the loads its
// name selects, each analysed on its own. The selection is read from the name's marks
// ("S2", "W1"): a case without a mark takes all its loads. 全荷重 keeps every load.
TEST(DesignStates, APatternStateIsTheSumOfItsPatternsLoads) {
  for (bool heavySnow : {false, true}) {
    SCOPED_TRACE(heavySnow ? "多雪区域" : "一般");
    auto g = test::Gable(1200, 400, 600, 8000, 12000);
    Add(*g, L::kDistributed, 1500, 0, 1200, L::kBeam, "G屋根");
    Add(*g, L::kDistributed, 2000, 0, 1200, L::kBeam, "S全面");
    Add(*g, L::kDistributed, 2600, 0, 600, L::kBeam, "S左半分");
    Add(*g, L::kDistributed, 900, 0, 400, L::kLeftColumn, "W壁");
    Add(*g, L::kDistributed, -500, 400, 600, L::kLeftColumn, "W屋根");
    Add(*g, L::kConcentrated, 4000, 450, 450, L::kBeam, "P吊り");
    Add(*g, L::kConcentrated, 3000, 300, 300, L::kBeam, "未分類");
    const std::pair<LoadCase, int> given[] = {{LoadCase::G, 1}, {LoadCase::S, 1}, {LoadCase::S, 2},
                                              {LoadCase::W, 1}, {LoadCase::W, 2},
                                              // one pattern, numbered 3: no mark
                                              {LoadCase::P, 3}, {LoadCase::None, 1}};
    for (int i = 0; i < 7; ++i) {
      g->SetLoadCase(i, given[i].first);
      g->SetLoadPattern(i, given[i].second);
    }
    g->SetHeavySnow(heavySnow);
    const DesignStates states = AnalyseStates(*g);
    const std::vector<std::string> names = Names(states);
    for (const char* name : {"短期 積雪時 S1", "短期 積雪時 S2", "短期 暴風時 W2 右から"}) {
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    if (heavySnow) {
      EXPECT_NE(std::find(names.begin(), names.end(), "短期 暴風時 積雪 S2 W1 左から"), names.end());
      // 全荷重, 長期 常時, 長期 積雪時 ×2, 短期 積雪時 ×2, 暴風時 ×4, 暴風時 積雪 ×8
      EXPECT_EQ(states.states.size(), 1u + 1 + 2 + 2 + 4 + 8);
    } else {
      EXPECT_EQ(states.states.size(), 1u + 1 + 2 + 4);
    }

    const auto alone = [&](int i, bool mirrored) { return Alone(*g, i, mirrored); };
    std::vector<std::pair<double, Result>> every;
    for (int i = 0; i < g->GetLoadCount(); ++i) every.emplace_back(1.0, alone(i, false));
    ExpectSum(states.states[0].result, every, "全荷重");

    for (std::size_t n = 1; n < states.states.size(); ++n) {
      const DesignState& s = states.states[n];
      std::vector<std::pair<double, Result>> parts;
      std::string taken;
      for (int i = 0; i < g->GetLoadCount(); ++i) {
        const LoadCase c = g->GetLoadCase(i);
        if (c == LoadCase::None) continue;
        const double f = s.factors[static_cast<std::size_t>(c) - 1];
        if (f == 0.0) continue;
        const std::string letter = LoadCaseLetter(c);
        bool marked = false, selected = false;
        for (int p = 1; p <= 9; ++p) {
          const std::string mark = " " + letter + std::to_string(p);
          if ((s.name + " ").find(mark + " ") != std::string::npos) {
            marked = true;
            selected = p == g->GetLoadPattern(i);
          }
        }
        if (marked && !selected) continue;
        taken += g->GetLoad(i).Getname() + " ";
        parts.emplace_back(f, alone(i, s.mirrored && (c == LoadCase::W || c == LoadCase::K)));
      }
      SCOPED_TRACE(s.name + ": " + taken);
      ExpectSum(s.result, parts, s.name);
    }
  }
}

}  // namespace
}  // namespace fremoa::analysis
