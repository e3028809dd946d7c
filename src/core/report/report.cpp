// The calculation report of a frame: dimensions, sections, the frame constant and every
// load with its formulas and their values (or expressions), then the largest moment and
// the moment list of every member. Written once here for all frame types.
#include "report/report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <optional>

#include "analysis/design_states.h"
#include "analysis/frame_analysis.h"
#include "model/baseramen.h"
#include "model/loadcase.h"
#include "report/combination_sheet.h"
#include "report/design_result.h"
#include "report/check_sheet.h"
#include "report/forces_sheet.h"
#include "platform/errors.h"
#include "platform/input_text.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "expr/evaluator.h"

namespace fremoa {

bool IsAllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kSeparator = "-----------------------------------------------------------";
constexpr const char* kMarker = "@";
constexpr const char* kPlaceholder = "＜計算結果＞";
constexpr const char* kMomentUnit = " [kN･m]";
constexpr int kListTrailingBreaks = 15;

// A length in centimetres as metres, "0.###".
std::string Metres(int centimetres) { return Fmt3(centimetres * 0.01); }

// The expression lines of one text, each evaluated ("0.###") or shown behind "=".
std::vector<std::string> ReplacementLines(const std::string& expressions, bool withValues) {
  std::vector<std::string> lines = SplitLines(expressions);
  for (std::string& line : lines) {
    if (withValues) {
      line = Fmt3(EvaluateExpression(line));
    } else {
      line.insert(line.begin(), '=');
    }
  }
  return lines;
}

// Appends the formula text with every marker "@n" replaced by line n. No when a marker
// number is not all digits (a load name with "@" in it makes one).
bool AppendSubstituted(std::string& out, const std::string& formulas,
                       const std::vector<std::string>& lines) {
  std::size_t pos = 0;
  for (std::size_t at = formulas.find(kMarker, pos); at != std::string::npos;
       at = formulas.find(kMarker, pos)) {
    out.append(formulas, pos, at - pos);
    const std::size_t numberStart = at + 1;
    const std::size_t lineEnd = formulas.find(kCrLf, numberStart);
    // A marker without a line break behind it has an empty number.
    const std::size_t numberEnd = lineEnd == std::string::npos ? numberStart : lineEnd;
    const std::string number = formulas.substr(numberStart, numberEnd - numberStart);
    if (!IsAllDigits(number)) return false;
    const int index = ParseInt(number);
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) {
      throw IndexError("計算式の番号 " + std::to_string(index) + " は範囲外です（計算式は " +
                       std::to_string(lines.size()) + " 行です）。");
    }
    out += lines[static_cast<std::size_t>(index)];
    pos = numberEnd;
  }
  out.append(formulas, pos, std::string::npos);
  return true;
}

// One moment block: left out when the list and the member's largest moment are all 0.
// The largest moment is the member's exact extreme (ends and load points included).
void AppendMomentBlock(std::string& out, const float* list, int count, double largest,
                       const char* maxHeading, const char* listHeading, bool extraBreak) {
  bool any = largest != 0.0;
  for (int j = 0; j < count && !any; ++j) any = list[j] != 0.0f;
  if (!any) return;
  out += maxHeading;
  out += kCrLf;
  out += Fmt3(largest);
  out += kMomentUnit;
  out += kCrLf;
  if (extraBreak) out += kCrLf;
  out += listHeading;
  out += kCrLf;
  for (int j = 0; j < count; ++j) {
    if (j > 0) out.push_back(',');
    out += Fmt4(list[j]);
  }
  for (int i = 0; i < kListTrailingBreaks; ++i) out += kCrLf;
}

template <std::size_t N>
int UsedEntries(const std::array<float, N>&, int points) {
  return std::clamp(points, 0, static_cast<int>(N));
}

// The member forces and deflections of all loads together, after the node moments, from
// the sheet's states; when the frame could not be analysed, why.
void AppendAnalysisBlocks(const analysis::DesignStates* states, const std::string& unanalysed,
                          std::string& report) {
  if (states) {
    AppendForceBlocks(*states, report);
  } else {
    report += "（軸方向力・せん断力とたわみを計算できません: " + unanalysed + "）" + kCrLf;
  }
  report += kCrLf;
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
std::string SelfWeightLines(const TBaseRamen& model, const TBaseRamen::SelfWeightLoad& w) {
  const double W = model.GetBeam().getState("W");  // kg/m, as the table gives it
  std::string out;
  const double run = model.GetWidth() * 0.005;
  const double rise = (model.GetHeight() - model.GetColumnLength()) * 0.01;
  if (rise == 0.0) {
    out += "梁の自重 w＝W･g/1000＝" + Fmt2(W) + "×9.80665/1000＝" + Fmt4(w.roof) + " [kN/m]";
  } else {
    out += "屋根の自重 (水平投影の長さあたり) w＝W･g/1000/cosθ＝" + Fmt2(W) + "×9.80665/1000×" +
           Fmt4(std::hypot(run, rise)) + "/" + Fmt4(run) + "＝" + Fmt4(w.roof) + " [kN/m]";
  }
  out += kCrLf;
  const double h = model.GetColumnLength() * 0.01;
  out += "柱の自重 " + Fmt4(w.column) + " [kN/m] は柱の軸方向力だけとなり、曲げモーメントを生じません。各柱脚の V に " +
         Fmt4(w.column) + "×" + Fmt4(h) + "＝" + Fmt3(w.column * h) + " [kN] が加わります (下の支点反力に含みます)。";
  out += kCrLf;
  return out;
}

const char* KindWord(const TLoadObject& load) {
  return load.GetKind() == TLoadObject::kConcentrated ? "集中荷重" : "等分布荷重";
}

}  // namespace

std::string LoadCaseText(LoadCase c, int pattern) {
  return c == LoadCase::None ? LoadCaseName(c) : LoadCaseName(c) + " " + LoadCaseMark(c, pattern);
}

std::vector<std::string> UnclassifiedNotice(const TBaseRamen& model) {
  std::vector<std::string> lines;
  for (int i : model.UnclassifiedLoads()) {
    lines.push_back("荷重 " + std::to_string(i + 1) + "「" + model.GetLoad(i).Getname() +
                    "」は未分類です。どの荷重の組合せにも断面検定にも入りません（全荷重にだけ入ります）。");
  }
  return lines;
}

std::string LoadListLine(const TBaseRamen& model, int index) {
  const TLoadObject& load = model.GetLoad(index);
  const bool point = load.GetKind() == TLoadObject::kConcentrated;
  std::string member, direction;
  model.DescribeLoad(load, member, direction);
  const double size = std::fabs(load.GetSize(0) * 0.001);
  const int end = point ? load.Getpoint(0) : load.Getpoint(1);
  return load.Getname() + "," + KindWord(load) + "," + member + "," + Fmt3(size) +
         (point ? " [kN]" : " [kN/m]") + "," + Metres(load.Getpoint(0)) + "," + Metres(end) + "," +
         direction;
}

namespace {

std::string WithMinusSign(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '-') out += "−";
    else out += c;
  }
  return out;
}

}  // namespace

std::string LoadListLabel(const TBaseRamen& model, int index) {
  const TLoadObject& load = model.GetLoad(index);
  const bool distributed = load.GetKind() == TLoadObject::kDistributed;
  std::string member, direction;
  model.DescribeLoad(load, member, direction);
  // cm as metres: 1000 → "10", 250 → "2.5".
  const auto metres = [](int cm) { return WithMinusSign(ScaledToText(cm, 2)); };
  std::string text = load.Getname() + "  " + WithMinusSign(ScaledToText(load.GetSize(0), 3)) +
                     (distributed ? " kN/m  " : " kN  ") + member + " " + metres(load.Getpoint(0));
  if (distributed) text += "–" + metres(load.Getpoint(1));
  return text + " m";
}

std::string LoadListDetail(const TBaseRamen& model, int index) {
  const TLoadObject& load = model.GetLoad(index);
  std::string member, direction;
  model.DescribeLoad(load, member, direction);
  const LoadCase c = model.GetLoadCase(index);
  return std::string(KindWord(load)) + "・" + direction + "・" +
         (model.GetLoadPattern(index) == 1 ? LoadCaseName(c) : LoadCaseText(c, model.GetLoadPattern(index)));
}

void TBaseRamen::BuildReport(bool WithValues, std::string& text, const DesignResult* result) {
  if (!HasSections()) return;

  std::string report;
  report.reserve(16384);
  const auto line = [&report](const std::string& s) {
    report += s;
    report += kCrLf;
  };

  const std::vector<std::string> notice = UnclassifiedNotice(*this);
  if (!notice.empty()) {
    line("▼注意");
    for (const std::string& n : notice) line(n);
    line("");
  }
  line("▼建物の大きさ");
  line(Metres(FWidth) + ",m×" + Metres(FHeight) + ",m");
  line("");
  line("▼梁の部材");
  line(FBeam.GetStateString());
  line(FBeam.GetString());
  line("▼梁の長さ [ｍ]");
  line(Metres(FBeamLength) + ",m");
  line("");
  line("▼柱の部材");
  line(FColumn.GetStateString());
  line(FColumn.GetString());
  line("▼柱の長さ [ｍ]");
  line(Metres(FColumnLength) + ",m");
  line("");
  line("▼荷重の計算");
  line(kSeparator);

  std::string expressions;
  std::string formulas;
  // The frame constant (no load), then every load; false when a marker is malformed.
  const auto block = [&](const TLoadObject* load) {
    expressions.clear();
    formulas.clear();
    GetLoadExpressions(load, expressions);
    const std::vector<std::string> lines = ReplacementLines(expressions, WithValues);
    GetLoadFormulas(load, formulas);
    return AppendSubstituted(report, formulas, lines);
  };

  if (!block(nullptr)) return;
  report += kCrLf;
  line(kSeparator);

  // The states of the whole sheet (全荷重 and the combinations), analysed once: each load's
  // closing lines, the node moments, reactions, forces, combinations and the check all take
  // their numbers from them. None when the frame cannot be analysed.
  // A calculation already made (the window's) gives them; else they are analysed here.
  std::optional<analysis::DesignStates> own;
  const analysis::DesignStates* states = nullptr;
  std::string unanalysed;
  std::vector<analysis::Result> loadResults;
  try {
    if (result) {
      if (!result->states) throw std::invalid_argument(result->refusal);
      states = &*result->states;
    } else {
      own = analysis::AnalyseStates(*this);
      states = &*own;
    }
    loadResults = LoadResults(states->frame);
  } catch (const std::invalid_argument& e) {
    states = nullptr;
    loadResults.clear();
    unanalysed = e.what();
  }
  const auto closing = [&](std::size_t group) {
    if (states && group < loadResults.size()) report += LoadTotalLines(states->frame, loadResults[group]);
  };
  for (int i = 0; i < FLoadCount; ++i) {
    if (!block(&LoadAt(i))) return;
    closing(static_cast<std::size_t>(i));
    line(kSeparator);
  }
  // The members' self-weight: the formulas of a load on the whole beam (or roof), the weight
  // it is made of, and the columns' share.
  if (const std::optional<SelfWeightLoad> w = SelfWeight()) {
    const TLoadObject load = SelfWeightBeamLoad();
    expressions.clear();
    formulas.clear();
    GetSelfWeightExpressions(expressions);
    if (!expressions.empty()) GetLoadFormulas(&load, formulas);
    std::string body;
    if (!AppendSubstituted(body, formulas, ReplacementLines(expressions, WithValues))) return;
    // The title line first, then what w is.
    const std::size_t title = body.find(kCrLf);
    if (title == std::string::npos) {
      line(std::string("荷重名：") + kSelfWeightName);
    } else {
      report.append(body, 0, title + 2);
    }
    report += SelfWeightLines(*this, *w);
    if (title != std::string::npos) report.append(body, title + 2, std::string::npos);
    closing(static_cast<std::size_t>(FLoadCount));
    line(kSeparator);
  }

  // The exact moments are worked out once for all the lines below.
  const std::unique_ptr<MomentField> moments = ExactMoments();
  Extreme largest[4];
  for (int list = 0; list < 4; ++list) largest[list] = LargestMoment(list, *moments);
  AppendMomentBlock(report, FBeamMoments.data(), UsedEntries(FBeamMoments, FBeamPoints),
                    largest[kListBeam].value, "▼梁（右）の最大モーメント",
                    "▼梁（右）のモーメント一覧(pt/5cm)", true);
  AppendMomentBlock(report, FLeftBeamMoments.data(), UsedEntries(FLeftBeamMoments, FBeamPoints),
                    largest[kListLeftBeam].value, "▼左梁の最大モーメント",
                    "▼左梁のモーメント一覧(pt/5cm)", false);
  AppendMomentBlock(report, FRightColumnMoments.data(),
                    UsedEntries(FRightColumnMoments, FColumnPoints), largest[kListRightColumn].value,
                    "▼右柱の最大モーメント", "▼右柱のモーメント一覧(pt/5cm)", false);
  AppendMomentBlock(report, FLeftColumnMoments.data(),
                    UsedEntries(FLeftColumnMoments, FColumnPoints), largest[kListLeftColumn].value,
                    "▼左柱の最大モーメント", "▼左柱のモーメント一覧(pt/5cm)", false);

  AppendSummaryBlocks(report, *moments, largest, states, unanalysed, result);

  text = std::move(report);
}

// The blocks that close the sheet: the loads as entered, the node moments and each
// member's largest moment, the reactions, and the sign conventions and assumptions.
void TBaseRamen::AppendSummaryBlocks(std::string& report, const MomentField& moments, const Extreme* largest,
                                     const analysis::DesignStates* states, const std::string& unanalysed,
                                     const DesignResult* result) const {
  const auto line = [&report](const std::string& s) {
    report += s;
    report += kCrLf;
  };
  const auto kn = [](double v) { return Fmt3(v); };

  // The case column only in a design with cases: the sheets of others stay as they were.
  const bool withCases = HasLoadCases();
  line("▼荷重一覧");
  line(std::string("荷重名,種類,部材,大きさ,始点 [m],終点 [m],向き") + (withCases ? ",荷重の種別" : ""));
  for (int i = 0; i < FLoadCount; ++i) {
    const std::string caseColumn = withCases ? "," + LoadCaseText(GetLoadCase(i), GetLoadPattern(i)) : "";
    line(LoadListLine(*this, i) + caseColumn);
  }
  if (GetCheckSettings().selfWeight) {
    line(SelfWeightListLine(*this) + (withCases ? "," + LoadCaseText(LoadCase::G, 1) : std::string()));
  }
  line("");

  line("▼節点モーメント");
  const bool gable = !ListMemberName(kListLeftBeam).empty();
  // From the sheet's analysis of all loads (the sum of each load's closing lines); from the
  // lists' formulas when the frame could not be analysed.
  KneeMoments knees;
  if (states) {
    knees = KneesOf(states->frame, states->states.front().result);
  } else {
    knees.left = moments.At(gable ? kListLeftBeam : kListBeam, 0.0);
    knees.ridge = moments.At(kListLeftBeam, FBeamLength);
    knees.right = moments.At(kListBeam, FBeamLength);
  }
  if (gable) {
    line("左の軒 (左梁の軒の端)," + kn(knees.left) + kMomentUnit);
    line("棟," + kn(knees.ridge) + kMomentUnit);
    line("右の軒 (右梁の軒の端)," + kn(knees.right) + kMomentUnit);
  } else {
    line("左の隅 (梁の左端)," + kn(knees.left) + kMomentUnit);
    line("右の隅 (梁の右端)," + kn(knees.right) + kMomentUnit);
  }
  for (int list : {kListLeftColumn, kListLeftBeam, kListBeam, kListRightColumn}) {
    const std::string name = ListMemberName(list);
    if (name.empty()) continue;
    line(name + "の最大," + kn(largest[list].value) + kMomentUnit + ",位置," +
         Fmt3(largest[list].at * 0.01) + " [m] (" + ListStartName(list) + "から)");
  }
  line("");

  AppendAnalysisBlocks(states, unanalysed, report);

  Reactions r;
  if (states) {
    const analysis::Reactions& x = states->states.front().result.reactions;
    r = {x.leftV, x.leftH, x.rightV, x.rightH};
  } else {
    r = SupportReactions(moments);
  }
  line("▼支点反力 (全荷重の合計。V は上向き、H は +x 向き (右向き) を正とします)");
  line("左の支点 V," + kn(r.Va) + " [kN]");
  line("左の支点 H," + kn(r.Ha) + " [kN]");
  line("右の支点 V," + kn(r.Ve) + " [kN]");
  line("右の支点 H," + kn(r.He) + " [kN]");
  line("");

  if (states) AppendCombinationBlocks(*states, report);

  line("▼符号と仮定");
  line("モーメントの符号：梁は上側、柱は右側 (+x 側) が引張りとなるとき正です。この計算書のモーメント "
       "(一覧、最大モーメント、節点モーメント、各荷重の節点モーメント、荷重の組合せ、断面検定) はすべてこの符号によります。");
  for (const std::string& s : ConventionLines()) line(s);
  line("荷重の計算の式の値 (Ｍb、Ｈa など) は、その式の記号の向きによります。各荷重の最後の 2 行 "
       "(節点モーメント、支点反力) は上の符号と「支点反力」の向きによるもので、すべての荷重の和が"
       "「節点モーメント」と「支点反力」の値です。");
  line("仮定：柱脚はピン、微小変形、部材の軸方向変形とせん断変形は無視します。");
  line("");

  // The states of the sheet's forces, analysed once above.
  if (result && result->check && states) {
    AppendCheckBlock(*result->check, states->frame, GetCheckSettings().selfWeight, report);
  } else {
    AppendCheckBlock(*this, report, states);
  }
}

void TBaseRamen::BuildFormulaSheet(std::string& text) {
  std::string formulas;
  GetLoadFormulas(nullptr, formulas);
  std::string sheet;
  std::size_t pos = 0;
  for (std::size_t at = formulas.find(kMarker, pos); at != std::string::npos;
       at = formulas.find(kMarker, pos)) {
    sheet.append(formulas, pos, at - pos);
    sheet += kPlaceholder;
    const std::size_t lineEnd = formulas.find(kCrLf, at + 1);
    // Without a line break behind the marker the rest stays in place.
    pos = lineEnd == std::string::npos ? at + 1 : lineEnd;
  }
  sheet.append(formulas, pos, std::string::npos);
  text = std::move(sheet);
}

}  // namespace fremoa
