#include "ui/app.h"

#include <QApplication>
#include <QFont>

#include "ui/ramen_f.h"

namespace fremoa {

int RunWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("fremoa"));
  QApplication::setApplicationDisplayName(QString::fromUtf8("フレモア varβ"));
  // Message boxes and dialogs use the window's Japanese font family too.
  QFont appFont = QApplication::font();
  appFont.setFamilies(WindowFont().families());
  QApplication::setFont(appFont);

  TForm1 form;
  form.show();
  form.ShowStartupNotice();
  return app.exec();
}

}  // namespace fremoa
