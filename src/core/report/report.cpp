// The calculation report of a frame: dimensions, sections, the frame constant and every
// load with its formulas and their values (or expressions), then the largest moment and
// the moment list of every member. Written once here for all frame types.
#include "report/report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "model/baseramen.h"
#include "platform/errors.h"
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

// One moment block: left out when the largest absolute value is 0.
void AppendMomentBlock(std::string& out, const float* list, int count, const char* maxHeading,
                       const char* listHeading, bool extraBreak) {
  float largest = 0.0f;
  for (int j = 0; j < count; ++j) {
    const float size = std::fabs(list[j]);
    if (size > largest) largest = size;
  }
  if (largest == 0.0f) return;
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

}  // namespace

void TBaseRamen::BuildReport(bool WithValues, std::string& text) {
  if (FBeam.getKind() == 0 || FColumn.getKind() == 0) return;

  std::string report;
  report.reserve(16384);
  const auto line = [&report](const std::string& s) {
    report += s;
    report += kCrLf;
  };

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
  for (int i = 0; i < FLoadCount; ++i) {
    if (!block(&LoadAt(i))) return;
    line(kSeparator);
  }

  AppendMomentBlock(report, FBeamMoments.data(), UsedEntries(FBeamMoments, FBeamPoints),
                    "▼梁（右）の最大モーメント", "▼梁（右）のモーメント一覧(pt/5cm)", true);
  AppendMomentBlock(report, FLeftBeamMoments.data(), UsedEntries(FLeftBeamMoments, FBeamPoints),
                    "▼左梁の最大モーメント", "▼左梁のモーメント一覧(pt/5cm)", false);
  AppendMomentBlock(report, FRightColumnMoments.data(),
                    UsedEntries(FRightColumnMoments, FColumnPoints), "▼右柱の最大モーメント",
                    "▼右柱のモーメント一覧(pt/5cm)", false);
  AppendMomentBlock(report, FLeftColumnMoments.data(),
                    UsedEntries(FLeftColumnMoments, FColumnPoints), "▼左柱の最大モーメント",
                    "▼左柱のモーメント一覧(pt/5cm)", false);

  text = std::move(report);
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
