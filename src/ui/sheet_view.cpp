#include "ui/sheet_view.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "gfx/sheet_text.h"

namespace fremoa {
namespace {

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
  std::vector<bool> right;  // the column's cells flush right (the first column is set flush left)
  std::vector<bool> bold;   // the column's cells bold
  bool head = false;        // row 0 is a head, bold on a tinted band
  std::vector<QStringList> rows;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A worked line's cells: split at the commas that stand between them, not those inside a
// bracket ("max(70.15, 50.51)").
std::vector<std::string> CellsOfWorkedLine(const std::string& line) {
  std::vector<std::string> cells(1);
  int depth = 0;
  for (const char ch : line) {
    if (ch == '(' || ch == '[') ++depth;
    if ((ch == ')' || ch == ']') && depth > 0) --depth;
    if (ch == ',' && depth == 0) {
      cells.emplace_back();
    } else {
      cells.back() += ch;
    }
  }
  return cells;
}

// The sheet written into a QTextDocument through a cursor at its end.
class Typesetter {
 public:
  Typesetter(QTextDocument& doc, sheet::Form form, qreal width)
      : form_(form),
        width_(width),
        cursor_(&doc),
        plainWidths_(doc.defaultFont()),
        boldWidths_(BoldOf(doc.defaultFont())) {
    const QFont base = doc.defaultFont();
    heading_.setHeadingLevel(3);
    heading_.setTopMargin(10);
    heading_.setBottomMargin(3);
    headingChars_.setFontWeight(QFont::Bold);
    headingChars_.setForeground(QColor(0, 0, 120));
    if (base.pixelSize() > 0) headingChars_.setProperty(QTextFormat::FontPixelSize, base.pixelSize() + 2);
    title_.setTopMargin(6);
    title_.setBottomMargin(2);
    bold_.setFontWeight(QFont::Bold);
    note_.setBottomMargin(2);
    noteChars_.setForeground(QColor(70, 70, 70));
    summary_.setTopMargin(2);
    formulaLine_.setTopMargin(3);
    formulaChars_.setForeground(QColor(0, 70, 40));
    worked_.setLeftMargin(18);
    gapChars_.setProperty(QTextFormat::FontPixelSize, 5);
    rule_.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                      QTextLength(QTextLength::PercentageLength, 100));
  }

  void Write(const sheet::Document& doc) {
    // The load formulas are set all alike: in columns when every load's fit the width.
    for (std::size_t i = 0; i < doc.blocks.size() && width_ > 0 && !formulasBeneath_;) {
      if (!IsLoadFormula(doc.blocks[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < doc.blocks.size() && IsLoadFormula(doc.blocks[end])) ++end;
      formulasBeneath_ = GridWidth(FormulaGrid(doc.blocks, i, end)) > width_;
      i = end;
    }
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

  void operator()(const sheet::Heading& h) { Paragraph(heading_, headingChars_, Q(h.text)); }

  void operator()(const sheet::Text& t) {
    const QString line = LineText(t.cells);
    if (line.isEmpty()) {
      Gap();
      return;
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

  // Heads with their units in brackets; a cell with a unit of its own (where the column's
  // varies by row) carries it after its value. A number column whose cells have notes
  // ("4 (柱脚から)") is set as the numbers and, beside them, the notes.
  void operator()(const sheet::Table& t) {
    const TableText text = TextOf(t);
    if (text.heads.empty()) return;
    Set(GridOf(text));
  }

  // The check's and the derivation's formulas: the formula, then its worked lines beneath.
  void operator()(const sheet::Formula& f) {
    if (!f.text.empty()) Paragraph(formulaLine_, formulaChars_, WithoutMark(f.text));
    for (const std::string& w : f.worked) Paragraph(worked_, plainChars_, LineText(CellsOfWorkedLine(w)));
  }

  // Ten values a row under a head of the places, each row led by the place of its first value.
  void operator()(const sheet::MomentList& m) {
    if (m.values.empty()) return;
    if (!m.from.empty()) Paragraph(note_, noteChars_, QStringLiteral("位置は") + Q(m.from) + QStringLiteral("から"));
    Set(GridOf(TextOf(m)));
  }

  // The picture beside the pane shows the frame.
  void operator()(const sheet::Picture&) {}

 private:
  static QFont BoldOf(QFont font) {
    font.setBold(true);
    return font;
  }

  static bool IsLoadFormula(const sheet::Block& block) {
    const auto* f = std::get_if<sheet::Formula>(&block);
    return f && f->evaluated;
  }

  // A table's texts as a grid under its head, the first column flush left; nothing after a
  // row's last cell.
  static Grid GridOf(const TableText& t) {
    Grid grid;
    grid.head = true;
    grid.right = t.numbers;
    if (!grid.right.empty()) grid.right[0] = false;
    grid.bold.assign(grid.right.size(), false);
    grid.rows.emplace_back(t.heads.begin(), t.heads.end());
    for (const std::vector<QString>& row : t.rows) {
      QStringList cells(row.begin(), row.end());
      while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
      grid.rows.push_back(std::move(cells));
    }
    return grid;
  }

  // Load formulas in columns: the formula, "＝" the numbers put in, on the C sheet "＝" the
  // value (bold), and the unit.
  Grid FormulaGrid(const std::vector<sheet::Block>& blocks, std::size_t begin, std::size_t end) const {
    const bool values = form_ == sheet::Form::Values;
    Grid grid;
    grid.right = values ? std::vector<bool>{false, false, true, false} : std::vector<bool>{false, false, false};
    grid.bold = values ? std::vector<bool>{false, false, true, false} : std::vector<bool>{false, false, false};
    const QString equals = QStringLiteral("＝ ");
    for (std::size_t i = begin; i < end; ++i) {
      const auto& f = std::get<sheet::Formula>(blocks[i]);
      QString formula, unit;
      SplitFormula(f.text, formula, unit);
      if (!unit.isEmpty()) unit = QLatin1Char('[') + unit + QLatin1Char(']');
      QStringList row{formula, equals + ExpressionText(f.expression)};
      // The C sheet is not written when a value could not be had; said here all the same.
      if (values) row << (f.valueError ? equals + QStringLiteral("？") : equals + Q(f.value));
      row << unit;
      grid.rows.push_back(std::move(row));
    }
    return grid;
  }

  // Where the columns of some load's formulas would run past the width, each formula has
  // its numbers, value and unit on a line of their own beneath it.
  void Formulas(const std::vector<sheet::Block>& blocks, std::size_t begin, std::size_t end) {
    const Grid grid = FormulaGrid(blocks, begin, end);
    if (!formulasBeneath_) {
      Set(grid, &formulaChars_);
      return;
    }
    const bool values = form_ == sheet::Form::Values;
    for (const QStringList& row : grid.rows) {
      if (!row[0].isEmpty()) Paragraph(formulaLine_, formulaChars_, row[0]);
      Paragraph(worked_, plainChars_, row[1]);
      if (values) {
        cursor_.insertText(QStringLiteral(" "), plainChars_);
        cursor_.insertText(row[2], bold_);
      }
      if (!row.back().isEmpty()) cursor_.insertText(QChar(' ') + row.back(), plainChars_);
    }
  }

  static constexpr qreal kGap = 12;

  // The widest cell of each column.
  std::vector<qreal> ColumnWidths(const Grid& grid) {
    const std::size_t columns = grid.right.size();
    std::vector<qreal> widths(columns, 0);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
      const bool headRow = grid.head && r == 0;
      for (qsizetype i = 0; i < grid.rows[r].size() && static_cast<std::size_t>(i) < columns; ++i) {
        const auto c = static_cast<std::size_t>(i);
        TextWidths& w = headRow || grid.bold[c] ? boldWidths_ : plainWidths_;
        widths[c] = std::max(widths[c], w.Of(grid.rows[r][i]));
      }
    }
    return widths;
  }

  qreal GridWidth(const Grid& grid) {
    qreal total = 0;
    for (const qreal w : ColumnWidths(grid)) total += w + kGap;
    return total - kGap;
  }

  // `first`: the chars of the first column, where not the plain ones.
  void Set(const Grid& grid, const QTextCharFormat* first = nullptr) {
    const std::size_t columns = grid.right.size();
    const std::vector<qreal> widths = ColumnWidths(grid);
    QList<QTextOption::Tab> tabs;
    qreal left = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      if (c > 0) {
        tabs << (grid.right[c] ? QTextOption::Tab(left + widths[c], QTextOption::RightTab)
                               : QTextOption::Tab(left, QTextOption::LeftTab));
      }
      left += widths[c] + kGap;
    }
    QTextBlockFormat row;
    row.setNonBreakableLines(true);
    row.setTabPositions(tabs);
    QTextBlockFormat firstRow = row;
    firstRow.setTopMargin(2);
    QTextBlockFormat headRow = firstRow;
    headRow.setBackground(QColor(0xe8, 0xe8, 0xe8));
    // The head's band as wide as the table, where the width is known.
    if (width_ > 0) headRow.setRightMargin(std::max<qreal>(0, width_ - (left - kGap) - 4));
    const QString tab = QStringLiteral("\t");
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
      const bool isHead = grid.head && r == 0;
      QTextBlockFormat format = isHead ? headRow : r == 0 ? firstRow : row;
      if (r + 1 == grid.rows.size()) format.setBottomMargin(4);
      Paragraph(format, isHead ? bold_ : plainChars_, QString());
      const QStringList& cells = grid.rows[r];
      for (qsizetype i = 0; i < cells.size(); ++i) {
        const auto c = static_cast<std::size_t>(i);
        const QTextCharFormat& chars = isHead                             ? bold_
                                       : c < columns && grid.bold[c]      ? bold_
                                       : c == 0 && first                  ? *first
                                                                          : plainChars_;
        if (i > 0) cursor_.insertText(tab, chars);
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

  sheet::Form form_;
  qreal width_;
  bool formulasBeneath_ = false;
  QTextCursor cursor_;
  TextWidths plainWidths_, boldWidths_;
  bool fresh_ = true;
  bool gap_ = false;
  QTextBlockFormat plain_, heading_, title_, note_, summary_, formulaLine_, worked_, rule_;
  QTextCharFormat plainChars_, headingChars_, bold_, noteChars_, formulaChars_, gapChars_;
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

void TypesetSheet(QTextDocument& doc, const sheet::Document& sheet, sheet::Form form, qreal width) {
  doc.clear();
  // One edit: the document tells of its change once, at the end.
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  Typesetter(doc, form, width).Write(sheet);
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
  resetTimer_.setSingleShot(true);
  resetTimer_.setInterval(150);
  connect(&resetTimer_, &QTimer::timeout, this, [this] {
    if (!sheet_ || TypesetWidth() == typesetWidth_) return;
    typesetFilled_ = false;
    FillShownView();
  });
}

qreal TSheetPane::TypesetWidth() const {
  return typeset_->viewport()->width() - 2 * typeset_->document()->documentMargin();
}

void TSheetPane::resizeEvent(QResizeEvent* event) {
  QStackedWidget::resizeEvent(event);
  if (sheet_) resetTimer_.start();
}

void TSheetPane::ShowSheet(sheet::Document doc, sheet::Form form, QString text) {
  sheet_ = std::move(doc);
  form_ = form;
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
  if (stale == stale_) return;
  stale_ = stale;
  for (QWidget* view : {static_cast<QWidget*>(typeset_), static_cast<QWidget*>(text_)}) {
    QPalette palette;
    if (stale) palette.setColor(QPalette::Text, Qt::gray);
    view->setPalette(palette);
  }
  // The typeset sheet's headings and formulas have colours of their own: the whole page faded.
  if (stale) {
    auto* fade = new QGraphicsOpacityEffect;
    fade->setOpacity(0.45);
    typeset_->viewport()->setGraphicsEffect(fade);
  } else {
    typeset_->viewport()->setGraphicsEffect(nullptr);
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
  typesetWidth_ = TypesetWidth();
  TypesetSheet(*doc, *sheet_, form_, typesetWidth_);
  const QPointer<QTextDocument> old = typeset_->document();
  typeset_->setDocument(doc);
  if (old && old->parent() == this) old->deleteLater();
  GoTo(typeset_, place);
  typeset_->horizontalScrollBar()->setValue(left);
}

}  // namespace fremoa
