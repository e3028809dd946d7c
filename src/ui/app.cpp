#include "ui/app.h"

#include <QApplication>
#include <QMessageBox>

namespace fremoa {

// Placeholder until the main window is built.
int RunWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8("フレモア varβ"));
  QMessageBox::information(nullptr, QString::fromUtf8("フレモア　varβ"),
                           QString::fromUtf8("画面はまだ用意されていません。"));
  return 0;
}

}  // namespace fremoa
