#include "ui/app.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <iostream>

#include "ui/ramen_f.h"

namespace fremoa {

bool InstallToolkitTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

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
  // The toolkit's own dialogs and buttons (open, save, print, 「キャンセル」) in Japanese.
  if (!InstallToolkitTranslation(app)) {
    std::cerr << "fremoa: Qt の日本語訳 (qtbase_ja.qm) が見つからないため、"
                 "ファイルの選択画面などが英語で表示されます。\n";
  }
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
