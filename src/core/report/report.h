// Helpers of the calculation report.
#pragma once

#include <string>
#include <vector>

#include "model/loadcase.h"
#include "report/sheet.h"

namespace fremoa {

class TBaseRamen;

// The load's line of the sheet's load list (▼荷重一覧): name, kind, member, size with its
// unit, start and end in m, direction, separated by commas.
std::string LoadListLine(const TBaseRamen& model, int index);
// ▼荷重一覧's table: every load's row (with its case in a design with cases), then the
// members' self-weight when the design includes it.
sheet::Table LoadListTable(const TBaseRamen& model);

// The load's row of the window's load list: name, signed size with its unit, the member
// named as the sheet's load list names it, and the position in m (start–end for a
// distributed load), e.g. "屋根荷重  −2.5 kN/m  梁 0–10 m". Minus is U+2212, the range
// dash U+2013; sizes and lengths without trailing zeros.
std::string LoadListLabel(const TBaseRamen& model, int index);

// The load's kind, direction and case in words, e.g. "集中荷重・下向き・未分類": what the
// window's narrow load list gives beside a row.
std::string LoadListDetail(const TBaseRamen& model, int index);

// The notice on loads left 未分類 beside classified ones, one line per load, e.g.
// "荷重 3「吊り荷重」は未分類です。どの荷重の組合せにも断面検定にも入りません（全荷重にだけ入ります）。";
// none when every load has a case, or none has. The sheet gives it under ▼注意, first;
// the window shows it after a calculation.
std::vector<std::string> UnclassifiedNotice(const TBaseRamen& model);

// The load's case as the load list names it: "積雪荷重 S", "積雪荷重 S2" for a pattern
// other than 1, "未分類".
std::string LoadCaseText(LoadCase c, int pattern);

// Whether every character of the text is a digit 0 to 9 (yes for the empty text).
bool IsAllDigits(const std::string& text);

}  // namespace fremoa
