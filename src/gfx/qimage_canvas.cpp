#include "gfx/qimage_canvas.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <vector>

namespace fremoa {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QImageCanvas::QImageCanvas() : image_(800, 600, QImage::Format_RGB32) { image_.fill(Qt::white); }

void QImageCanvas::SetSize(int width, int height) {
  if (width == image_.width() && height == image_.height()) return;
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

int QImageCanvas::Width() const { return image_.width(); }
int QImageCanvas::Height() const { return image_.height(); }
void QImageCanvas::SetPenColor(Rgb color) { pen_ = color; }
void QImageCanvas::SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
int QImageCanvas::PenWidth() const { return penWidth_; }
void QImageCanvas::SetBrushColor(Rgb color) { brush_ = color; }
void QImageCanvas::SetBrushStyle(BrushStyle style) { brushStyle_ = style; }

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  QPainter p(&image_);
  p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(brush_));
}

void QImageCanvas::MoveTo(int x, int y) {
  curX_ = x;
  curY_ = y;
}

void QImageCanvas::LineTo(int x, int y) {
  QPainter p(&image_);
  p.setPen(QPen(ToQColor(pen_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawLine(curX_, curY_, x, y);
  curX_ = x;
  curY_ = y;
}

namespace {
void Prepare(QPainter& p, Rgb pen, int width, Rgb brush, BrushStyle style) {
  p.setPen(QPen(ToQColor(pen), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  if (style == BrushStyle::Solid) {
    p.setBrush(ToQColor(brush));
  } else {
    p.setBrush(Qt::NoBrush);
  }
}
}  // namespace

void QImageCanvas::Rectangle(int left, int top, int right, int bottom) {
  QPainter p(&image_);
  Prepare(p, pen_, penWidth_, brush_, brushStyle_);
  p.drawRect(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                   QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)));
}

void QImageCanvas::Ellipse(int left, int top, int right, int bottom) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  Prepare(p, pen_, penWidth_, brush_, brushStyle_);
  p.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void QImageCanvas::Polygon(const PixelPoint* points, int count) {
  if (count <= 0) return;
  QPolygon poly(count);
  for (int i = 0; i < count; ++i) poly.setPoint(i, points[i].x, points[i].y);
  QPainter p(&image_);
  Prepare(p, pen_, penWidth_, brush_, brushStyle_);
  p.drawPolygon(poly);
}

}  // namespace fremoa

namespace fremoa {

namespace {

QtMessageHandler gPreviousHandler = nullptr;

// The off-screen application needs no runtime folder; the toolkit's English note about a
// missing one is not passed on to the user's terminal. Everything else is.
void QuietRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("QStandardPaths:"))) return;
  if (gPreviousHandler != nullptr) gPreviousHandler(type, context, text);
}

}  // namespace

void EnsureFontSupport() {
  if (QCoreApplication::instance() != nullptr) return;
  gPreviousHandler = qInstallMessageHandler(QuietRuntimeFolderNote);
  // The command line has no application object: an off-screen one, only for the fonts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fremoa";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

QFont CanvasTextFont(int boxHeight) {
  EnsureFontSupport();
  QFont font(QStringLiteral("IPAGothic"));
  font.setStyleHint(QFont::SansSerif);
  // Letters a little smaller than the box, so that the widest digits stay inside it.
  font.setPixelSize(boxHeight > 3 ? boxHeight - 2 : 1);
  return font;
}

void QImageCanvas::Text(int left, int top, int right, int bottom, const std::string& text) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(ToQColor(pen_));
  p.setFont(CanvasTextFont(bottom - top));
  p.drawText(QRect(left, top, right - left, bottom - top), Qt::AlignCenter, QString::fromStdString(text));
}

}  // namespace fremoa
