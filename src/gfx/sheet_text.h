// What the typeset forms of the sheet (the printed pages and the window's pane) show of its
// blocks, before either lays them out: a table's heads with their units and its cells with
// theirs and their notes, a line's cells set apart, a load formula's line without its mark
// and unit, the numbers put in with × for *, a moment list as rows of ten under its places.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "report/sheet.h"

namespace fremoa {

// A table's texts, every row as long as the heads. A number column whose cells carry notes
// ("4 (柱脚から)") becomes the numbers and, beside them, a column of the notes.
struct TableText {
  std::vector<QString> heads;  // with the unit in brackets: "Ｎ [kN]"
  std::vector<bool> numbers;   // the column's cells are numbers (set flush right)
  std::vector<std::vector<QString>> rows;
};
TableText TextOf(const sheet::Table& table);
// A moment list as ten values a row, each row led by the place of its first value in m, under
// the head "位置 [m]" and the places' steps "+0.00" … "+0.45". Places with a point, whatever
// the locale.
TableText TextOf(const sheet::MomentList& list);

// A line's cells set apart: a unit or a word of letters close to what it follows
// ("6 m×3.5 m", "11.289 [kN･m]", "鋼種 SS400"), the others an ideographic space apart
// ("左の軒　24.736").
QString LineText(const std::vector<std::string>& cells);

// A formula's line without its mark "▼": "Ｖa＝Ｖd＝w･l/2 [kN]".
QString WithoutMark(const std::string& formula);
// A load formula's line as the formula and its unit: "Ｖa＝Ｖd＝w･l/2" and "kN" (none
// when the line gives none).
void SplitFormula(const std::string& text, QString& formula, QString& unit);
// The numbers put in as the sheet shows them: × for *.
QString ExpressionText(const std::string& expression);

}  // namespace fremoa
