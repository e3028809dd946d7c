/*
 * Typesets a calculation sheet on A4 pages of a paged Qt device, or into a PDF held in memory.
 * Work runs in passes: the blocks are put in page order, Flow turns them into items of measured
 * height, the items are placed on pages, and only then does painting begin, so the page count is
 * known for the first footer. Lengths are in device dots, derived from the device's dpi. Measuring
 * and painting share fonts, pads and table layouts; a change to one side alone makes text and
 * rules drift apart. Pictures are drawn twice, first to find their extent, then through a scaled
 * painter.
 */
#include "gfx/print_sheet.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gfx/qimage_canvas.h"
#include "gfx/sheet_text.h"
#include "model/baseramen.h"
#include "report/canvas.h"
#include "report/design_result.h"
#include "report/frame_drawing.h"

namespace fremoa {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A canvas over a painter whose transform maps the 800 x 600 picture onto the page: the
// frame pictures as vector drawing, their text as text.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter& p) : p_(p) {}
  void SetSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Rgb color) override { pen_ = color; }
  // Width 0 would give Qt's cosmetic pen, one device dot wide whatever the transform, which is
  // hardly visible at print resolution; 1 is therefore the least.
  void SetPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
  int PenWidth() const override { return penWidth_; }
  void SetBrushColor(Rgb color) override { brush_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  // The page is white already: the picture's background is left out.
  void FillRect(int, int, int, int) override {}
  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  // The end of the line becomes the current point, so a MoveTo followed by several LineTo calls
  // draws a connected path.
  void LineTo(int x, int y) override {
    Prepare();
    p_.drawLine(QPointF(x_, y_), QPointF(x, y));
    x_ = x;
    y_ = y;
  }
  void Rectangle(int left, int top, int right, int bottom) override {
    Prepare();
    // The corners may come in any order; sorting them keeps the width and height from being
    // negative.
    p_.drawRect(QRectF(QPointF(std::min(left, right), std::min(top, bottom)),
                       QPointF(std::max(left, right), std::max(top, bottom))));
  }
  void Ellipse(int left, int top, int right, int bottom) override {
    Prepare();
    p_.drawEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)));
  }
  void Polygon(const PixelPoint* points, int count) override {
    if (count <= 0) return;
    Prepare();
    QPolygon poly(count);
    for (int i = 0; i < count; ++i) poly.setPoint(i, points[i].x, points[i].y);
    p_.drawPolygon(poly);
  }
  // The font follows from the height of the box, and the painter's transform scales it with the
  // rest of the picture. This sets the painter's pen directly, which is one reason why the shapes
  // call Prepare each time instead of relying on what the painter last held.
  void Text(int left, int top, int right, int bottom, const std::string& text) override {
    p_.setPen(ToQColor(pen_));
    p_.setFont(CanvasTextFont(bottom - top));
    p_.drawText(QRectF(left, top, right - left, bottom - top), Qt::AlignCenter, Q(text));
  }

 private:
  // Puts the remembered pen and brush on the painter just before a shape is drawn; the setters
  // only store them. Widths are in picture pixels: a pen of 1 becomes 0.8 of a pixel, at most 0.2
  // mm on paper, since Flow scales a pixel to no more than 0.25 mm.
  void Prepare() {
    // Picture pixels become a fine line on paper.
    p_.setPen(QPen(ToQColor(pen_), penWidth_ * 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (brushStyle_ == BrushStyle::Solid) {
      p_.setBrush(ToQColor(brush_));
    } else {
      p_.setBrush(Qt::NoBrush);
    }
  }

  QPainter& p_;
  int width_ = 800, height_ = 600;
  Rgb pen_ = kBlack;
  int penWidth_ = 1;
  Rgb brush_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  int x_ = 0, y_ = 0;
};

// Finds the part of the picture that is drawn on, without the background and the ground
// line that runs across the whole picture.
class BoundsCanvas : public NullCanvas {
 public:
  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void LineTo(int x, int y) override {
    // A horizontal line at least one picture wide is taken for the ground line. Counting it would
    // stretch the bounds to the full width and leave nothing to crop at the sides.
    if (!(y == y_ && std::abs(x - x_) >= drawing::kPictureWidth)) {
      Add(x_, y_);
      Add(x, y);
    }
    x_ = x;
    y_ = y;
  }
  void Rectangle(int l, int t, int r, int b) override { Add(l, t), Add(r, b); }
  void Ellipse(int l, int t, int r, int b) override { Add(l, t), Add(r, b); }
  void Polygon(const PixelPoint* points, int count) override {
    for (int i = 0; i < count; ++i) Add(points[i].x, points[i].y);
  }
  void Text(int l, int t, int r, int b, const std::string&) override { Add(l, t), Add(r, b); }

  // With nothing recorded, left_ is still above right_ and the whole picture is returned.
  // Otherwise 4 pixels are added on every side, so even a single point gives 8 x 8 and the
  // divisions by width and height that scale the picture never meet 0.
  QRectF Bounds() const {
    if (left_ > right_) return QRectF(0, 0, drawing::kPictureWidth, drawing::kPictureHeight);
    return QRectF(QPointF(left_, top_), QPointF(right_, bottom_)).adjusted(-4, -4, 4, 4);
  }

 private:
  void Add(int x, int y) {
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }
  int x_ = 0, y_ = 0;
  // Starting inside out lets the first Add set all four limits without a special case.
  int left_ = INT_MAX, top_ = INT_MAX, right_ = INT_MIN, bottom_ = INT_MIN;
};

// ---- line breaking -------------------------------------------------------------------
// A line breaks at a space or beside a character of Japanese text, never inside a run of
// ASCII (a number, a unit, a ratio "1/485"); only a run too long for a line breaks after
// one of its operators.

bool Joins(QChar c) {
  // Printable ASCII without the space, and the half-width middle dot, so that a unit such as kN･m
  // stays in one piece.
  const char16_t u = c.unicode();
  return (u > 0x20 && u < 0x7f) || u == 0xFF65 /* ･ */;
}

bool NoBreakBefore(QChar c) {
  // Closing brackets, punctuation and small kana, which by the rules of Japanese typesetting do
  // not begin a line.
  static const QString kChars = QStringLiteral("、。，．）」』］】〕〉》・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ！？：；)],.");
  return kChars.contains(c);
}

bool NoBreakAfter(QChar c) {
  // Opening brackets, which must not be left alone at the end of a line.
  static const QString kChars = QStringLiteral("（「『［【〔〈《([");
  return kChars.contains(c);
}

// Whether the text may break before position i (0 < i < size): 2 at a space or beside
// Japanese text, 1 after an operator inside a run of ASCII, 0 nowhere else.
int BreakBefore(const QString& s, int i) {
  // The order of the tests matters. Spaces are settled first, so a break after a space is allowed
  // whatever character follows, and the ASCII rules at the end can count on both neighbours
  // belonging to a run.
  const QChar a = s.at(i - 1), b = s.at(i);
  if (b == QLatin1Char(' ')) return 0;  // a space ends the line it stands on
  if (a == QLatin1Char(' ')) return 2;
  // After a high surrogate the other half of the same character follows; a cut there would leave
  // two invalid halves.
  if (a.isHighSurrogate() || NoBreakBefore(b) || NoBreakAfter(a)) return 0;
  if (!Joins(a) || !Joins(b)) return 2;
  // A minus counts as an operator only after a digit or a closing bracket: "5-3" may break after
  // it, but the signs in "1e-5" and "2*-3" stay with their digits.
  const bool binaryMinus = a == QLatin1Char('-') && i >= 2 && (s.at(i - 2).isDigit() || s.at(i - 2) == QLatin1Char(')'));
  if (a == QLatin1Char('+') || a == QLatin1Char('*') || a == QLatin1Char('^') || binaryMinus) return 1;
  return 0;
}

// The text cut into lines no wider than `width` where it may break; a piece with no place
// to break is left whole (wider), so that no number is ever cut.
std::vector<QString> Wrap(const QString& text, const QFontMetricsF& fm, double width) {
  width += 0.5;  // a text measured to fit its width exactly fits it
  std::vector<QString> out;
  QString rest = text;
  // Each round cuts one line off the front. A text that fits, an empty one included, skips the
  // loop and comes back as a single line, so the result always has at least one entry.
  while (fm.horizontalAdvance(rest) > width && rest.size() > 1) {
    // `best` is the last place at a space or beside Japanese text that still fits, `fallback` the
    // last one after an operator. With room for 8 equal characters, "aaa bbb ccc" has places at 4
    // and 8, both fit, and the line becomes "aaa bbb".
    int best = -1, fallback = -1;
    for (int i = 1; i < rest.size(); ++i) {
      const int kind = BreakBefore(rest, i);
      if (kind == 0) continue;
      if (fm.horizontalAdvance(rest.left(i)) > width) {
        if (best < 0 && fallback < 0) best = i;  // the first place, though too wide
        break;
      }
      (kind == 2 ? best : fallback) = i;
    }
    // A proper place wins even when an operator further right would fill the line better.
    const int at = best > 0 ? best : fallback;
    if (at <= 0) break;
    out.push_back(rest.left(at).trimmed());
    rest = rest.mid(at);
    while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
  }
  out.push_back(rest);
  return out;
}

// The widest piece the text cannot break inside.
double WidestPiece(const QString& text, const QFontMetricsF& fm) {
  // Only breaks of kind 2 end a piece, so "abc 1+2" is measured as "abc" and "1+2" and a column is
  // not narrowed until its formulas split at an operator. The loop runs to i == size to take in
  // the last piece; an empty text gives 0.
  double widest = 0;
  int start = 0;
  for (int i = 1; i <= text.size(); ++i) {
    if (i < text.size() && BreakBefore(text, i) != 2) continue;
    widest = std::max(widest, fm.horizontalAdvance(text.mid(start, i - start).trimmed()));
    start = i;
  }
  return widest;
}

QString TodayText() {
  const QDate d = QDate::currentDate();
  return QString::number(d.year()) + QStringLiteral("年") + QString::number(d.month()) +
         QStringLiteral("月") + QString::number(d.day()) + QStringLiteral("日");
}

// The size is set in pixels worked out from the device's dpi, because font metrics made without a
// device would turn points into pixels by the screen's dpi. 9 points at 1200 dpi are 150 pixels.
// Qt rejects a pixel size of 0, hence the least of 1.
QFont SheetFont(double points, double dpi, bool bold = false) {
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(points / 72.0 * dpi + 0.5)));
  f.setBold(bold);
  return f;
}

// ---- tables ----------------------------------------------------------------------------

// A table placed across the page: its font, columns and the lines of every head and cell.
struct TableLayout {
  QFont font;
  double line = 0;  // one line of the table's font
  double pad = 0;   // the room on either side of a column's text
  // Left edge and full width of each column, the pad on both sides included; x counts from the
  // left edge of the table.
  std::vector<double> x, w;
  std::vector<bool> right;
  std::vector<std::vector<QString>> head;                // per column
  std::vector<std::vector<std::vector<QString>>> cells;  // per row, per column
  std::vector<double> rowH;
  double headH = 0;
  double width = 0;
};

// The columns `keep` of a table's text.
TableText ColumnsOf(const TableText& t, const std::vector<std::size_t>& keep) {
  // Every row must hold a cell for each column kept, as the cells are read by column index without
  // a check.
  TableText out;
  for (std::size_t c : keep) {
    out.heads.push_back(t.heads[c]);
    out.numbers.push_back(t.numbers[c]);
  }
  for (const auto& row : t.rows) {
    std::vector<QString> cells;
    for (std::size_t c : keep) cells.push_back(row[c]);
    out.rows.push_back(std::move(cells));
  }
  return out;
}

// All widths include both pads. In each column least <= need <= natural, and for a number column
// least equals need, so LayOut can shrink text columns from need towards least and widen any
// column towards natural.
struct Measure {
  std::vector<double> need;     // the width a column must have: its cells unbroken (numbers always)
  std::vector<double> least;    // the narrowest a text column may go, wrapping its cells
  std::vector<double> natural;  // its head on one line
};

Measure MeasureColumns(const TableText& t, const QFontMetricsF& fm, double pad) {
  Measure m;
  for (std::size_t c = 0; c < t.heads.size(); ++c) {
    double cells = 0, leastCells = 0;
    for (const auto& row : t.rows) {
      cells = std::max(cells, fm.horizontalAdvance(row[c]));
      // A number cell is never wrapped, so its full width is also its least.
      leastCells = std::max(leastCells, t.numbers[c] ? fm.horizontalAdvance(row[c]) : WidestPiece(row[c], fm));
    }
    const double headLeast = WidestPiece(t.heads[c], fm);
    m.need.push_back(std::max(cells, headLeast) + 2 * pad);
    m.least.push_back(std::max(leastCells, headLeast) + 2 * pad);
    m.natural.push_back(std::max(cells, fm.horizontalAdvance(t.heads[c])) + 2 * pad);
  }
  return m;
}

// The table in the font that lets it fit the width, the largest of those tried; none when
// even the smallest does not.
std::optional<TableLayout> LayOut(const TableText& t, double width, double dpi, double mm) {
  for (double points : {7.5, 7.0, 6.5, 6.0}) {
    TableLayout L;
    L.font = SheetFont(points, dpi);
    const QFontMetricsF fm(L.font);
    L.line = fm.lineSpacing();
    L.pad = 0.7 * mm;
    const Measure m = MeasureColumns(t, fm, L.pad);
    std::vector<double> w = m.need;
    double total = std::accumulate(w.begin(), w.end(), 0.0);
    // Text columns give up their width first, the widest first, wrapping their cells.
    while (total > width) {
      std::size_t widest = w.size();
      for (std::size_t c = 0; c < w.size(); ++c) {
        // The half dot keeps out columns that are practically at their least already; w.size()
        // stands for "none found", which ends the narrowing.
        if (w[c] > m.least[c] + 0.5 && (widest == w.size() || w[c] > w[widest])) widest = c;
      }
      if (widest == w.size()) break;
      const double give = std::min(total - width, w[widest] - m.least[widest]);
      // The chosen column gives the whole excess at once if it can: for a width of 100, columns of
      // 60 (least 30) and 50 (least 50) become 50 and 50. Taking at least 0.5 makes sure the loop
      // ends, and the test above ensures that the column has that much to give.
      w[widest] -= std::max(give, 0.5);
      total = std::accumulate(w.begin(), w.end(), 0.0);
    }
    if (total > width) continue;
    // The room left lets heads stand on fewer lines.
    double spare = width - total;
    for (int round = 0; round < 4 && spare > 0.5; ++round) {
      double short_ = 0;
      for (std::size_t c = 0; c < w.size(); ++c) short_ += std::max(0.0, m.natural[c] - w[c]);
      if (short_ <= 0) break;
      // The spare width is shared in proportion to what each head lacks: 30 to spare against
      // shortfalls of 20 and 40 gives a share of 0.5, so 10 and 20 are added. Capping the share at
      // 1 keeps a column from growing past its natural width.
      const double share = std::min(1.0, spare / short_);
      for (std::size_t c = 0; c < w.size(); ++c) {
        const double add = std::max(0.0, m.natural[c] - w[c]) * share;
        w[c] += add;
        spare -= add;
      }
    }
    L.w = w;
    double x = 0;
    for (double cw : w) {
      L.x.push_back(x);
      x += cw;
    }
    L.width = x;
    L.right = t.numbers;
    std::size_t headLines = 1;
    for (std::size_t c = 0; c < w.size(); ++c) {
      // The width without pads may come out a hair below the text it was measured from; the half
      // dot Wrap allows absorbs that rounding.
      L.head.push_back(Wrap(t.heads[c], fm, w[c] - 2 * L.pad));
      headLines = std::max(headLines, L.head.back().size());
    }
    // The 0.8 mm is split evenly by the painting code, which starts the head's text 0.4 mm down.
    // Rows work the same way with 0.3 mm and 0.15 mm, so each pair must change together.
    L.headH = headLines * L.line + 0.8 * mm;
    for (const auto& row : t.rows) {
      std::vector<std::vector<QString>> cells;
      std::size_t lines = 1;
      for (std::size_t c = 0; c < w.size(); ++c) {
        cells.push_back(t.numbers[c] ? std::vector<QString>{row[c]} : Wrap(row[c], fm, w[c] - 2 * L.pad));
        lines = std::max(lines, cells.back().size());
      }
      L.cells.push_back(std::move(cells));
      L.rowH.push_back(lines * L.line + 0.3 * mm);
    }
    return L;
  }
  return std::nullopt;
}

// The table as one layout, or, too wide for the page, as several, each with the first
// column (what the rows are) and as many of the others as fit.
std::vector<TableLayout> LayOutTable(const TableText& t, double width, double dpi, double mm) {
  if (std::optional<TableLayout> whole = LayOut(t, width, dpi, mm)) return {std::move(*whole)};
  std::vector<TableLayout> parts;
  // 6.0 is the smallest size LayOut tries, so the columns are grouped by the tightest widths
  // available. LayOut then picks the font of each part afresh, and parts of one table can differ
  // in size.
  const QFontMetricsF fm(SheetFont(6.0, dpi));
  const Measure m = MeasureColumns(t, fm, 0.7 * mm);
  std::size_t next = 1;
  while (next < t.heads.size()) {
    std::vector<std::size_t> keep = {0};
    double used = m.least[0];
    // The first column counts with its least width, as it may wrap. With a width of 100, a first
    // column of 20 and three others of 30, the parts are columns 0, 1, 2 (80) and 0, 3 (50). The
    // size test takes at least one further column each time, without which a very wide one would
    // stop `next` from advancing.
    while (next < t.heads.size() && (keep.size() == 1 || used + m.need[next] <= width)) {
      used += m.need[next];
      keep.push_back(next++);
    }
    if (std::optional<TableLayout> part = LayOut(ColumnsOf(t, keep), width, dpi, mm)) parts.push_back(std::move(*part));
  }
  return parts;
}

// ---- the flow of the pages -------------------------------------------------------------

struct Item {
  // The kind decides which fields count: text, color and indent for Line, Heading and Title; table
  // and row for the table kinds; picture, state and source for Picture. Rule and Gap need only
  // their height.
  enum Kind { Line, Heading, Title, Rule, Gap, TableHead, TableRow, Picture } kind = Line;
  double height = 0;
  double indent = 0;
  QString text;
  QColor color = Qt::black;
  // Keeps this item on the page of the next one.
  bool keepWithNext = false;
  // One layout shared by the head and all rows of a table; page placement compares this pointer to
  // find the head a row belongs to.
  std::shared_ptr<const TableLayout> table;
  std::size_t row = 0;
  sheet::Picture::Kind picture = sheet::Picture::Kind::Loads;
  std::string state;
  // The part of the picture to show, in picture pixels.
  QRectF source;
};

// Lengths in device dots; mm is the number of dots in a millimetre and width the room for text
// between the margins.
struct Style {
  double dpi = 0, mm = 0, width = 0;
  QFont body, heading, title;
  double line = 0, headingLine = 0;
};

// Turns blocks into items in the order they are added. It keeps references to the style, model and
// result, which must outlive it, because Draw is called again while the pages are painted.
class Flow {
 public:
  Flow(const Style& s, sheet::Form form, TBaseRamen& model, const DesignResult& result)
      : s_(s), form_(form), model_(model), result_(result) {}

  std::vector<Item> items;

  // The overload of Take is chosen by the block's type, so a new kind of block needs its own Take
  // before this compiles.
  void Add(const sheet::Block& b) { std::visit([this](const auto& x) { Take(x); }, b); }

 private:
  void Lines(const QString& text, Item::Kind kind, const QFont& font, double line, QColor color, double indent,
             bool keep = false) {
    const std::vector<QString> lines = Wrap(text, QFontMetricsF(font), s_.width - indent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Item it;
      it.kind = kind;
      it.text = lines[i];
      it.height = line;
      it.color = color;
      it.indent = indent;
      // The lines of one text hold together across a page break; `keep` also ties the last of them
      // to whatever item comes next.
      it.keepWithNext = keep || i + 1 < lines.size();
      items.push_back(std::move(it));
    }
  }
  void Gap(double height) {
    // Neighbouring gaps do not add up, and the first one stands: a heading after a table asks for
    // 0.4 of a line but gets the 0.35 the table left.
    if (!items.empty() && items.back().kind == Item::Gap) return;
    Item it;
    it.kind = Item::Gap;
    it.height = height;
    items.push_back(it);
  }

  void Take(const sheet::Heading& h) {
    Gap(s_.line * 0.4);
    Lines(Q(h.text), Item::Heading, s_.heading, s_.headingLine, QColor(0, 0, 120), 0, true);
  }
  void Take(const sheet::Text& t) {
    const QString text = LineText(t.cells);
    if (text.isEmpty()) {
      Gap(s_.line * 0.45);
      return;
    }
    switch (t.style) {
      case sheet::Text::Style::Title:
        Gap(s_.line * 0.3);
        Lines(text, Item::Title, s_.title, s_.line, Qt::black, 0, true);
        break;
      case sheet::Text::Style::Note:
        Lines(text, Item::Line, s_.body, s_.line, QColor(70, 70, 70), 0);
        break;
      case sheet::Text::Style::Summary:
        // Looks like a title but is not tied to the next item, so a page may end after it.
        Lines(text, Item::Title, s_.title, s_.line, Qt::black, 0);
        break;
      case sheet::Text::Style::Plain:
        Lines(text, Item::Line, s_.body, s_.line, Qt::black, 0);
        break;
    }
  }
  void Take(const sheet::Blank&) { Gap(s_.line * 0.45); }
  void Take(const sheet::Separator&) {
    Item it;
    it.kind = Item::Rule;
    it.height = s_.line * 0.6;
    items.push_back(it);
  }
  void Take(const sheet::Formula& f) {
    const QColor formulaColor(0, 70, 40);
    if (!f.evaluated) {
      // The check's and the derivation's formulas: the formula, then its worked lines.
      if (!f.text.empty()) Lines(WithoutMark(f.text), Item::Line, s_.body, s_.line, formulaColor, 0, !f.worked.empty());
      for (std::size_t i = 0; i < f.worked.size(); ++i) {
        Lines(Q(f.worked[i]), Item::Line, s_.body, s_.line, Qt::black, 4 * s_.mm, i + 1 < f.worked.size());
      }
      return;
    }
    // A load formula: the formula, the numbers put in and, on the C sheet, the value.
    QString formula, unit;
    SplitFormula(f.text, formula, unit);
    QString numbers = ExpressionText(f.expression);
    if (form_ == sheet::Form::Values) {
      // A value that failed matters only on the form that prints values; the other form still
      // shows the formula. The exception leaves here during measuring, before any page is painted.
      if (f.valueError) std::rethrow_exception(f.valueError);
      numbers += QStringLiteral(" ＝ ") + Q(f.value);
    }
    if (!unit.isEmpty()) numbers += QStringLiteral(" [") + unit + QLatin1Char(']');
    const QFontMetricsF fm(s_.body);
    // For a formula a*b with the numbers 2*3, the value 6 and the unit kN, the line reads "a*b ＝
    // 2*3 ＝ 6 [kN]". When that is too wide, the formula stands alone and the rest follows
    // indented, kept on the same page.
    const QString oneLine = formula.isEmpty() ? numbers : formula + QStringLiteral(" ＝ ") + numbers;
    if (fm.horizontalAdvance(oneLine) <= s_.width) {
      Lines(oneLine, Item::Line, s_.body, s_.line, formulaColor, 0);
      return;
    }
    if (!formula.isEmpty()) Lines(formula, Item::Line, s_.body, s_.line, formulaColor, 0, true);
    Lines(QStringLiteral("＝ ") + numbers, Item::Line, s_.body, s_.line, Qt::black, 4 * s_.mm);
  }
  void Take(const sheet::Table& t) { AddTable(TextOf(t)); }
  void Take(const sheet::MomentList& m) {
    TableText t = TextOf(m);
    if (!m.from.empty()) t.heads[0] += QStringLiteral(" (") + Q(m.from) + QStringLiteral("から)");
    AddTable(t);
  }
  void Take(const sheet::Picture& p) {
    // A first drawing that paints nothing; it finds the extent that fixes the scale and the height
    // needed on the page.
    BoundsCanvas bounds;
    Draw(p.kind, p.state, bounds);
    Gap(s_.line * 0.4);
    const QString title = p.kind == sheet::Picture::Kind::Loads
                              ? QStringLiteral("▼骨組と荷重")
                              : QStringLiteral("▼モーメント図（") + Q(p.state) + QStringLiteral("）");
    Lines(title, Item::Heading, s_.heading, s_.headingLine, QColor(0, 0, 120), 0, true);
    Item it;
    it.kind = Item::Picture;
    it.picture = p.kind;
    it.state = p.state;
    it.source = bounds.Bounds();
    const double maxHeight = (p.kind == sheet::Picture::Kind::Loads ? 70 : 110) * s_.mm;
    // No bigger than 0.25 mm per picture pixel, so that the values stay a small print.
    const double scale = std::min({s_.width / it.source.width(), maxHeight / it.source.height(), 0.25 * s_.mm});
    // One millimetre is left above and one below. A part 600 x 400 pixels in size would be 100 mm
    // high at 0.25 mm a pixel; as a load picture it is held to 70 mm and takes 72, while as a
    // moment diagram it keeps 100 and takes 102. Painting works the scale back out of this height,
    // so the 2 mm must agree there.
    it.height = it.source.height() * scale + 2 * s_.mm;
    items.push_back(it);
  }

 public:
  // Serves both the measuring and the painting, so that the crop found by the first fits what the
  // second draws.
  void Draw(sheet::Picture::Kind kind, const std::string& state, Canvas& canvas) const {
    if (kind == sheet::Picture::Kind::Loads) {
      DrawLoadPicture(model_, canvas, -1, DiagramScale::Auto);
    } else {
      DrawCombinationDiagram(model_, result_, state, canvas, DiagramScale::Auto);
    }
  }

 private:
  void AddTable(const TableText& t) {
    for (TableLayout& part : LayOutTable(t, s_.width, s_.dpi, s_.mm)) {
      auto layout = std::make_shared<const TableLayout>(std::move(part));
      Item head;
      head.kind = Item::TableHead;
      head.table = layout;
      head.height = layout->headH;
      // Keeps a head from standing alone at the foot of a page. The rows are not tied to each
      // other, so a table can break between any two.
      head.keepWithNext = !layout->rowH.empty();
      items.push_back(head);
      for (std::size_t r = 0; r < layout->rowH.size(); ++r) {
        Item row;
        row.kind = Item::TableRow;
        row.table = layout;
        row.row = r;
        row.height = layout->rowH[r];
        items.push_back(row);
      }
      Gap(s_.line * 0.35);
    }
  }

  const Style& s_;
  sheet::Form form_;
  TBaseRamen& model_;
  const DesignResult& result_;
};

// The blocks in the order of the pages: the pictures and page 1's summaries (the node
// moments and the reactions, each its heading with what follows it to the next heading),
// then everything else in the sheet's order.
std::vector<const sheet::Block*> PageOrder(const sheet::Document& doc) {
  std::vector<sheet::Part> partOf(doc.blocks.size(), sheet::Part::None);
  sheet::Part part = sheet::Part::None;
  for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
    // A block belongs to the latest heading before it; blocks ahead of the first heading have no
    // part.
    if (const auto* h = std::get_if<sheet::Heading>(&doc.blocks[i])) part = h->part;
    partOf[i] = part;
  }
  std::vector<const sheet::Block*> order;
  for (const sheet::Block& b : doc.blocks) {
    if (std::holds_alternative<sheet::Picture>(b)) order.push_back(&b);
  }
  const auto firstPage = [](sheet::Part p) { return p == sheet::Part::NodeMoments || p == sheet::Part::Reactions; };
  for (sheet::Part p : {sheet::Part::NodeMoments, sheet::Part::Reactions}) {
    for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
      if (partOf[i] == p) order.push_back(&doc.blocks[i]);
    }
  }
  for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
    if (!firstPage(partOf[i]) && !std::holds_alternative<sheet::Picture>(doc.blocks[i])) order.push_back(&doc.blocks[i]);
  }
  return order;
}

// An item at its height on a page. The pointer leads into Flow::items, and one table head may be
// placed on several pages.
struct Placed {
  const Item* item;
  double y;
};

}  // namespace

// Gives the two known frame kinds their Japanese wording; another kind's name is printed as it is.
std::string FrameTypeInWords(const TBaseRamen& model) {
  const std::string kind = model.GetKindName();
  if (kind == "mongata_pin") return "門型ラーメン柱脚ピン";
  if (kind == "yamagata_pin") return "山形ラーメン柱脚ピン";
  return kind;
}

// Returns the number of pages, or 0 when the painter cannot start on the device.
int PrintSheet(QPagedPaintDevice& device, TBaseRamen& model, const DesignResult& result,
               const sheet::Document& doc, sheet::Form form, const SheetHeader& header) {
  EnsureFontSupport();
  // The layout has to be set before the width and height are read below, since they depend on the
  // paper and its margins.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kSheetMarginSide, kSheetMarginTopBottom, kSheetMarginSide,
                                             kSheetMarginTopBottom),
                                   QPageLayout::Millimeter));
  Style s;
  s.dpi = device.logicalDpiY();
  s.mm = s.dpi / 25.4;
  s.width = device.width();
  const double pageH = device.height();
  s.body = SheetFont(9, s.dpi);
  s.heading = SheetFont(10, s.dpi, true);
  s.title = SheetFont(9, s.dpi, true);
  s.line = QFontMetricsF(s.body).lineSpacing();
  s.headingLine = QFontMetricsF(s.heading).lineSpacing() * 1.15;
  const QFont headerFont = SheetFont(8, s.dpi);
  const QFontMetricsF headerFm(headerFont);
  const double bodyTop = headerFm.height() + 2.5 * s.mm;
  const double bodyBottom = pageH - (headerFm.height() + 2.5 * s.mm);

  Flow flow(s, form, model, result);
  // Every block is added before the first page is filled: the pages hold pointers into the item
  // vector, and adding more could move its contents.
  for (const sheet::Block* b : PageOrder(doc)) flow.Add(*b);
  const std::vector<Item>& items = flow.items;

  // ---- pages: items placed top to bottom, a table's head again over its rows on a new page;
  // an item kept with the next goes to the next page with it.
  std::vector<std::vector<Placed>> pages(1);
  double y = bodyTop;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.kind == Item::Gap && pages.back().empty()) continue;
    double need = it.height;
    // Adds up the whole chain of kept items: a heading of 20, a title of 15 and a line of 10 need
    // 45 together. The sum stops once it reaches a full page, as such a chain has to be split
    // anyway.
    for (std::size_t k = i; k + 1 < items.size() && items[k].keepWithNext && need < bodyBottom - bodyTop; ++k) {
      need += items[k + 1].height;
    }
    // An item too tall for any page is placed at the top of one; without the test for an empty
    // page it would leave a blank page before it.
    if (y + need > bodyBottom && !pages.back().empty()) {
      pages.emplace_back();
      y = bodyTop;
      // A gap that would open a page is dropped. If it was the last item, the page just begun
      // stays empty and is removed after the loop.
      if (it.kind == Item::Gap) continue;
    }
    if (it.kind == Item::TableRow && (pages.back().empty())) {
      // The head of a table that runs over, again; it is the item before the first row.
      std::size_t h = i;
      while (h > 0 && !(items[h].kind == Item::TableHead && items[h].table == it.table)) --h;
      // The same head item is placed a second time, and y moves down by its height before the row
      // follows.
      pages.back().push_back({&items[h], y});
      y += items[h].height;
    }
    pages.back().push_back({&it, y});
    y += it.height;
  }
  while (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  const int pageCount = static_cast<int>(pages.size());

  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const QString fileName = Q(header.fileName);
  const QString frameType = Q(FrameTypeInWords(model));
  const QString date = header.date.empty() ? TodayText() : Q(header.date);
  const double pageW = s.width;

  for (int page = 0; page < pageCount; ++page) {
    // The device already stands on its first page when painting begins, so a new one is asked for
    // only between pages.
    if (page > 0) device.newPage();
    painter.setPen(Qt::black);
    painter.setFont(headerFont);
    const QRectF top(0, 0, pageW, headerFm.height());
    // Cut to 38 % of the width so that a long name stays clear of the centred frame type; cutting
    // in the middle keeps the beginning and the extension readable.
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, headerFm.elidedText(fileName, Qt::ElideMiddle, pageW * 0.38));
    painter.drawText(top, Qt::AlignHCenter | Qt::AlignVCenter, frameType);
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, date);
    painter.setPen(QPen(Qt::gray, 0.2 * s.mm));
    painter.drawLine(QPointF(0, headerFm.height() + 1 * s.mm), QPointF(pageW, headerFm.height() + 1 * s.mm));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, pageH - headerFm.height(), pageW, headerFm.height()), Qt::AlignCenter,
                     QString::number(page + 1) + QStringLiteral(" / ") + QString::number(pageCount));

    for (const Placed& p : pages[static_cast<std::size_t>(page)]) {
      const Item& it = *p.item;
      switch (it.kind) {
        case Item::Line:
        case Item::Heading:
        case Item::Title: {
          // Must pick the fonts the text was wrapped with in Flow, or lines could run past the
          // margin.
          const QFont& f = it.kind == Item::Heading ? s.heading : it.kind == Item::Title ? s.title : s.body;
          painter.setFont(f);
          painter.setPen(it.color);
          const QFontMetricsF fm(f);
          // drawText with a point takes the baseline, so the text is centred in the item and then
          // moved down by the ascent: height 20, font height 16 and ascent 13 put the baseline 15
          // below the top.
          painter.drawText(QPointF(it.indent, p.y + (it.height - fm.height()) / 2 + fm.ascent()), it.text);
          break;
        }
        case Item::Rule:
          painter.setPen(QPen(QColor(150, 150, 150), 0.15 * s.mm));
          painter.drawLine(QPointF(0, p.y + it.height / 2), QPointF(pageW, p.y + it.height / 2));
          break;
        case Item::TableHead: {
          const TableLayout& L = *it.table;
          painter.fillRect(QRectF(0, p.y, L.width, L.headH), QColor(232, 236, 242));
          painter.setFont(L.font);
          painter.setPen(Qt::black);
          const QFontMetricsF fm(L.font);
          for (std::size_t c = 0; c < L.head.size(); ++c) {
            for (std::size_t k = 0; k < L.head[c].size(); ++k) {
              const QRectF box(L.x[c] + L.pad, p.y + 0.4 * s.mm + k * L.line, L.w[c] - 2 * L.pad, L.line);
              painter.drawText(box, (L.right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, L.head[c][k]);
            }
          }
          painter.setPen(QPen(QColor(90, 90, 90), 0.15 * s.mm));
          painter.drawLine(QPointF(0, p.y + L.headH), QPointF(L.width, p.y + L.headH));
          break;
        }
        case Item::TableRow: {
          const TableLayout& L = *it.table;
          painter.setFont(L.font);
          painter.setPen(Qt::black);
          const auto& cells = L.cells[it.row];
          for (std::size_t c = 0; c < cells.size(); ++c) {
            for (std::size_t k = 0; k < cells[c].size(); ++k) {
              const QRectF box(L.x[c] + L.pad, p.y + 0.15 * s.mm + k * L.line, L.w[c] - 2 * L.pad, L.line);
              painter.drawText(box, (L.right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, cells[c][k]);
            }
          }
          painter.setPen(QPen(QColor(215, 215, 215), 0.1 * s.mm));
          painter.drawLine(QPointF(0, p.y + it.height), QPointF(L.width, p.y + it.height));
          break;
        }
        case Item::Picture: {
          const double h = it.height - 2 * s.mm;
          const double scale = h / it.source.height();
          const double w = it.source.width() * scale;
          painter.save();
          // Qt applies the last transform first: the corner of the cropped part moves to the
          // origin, is scaled, and then goes to its centred place on the page. The clip and
          // PainterCanvas can therefore work in picture pixels, and restore undoes it all for the
          // next item.
          painter.translate((pageW - w) / 2, p.y + 1 * s.mm);
          painter.scale(scale, scale);
          painter.translate(-it.source.left(), -it.source.top());
          painter.setClipRect(it.source);
          PainterCanvas canvas(painter);
          flow.Draw(it.picture, it.state, canvas);
          painter.restore();
          break;
        }
        // A gap has done its work by moving y during placement.
        case Item::Gap:
          break;
      }
    }
  }
  painter.end();
  return pageCount;
}

QByteArray SheetPdf(TBaseRamen& model, const DesignResult& result, const sheet::Document& doc, sheet::Form form,
                    const SheetHeader& header) {
  EnsureFontSupport();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer has a block of its own so that it is gone before the buffer under it is closed
    // and the bytes are returned.
    QPdfWriter pdf(&buffer);
    // Set before PrintSheet, which takes all its sizes from the dpi. Font sizes are rounded to
    // whole pixels, and a fine resolution keeps that error small: 6.5 points are 108.33 pixels,
    // set as 108.
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("フレモア"));
    pdf.setTitle(Q(header.fileName) + QStringLiteral(" 計算書"));
    PrintSheet(pdf, model, result, doc, form, header);
  }
  buffer.close();
  return bytes;
}

}  // namespace fremoa
