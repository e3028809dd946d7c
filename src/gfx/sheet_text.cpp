/*
 * Converts the sheet's UTF-8 blocks to QString texts and does no measuring or drawing. Both table
 * forms end in the same TableText, so a caller can lay out a moment list like any other table. The
 * functions keep no state between calls and leave their input unchanged, so they may be called in
 * any order.
 */
#include "gfx/sheet_text.h"

#include <algorithm>
#include <cstddef>

namespace fremoa {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString HeadText(const sheet::Column& c) {
  const std::string& head = c.head.empty() ? c.label : c.head;
  return Q(c.unit.empty() ? head : head + " [" + c.unit + "]");
}

// A cell's own unit (where the column's varies by row) after its value.
QString CellText(const sheet::Column* c, const sheet::Cell& cell) {
  std::string s = cell.text;
  // Without a column there is no head to carry the unit, so the cell shows its own.
  if (!cell.unit.empty() && (c == nullptr || cell.unit != c->unit)) s += " [" + cell.unit + "]";
  return Q(s);
}

}  // namespace

TableText TextOf(const sheet::Table& t) {
  TableText out;
  std::size_t n = t.columns.size();
  // A row may be wider than the declared columns; the widest one sets the count, and surplus
  // columns get an empty head.
  for (const auto& row : t.rows) n = std::max(n, row.size());
  std::vector<bool> notes(n, false);
  for (const auto& row : t.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) notes[c] = notes[c] || !row[c].note.empty();
  }
  // Heads and rows must both use this test, or the cells would shift against their heads. One note
  // anywhere in a number column splits it for every row.
  const auto splits = [&](std::size_t c) { return notes[c] && c < t.columns.size() && t.columns[c].number; };
  for (std::size_t c = 0; c < n; ++c) {
    out.heads.push_back(c < t.columns.size() ? HeadText(t.columns[c]) : QString());
    out.numbers.push_back(c < t.columns.size() && t.columns[c].number);
    if (splits(c)) {
      out.heads.emplace_back();
      out.numbers.push_back(false);
    }
  }
  for (const auto& row : t.rows) {
    std::vector<QString> cells;
    for (std::size_t c = 0; c < n; ++c) {
      // A short row is padded, with two cells where the column is split.
      if (c >= row.size()) {
        cells.emplace_back();
        if (splits(c)) cells.emplace_back();
        continue;
      }
      const QString text = CellText(c < t.columns.size() ? &t.columns[c] : nullptr, row[c]);
      const QString note = Q(row[c].note);
      if (splits(c)) {
        cells.push_back(text);
        cells.push_back(note);
      } else {
        cells.push_back(note.isEmpty() ? text : text + QLatin1Char(' ') + note);
      }
    }
    out.rows.push_back(std::move(cells));
  }
  return out;
}

TableText TextOf(const sheet::MomentList& m) {
  constexpr std::size_t kPerRow = 10;
  TableText t;
  t.heads.push_back(QStringLiteral("位置 [m]"));
  for (std::size_t c = 0; c < kPerRow; ++c) {
    t.heads.push_back(QLatin1Char('+') + QString::number(static_cast<double>(c) * m.step_m, 'f', 2));
  }
  t.numbers.assign(kPerRow + 1, true);
  for (std::size_t at = 0; at < m.values.size(); at += kPerRow) {
    std::vector<QString> row = {QString::number(static_cast<double>(at) * m.step_m, 'f', 2)};
    for (std::size_t k = at; k < std::min(m.values.size(), at + kPerRow); ++k) row.push_back(Q(m.values[k]));
    // Fills up the last row: 23 values give rows led by places 0, 10 and 20 steps along, the last
    // with three values and seven empty cells. An empty list gives heads but no rows.
    row.resize(kPerRow + 1);
    t.rows.push_back(std::move(row));
  }
  return t;
}

QString LineText(const std::vector<std::string>& cells) {
  QString text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const QString cell = Q(cells[i]);
    if (i > 0 && !cell.isEmpty()) {
      const QChar first = cell.at(0);
      // The ASCII limit matters because full-width letters such as Ｖ also count as letters, yet
      // take the wide space.
      const bool close = first == QLatin1Char('[') || (first.unicode() < 0x80 && first.isLetter());
      text += close ? QStringLiteral(" ") : QStringLiteral("\u3000");
    }
    text += cell;
  }
  return text;
}

QString WithoutMark(const std::string& formula) {
  QString text = Q(formula);
  if (text.startsWith(QStringLiteral("▼"))) text.remove(0, 1);
  return text;
}

void SplitFormula(const std::string& text, QString& formula, QString& unit) {
  formula = WithoutMark(text);
  unit.clear();
  if (!formula.endsWith(QLatin1Char(']'))) return;
  const qsizetype open = formula.lastIndexOf(QStringLiteral(" ["));
  if (open <= 0) return;
  // For "M [kN]", size 6 and open 1, this takes 2 characters from index 3, "kN", and the formula
  // is cut to "M".
  unit = formula.mid(open + 2, formula.size() - open - 3);
  formula.truncate(open);
}

QString ExpressionText(const std::string& expression) {
  QString s = Q(expression);
  s.replace(QLatin1Char('*'), QChar(0x00D7));  // ×
  return s;
}

}  // namespace fremoa
