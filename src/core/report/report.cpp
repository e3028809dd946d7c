// The sheet's words of a design's loads (the load list, the window's rows, the notice on
// 未分類 loads), its comma text (BuildSheet written as the C or E sheet) and the sheet of
// formulas alone. Written once here for all frame types.
#include "report/report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/baseramen.h"
#include "model/loadcase.h"
#include "platform/input_text.h"
#include "platform/numfmt.h"
#include "report/sheet_builder.h"

namespace fremoa {

// The plain comparison with '0' and '9' depends on no locale and also holds for the bytes of
// multi-byte text, where a negative char passed to std::isdigit would be undefined.
bool IsAllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kSeparator = "-----------------------------------------------------------";
// BuildFormulaSheet looks for this character in the formula text and puts kPlaceholder in its
// place.
constexpr const char* kMarker = "@";
constexpr const char* kPlaceholder = "＜計算結果＞";
constexpr const char* kMomentUnit = " [kN･m]";
constexpr int kListTrailingBreaks = 15;

// A length in centimetres as metres, "0.###".
std::string Metres(int centimetres) { return Fmt3(centimetres * 0.01); }

// Only kConcentrated is tested, so a load of any other kind reads as distributed.
const char* KindWord(const TLoadObject& load) {
  return load.GetKind() == TLoadObject::kConcentrated ? "集中荷重" : "等分布荷重";
}

}  // namespace

// Without a case the name stands alone and the pattern is ignored.
std::string LoadCaseText(LoadCase c, int pattern) {
  return c == LoadCase::None ? LoadCaseName(c) : LoadCaseName(c) + " " + LoadCaseMark(c, pattern);
}

std::vector<std::string> UnclassifiedNotice(const TBaseRamen& model) {
  std::vector<std::string> lines;
  for (int i : model.UnclassifiedLoads()) {
    // Indices count from 0 but the notice counts from 1: index 2 is written as 荷重 3.
    lines.push_back("荷重 " + std::to_string(i + 1) + "「" + model.GetLoad(i).Getname() +
                    "」は未分類です。どの荷重の組合せにも断面検定にも入りません（全荷重にだけ入ります）。");
  }
  return lines;
}

namespace {

// The columns of the load list; the case column only in a design with cases, so that the
// sheets of others stay as they were.
std::vector<sheet::Column> LoadListColumns(bool withCases) {
  // The order here is the order of the cells in LoadListCells; a column added or moved in one must
  // be added or moved in the other.
  std::vector<sheet::Column> columns = {{"荷重名"},
                                        {"種類"},
                                        {"部材"},
                                        {"大きさ", "", sheet::UnitForm::Cell, true},
                                        {"始点", "m", sheet::UnitForm::Head, true},
                                        {"終点", "m", sheet::UnitForm::Head, true},
                                        {"向き"}};
  // The case column comes last because LoadListTable appends its cell behind those of
  // LoadListCells.
  if (withCases) columns.push_back({"荷重の種別"});
  return columns;
}

std::vector<sheet::Cell> LoadListCells(const TBaseRamen& model, int index) {
  const TLoadObject& load = model.GetLoad(index);
  const bool point = load.GetKind() == TLoadObject::kConcentrated;
  std::string member, direction;
  model.DescribeLoad(load, member, direction);
  // Newtons become kilonewtons without their sign, since the direction has a cell of its own:
  // −2500 gives 2.5.
  const double size = std::fabs(load.GetSize(0) * 0.001);
  // A concentrated load has a single place, so its start is repeated as its end.
  const int end = point ? load.Getpoint(0) : load.Getpoint(1);
  return {load.Getname(), KindWord(load), member, sheet::Cell(Fmt3(size), point ? "kN" : "kN/m"),
          Metres(load.Getpoint(0)), Metres(end), direction};
}

}  // namespace

// Builds a table of one row and lets CommaLines write it, so the separators and units come from
// the same code as the sheet's. The case is left out even in a design with cases.
std::string LoadListLine(const TBaseRamen& model, int index) {
  sheet::Table row;
  row.columns = LoadListColumns(false);
  // Without the head the load's own row is the first line, which front() then takes.
  row.headInText = false;
  row.rows.push_back(LoadListCells(model, index));
  std::vector<std::string> lines;
  sheet::CommaLines(row, sheet::Form::Values, lines);
  return lines.front();
}

sheet::Table LoadListTable(const TBaseRamen& model) {
  const bool withCases = model.HasLoadCases();
  sheet::Table t;
  t.columns = LoadListColumns(withCases);
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    t.rows.push_back(LoadListCells(model, i));
    // The same flag that added the case column adds this cell, which keeps every row as long as
    // the head.
    if (withCases) t.rows.back().emplace_back(LoadCaseText(model.GetLoadCase(i), model.GetLoadPattern(i)));
  }
  // The members' self-weight: the beam's and the columns' weight per metre, on every member.
  if (const std::optional<TBaseRamen::SelfWeightLoad> w = model.SelfWeight()) {
    // Two weights share the size cell, so their units are written into the text instead of being
    // given to the cell.
    t.rows.push_back({TBaseRamen::kSelfWeightName, "部材の自重 (固定荷重)", "全部材",
                      "梁 " + Fmt3(w->beam) + " [kN/m] 柱 " + Fmt3(w->column) + " [kN/m]", "0", "部材の全長",
                      "下向き (柱は軸方向力のみ)"});
    if (withCases) t.rows.back().emplace_back(LoadCaseText(LoadCase::G, 1));
  }
  return t;
}

namespace {

// Replaces every hyphen, so it is given numbers only; a load name passed through it would lose its
// own hyphens. Going byte by byte is sound in UTF-8, where '-' never occurs inside a longer
// character.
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
  // Unlike the sheet's row, the label keeps the sign of the size: −2500 with three decimal places
  // shifted reads −2.5.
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
  // Pattern 1 is the ordinary one and is left unmarked here, so only other patterns show their
  // mark, as in S2.
  return std::string(KindWord(load)) + "・" + direction + "・" +
         (model.GetLoadPattern(index) == 1 ? LoadCaseName(c) : LoadCaseText(c, model.GetLoadPattern(index)));
}

void TBaseRamen::BuildReport(bool WithValues, std::string& text, const DesignResult* result) {
  const sheet::Document doc = BuildSheet(*this, result);
  // With no blocks the caller's text stays as it was; it is not cleared.
  if (doc.blocks.empty()) return;
  text = sheet::CommaText(doc, WithValues ? sheet::Form::Values : sheet::Form::Expressions);
}

// Copies the formulas and replaces each marker, with whatever follows it on its line, by the
// placeholder. "M = @12\r\nQ" becomes "M = ＜計算結果＞\r\nQ"; a second marker on the same line goes
// with the replaced rest.
void TBaseRamen::BuildFormulaSheet(std::string& text) {
  std::string formulas;
  GetLoadFormulas(nullptr, formulas);
  std::string sheet;
  std::size_t pos = 0;
  for (std::size_t at = formulas.find(kMarker, pos); at != std::string::npos;
       at = formulas.find(kMarker, pos)) {
    sheet.append(formulas, pos, at - pos);
    sheet += kPlaceholder;
    // The search resumes at the line break, not behind it, so the break is copied with the next
    // piece and the lines stay apart.
    const std::size_t lineEnd = formulas.find(kCrLf, at + 1);
    // Without a line break behind the marker the rest stays in place.
    pos = lineEnd == std::string::npos ? at + 1 : lineEnd;
  }
  // Copies what follows the last replacement, or the whole text when there was no marker. pos is
  // at most the text's length, so append cannot throw for its position.
  sheet.append(formulas, pos, std::string::npos);
  text = std::move(sheet);
}

}  // namespace fremoa
