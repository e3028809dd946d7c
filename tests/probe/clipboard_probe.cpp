// For the window tests on a virtual X display: what the clipboard holds, as another program
// pasting would get it. Writes the formats offered, one a line, then a line "--", then the
// text (UTF-8). Exit 1 when the clipboard holds nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (data == nullptr || data->formats().isEmpty()) return 1;
  for (const QString& format : data->formats()) std::printf("%s\n", format.toUtf8().constData());
  std::printf("--\n%s", data->text().toUtf8().constData());
  return 0;
}
