#include "report/sheet_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/design_states.h"
#include "analysis/frame_analysis.h"
#include "expr/evaluator.h"
#include "model/baseramen.h"
#include "model/loadcase.h"
#include "platform/errors.h"
#include "platform/input_text.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "report/check_sheet.h"
#include "report/combination_sheet.h"
#include "report/design_result.h"
#include "report/forces_sheet.h"
#include "report/frame_drawing.h"
#include "report/report.h"

namespace fremoa {
namespace {

using sheet::Cell;
using sheet::Column;
using sheet::Part;
using sheet::UnitForm;
using Style = sheet::Text::Style;

constexpr const char* kMomentUnit = " [kN･m]";
// A moment list's line and the empty lines after it.
constexpr int kListTrailingBreaks = 15;

// A length in centimetres as metres, "0.###".
std::string Metres(int centimetres) { return Fmt3(centimetres * 0.01); }

// The formula text of a frame type with its markers filled in from the expression lines: a
// line that is only "@n" marks where expression line n goes, under the formula line before
// it. No when some other line holds "@" (a load name with "@" in it makes one) or a
// marker's number is not all digits.
bool AddFormulas(sheet::Document& out, const std::string& formulas, const std::string& expressions) {
  const std::vector<std::string> values = SplitLines(expressions);
  const std::vector<std::string> lines = SplitLines(formulas);
  // The last line, when nothing ends it, is a marker without its number.
  const bool lastEnded = !formulas.empty() && (formulas.back() == '\n' || formulas.back() == '\r');
  const auto isMarker = [&](std::size_t i) { return i < lines.size() && !lines[i].empty() && lines[i][0] == '@'; };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t at = line.find('@');
    if (at == std::string::npos) {
      if (line.empty()) {
        out.AddBlank();
      } else if (!isMarker(i + 1)) {
        out.AddLine(line, line.starts_with("荷重名：") ? Style::Title : Style::Plain);
      }
      continue;
    }
    if (at != 0) return false;
    const std::string number = i + 1 == lines.size() && !lastEnded ? std::string() : line.substr(1);
    if (!IsAllDigits(number)) return false;
    const int index = ParseInt(number);
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
      throw IndexError("計算式の番号 " + std::to_string(index) + " は範囲外です（計算式は " +
                       std::to_string(values.size()) + " 行です）。");
    }
    sheet::Formula f;
    if (i > 0 && !lines[i - 1].empty() && lines[i - 1].find('@') == std::string::npos) f.text = lines[i - 1];
    f.evaluated = true;
    f.expression = values[static_cast<std::size_t>(index)];
    try {
      f.value = Fmt3(EvaluateExpression(f.expression));
    } catch (...) {
      f.valueError = std::current_exception();
    }
    out.Add(std::move(f));
  }
  return true;
}

// One moment block: left out when the list and the member's largest moment are all 0.
// The largest moment is the member's exact extreme (ends and load points included).
void MomentBlock(sheet::Document& out, const float* list, int count, double largest, const char* maxHeading,
                 const char* listHeading, bool extraBreak, std::string from) {
  bool any = largest != 0.0;
  for (int j = 0; j < count && !any; ++j) any = list[j] != 0.0f;
  if (!any) return;
  out.AddHeading(maxHeading, Part::MaxMoment);
  out.AddLine(Fmt3(largest) + kMomentUnit);
  if (extraBreak) out.AddBlank();
  out.AddHeading(listHeading, Part::MomentList);
  sheet::MomentList m;
  m.values.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int j = 0; j < count; ++j) m.values.push_back(Fmt4(list[j]));
  m.from = std::move(from);
  out.Add(std::move(m));
  out.AddBlank(kListTrailingBreaks - 1);
}

template <std::size_t N>
int UsedEntries(const std::array<float, N>&, int points) {
  return std::clamp(points, 0, static_cast<int>(N));
}

// Each load group of the analysed frame (the model's loads in order, then the self-weight)
// solved alone: what each load's block ends with.
std::vector<analysis::Result> LoadResults(const analysis::Frame& frame) {
  const analysis::Solver solver(frame);
  std::vector<analysis::Result> out;
  out.reserve(frame.loads.size());
  for (const analysis::LoadGroup& g : frame.loads) out.push_back(solver.Solve(g));
  return out;
}

// The self-weight's own lines in its block, after the title: the roof's w per horizontal
// metre and where it comes from, and the columns' weight as axial force only.
void SelfWeightLines(sheet::Document& out, const TBaseRamen& model, const TBaseRamen::SelfWeightLoad& w) {
  const double W = model.GetBeam().getState("W");  // kg/m, as the table gives it
  const double run = model.GetWidth() * 0.005;
  const double rise = (model.GetHeight() - model.GetColumnLength()) * 0.01;
  if (rise == 0.0) {
    out.AddLine("梁の自重 w＝W･g/1000＝" + Fmt2(W) + "×9.80665/1000＝" + Fmt4(w.roof) + " [kN/m]");
  } else {
    out.AddLine("屋根の自重 (水平投影の長さあたり) w＝W･g/1000/cosθ＝" + Fmt2(W) + "×9.80665/1000×" +
                Fmt4(std::hypot(run, rise)) + "/" + Fmt4(run) + "＝" + Fmt4(w.roof) + " [kN/m]");
  }
  const double h = model.GetColumnLength() * 0.01;
  out.AddLine("柱の自重 " + Fmt4(w.column) + " [kN/m] は柱の軸方向力だけとなり、曲げモーメントを生じません。各柱脚の V に " +
              Fmt4(w.column) + "×" + Fmt4(h) + "＝" + Fmt3(w.column * h) + " [kN] が加わります (下の支点反力に含みます)。");
}

// ▼建物の大きさ, the sections and the members' lengths.
void DimensionBlocks(sheet::Document& out, const TBaseRamen& model) {
  const auto section = [&out](const char* heading, const Tkouzai& s) {
    out.AddHeading(heading, Part::Dimensions);
    // The table's head names each value with its unit: "A[cm^2]".
    sheet::Table t;
    for (const std::string& head : SplitFields(s.GetStateString())) {
      const std::size_t open = head.find('[');
      if (open != std::string::npos && head.back() == ']') {  // not empty: it holds '['
        t.columns.push_back({head.substr(0, open), head.substr(open + 1, head.size() - open - 2), UnitForm::HeadTight, true});
      } else {
        t.columns.push_back({head, "", UnitForm::None, head != "name"});
      }
    }
    std::vector<Cell> row;
    for (std::string& v : SplitFields(s.GetString())) row.emplace_back(std::move(v));
    t.rows.push_back(std::move(row));
    out.Add(std::move(t));
  };
  const auto length = [&out](const char* heading, int cm) {
    out.AddHeading(heading, Part::Dimensions);
    out.AddLine({Metres(cm), "m"});
  };
  out.AddHeading("▼建物の大きさ", Part::Dimensions);
  out.AddLine({Metres(model.GetWidth()), "m×" + Metres(model.GetHeight()), "m"});
  out.AddBlank();
  section("▼梁の部材", model.GetBeam());
  length("▼梁の長さ [ｍ]", model.GetBeamLength());
  out.AddBlank();
  section("▼柱の部材", model.GetColumn());
  length("▼柱の長さ [ｍ]", model.GetColumnLength());
  out.AddBlank();
}

// The blocks that close the sheet: the loads as entered, the node moments and each
// member's largest moment, the forces and deflections, the reactions, the combinations, the
// sign conventions and assumptions, and the section check.
void SummaryBlocks(sheet::Document& out, TBaseRamen& model, const TBaseRamen::MomentField& moments,
                   const TBaseRamen::Extreme* largest, const analysis::DesignStates* states,
                   const std::string& unanalysed, const DesignResult* result) {
  // `result` is never null here: BuildSheet makes one when it is given none.
  const auto kn = [](double v) { return Fmt3(v); };

  out.AddHeading("▼荷重一覧", Part::LoadList);
  out.Add(LoadListTable(model));
  out.AddBlank();

  out.AddHeading("▼節点モーメント", Part::NodeMoments);
  const bool gable = !model.ListMemberName(TBaseRamen::kListLeftBeam).empty();
  // From the sheet's analysis of all loads (the sum of each load's closing lines); from the
  // lists' formulas when the frame could not be analysed.
  KneeMoments knees;
  if (states) {
    knees = KneesOf(states->frame, states->states.front().result);
  } else {
    knees.left = moments.At(gable ? TBaseRamen::kListLeftBeam : TBaseRamen::kListBeam, 0.0);
    knees.ridge = moments.At(TBaseRamen::kListLeftBeam, model.GetBeamLength());
    knees.right = moments.At(TBaseRamen::kListBeam, model.GetBeamLength());
  }
  sheet::Table nodes;
  nodes.headInText = false;
  nodes.columns = {{"節点"}, {"Ｍ", "kN･m", UnitForm::Cell, true}};
  if (gable) {
    nodes.rows = {{"左の軒 (左梁の軒の端)", kn(knees.left)}, {"棟", kn(knees.ridge)}, {"右の軒 (右梁の軒の端)", kn(knees.right)}};
  } else {
    nodes.rows = {{"左の隅 (梁の左端)", kn(knees.left)}, {"右の隅 (梁の右端)", kn(knees.right)}};
  }
  out.Add(std::move(nodes));
  sheet::Table extremes;
  extremes.headInText = false;
  extremes.columns = {{"部材"}, {"最大のＭ", "kN･m", UnitForm::Cell, true}, {"位置", "m", UnitForm::Cell, true, "位置"}};
  for (int list : {TBaseRamen::kListLeftColumn, TBaseRamen::kListLeftBeam, TBaseRamen::kListBeam,
                   TBaseRamen::kListRightColumn}) {
    const std::string name = model.ListMemberName(list);
    if (name.empty()) continue;
    extremes.rows.push_back({name + "の最大", kn(largest[list].value),
                             Cell(Fmt3(largest[list].at * 0.01), "", "(" + model.ListStartName(list) + "から)")});
  }
  out.Add(std::move(extremes));
  out.AddBlank();

  if (states) {
    out.Append(ForceBlocks(*states));
  } else {
    out.AddLine("（軸方向力・せん断力とたわみを計算できません: " + unanalysed + "）");
  }
  out.AddBlank();

  TBaseRamen::Reactions r;
  if (states) {
    const analysis::Reactions& x = states->states.front().result.reactions;
    r = {x.leftV, x.leftH, x.rightV, x.rightH};
  } else {
    r = model.SupportReactions(moments);
  }
  out.AddHeading("▼支点反力 (全荷重の合計。V は上向き、H は +x 向き (右向き) を正とします)", Part::Reactions);
  sheet::Table reactions;
  reactions.headInText = false;
  reactions.columns = {{"支点"}, {"反力", "kN", UnitForm::Cell, true}};
  reactions.rows = {{"左の支点 V", kn(r.Va)}, {"左の支点 H", kn(r.Ha)}, {"右の支点 V", kn(r.Ve)}, {"右の支点 H", kn(r.He)}};
  out.Add(std::move(reactions));
  out.AddBlank();

  if (states) out.Append(CombinationBlocks(*states));

  out.AddHeading("▼符号と仮定", Part::Conventions);
  out.AddLine("モーメントの符号：梁は上側、柱は右側 (+x 側) が引張りとなるとき正です。この計算書のモーメント "
              "(一覧、最大モーメント、節点モーメント、各荷重の節点モーメント、荷重の組合せ、断面検定) はすべてこの符号によります。",
              Style::Note);
  for (std::string& s : model.ConventionLines()) out.AddLine(std::move(s), Style::Note);
  out.AddLine("荷重の計算の式の値 (Ｍb、Ｈa など) は、その式の記号の向きによります。各荷重の最後の 2 行 "
              "(節点モーメント、支点反力) は上の符号と「支点反力」の向きによるもので、すべての荷重の和が"
              "「節点モーメント」と「支点反力」の値です。",
              Style::Note);
  out.AddLine("仮定：柱脚はピン、微小変形、部材の軸方向変形とせん断変形は無視します。", Style::Note);
  out.AddBlank();

  // The states of the sheet's forces, analysed once above.
  if (result->check && states) {
    out.Append(CheckBlock(*result->check, states->frame, model.GetCheckSettings().selfWeight));
  } else {
    out.Append(CheckBlock(model, states));
  }
}

}  // namespace

sheet::Document BuildSheet(TBaseRamen& model, const DesignResult* result) {
  sheet::Document out;
  if (!model.HasSections()) return out;
  out.blocks.reserve(256 + 16 * static_cast<std::size_t>(model.GetLoadCount()));

  // The states of the whole sheet (全荷重 and the combinations) and their check, made once:
  // each load's closing lines, the node moments, reactions, forces, combinations, the check
  // and the pictures all take their numbers from them. A calculation already made (the
  // window's) gives them; else they are made here from the moment lists as they are.
  DesignResult own;
  if (!result) {
    own = AnalyseDesign(model);
    result = &own;
  }
  const analysis::DesignStates* states = result->states ? &*result->states : nullptr;
  const std::string& unanalysed = result->refusal;
  const std::vector<analysis::Result> loadResults = states ? LoadResults(states->frame) : std::vector<analysis::Result>();

  // The printed sheet's first page: the loads, and the moment diagram of the state that
  // governs the check.
  if (model.GetLoadCount() > 0) {
    out.Add(sheet::Picture{sheet::Picture::Kind::Loads, std::string()});
    out.Add(sheet::Picture{sheet::Picture::Kind::Moments, GoverningDiagram(*result)});
  }

  const std::vector<std::string> notice = UnclassifiedNotice(model);
  if (!notice.empty()) {
    out.AddHeading("▼注意", Part::Notice);
    for (const std::string& n : notice) out.AddLine(n);
    out.AddBlank();
  }
  DimensionBlocks(out, model);
  out.AddHeading("▼荷重の計算", Part::Loads);
  out.Add(sheet::Separator{});

  std::string expressions;
  std::string formulas;
  // The frame constant (no load), then every load; false when a marker is malformed.
  const auto block = [&](const TLoadObject* load) {
    expressions.clear();
    formulas.clear();
    model.GetLoadExpressions(load, expressions);
    model.GetLoadFormulas(load, formulas);
    return AddFormulas(out, formulas, expressions);
  };
  const auto closing = [&](std::size_t group) {
    if (states && group < loadResults.size()) out.Append(LoadTotalBlocks(states->frame, loadResults[group]));
  };

  if (!block(nullptr)) return {};
  out.AddBlank();
  out.Add(sheet::Separator{});
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    if (!block(&model.GetLoad(i))) return {};
    closing(static_cast<std::size_t>(i));
    out.Add(sheet::Separator{});
  }
  // The members' self-weight: the formulas of a load on the whole beam (or roof), the weight
  // it is made of, and the columns' share.
  if (const std::optional<TBaseRamen::SelfWeightLoad> w = model.SelfWeight()) {
    const TLoadObject load = model.SelfWeightBeamLoad();
    expressions.clear();
    formulas.clear();
    model.GetSelfWeightExpressions(expressions);
    if (!expressions.empty()) model.GetLoadFormulas(&load, formulas);
    sheet::Document body;
    if (!AddFormulas(body, formulas, expressions)) return {};
    // The title line first, then what w is.
    auto rest = body.blocks.begin();
    if (rest == body.blocks.end()) {
      out.AddLine(std::string("荷重名：") + TBaseRamen::kSelfWeightName, Style::Title);
    } else {
      out.Add(std::move(*rest++));
    }
    SelfWeightLines(out, model, *w);
    for (; rest != body.blocks.end(); ++rest) out.Add(std::move(*rest));
    closing(static_cast<std::size_t>(model.GetLoadCount()));
    out.Add(sheet::Separator{});
  }

  // The exact moments are worked out once for all the lines below.
  const std::unique_ptr<TBaseRamen::MomentField> moments = model.ExactMoments();
  TBaseRamen::Extreme largest[4];
  for (int list = 0; list < 4; ++list) largest[list] = model.LargestMoment(list, *moments);
  const auto from = [&model](int list) { return model.ListStartName(list); };
  MomentBlock(out, model.BeamMoments().data(), UsedEntries(model.BeamMoments(), model.GetBeamPoints()),
              largest[TBaseRamen::kListBeam].value, "▼梁（右）の最大モーメント", "▼梁（右）のモーメント一覧(pt/5cm)",
              true, from(TBaseRamen::kListBeam));
  MomentBlock(out, model.LeftBeamMoments().data(), UsedEntries(model.LeftBeamMoments(), model.GetBeamPoints()),
              largest[TBaseRamen::kListLeftBeam].value, "▼左梁の最大モーメント", "▼左梁のモーメント一覧(pt/5cm)",
              false, from(TBaseRamen::kListLeftBeam));
  MomentBlock(out, model.RightColumnMoments().data(),
              UsedEntries(model.RightColumnMoments(), model.GetColumnPoints()),
              largest[TBaseRamen::kListRightColumn].value, "▼右柱の最大モーメント", "▼右柱のモーメント一覧(pt/5cm)",
              false, from(TBaseRamen::kListRightColumn));
  MomentBlock(out, model.LeftColumnMoments().data(),
              UsedEntries(model.LeftColumnMoments(), model.GetColumnPoints()),
              largest[TBaseRamen::kListLeftColumn].value, "▼左柱の最大モーメント", "▼左柱のモーメント一覧(pt/5cm)",
              false, from(TBaseRamen::kListLeftColumn));

  SummaryBlocks(out, model, *moments, largest, states, unanalysed, result);
  return out;
}

}  // namespace fremoa
