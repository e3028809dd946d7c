#include "report/csv_export.h"

#include <algorithm>
#include <string_view>

#include "expr/evaluator.h"
#include "model/baseramen.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"

namespace fremoa {
namespace {

bool StartsFormula(std::string_view cell) {
  if (cell.empty()) return false;
  const char c = cell.front();
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r' ||
         cell.starts_with("\u2212");  // −
}

bool IsNumber(std::string_view cell) {
  try {
    ParseFloat(cell);
    return true;
  } catch (const Error&) {
    return false;
  }
}

// "=" and an expression the sheet's evaluator reads: what the expression sheet writes.
bool IsSheetFormula(std::string_view cell) {
  if (!cell.starts_with("=")) return false;
  try {
    EvaluateExpression(cell.substr(1));
    return true;
  } catch (const Error&) {
    return false;
  }
}

bool NeedsApostrophe(std::string_view cell, const std::vector<std::string>& names) {
  if (!StartsFormula(cell)) return false;
  bool fromName = false;
  bool isName = false;
  for (const std::string& name : names) {
    if (!StartsFormula(name) || !cell.starts_with(name)) continue;
    fromName = true;
    isName = isName || cell == name;
  }
  if (!fromName || IsNumber(cell)) return false;
  return isName || !IsSheetFormula(cell);
}

}  // namespace

std::vector<std::string> SheetNames(const TBaseRamen& model) {
  std::vector<std::string> names;
  for (int i = 0; i < model.GetLoadCount(); ++i) names.push_back(model.GetLoad(i).Getname());
  for (const Tkouzai* section : {&model.GetBeam(), &model.GetColumn()}) {
    if (section->getKind() != 0) names.push_back(section->getName());
  }
  return names;
}

std::vector<std::string> CsvLines(const std::string& reportText, const std::vector<std::string>& names) {
  std::vector<std::string> lines = SplitLines(reportText);
  const bool anyFormulaName = std::any_of(names.begin(), names.end(),
                                          [](const std::string& n) { return StartsFormula(n); });
  if (!anyFormulaName) return lines;
  for (std::string& line : lines) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = line.find(',', start);
      const std::string_view cell =
          std::string_view(line).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (NeedsApostrophe(cell, names)) out += '\'';
      out += cell;
      if (comma == std::string::npos) break;
      out += ',';
      start = comma + 1;
    }
    line = std::move(out);
  }
  return lines;
}

void WriteReportCsv(const std::string& path, const std::string& reportText,
                    const std::vector<std::string>& names) {
  // The report as shown, one line per line; code page 932, CR LF, written beside the
  // target and renamed over it, so a failed export leaves any old file whole.
  WriteLineFile(path, CsvLines(reportText, names));
}

}  // namespace fremoa
