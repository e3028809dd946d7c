/*
 * Writes a sheet's blocks as comma text. One visitor knows how each kind of block becomes lines,
 * and it appends them to a string owned by the caller. CommaText runs it over a whole document
 * with CR LF, while CommaLines runs it over a single block with LF and cuts the result into lines.
 * The choice of form changes evaluated formulas only.
 */
#include "report/sheet.h"

#include <cstddef>

namespace fremoa::sheet {
namespace {

constexpr const char* kSeparatorLine = "-----------------------------------------------------------";

// Cells go out unquoted, so a comma inside one reads as a further cell.
void AppendJoined(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    out += cells[i];
  }
}

void AppendHead(std::string& out, const Column& c) {
  out += c.head;
  if (c.unit.empty()) return;
  switch (c.form) {
    case UnitForm::Head:
      out += " [";
      out += c.unit;
      out += ']';
      break;
    case UnitForm::HeadTight:
      out += '[';
      out += c.unit;
      out += ']';
      break;
    case UnitForm::Column:
      out += ',';
      out += c.unit;
      break;
    case UnitForm::None:
    case UnitForm::Cell:
      break;
  }
}

void AppendBody(std::string& out, const Column& c, const Cell& cell) {
  // The cell's own unit wins over the column's, but only the Cell and Column forms write it here.
  const std::string& unit = cell.unit.empty() ? c.unit : cell.unit;
  if (!c.label.empty()) {
    out += c.label;
    out += ',';
  }
  out += cell.text;
  if (c.form == UnitForm::Cell && !unit.empty()) {
    out += " [";
    out += unit;
    out += ']';
  }
  if (c.form == UnitForm::Column) {
    out += ',';
    out += unit;
  }
  if (!cell.note.empty()) {
    out += ' ';
    out += cell.note;
  }
}

// Appends the block's lines, each ended by `end`.
struct LineWriter {
  Form form;
  std::string& out;
  const char* end;

  void Close() const { out += end; }
  void operator()(const Heading& h) const {
    out += h.text;
    Close();
  }
  void operator()(const Text& t) const {
    AppendJoined(out, t.cells);
    Close();
  }
  void operator()(const Blank& b) const {
    for (int i = 0; i < b.count; ++i) Close();
  }
  void operator()(const Separator&) const {
    out += kSeparatorLine;
    Close();
  }
  void operator()(const Table& t) const {
    // Returns before any Close, so the table leaves not even an empty line.
    if (t.typesetOnly) return;
    if (t.headInText) {
      for (std::size_t i = 0; i < t.columns.size(); ++i) {
        if (i > 0) out += ',';
        AppendHead(out, t.columns[i]);
      }
      Close();
    }
    for (const std::vector<Cell>& row : t.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += ',';
        if (i < t.columns.size()) {
          AppendBody(out, t.columns[i], row[i]);
        } else {
          // A cell past the last column has no Column to format it, so only its text is written.
          out += row[i].text;
        }
      }
      Close();
    }
  }
  void operator()(const Formula& f) const {
    if (!f.text.empty()) {
      out += f.text;
      Close();
    }
    if (!f.evaluated) {
      for (const std::string& w : f.worked) {
        out += w;
        Close();
      }
    } else if (form == Form::Expressions) {
      out += '=';
      out += f.expression;
      Close();
    } else {
      // The failure kept in the block surfaces only here, so the Expressions form can still be
      // written from the same document.
      if (f.valueError) std::rethrow_exception(f.valueError);
      out += f.value;
      Close();
    }
  }
  void operator()(const MomentList& m) const {
    AppendJoined(out, m.values);
    Close();
  }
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
  std::string text;
  // Every line must end in "\n" here, because the loop below drops an unended tail. Blank{2} gives
  // "\n\n", with ends found at 0 and 1, hence two empty strings. If the visitor throws, `out` is
  // still unchanged.
  std::visit(LineWriter{form, text, "\n"}, block);
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string CommaText(const Document& doc, Form form) {
  std::string text;
  text.reserve(doc.blocks.size() * 64);
  // The writer holds a reference to `text`, so a const writer can still append to it.
  const LineWriter write{form, text, "\r\n"};
  for (const Block& b : doc.blocks) std::visit(write, b);
  return text;
}

}  // namespace fremoa::sheet
