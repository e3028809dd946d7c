#include "report/sheet.h"

#include <cstddef>

namespace fremoa::sheet {
namespace {

constexpr const char* kSeparatorLine = "-----------------------------------------------------------";

std::string Join(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    out += cells[i];
  }
  return out;
}

std::string HeadCell(const Column& c) {
  switch (c.form) {
    case UnitForm::Head:
      return c.unit.empty() ? c.head : c.head + " [" + c.unit + "]";
    case UnitForm::HeadTight:
      return c.unit.empty() ? c.head : c.head + "[" + c.unit + "]";
    case UnitForm::Column:
      return c.head + "," + c.unit;
    case UnitForm::None:
    case UnitForm::Cell:
      break;
  }
  return c.head;
}

std::string BodyCell(const Column& c, const Cell& cell) {
  const std::string& unit = cell.unit.empty() ? c.unit : cell.unit;
  std::string out = c.label.empty() ? cell.text : c.label + "," + cell.text;
  if (c.form == UnitForm::Cell && !unit.empty()) out += " [" + unit + "]";
  if (c.form == UnitForm::Column) out += "," + unit;
  if (!cell.note.empty()) out += " " + cell.note;
  return out;
}

struct LineWriter {
  Form form;
  std::vector<std::string>& out;

  void operator()(const Heading& h) const { out.push_back(h.text); }
  void operator()(const Text& t) const { out.push_back(Join(t.cells)); }
  void operator()(const Blank& b) const {
    for (int i = 0; i < b.count; ++i) out.emplace_back();
  }
  void operator()(const Separator&) const { out.emplace_back(kSeparatorLine); }
  void operator()(const Table& t) const {
    if (t.typesetOnly) return;
    if (t.headInText) {
      std::vector<std::string> head;
      for (const Column& c : t.columns) head.push_back(HeadCell(c));
      out.push_back(Join(head));
    }
    for (const std::vector<Cell>& row : t.rows) {
      std::vector<std::string> cells;
      for (std::size_t i = 0; i < row.size(); ++i) {
        cells.push_back(i < t.columns.size() ? BodyCell(t.columns[i], row[i]) : row[i].text);
      }
      out.push_back(Join(cells));
    }
  }
  void operator()(const Formula& f) const {
    if (!f.text.empty()) out.push_back(f.text);
    if (!f.evaluated) {
      out.insert(out.end(), f.worked.begin(), f.worked.end());
    } else if (form == Form::Expressions) {
      out.push_back("=" + f.expression);
    } else {
      if (f.valueError) std::rethrow_exception(f.valueError);
      out.push_back(f.value);
    }
  }
  void operator()(const MomentList& m) const { out.push_back(Join(m.values)); }
  void operator()(const Picture&) const {}
};

}  // namespace

void Document::Append(Document other) {
  if (blocks.empty()) {
    blocks = std::move(other.blocks);
    return;
  }
  blocks.reserve(blocks.size() + other.blocks.size());
  for (Block& b : other.blocks) blocks.push_back(std::move(b));
}

void CommaLines(const Block& block, Form form, std::vector<std::string>& out) {
  std::visit(LineWriter{form, out}, block);
}

std::string CommaText(const Document& doc, Form form) {
  std::vector<std::string> lines;
  lines.reserve(doc.blocks.size() * 2);
  for (const Block& b : doc.blocks) CommaLines(b, form, lines);
  std::size_t size = 0;
  for (const std::string& l : lines) size += l.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& l : lines) {
    text += l;
    text += "\r\n";
  }
  return text;
}

}  // namespace fremoa::sheet
