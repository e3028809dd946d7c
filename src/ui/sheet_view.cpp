#include "ui/sheet_view.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QFontMetricsF>
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/numfmt.h"

namespace fremoa {
namespace {

// What stands between the cells of a line of the sheet, which the comma text separates
// with commas: an ideographic space, as on a Japanese sheet.
constexpr const char* kCellGap = "\xE3\x80\x80";  // U+3000

// The commas of a worked line that stand between its cells (not those inside a bracket,
// "max(70.15, 50.51)"), as the pane separates cells.
std::string CellsOfWorkedLine(const std::string& line) {
  std::string out;
  out.reserve(line.size() + 8);
  int depth = 0;
  for (const char ch : line) {
    if (ch == '(' || ch == '[') ++depth;
    if ((ch == ')' || ch == ']') && depth > 0) --depth;
    if (ch == ',' && depth == 0) {
      out += kCellGap;
    } else {
      out += ch;
    }
  }
  return out;
}

// A formula line without the sheet's "▼" mark, and its unit ("[kN]") split off the end.
struct FormulaLine {
  std::string formula;
  std::string unit;
};

FormulaLine SplitFormulaLine(const std::string& text) {
  static const std::string kMark = "\xE2\x96\xBC";  // ▼
  std::string s = text.rfind(kMark, 0) == 0 ? text.substr(kMark.size()) : text;
  FormulaLine line{s, {}};
  if (!s.empty() && s.back() == ']') {
    const std::size_t open = s.rfind(" [");
    if (open != std::string::npos && s.find(']', open) == s.size() - 1) {
      line.formula = s.substr(0, open);
      line.unit = s.substr(open + 1);
    }
  }
  return line;
}

// The expression as a reader writes it: × for the evaluator's *.
std::string ShownExpression(const std::string& expression) {
  std::string out;
  out.reserve(expression.size() + 16);
  for (const char ch : expression) {
    if (ch == '*') {
      out += "\xC3\x97";  // ×
    } else {
      out += ch;
    }
  }
  return out;
}

std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return {};
}


// Widths of texts in one font, from the advance of each character (kept once measured):
// enough to place the columns of a table, with a gap between them to spare.
class TextWidths {
 public:
  explicit TextWidths(const QFont& font) : metrics_(font) {}
  qreal Of(const QString& text) {
    qreal width = 0;
    for (const QChar ch : text) {
      auto it = advance_.find(ch.unicode());
      if (it == advance_.end()) it = advance_.emplace(ch.unicode(), metrics_.horizontalAdvance(ch)).first;
      width += it->second;
    }
    return width;
  }

 private:
  QFontMetricsF metrics_;
  std::unordered_map<char16_t, qreal> advance_;
};

// Rows of cells set in columns: a paragraph per row, its cells separated by tabs that stop
// at each column (right-aligned stops for numbers), so that a copied row is a line of
// tab-separated cells. The first row may be a head.
struct Grid {
  std::vector<bool> right;     // the column's cells flush right (never the first column)
  std::vector<bool> bold;      // the column's cells bold
  bool head = false;           // row 0 is a head, bold on a tinted band
  std::vector<QStringList> rows;
  std::vector<int> errorRows;  // rows whose bold cells are refusals, in red
};

// The sheet written into a QTextDocument through a cursor at its end.
class Typesetter {
 public:
  explicit Typesetter(QTextDocument& doc)
      : cursor_(&doc), plainWidths_(doc.defaultFont()), boldWidths_(BoldOf(doc.defaultFont())) {
    const QFont base = doc.defaultFont();
    heading_.setHeadingLevel(3);
    heading_.setTopMargin(10);
    heading_.setBottomMargin(3);
    headingChars_.setFontWeight(QFont::Bold);
    headingChars_.setProperty(QTextFormat::FontPixelSize, base.pixelSize() > 0 ? base.pixelSize() + 2 : 14);
    title_.setTopMargin(6);
    title_.setBottomMargin(2);
    bold_.setFontWeight(QFont::Bold);
    note_.setBottomMargin(2);
    if (base.pixelSize() > 1) noteChars_.setProperty(QTextFormat::FontPixelSize, base.pixelSize() - 1);
    summary_.setTopMargin(2);
    formulaLine_.setTopMargin(3);
    worked_.setLeftMargin(18);
    gapChars_.setProperty(QTextFormat::FontPixelSize, 5);
    rule_.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                      QTextLength(QTextLength::PercentageLength, 100));
    errorChars_.setForeground(QColor(0xb0, 0x00, 0x00));
    errorChars_.setFontWeight(QFont::Bold);
  }

  void Write(const sheet::Document& doc) {
    for (std::size_t i = 0; i < doc.blocks.size();) {
      if (IsLoadFormula(doc.blocks[i])) {
        // A run of load formulas is set in one set of columns.
        std::size_t end = i;
        while (end < doc.blocks.size() && IsLoadFormula(doc.blocks[end])) ++end;
        Formulas(doc.blocks, i, end);
        i = end;
        continue;
      }
      std::visit([this](const auto& b) { (*this)(b); }, doc.blocks[i]);
      ++i;
    }
  }

  void operator()(const sheet::Heading& h) { Paragraph(heading_, headingChars_, QString::fromStdString(h.text)); }

  void operator()(const sheet::Text& t) {
    if (t.cells.empty() || (t.cells.size() == 1 && t.cells[0].empty())) {
      Gap();
      return;
    }
    QString line;
    for (std::size_t i = 0; i < t.cells.size(); ++i) {
      if (i > 0) line += QString::fromUtf8(kCellGap);
      line += QString::fromStdString(t.cells[i]);
    }
    switch (t.style) {
      case sheet::Text::Style::Title: Paragraph(title_, bold_, line); break;
      case sheet::Text::Style::Note: Paragraph(note_, noteChars_, line); break;
      case sheet::Text::Style::Summary: Paragraph(summary_, bold_, line); break;
      case sheet::Text::Style::Plain: Paragraph(plain_, plainChars_, line); break;
    }
  }

  void operator()(const sheet::Blank&) { Gap(); }

  void operator()(const sheet::Separator&) { Paragraph(rule_, gapChars_, QString()); }

  // Heads with their units in brackets; a cell with a unit of its own (the column's varies
  // by row) and a note carries them after its value.
  void operator()(const sheet::Table& t) {
    std::size_t width = t.columns.size();
    for (const auto& row : t.rows) width = std::max(width, row.size());
    if (width == 0) return;
    Grid grid;
    grid.head = true;
    grid.right.assign(width, false);
    grid.bold.assign(width, false);
    QStringList head;
    for (std::size_t i = 0; i < width; ++i) {
      if (i >= t.columns.size()) {
        head << QString();
        continue;
      }
      const sheet::Column& c = t.columns[i];
      QString text = QString::fromStdString(c.head.empty() ? c.label : c.head);
      if (!c.unit.empty()) text += QStringLiteral(" [") + QString::fromStdString(c.unit) + QChar(']');
      head << text;
      grid.right[i] = c.number && i > 0;
    }
    grid.rows.push_back(std::move(head));
    for (const auto& row : t.rows) {
      QStringList cells;
      for (std::size_t i = 0; i < row.size(); ++i) {
        const sheet::Column* c = i < t.columns.size() ? &t.columns[i] : nullptr;
        const sheet::Cell& cell = row[i];
        QString text = QString::fromStdString(cell.text);
        if (!cell.unit.empty() && (!c || cell.unit != c->unit)) {
          text += QStringLiteral(" [") + QString::fromStdString(cell.unit) + QChar(']');
        }
        if (!cell.note.empty()) text += QChar(' ') + QString::fromStdString(cell.note);
        cells << text;
      }
      grid.rows.push_back(std::move(cells));
    }
    Set(grid);
  }

  // The formula and its worked lines beneath it (load formulas are set by Formulas).
  void operator()(const sheet::Formula& f) {
    const FormulaLine line = SplitFormulaLine(f.text);
    if (!f.text.empty()) {
      Paragraph(formulaLine_, plainChars_,
                QString::fromStdString(line.unit.empty() ? line.formula : line.formula + " " + line.unit));
    }
    for (const std::string& w : f.worked) Paragraph(worked_, plainChars_, QString::fromStdString(CellsOfWorkedLine(w)));
  }

  // Ten values a row, each row led by the place of its first value in m.
  void operator()(const sheet::MomentList& m) {
    if (m.values.empty()) return;
    Paragraph(note_, noteChars_,
              QString::fromStdString(m.from.empty() ? std::string("Ｍ [kN･m]")
                                                    : "位置は" + m.from + "から、Ｍ [kN･m]"));
    constexpr std::size_t kPerRow = 10;
    const std::size_t columns = std::min(kPerRow, m.values.size());
    Grid grid;
    grid.head = true;
    grid.right.assign(columns + 1, true);
    grid.right[0] = false;
    grid.bold.assign(columns + 1, false);
    QStringList head{QStringLiteral("位置 [m]")};
    for (std::size_t j = 0; j < columns; ++j) {
      head << QChar('+') + QString::fromStdString(FormatFixed(m.step_m * static_cast<double>(j), 3));
    }
    grid.rows.push_back(std::move(head));
    for (std::size_t i = 0; i < m.values.size(); i += kPerRow) {
      QStringList row{QString::fromStdString(FormatFixed(m.step_m * static_cast<double>(i), 3))};
      for (std::size_t j = i; j < i + kPerRow && j < m.values.size(); ++j) row << QString::fromStdString(m.values[j]);
      grid.rows.push_back(std::move(row));
    }
    Set(grid);
  }

  void operator()(const sheet::Picture&) {}

 private:
  static QFont BoldOf(QFont font) {
    font.setBold(true);
    return font;
  }

  static bool IsLoadFormula(const sheet::Block& block) {
    const auto* f = std::get_if<sheet::Formula>(&block);
    return f && f->Evaluated();
  }

  // Load formulas in four columns: the formula, "＝" the numbers put in, "＝" the result
  // (bold), its unit.
  void Formulas(const std::vector<sheet::Block>& blocks, std::size_t begin, std::size_t end) {
    Grid grid;
    grid.right = {false, false, true, false};
    grid.bold = {false, false, true, false};
    const QString equals = QStringLiteral("\uFF1D ");  // "＝ "
    for (std::size_t i = begin; i < end; ++i) {
      const auto& f = std::get<sheet::Formula>(blocks[i]);
      const FormulaLine line = SplitFormulaLine(f.text);
      QStringList row{QString::fromStdString(line.formula), equals + QString::fromStdString(ShownExpression(f.expression))};
      if (f.valueError) {
        grid.errorRows.push_back(static_cast<int>(grid.rows.size()));
        row << equals + QString::fromStdString("計算できません: " + ErrorText(f.valueError));
      } else {
        row << equals + QString::fromStdString(f.value);
      }
      row << QString::fromStdString(line.unit);
      grid.rows.push_back(std::move(row));
    }
    Set(grid);
  }

  void Set(const Grid& grid) {
    constexpr qreal kGap = 14;
    const std::size_t columns = grid.right.size();
    std::vector<qreal> widths(columns, 0);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
      const bool headRow = grid.head && r == 0;
      for (qsizetype i = 0; i < grid.rows[r].size() && static_cast<std::size_t>(i) < columns; ++i) {
        TextWidths& w = headRow || grid.bold[static_cast<std::size_t>(i)] ? boldWidths_ : plainWidths_;
        widths[static_cast<std::size_t>(i)] = std::max(widths[static_cast<std::size_t>(i)], w.Of(grid.rows[r][i]));
      }
    }
    QList<QTextOption::Tab> tabs;
    qreal left = 0;
    for (std::size_t i = 0; i < columns; ++i) {
      if (i > 0) {
        tabs << (grid.right[i] ? QTextOption::Tab(left + widths[i], QTextOption::RightTab)
                               : QTextOption::Tab(left, QTextOption::LeftTab));
      }
      left += widths[i] + kGap;
    }
    QTextBlockFormat row;
    row.setNonBreakableLines(true);
    row.setTabPositions(tabs);
    QTextBlockFormat first = row;
    first.setTopMargin(2);
    QTextBlockFormat headRow = first;
    headRow.setBackground(QColor(0xec, 0xec, 0xec));
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
      const bool isHead = grid.head && r == 0;
      QTextBlockFormat format = isHead ? headRow : r == 0 ? first : row;
      if (r + 1 == grid.rows.size()) format.setBottomMargin(4);
      Paragraph(format, isHead ? bold_ : plainChars_, QString());
      const bool error = std::find(grid.errorRows.begin(), grid.errorRows.end(), static_cast<int>(r)) !=
                         grid.errorRows.end();
      const QStringList& cells = grid.rows[r];
      for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) cursor_.insertText(QStringLiteral("\t"), isHead ? bold_ : plainChars_);
        const bool bold = !isHead && static_cast<std::size_t>(i) < columns && grid.bold[static_cast<std::size_t>(i)];
        const QTextCharFormat& chars = isHead ? bold_ : bold ? (error ? errorChars_ : bold_) : plainChars_;
        if (!cells[i].isEmpty()) cursor_.insertText(cells[i], chars);
      }
    }
  }

  // A paragraph at the end: the document's first block is used, then a new block begun.
  void Paragraph(const QTextBlockFormat& block, const QTextCharFormat& chars, const QString& text) {
    gap_ = false;
    if (fresh_) {
      cursor_.setBlockFormat(block);
      cursor_.setBlockCharFormat(chars);
      fresh_ = false;
    } else {
      cursor_.insertBlock(block, chars);
    }
    if (!text.isEmpty()) cursor_.insertText(text, chars);
  }

  // Blank lines become one small gap, however many the comma text has.
  void Gap() {
    if (gap_) return;
    Paragraph(plain_, gapChars_, QString());
    gap_ = true;
  }

  QTextCursor cursor_;
  TextWidths plainWidths_, boldWidths_;
  bool fresh_ = true;
  bool gap_ = false;
  QTextBlockFormat plain_, heading_, title_, note_, summary_, formulaLine_, worked_, rule_;
  QTextCharFormat plainChars_, headingChars_, bold_, noteChars_, gapChars_, errorChars_;
};

// The typeset view's place: the heading at or above the top of the view (its text, which
// of the headings of that text, how far below it the view starts), and the scroll value.
struct Place {
  QString heading;
  int occurrence = -1;
  int below = 0;
  int scroll = 0;
};

bool IsHeading(const QTextBlock& block) { return block.blockFormat().headingLevel() > 0; }

Place PlaceOf(QTextEdit* view) {
  Place place;
  place.scroll = view->verticalScrollBar()->value();
  QTextDocument* doc = view->document();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  QStringList seen;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!IsHeading(b)) continue;
    const int top = static_cast<int>(layout->blockBoundingRect(b).top());
    if (top > place.scroll) break;
    place.heading = b.text();
    place.occurrence = static_cast<int>(seen.count(place.heading));
    place.below = place.scroll - top;
    seen << place.heading;
  }
  return place;
}

void GoTo(QTextEdit* view, const Place& place) {
  QTextDocument* doc = view->document();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  int target = place.scroll;
  if (place.occurrence >= 0) {
    int occurrence = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      if (!IsHeading(b) || b.text() != place.heading) continue;
      if (occurrence++ == place.occurrence) {
        target = static_cast<int>(layout->blockBoundingRect(b).top()) + place.below;
        break;
      }
    }
  }
  // Laid out down to the bottom of the view there (the rest follows while the program
  // waits), so that the scroll bar reaches the place.
  const int viewHeight = view->viewport()->height();
  layout->hitTest(QPointF(0, target + viewHeight), Qt::FuzzyHit);
  QScrollBar* bar = view->verticalScrollBar();
  if (bar->maximum() < target) bar->setMaximum(target);
  bar->setValue(target);
}

QMimeData* PlainMime(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

void UsePaneLook(QAbstractScrollArea* view) {
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->setFocusPolicy(Qt::ClickFocus);
  view->setFrameShape(QFrame::Box);
  view->setFrameShadow(QFrame::Plain);
}

}  // namespace

void TypesetSheet(QTextDocument& doc, const sheet::Document& sheet) {
  doc.clear();
  // One edit: the document tells of its change once, at the end.
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  Typesetter(doc).Write(sheet);
  edit.endEditBlock();
}

QString SelectionPlainText(const QTextCursor& cursor) {
  QString text = cursor.selectedText();
  text.replace(QChar::ParagraphSeparator, QChar('\n'));
  text.replace(QChar::LineSeparator, QChar('\n'));
  text.replace(QChar::Nbsp, QChar(' '));
  return text;
}

TSheetBrowser::TSheetBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QTextEdit::WidgetWidth);
  document()->setDocumentMargin(6);
  document()->setUndoRedoEnabled(false);
  UsePaneLook(this);
}

QMimeData* TSheetBrowser::createMimeDataFromSelection() const {
  return PlainMime(SelectionPlainText(textCursor()));
}

TSheetText::TSheetText(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(true);
  setUndoRedoEnabled(false);
  UsePaneLook(this);
}

QMimeData* TSheetText::createMimeDataFromSelection() const {
  return PlainMime(SelectionPlainText(textCursor()));
}

TSheetPane::TSheetPane(QWidget* parent) : QStackedWidget(parent) {
  typeset_ = new TSheetBrowser(this);
  typeset_->setObjectName(QStringLiteral("Sheet1"));
  typeset_->setTabChangesFocus(true);
  text_ = new TSheetText(this);
  text_->setObjectName(QStringLiteral("Memo1"));
  addWidget(typeset_);
  addWidget(text_);
  setCurrentWidget(typeset_);
}

void TSheetPane::ShowSheet(sheet::Document doc, QString text) {
  sheet_ = std::move(doc);
  commaText_ = std::move(text);
  typesetFilled_ = false;
  textFilled_ = false;
  SetStale(false);
  FillShownView();
}

void TSheetPane::Clear() {
  sheet_.reset();
  commaText_.clear();
  typeset_->clear();
  text_->clear();
  typesetFilled_ = true;
  textFilled_ = true;
  SetStale(false);
}

void TSheetPane::SetStale(bool stale) {
  stale_ = stale;
  for (QWidget* view : {static_cast<QWidget*>(typeset_), static_cast<QWidget*>(text_)}) {
    QPalette palette;
    if (stale) palette.setColor(QPalette::Text, Qt::gray);
    view->setPalette(palette);
  }
}

void TSheetPane::SetTextView(bool on) {
  setCurrentWidget(on ? static_cast<QWidget*>(text_) : static_cast<QWidget*>(typeset_));
  FillShownView();
}

void TSheetPane::FillShownView() {
  if (TextView()) {
    FillText();
  } else {
    FillTypeset();
  }
}

void TSheetPane::FillText() {
  if (textFilled_) return;
  textFilled_ = true;
  // The pane stays where the user had scrolled it.
  const int top = text_->verticalScrollBar()->value();
  const int left = text_->horizontalScrollBar()->value();
  text_->setPlainText(commaText_);
  text_->verticalScrollBar()->setValue(top);
  text_->horizontalScrollBar()->setValue(left);
}

void TSheetPane::FillTypeset() {
  if (typesetFilled_) return;
  typesetFilled_ = true;
  const Place place = PlaceOf(typeset_);
  const int left = typeset_->horizontalScrollBar()->value();
  if (!sheet_) {
    typeset_->clear();
    return;
  }
  // A new document, written before any view lays it out.
  auto* doc = new QTextDocument(this);
  doc->setUndoRedoEnabled(false);
  doc->setDocumentMargin(typeset_->document()->documentMargin());
  doc->setDefaultFont(typeset_->font());
  TypesetSheet(*doc, *sheet_);
  const QPointer<QTextDocument> old = typeset_->document();
  typeset_->setDocument(doc);
  if (old && old->parent() == this) old->deleteLater();
  GoTo(typeset_, place);
  typeset_->horizontalScrollBar()->setValue(left);
}

}  // namespace fremoa
