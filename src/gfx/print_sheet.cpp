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
#include <cstdio>
#include <string>
#include <vector>

#include "frames/yamagata_pin.h"
#include "gfx/qimage_canvas.h"
#include "model/baseramen.h"
#include "report/canvas.h"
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
  void LineTo(int x, int y) override {
    Prepare();
    p_.drawLine(QPointF(x_, y_), QPointF(x, y));
    x_ = x;
    y_ = y;
  }
  void Rectangle(int left, int top, int right, int bottom) override {
    Prepare();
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
  void Text(int left, int top, int right, int bottom, const std::string& text) override {
    p_.setPen(ToQColor(pen_));
    p_.setFont(CanvasTextFont(bottom - top));
    p_.drawText(QRectF(left, top, right - left, bottom - top), Qt::AlignCenter, Q(text));
  }

 private:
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
  int left_ = INT_MAX, top_ = INT_MAX, right_ = INT_MIN, bottom_ = INT_MIN;
};

// One thing on a page in the flow of the text.
struct Item {
  enum Kind { Line, Heading, TableRow, Picture, Gap } kind = Line;
  QString text;                // Line, Heading; a table row's position
  std::vector<QString> cells;  // TableRow
  int picture = 0;             // Picture: 0 the loads, 1 the moment diagram
  QRectF source;               // Picture: the part of the 800 x 600 picture
  double height = 0;           // device px
};

constexpr int kTableColumns = 10;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

bool IsMomentListHeading(const std::string& line) {
  return StartsWith(line, "▼") && line.find("のモーメント一覧(pt/5cm)") != std::string::npos;
}

// The list's entries, one per 5 cm, as rows of ten, each row led by its place in m.
void AddTable(std::vector<Item>& items, const std::string& list, double rowHeight) {
  std::vector<QString> values;
  for (const QString& v : Q(list).split(QLatin1Char(','))) values.push_back(v.trimmed());
  for (std::size_t at = 0; at < values.size(); at += kTableColumns) {
    Item row;
    row.kind = Item::TableRow;
    char place[32];
    std::snprintf(place, sizeof place, "%.2f", at * 0.05);
    row.text = QString::fromLatin1(place);
    const std::size_t end = std::min(values.size(), at + kTableColumns);
    row.cells.assign(values.begin() + static_cast<std::ptrdiff_t>(at), values.begin() + static_cast<std::ptrdiff_t>(end));
    row.height = rowHeight;
    items.push_back(std::move(row));
  }
}

// The line cut into pieces no wider than `width`, at a space when there is one near the
// end of a piece, otherwise between any two characters.
std::vector<QString> Wrap(const QString& line, const QFontMetricsF& fm, double width) {
  std::vector<QString> out;
  QString rest = line;
  while (fm.horizontalAdvance(rest) > width && rest.size() > 1) {
    int n = 1;
    while (n < rest.size() && fm.horizontalAdvance(rest.left(n + 1)) <= width) ++n;
    if (n < rest.size() && rest.at(n - 1).isHighSurrogate()) --n;
    const int space = rest.lastIndexOf(QLatin1Char(' '), n - 1);
    if (space > n / 2) n = space + 1;
    out.push_back(rest.left(n));
    rest = rest.mid(n);
  }
  out.push_back(rest);
  return out;
}

QString TodayText() {
  const QDate d = QDate::currentDate();
  return QString::number(d.year()) + QStringLiteral("年") + QString::number(d.month()) +
         QStringLiteral("月") + QString::number(d.day()) + QStringLiteral("日");
}

QFont SheetFont(double points, double dpi) {
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(points / 72.0 * dpi + 0.5)));
  return f;
}

}  // namespace

std::string FrameTypeInWords(const TBaseRamen& model) {
  const std::string kind = model.GetKindName();
  if (kind == "mongata_pin") return "門型ラーメン柱脚ピン";
  if (kind == "yamagata_pin") return "山形ラーメン柱脚ピン";
  return kind;
}

int PrintSheet(QPagedPaintDevice& device, TBaseRamen& model, const std::string& reportText,
               const SheetHeader& header) {
  EnsureFontSupport();
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kSheetMarginSide, kSheetMarginTopBottom, kSheetMarginSide,
                                             kSheetMarginTopBottom),
                                   QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const double dpi = device.logicalDpiY();
  const double mm = dpi / 25.4;
  const double pageW = device.width();
  const double pageH = device.height();

  const QFont headerFont = SheetFont(8, dpi);
  const QFont bodyFont = SheetFont(9, dpi);
  const QFont tableFont = SheetFont(7.5, dpi);
  const QFontMetricsF headerFm(headerFont, &device);
  const QFontMetricsF bodyFm(bodyFont, &device);
  const QFontMetricsF tableFm(tableFont, &device);
  const double headerH = headerFm.height() + 2.5 * mm;
  const double footerH = headerFm.height() + 2.5 * mm;
  const double bodyTop = headerH;
  const double bodyBottom = pageH - footerH;
  const double line = bodyFm.lineSpacing();
  const double row = tableFm.lineSpacing() * 1.05;

  // ---- the flow: page 1's pictures and summaries, then the report ---------------------
  std::vector<Item> items;
  const bool canDraw = model.GetAllLoadCount() > 0 && model.HasSections();
  // The moment diagram of the state that governs the check.
  const std::string shown = canDraw ? GoverningDiagram(model) : std::string(kAllLoadsDiagram);
  auto picture = [&](int which, double maxHeight) {
    BoundsCanvas bounds;
    if (which == 0) {
      DrawLoadPicture(model, bounds, -1, DiagramScale::Auto);
    } else {
      DrawCombinationDiagram(model, shown, bounds, DiagramScale::Auto);
    }
    Item it;
    it.kind = Item::Picture;
    it.picture = which;
    it.source = bounds.Bounds();
    // No bigger than 0.25 mm per picture pixel, so that the values stay a small print.
    const double scale = std::min({pageW / it.source.width(), maxHeight / it.source.height(), 0.25 * mm});
    it.height = it.source.height() * scale + 2 * mm;
    items.push_back(it);
  };
  if (canDraw) {
    items.push_back({Item::Heading, QStringLiteral("▼骨組と荷重"), {}, 0, {}, line});
    picture(0, 70 * mm);
    items.push_back({Item::Heading, QStringLiteral("▼モーメント図（") + Q(shown) + QStringLiteral("）"), {}, 0, {}, line});
    picture(1, 110 * mm);
  }

  std::vector<std::string> lines = SplitLines(reportText);
  std::vector<bool> used(lines.size(), false);
  // The summaries go on page 1: each heading with its lines, to a blank line or the next
  // heading.
  for (const char* heading : {"▼節点モーメント", "▼支点反力"}) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (used[i] || !StartsWith(lines[i], heading)) continue;
      std::size_t end = i + 1;
      while (end < lines.size() && !lines[end].empty() && !StartsWith(lines[end], "▼")) ++end;
      for (std::size_t k = i; k < end; ++k) {
        used[k] = true;
        for (const QString& piece : Wrap(Q(lines[k]), bodyFm, pageW)) {
          items.push_back({k == i ? Item::Heading : Item::Line, piece, {}, 0, {}, line});
        }
      }
      items.push_back({Item::Gap, {}, {}, 0, {}, line / 2});
      break;
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (used[i]) continue;
    const bool heading = StartsWith(lines[i], "▼");
    for (const QString& piece : Wrap(Q(lines[i]), bodyFm, pageW)) {
      items.push_back({heading ? Item::Heading : Item::Line, piece, {}, 0, {}, line});
    }
    if (IsMomentListHeading(lines[i]) && i + 1 < lines.size()) {
      AddTable(items, lines[++i], row);
    }
  }

  // ---- pages: items placed top to bottom; a page only when something goes on it --------
  std::vector<std::pair<std::size_t, std::size_t>> pages;  // [first, end) of items
  std::vector<double> tops(items.size(), 0);
  {
    std::size_t first = 0;
    double y = bodyTop;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (y + items[i].height > bodyBottom && i > first) {
        pages.push_back({first, i});
        first = i;
        y = bodyTop;
      }
      tops[i] = y;
      y += items[i].height;
    }
    if (first < items.size() || pages.empty()) pages.push_back({first, items.size()});
  }
  const int pageCount = static_cast<int>(pages.size());

  const QString fileName = Q(header.fileName);
  const QString frameType = Q(FrameTypeInWords(model));
  const QString date = header.date.empty() ? TodayText() : Q(header.date);
  const double positionW = tableFm.horizontalAdvance(QStringLiteral("000.00")) + 3 * mm;
  const double cellW = (pageW - positionW) / kTableColumns;

  for (int page = 0; page < pageCount; ++page) {
    if (page > 0) device.newPage();
    painter.setPen(Qt::black);
    painter.setFont(headerFont);
    const QRectF top(0, 0, pageW, headerFm.height());
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                     headerFm.elidedText(fileName, Qt::ElideMiddle, pageW * 0.38));
    painter.drawText(top, Qt::AlignHCenter | Qt::AlignVCenter, frameType);
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, date);
    painter.setPen(QPen(Qt::gray, 0.2 * mm));
    painter.drawLine(QPointF(0, headerFm.height() + 1 * mm), QPointF(pageW, headerFm.height() + 1 * mm));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, pageH - headerFm.height(), pageW, headerFm.height()), Qt::AlignCenter,
                     QString::number(page + 1) + QStringLiteral(" / ") + QString::number(pageCount));

    for (std::size_t i = pages[static_cast<std::size_t>(page)].first; i < pages[static_cast<std::size_t>(page)].second; ++i) {
      const Item& it = items[i];
      const double y = tops[i];
      switch (it.kind) {
        case Item::Line:
        case Item::Heading:
          painter.setFont(bodyFont);
          painter.setPen(it.kind == Item::Heading ? QColor(0, 0, 120) : QColor(Qt::black));
          painter.drawText(QPointF(0, y + bodyFm.ascent()), it.text);
          break;
        case Item::TableRow: {
          painter.setFont(tableFont);
          painter.setPen(QColor(90, 90, 90));
          painter.drawText(QRectF(0, y, positionW - 3 * mm, it.height), Qt::AlignRight | Qt::AlignVCenter, it.text);
          painter.setPen(Qt::black);
          for (std::size_t c = 0; c < it.cells.size(); ++c) {
            const QRectF cell(positionW + c * cellW, y, cellW - 1 * mm, it.height);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, it.cells[c]);
          }
          break;
        }
        case Item::Picture: {
          const double h = it.height - 2 * mm;
          const double scale = h / it.source.height();
          const double w = it.source.width() * scale;
          painter.save();
          painter.translate((pageW - w) / 2, y + 1 * mm);
          painter.scale(scale, scale);
          painter.translate(-it.source.left(), -it.source.top());
          painter.setClipRect(it.source);
          PainterCanvas canvas(painter);
          if (it.picture == 0) {
            DrawLoadPicture(model, canvas, -1, DiagramScale::Auto);
          } else {
            DrawCombinationDiagram(model, shown, canvas, DiagramScale::Auto);
          }
          painter.restore();
          break;
        }
        case Item::Gap:
          break;
      }
    }
  }
  painter.end();
  return pageCount;
}

QByteArray SheetPdf(TBaseRamen& model, const std::string& reportText, const SheetHeader& header) {
  EnsureFontSupport();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("フレモア"));
    pdf.setTitle(Q(header.fileName) + QStringLiteral(" 計算書"));
    PrintSheet(pdf, model, reportText, header);
  }
  buffer.close();
  return bytes;
}

}  // namespace fremoa
