// Shared by the window's source files: text helpers, fixed texts and small utilities.
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <vector>

#include "check/frame_check.h"
#include "check/steel_grade.h"
#include "frames/frametypes.h"
#include "frames/yamagata_pin.h"
#include "gfx/qimage_canvas.h"
#include "model/baseramen.h"
#include "model/combinations.h"
#include "model/loadcase.h"
#include "model/loadobject.h"
#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/input_text.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "report/check_sheet.h"
#include "report/member_names.h"
#include "report/csv_export.h"
#include "report/frame_drawing.h"
#include "sections/kouzailist.h"
#include "ui/data_folder.h"
#include "ui/ramen_f.h"
#include "ui/sheet_view.h"
#include "ui/widgets.h"

namespace fremoa::ui_detail {


inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString U(const std::string& utf8) { return QString::fromStdString(utf8); }
inline QString Num(int value) { return QString::number(value); }

// The cases of the 荷重の種別 choice, in its order.
inline constexpr LoadCase kLoadCaseItems[] = {LoadCase::None, LoadCase::G, LoadCase::P,
                                              LoadCase::S,    LoadCase::W, LoadCase::K};

inline const char* const kCaption = "フレモア　varβ";
inline const char* const kAppTitle = "フレモア varβ";
inline const char* const kNoSection = "選択なし";
inline const char* const kDesignOpenFilter = "設計書ファイル (*.rfd)|*.rfd";
inline const char* const kDesignSaveFilter = "設計書ファイル　(*.rfd)|*.rfd";
inline const char* const kCsvFilter = "カンマテキスト　(*.csv)|*.csv";
inline const char* const kPdfFilter = "PDF ファイル　(*.pdf)|*.pdf";
inline const char* const kNotDesignFile = "このファイルは設計書ファイルではありません。";
inline const char* const kAboutText = "フレモア　varβ\r\nフレモア開発チーム";
inline const char* const kNoticeText =
    "著作権及び免責事項\r\n"
    "\r\n"
    "フレモアは、柱脚ピンの門型ラーメン・山形ラーメンの応力計算を手助けする道具です。"
    "計算書・モーメント図・出力ファイルは設計者の判断を助ける資料であり、"
    "それだけで構造の安全を示すものではありません。\r\n"
    "\r\n"
    "入力の確認、計算結果の検証、部材の断面検定、それらを使った設計の判断は、"
    "すべて設計者ご自身の責任で行ってください。\r\n"
    "\r\n"
    "本プログラムは現状のまま提供され、計算結果の正しさ、特定の目的への適合性を含め、"
    "いかなる保証もありません。本プログラムの使用または使用できなかったことによって"
    "生じたいかなる損害についても、フレモア開発チームは責任を負いません。\r\n"
    "\r\n"
    "Copyright (C) フレモア開発チーム";

// Ranges of the seven Tagged inputs (edit Tag n, scroll bar Tag 10 + n). The upper end
// of the two load lengths is the length of the member the load is on.
inline constexpr int kTagLow[7] = {100, 100, 100, 100, -100, 0, 0};
inline constexpr int kTagHigh[7] = {1500, 2000, 2000, 1500, 100, -1, -1};
inline constexpr int kTagDefault[7] = {100, 100, 100, 100, 0, 0, 0};

// A design the window starts: the frame type's defaults, with the members' weight
// included (a file read without the flag keeps it off).
inline std::unique_ptr<TBaseRamen> CreateNewDesign(int type) {
  std::unique_ptr<TBaseRamen> model = CreateFrame(type);
  CheckSettings settings = model->GetCheckSettings();
  settings.selfWeight = true;
  model->SetCheckSettings(std::move(settings));
  return model;
}

// The size in kN shown in tonnes: 1/9.8.
inline constexpr double kTonPerKn = 0.10204081632653061;

// A file dialog's filter, kept as written ("description|pattern") in the property "Filter";
// Qt's dialog shows it in its own form, with any run of blanks folded to one space.
inline void SetDialogFilter(QFileDialog* dialog, const char* filter, const char* defaultExt) {
  dialog->setProperty("Filter", U(filter));
  dialog->setNameFilter(TForm1::QtFilter(U(filter)));
  dialog->setDefaultSuffix(U(defaultExt));
}

// Report text as the pane shows it: one line per line, without CR.
inline QString ToPaneText(const std::string& text) {
  QString s = U(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// A row of a list box counts as chosen only when it is current and selected.
inline int SelectedRow(const QListWidget* list) {
  const int row = list->currentRow();
  if (row < 0 || row >= list->count()) return -1;
  return list->item(row)->isSelected() ? row : -1;
}

// Says in Japanese why a file cannot be read or written, naming it, before the system's
// own (English) reason could reach the user.
inline void CheckReadable(const QString& path) {
  const QFileInfo info(path);
  const std::string shown = QDir::toNativeSeparators(info.absoluteFilePath()).toStdString();
  if (!info.exists()) throw FileError("ファイル「" + shown + "」が見つかりません。");
  if (info.isDir()) throw FileError("「" + shown + "」はフォルダーです。ファイルを選んでください。");
  if (!info.isReadable()) throw FileError("ファイル「" + shown + "」を読む権限がありません。");
}

inline void CheckWritable(const QString& path) {
  const QFileInfo info(path);
  const std::string shown = QDir::toNativeSeparators(info.absoluteFilePath()).toStdString();
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) throw FileError("ファイル「" + shown + "」を保存するフォルダーがありません。");
  if (info.isDir()) throw FileError("「" + shown + "」はフォルダーです。ファイル名を指定してください。");
  if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
    throw FileError("ファイル「" + shown + "」に書き込む権限がありません。");
  }
}

inline QFont BoldFont(const QFont& base, int pixels) {
  QFont f(base);
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}


}  // namespace fremoa::ui_detail
