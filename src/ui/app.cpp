#include "ui/app.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <iostream>

#include "ui/ramen_f.h"

namespace fremoa {

int RunWindow(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // Without a display the toolkit would stop the program with its own message.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::cerr << "fremoa: 画面 (DISPLAY) がないため、ウィンドウを開けません。\n"
                 "        計算書は fremoa report FILE.rfd で表示できます (fremoa --help)。\n";
    return 2;
  }
#endif
  QApplication app(argc, argv);
  // The application's title; the window's own caption is "フレモア　varβ".
  QApplication::setApplicationName(QString::fromUtf8("フレモア varβ"));
  // Message boxes and dialogs use the window's Japanese font family too.
  QFont appFont = QApplication::font();
  appFont.setFamilies(WindowFont().families());
  QApplication::setFont(appFont);

  TForm1 form;
  // The window opens at its place unless that would put part of it off a small screen.
  if (const QScreen* screen = form.screen()) {
    const QRect available = screen->availableGeometry();
    QRect frame = form.frameGeometry();
    if (!available.contains(frame)) {
      frame.moveRight(std::min(frame.right(), available.right()));
      frame.moveBottom(std::min(frame.bottom(), available.bottom()));
      frame.moveLeft(std::max(frame.left(), available.left()));
      frame.moveTop(std::max(frame.top(), available.top()));
      form.move(frame.topLeft());
    }
  }
  form.show();
  form.ShowStartupNotice();
  return app.exec();
}

}  // namespace fremoa
