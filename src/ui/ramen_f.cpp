#include "ui/ramen_f.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFocusEvent>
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
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "frames/frametypes.h"
#include "frames/yamagata_pin.h"
#include "gfx/qimage_canvas.h"
#include "model/baseramen.h"
#include "model/loadobject.h"
#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "report/csv_export.h"
#include "sections/kouzailist.h"
#include "ui/data_folder.h"
#include "ui/widgets.h"

namespace fremoa {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QString U(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Num(int value) { return QString::number(value); }

const char* const kCaption = "フレモア　varβ";
const char* const kAppTitle = "フレモア varβ";
const char* const kNoSection = "選択なし";
const char* const kDesignOpenFilter = "設計書ファイル (*.rfd)|*.rfd";
const char* const kDesignSaveFilter = "設計書ファイル　(*.rfd)|*.rfd";
const char* const kCsvFilter = "カンマテキスト　(*.csv)|*.csv";
const char* const kNotDesignFile = "このファイルは設計書ファイルではありません。";
const char* const kAboutText = "フレモア　varβ\r\nフレモア開発チーム";
const char* const kNoticeText =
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
// of the two load lengths is the window's FLengthLimit.
constexpr int kTagLow[7] = {100, 100, 100, 100, -100, 0, 0};
constexpr int kTagHigh[7] = {1500, 2000, 2000, 1500, 100, -1, -1};
constexpr int kTagDefault[7] = {100, 100, 100, 100, 0, 0, 0};

// The size in kN shown in tonnes: 1/9.8.
constexpr double kTonPerKn = 0.10204081632653061;

// A file dialog's filter, kept as written ("description|pattern") in the property "Filter";
// Qt's dialog shows it in its own form, with any run of blanks folded to one space.
void SetDialogFilter(QFileDialog* dialog, const char* filter, const char* defaultExt) {
  dialog->setProperty("Filter", U(filter));
  dialog->setNameFilter(TForm1::QtFilter(U(filter)));
  dialog->setDefaultSuffix(U(defaultExt));
}

// Report text as the pane shows it: one line per line, without CR.
QString ToPaneText(const std::string& text) {
  QString s = U(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// A row of a list box counts as chosen only when it is current and selected.
int SelectedRow(const QListWidget* list) {
  const int row = list->currentRow();
  if (row < 0 || row >= list->count()) return -1;
  return list->item(row)->isSelected() ? row : -1;
}

QFont BoldFont(const QFont& base, int pixels) {
  QFont f(base);
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

}  // namespace

QFont WindowFont() {
  const QStringList preferred = {U("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                 QStringLiteral("IPAPGothic"), U("IPA Pゴシック")};
  QStringList families;
  for (const QString& f : preferred) {
    if (QFontDatabase::hasFamily(f)) families << f;
  }
  // Any installed Japanese font as a last resort, so that no caption shows empty boxes.
  for (const QString& f : QFontDatabase::families(QFontDatabase::Japanese)) {
    if (!families.contains(f)) families << f;
  }
  for (const QString& f : preferred) {
    if (!families.contains(f)) families << f;
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(12);
  return font;
}

QString TForm1::QtFilter(const QString& descriptionAndPattern) {
  const qsizetype bar = descriptionAndPattern.indexOf(QChar('|'));
  if (bar < 0) return descriptionAndPattern;
  const QString description = descriptionAndPattern.left(bar);
  const QString pattern = descriptionAndPattern.mid(bar + 1);
  // Qt reads the patterns from the parentheses at the end of the description.
  if (description.endsWith(QStringLiteral("(") + pattern + QStringLiteral(")"))) return description;
  return description + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

TForm1::TForm1(TForm1Hooks hooks, QWidget* parent) : QMainWindow(parent), FHooks(std::move(hooks)) {
  setObjectName(QStringLiteral("Form1"));
  BuildControls();
  BuildMenu();
  Connect();
  Run([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

// ---- layout ------------------------------------------------------------------------

namespace {

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y,
                  const QFont* font = nullptr) {
  auto* label = Named(new QLabel(U(text), parent), name);
  if (font) label->setFont(*font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y, int w,
                        int h) {
  auto* button = Named(new QPushButton(U(text), parent), name);
  button->setGeometry(x, y, w, h);
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, int tag = -1) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setGeometry(x, y, w, h);
  if (tag >= 0) edit->setProperty("Tag", tag);
  return edit;
}

QScrollBar* MakeBar(QWidget* parent, const char* name, int x, int y, int w, int h, int tag, int min,
                    int max, int position) {
  auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
  bar->setGeometry(x, y, w, h);
  bar->setProperty("Tag", tag);
  bar->setRange(min, max);
  bar->setValue(position);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

QFrame* MakeBevel(QWidget* parent, const char* name, int x, int y, int w, int h, bool raised) {
  auto* frame = Named(new QFrame(parent), name);
  frame->setFrameShape(raised ? QFrame::Panel : QFrame::Box);
  frame->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
  frame->setGeometry(x, y, w, h);
  return frame;
}

}  // namespace

void TForm1::BuildControls() {
  setWindowTitle(U(kCaption));
  setFont(WindowFont());

  auto* client = Named(new QWidget(this), "Client");
  client->setFixedSize(687, 622);
  setCentralWidget(client);

  Image1 = Named(new TImage(400, 300, client), "Image1");
  Image1->move(8, 8);

  Memo1 = Named(new QPlainTextEdit(client), "Memo1");
  Memo1->setGeometry(416, 8, 265, 297);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFocusPolicy(Qt::ClickFocus);
  Memo1->setFrameShape(QFrame::Box);
  Memo1->setFrameShadow(QFrame::Plain);
  Memo1->setTabChangesFocus(true);

  PageControl1 = Named(new QTabWidget(client), "PageControl1");
  PageControl1->setGeometry(8, 312, 673, 297);
  PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
  PageControl1->setFocusPolicy(Qt::NoFocus);

  TabSheet4 = Named(new QWidget, "TabSheet4");
  TabSheet1 = Named(new QWidget, "TabSheet1");
  TabSheet2 = Named(new QWidget, "TabSheet2");
  TabSheet3 = Named(new QWidget, "TabSheet3");
  PageControl1->addTab(TabSheet4, U("基本設定"));
  PageControl1->addTab(TabSheet1, U("ラーメン構造"));
  PageControl1->addTab(TabSheet2, U("梁と柱の部材"));
  PageControl1->addTab(TabSheet3, U("荷重"));
  PageControl1->setCurrentIndex(0);

  const QFont bold16 = BoldFont(font(), 16);
  const QFont bold15 = BoldFont(font(), 15);

  // Basic settings.
  QWidget* p = TabSheet4;
  MakeBevel(p, "Bevel3", 8, 8, 137, 105, false);
  MakeLabel(p, "Label14", "▼計算実行", 24, 16);
  Button1 = MakeButton(p, "Button1", "荷重描画及び計算C", 16, 48, 121, 25);
  Button2 = MakeButton(p, "Button2", "荷重描画及び計算E", 16, 80, 121, 25);
  base_RG1 = Named(new TRadioGroup(U("線幅"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 1, p),
                   "base_RG1");
  base_RG1->setGeometry(376, 8, 65, 129);
  base_RG1->SetItemIndex(0);
  MakeBevel(p, "Bevel4", 456, 8, 105, 129, false);
  MakeLabel(p, "Label13", "▼入出力", 472, 16);
  base_saveB1 = MakeButton(p, "base_saveB1", "セーブ", 472, 40, 75, 25);
  base_loadB1 = MakeButton(p, "base_loadB1", "ロード", 472, 72, 75, 25);
  Button6 = MakeButton(p, "Button6", "CSV出力", 472, 104, 75, 25);
  MakeBevel(p, "Bevel2", 568, 8, 89, 129, false);
  MakeLabel(p, "Label12", "▼描画サイズ", 576, 16);
  Button5 = MakeButton(p, "Button5", "通常", 576, 40, 75, 25);
  Button3 = MakeButton(p, "Button3", "拡大①", 576, 72, 75, 25);
  Button4 = MakeButton(p, "Button4", "拡大②", 576, 104, 75, 25);

  // Frame.
  p = TabSheet1;
  MakeBevel(p, "Bevel1", 8, 8, 529, 201, true);
  MakeLabel(p, "Label1", "ラーメン構造", 32, 24, &bold16);
  rm_kouCB = Named(new QComboBox(p), "rm_kouCB");
  rm_kouCB->setGeometry(312, 24, 209, 20);
  rm_kouCB->addItems({U("門型ラーメン柱脚ピン"), U("山形ラーメン柱脚ピン")});
  MakeLabel(p, "Label2", "高さ(cm)", 32, 56, &bold16);
  rm_heightE = MakeEdit(p, "rm_heightE", 176, 56, 121, 20, 0);
  rm_heightSB = MakeBar(p, "rm_heightSB", 312, 56, 209, 17, 10, 100, 1500, 100);
  rm_heightSB->setFocusPolicy(Qt::ClickFocus);
  MakeLabel(p, "Label3", "間口(cm)", 32, 88, &bold16);
  rm_widthE = MakeEdit(p, "rm_widthE", 176, 96, 121, 20, 1);
  rm_widthSB = MakeBar(p, "rm_widthSB", 312, 96, 209, 17, 11, 100, 2000, 100);
  MakeLabel(p, "Label4", "梁の長さ(cm)", 32, 128, &bold16);
  rm_beamE = MakeEdit(p, "rm_beamE", 176, 136, 121, 20, 2);
  rm_beamSB = MakeBar(p, "rm_beamSB", 312, 136, 209, 17, 12, 100, 2000, 100);
  MakeLabel(p, "Label5", "柱の長さ(cm)", 32, 168, &bold16);
  rm_columnE = MakeEdit(p, "rm_columnE", 176, 176, 121, 20, 3);
  rm_columnSB = MakeBar(p, "rm_columnSB", 312, 179, 209, 17, 13, 100, 1500, 100);

  // Beam and column sections.
  p = TabSheet2;
  MakeLabel(p, "Label6", "柱の部材", 24, 32);
  bc_columnE = MakeEdit(p, "bc_columnE", 24, 56, 249, 20);
  bc_columnE->setReadOnly(true);
  MakeLabel(p, "Label7", "梁の部材", 24, 88);
  bc_beamE = MakeEdit(p, "bc_beamE", 24, 112, 249, 20);
  bc_beamE->setReadOnly(true);
  bc_columnB = MakeButton(p, "bc_columnB", "▼柱の部材にする", 296, 16, 107, 25);
  bc_beamB = MakeButton(p, "bc_beamB", "▼梁の部材にする", 416, 16, 113, 25);
  bc_selectCB = Named(new QComboBox(p), "bc_selectCB");
  bc_selectCB->setGeometry(296, 56, 249, 20);
  bc_selectCB->addItems({U("鋼管"), U("角パイプ"), U("H型鋼"), U("L型鋼"), U("みぞ型鋼")});
  bc_listLB = Named(new QListWidget(p), "bc_listLB");
  bc_listLB->setGeometry(296, 88, 353, 169);

  // Loads.
  p = TabSheet3;
  MakeLabel(p, "Label8", "荷重名", 136, 8, &bold15);
  ld_nameE = MakeEdit(p, "ld_nameE", 200, 8, 225, 20);
  ld_kindRG = Named(new TRadioGroup(U("荷重の種類"), {U("集中荷重"), U("等分布荷重")}, 2, p), "ld_kindRG");
  ld_kindRG->setGeometry(16, 40, 185, 49);
  ld_kindRG->SetItemIndex(0);
  ld_positionRG =
      Named(new TRadioGroup(U("荷重の掛かる場所"), {U("梁"), U("右柱"), U("左柱")}, 3, p), "ld_positionRG");
  ld_positionRG->setGeometry(240, 40, 185, 49);
  ld_positionRG->SetItemIndex(0);
  MakeLabel(p, "Label9", "荷重の大きさ(ｋN)", 16, 96, &bold16);
  ld_sizeE = MakeEdit(p, "ld_sizeE", 48, 120, 121, 20, 4);
  ld_tonL = Named(new QLabel(p), "ld_tonL");
  ld_tonL->setGeometry(312, 104, 35, 12);
  ld_sizeSB = MakeBar(p, "ld_sizeSB", 200, 123, 225, 17, 14, -100, 100, 0);
  MakeLabel(p, "Label10", "左からの長さ(cm)", 24, 152, &bold16);
  ld_lengthE = MakeEdit(p, "ld_lengthE", 48, 176, 121, 20, 5);
  ld_lengthSB = MakeBar(p, "ld_lengthSB", 200, 179, 225, 17, 15, 0, 2000, 0);
  Label11 = MakeLabel(p, "Label11", "左からの長さ②(cm)", 24, 208, &bold16);
  ld_lengthE2 = MakeEdit(p, "ld_lengthE2", 48, 232, 121, 20, 6);
  ld_lengthSB2 = MakeBar(p, "ld_lengthSB2", 200, 235, 225, 17, 16, 0, 2000, 0);
  ld_listLB = Named(new QListWidget(p), "ld_listLB");
  ld_listLB->setGeometry(464, 8, 193, 185);
  ld_addB = MakeButton(p, "ld_addB", "追加", 472, 216, 75, 25);
  ld_deleteB = MakeButton(p, "ld_deleteB", "削除", 568, 216, 75, 25);

  FTagEdits = {rm_heightE, rm_widthE, rm_beamE, rm_columnE, ld_sizeE, ld_lengthE, ld_lengthE2};
  FTagBars = {rm_heightSB, rm_widthSB, rm_beamSB, rm_columnSB, ld_sizeSB, ld_lengthSB, ld_lengthSB2};

  // The file dialogs; the comma-text export borrows sd1 and sets it back.
  od1_ = Named(new QFileDialog(this), "od1");
  od1_->setAcceptMode(QFileDialog::AcceptOpen);
  od1_->setFileMode(QFileDialog::AnyFile);
  SetDialogFilter(od1_, kDesignOpenFilter, "rfd");
  sd1_ = Named(new QFileDialog(this), "sd1");
  sd1_->setAcceptMode(QFileDialog::AcceptSave);
  sd1_->setFileMode(QFileDialog::AnyFile);
  SetDialogFilter(sd1_, kDesignSaveFilter, "rfd");
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file = bar->addMenu(U("ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("File1"));
  New1 = Named(file->addAction(U("新規作成(&N)")), "New1");
  Open1 = Named(file->addAction(U("開く(&O)...")), "Open1");
  SaveAs1 = Named(file->addAction(U("保存(&A)...")), "SaveAs1");
  KCVS1 = Named(file->addAction(U("CVS出力（&S）")), "KCVS1");
  Named(file->addSeparator(), "N2");
  Print1 = Named(file->addAction(U("印刷(&P)...")), "Print1");
  Named(file->addSeparator(), "N1");
  Exit1 = Named(file->addAction(U("終了(&X)")), "Exit1");
  QMenu* help = bar->addMenu(U("ﾍﾙﾌﾟ(&H)"));
  help->setObjectName(QStringLiteral("Help1"));
  Contents1 = Named(help->addAction(U("目次(&C)")), "Contents1");
  K1 = Named(help->addAction(U("著作権及び免責事項")), "K1");
  About1 = Named(help->addAction(U("ﾊﾞｰｼﾞｮﾝ情報(&A)...")), "About1");

  const int menuHeight = bar->sizeHint().height();
  setFixedSize(687, 622 + menuHeight);
  move(646, 134);
}

void TForm1::Connect() {
  for (QLineEdit* edit : FTagEdits) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] { Run([=, this] { rm_heightEExit(edit); }); });
  }
  for (QScrollBar* bar : FTagBars) {
    connect(bar, &QScrollBar::valueChanged, this, [this, bar] { Run([=, this] { rm_heightSBChange(bar); }); });
  }
  auto click = [this](QPushButton* button, void (TForm1::*handler)(QObject*)) {
    connect(button, &QPushButton::clicked, this, [=, this] { Run([=, this] { (this->*handler)(button); }); });
  };
  click(Button1, &TForm1::Button1Click);
  click(Button2, &TForm1::Button2Click);
  click(Button3, &TForm1::Button3Click);
  click(Button4, &TForm1::Button4Click);
  click(Button5, &TForm1::Button5Click);
  click(Button6, &TForm1::Button6Click);
  click(base_saveB1, &TForm1::base_saveB1Click);
  click(base_loadB1, &TForm1::base_loadB1Click);
  click(bc_columnB, &TForm1::bc_columnBClick);
  click(bc_beamB, &TForm1::bc_columnBClick);
  click(ld_addB, &TForm1::ld_addBClick);
  click(ld_deleteB, &TForm1::ld_deleteBClick);

  connect(base_RG1, &TRadioGroup::clicked, this, [this] { Run([this] { base_RG1Click(base_RG1); }); });
  connect(ld_kindRG, &TRadioGroup::clicked, this, [this] { Run([this] { ld_kindRGClick(ld_kindRG); }); });
  connect(ld_positionRG, &TRadioGroup::clicked, this,
          [this] { Run([this] { ld_positionRGClick(ld_positionRG); }); });
  // A choice by the user (also of the item already shown) runs the handler; a choice
  // made by program code does not.
  connect(rm_kouCB, &QComboBox::activated, this, [this](int) { Run([this] { rm_kouCBChange(rm_kouCB); }); });
  connect(bc_selectCB, &QComboBox::activated, this,
          [this](int) { Run([this] { bc_selectCBChange(bc_selectCB); }); });
  connect(ld_listLB, &QListWidget::itemClicked, this, [this] { Run([this] { ld_listLBClick(ld_listLB); }); });
  connect(ld_listLB, &QListWidget::currentRowChanged, this, [this](int) {
    // Moving through the list with the keyboard draws the load as a click does.
    if (!FFillingLoadList && ld_listLB->hasFocus() && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      Run([this] { ld_listLBClick(ld_listLB); });
    }
  });

  auto item = [this](QAction* action, void (TForm1::*handler)(QObject*)) {
    connect(action, &QAction::triggered, this, [=, this] { Run([=, this] { (this->*handler)(action); }); });
  };
  item(New1, &TForm1::New1Click);
  item(Open1, &TForm1::Open1Click);
  item(SaveAs1, &TForm1::SaveAs1Click);
  item(KCVS1, &TForm1::KCVS1Click);
  item(Print1, &TForm1::Print1Click);
  item(Exit1, &TForm1::Exit1Click);
  item(Contents1, &TForm1::Contents1Click);
  item(K1, &TForm1::K1Click);
  item(About1, &TForm1::About1Click);
}

// Leaving a Tagged edit box runs its exit handler, as the Return key does; focus that
// only moves to another window or to a popup is not a leave.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (edit && TagOf(edit) >= 0 && TagOf(edit) < 10 && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      Run([=, this] { rm_heightEExit(edit); });
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  Run([this] { FormClose(); });
  event->accept();
}

// ---- running handlers, messages, dialogs ------------------------------------------

void TForm1::Run(const std::function<void()>& handler) {
  if (FClosed) return;  // the window has released what it owned
  try {
    handler();
  } catch (const CommandAborted& e) {
    ShowMessage(U(e.what()));
  } catch (const Error& e) {
    ShowError(U(e.what()));
  } catch (const std::bad_alloc&) {
    ShowError(U("メモリが足りません。"));
  } catch (const std::exception& e) {
    ShowError(U("予期しないエラーが発生しました。") + QStringLiteral("\n") + U(e.what()));
  }
}

void TForm1::ShowMessage(const QString& text) {
  if (FHooks.showMessage) {
    FHooks.showMessage(MessageKind::Message, text);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, U(kAppTitle), shown, QMessageBox::Ok, this);
  box.exec();
}

void TForm1::ShowError(const QString& text) {
  if (FHooks.showMessage) {
    FHooks.showMessage(MessageKind::Error, text);
    return;
  }
  QMessageBox::critical(this, U(kAppTitle), text, QMessageBox::Ok);
}

QString TForm1::ExecFileDialog(QFileDialog& dialog) {
  if (FHooks.execFileDialog) return FHooks.execFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

void TForm1::ShowStartupNotice() {
  if (FStartupNoticeShown) return;
  FStartupNoticeShown = true;
  if (!FStartupNotice.isEmpty()) ShowMessage(FStartupNotice);
}

// ---- the picture ------------------------------------------------------------------

void TForm1::RefreshPicture() {
  const QImage& bitmap = FBitmap->Image();
  const QRect source(QPoint(FSourceRect.left, FSourceRect.top),
                     QPoint(FSourceRect.right - 1, FSourceRect.bottom - 1));
  QImage& picture = Image1->Picture();
  // Averaging while shrinking keeps one-pixel lines visible at half size.
  const QImage part = bitmap.copy(source).scaled(picture.size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
  {
    QPainter painter(&picture);
    painter.drawImage(0, 0, part);
  }
  Image1->update();
}

void TForm1::WholeBitmapView() {
  FSourceRect = {0, 0, FBitmap->Width(), FBitmap->Height()};
  RefreshPicture();
}

// ---- start and close ---------------------------------------------------------------

void TForm1::FormCreate() {
  FProgramFolder = QDir::currentPath();
  FModel = CreateFrame(kPortalFrame);
  FScratchLoad = std::make_unique<TLoadObject>();
  FSectionTable = std::make_unique<TkouzaiList>();

  FBitmap = std::make_unique<QImageCanvas>();
  FBitmap->SetBrushColor(kWhite);
  FBitmap->SetBrushStyle(BrushStyle::Solid);
  FBitmap->SetPenColor(kBlack);
  FBitmap->SetPenWidth(1);
  FSourceRect = {0, 0, FBitmap->Width(), FBitmap->Height()};

  Image1->Picture().fill(Qt::white);
  Image1->update();

  {
    const QSignalBlocker block(rm_kouCB);
    rm_kouCB->setCurrentIndex(0);
  }
  for (QLineEdit* edit : {rm_heightE, rm_widthE, rm_beamE, rm_columnE}) edit->setText(QStringLiteral("100"));
  UpdateFrame(nullptr);

  bc_beamE->setText(U(kNoSection));
  bc_columnE->setText(U(kNoSection));

  LoadTableList();
  LoadFirstTable();

  ld_nameE->clear();
  ld_sizeE->setText(QStringLiteral("0"));
  ld_lengthE->setText(QStringLiteral("0"));
  ld_lengthE2->setText(QStringLiteral("0"));
  SetTonText(QStringLiteral("0ton"));
  FLengthLimit = 100;

  Label11->hide();
  ld_lengthE2->hide();
  ld_lengthSB2->hide();
}

void TForm1::FormClose() {
  FScratchLoad.reset();
  FModel.reset();
  FSectionTable.reset();
  FBitmap.reset();
  FClosed = true;
}

void TForm1::LoadTableList() {
  const QString executableFolder = FHooks.executableFolder.isEmpty()
                                       ? QCoreApplication::applicationDirPath()
                                       : FHooks.executableFolder;
  const QString shareFolder =
      FHooks.shareFolder.isEmpty() ? QString::fromUtf8(FREMOA_SHARE_DIR) : FHooks.shareFolder;
  FDataFolder = FindDataFolder(FProgramFolder, executableFolder, shareFolder);
  const QSignalBlocker block(bc_selectCB);
  bc_selectCB->clear();
  bc_selectCB->addItems(ListTableFiles(FDataFolder));
  bc_selectCB->setCurrentIndex(bc_selectCB->count() > 0 ? 0 : -1);
}

// The first table that reads is listed; what could not be read is said once, and with no
// table at all the member page stays empty.
void TForm1::LoadFirstTable() {
  bc_listLB->clear();
  FLoadedTableIndex = -1;
  if (bc_selectCB->count() == 0) {
    FStartupNotice = U("鋼材表 (data フォルダの *.dat ファイル) が見つかりません。\n"
                       "梁と柱の部材を選ぶことはできません。\n探したフォルダ: ") +
                     QDir::toNativeSeparators(FDataFolder);
    return;
  }
  QStringList failures;
  for (int i = 0; i < bc_selectCB->count(); ++i) {
    const QString name = bc_selectCB->itemText(i);
    try {
      auto table = std::make_unique<TkouzaiList>();
      table->LoadFromFile((FDataFolder + QStringLiteral("/") + name).toStdString());
      ShowLoadedTable(std::move(table));
      FLoadedTableIndex = i;
      const QSignalBlocker block(bc_selectCB);
      bc_selectCB->setCurrentIndex(i);
      break;
    } catch (const Error& e) {
      failures << name + U("： ") + U(e.what());
    }
  }
  if (FLoadedTableIndex < 0) {
    FStartupNotice = U("鋼材表を読み込めませんでした。梁と柱の部材を選ぶことはできません。\n") +
                     failures.join(QChar('\n'));
  } else if (!failures.isEmpty()) {
    FStartupNotice = U("読み込めない鋼材表があります。\n") + failures.join(QChar('\n'));
  }
}

// Lists a table that has read completely and makes it the window's table. Row i of the
// list is section i of the table.
void TForm1::ShowLoadedTable(std::unique_ptr<TkouzaiList> table) {
  const std::vector<std::string> lines = SplitLines(table->GetStrings());
  QStringList rows;
  for (std::size_t i = 1; i < lines.size(); ++i) rows << U(lines[i]);
  bc_listLB->clear();
  bc_listLB->addItems(rows);
  FSectionTable = std::move(table);
}

// ---- the Tagged inputs -------------------------------------------------------------

int TForm1::TagOf(QObject* control) const {
  if (!control) return -1;
  const QVariant tag = control->property("Tag");
  return tag.isValid() ? tag.toInt() : -1;
}

QLineEdit* TForm1::EditOfTag(int tag) const {
  const int n = tag % 10;
  return (n >= 0 && n < 7) ? FTagEdits[static_cast<std::size_t>(n)] : nullptr;
}

QScrollBar* TForm1::BarOfTag(int tag) const {
  const int n = tag % 10;
  return (n >= 0 && n < 7) ? FTagBars[static_cast<std::size_t>(n)] : nullptr;
}

void TForm1::SetScrollPos(QScrollBar* bar, int position) {
  const int clamped = std::clamp(position, bar->minimum(), bar->maximum());
  if (clamped == bar->value()) return;
  {
    const QSignalBlocker block(bar);
    bar->setValue(clamped);
  }
  rm_heightSBChange(bar);
}

void TForm1::SetScrollMax(QScrollBar* bar, int maximum) {
  const int old = bar->value();
  {
    const QSignalBlocker block(bar);
    bar->setMaximum(maximum);
  }
  if (bar->value() != old) rm_heightSBChange(bar);
}

void TForm1::SetTonLabel() { SetTonText(U(Fmt3(ld_sizeSB->value() * kTonPerKn)) + QStringLiteral("ton")); }

void TForm1::SetTonText(const QString& text) {
  ld_tonL->setText(text);
  ld_tonL->adjustSize();  // wide enough for "-10.204ton"
}

void TForm1::rm_heightEExit(QObject* Sender) {
  const int tag = TagOf(Sender);
  if (tag < 0 || tag > 6) return;
  QLineEdit* edit = EditOfTag(tag);
  QScrollBar* bar = BarOfTag(tag);
  int number = kTagDefault[tag];
  try {
    number = ParseInt(edit->text().toStdString());
  } catch (const ConversionError&) {
    number = kTagDefault[tag];
  }
  edit->setText(Num(number));
  const int high = kTagHigh[tag] < 0 ? FLengthLimit : kTagHigh[tag];
  if (number < kTagLow[tag]) {
    number = kTagLow[tag];
    edit->setText(Num(number));
  }
  if (number > high) {
    number = high;
    edit->setText(Num(number));
  }
  SetScrollPos(bar, number);
  if (Sender == ld_sizeE) SetTonLabel();
  UpdateFrame(Sender);
}

void TForm1::rm_heightSBChange(QObject* Sender) {
  const int tag = TagOf(Sender);
  if (tag < 10 || tag > 16) return;
  QScrollBar* bar = BarOfTag(tag);
  EditOfTag(tag)->setText(Num(bar->value()));
  if (Sender == ld_sizeSB) SetTonLabel();
  UpdateFrame(Sender);
}

void TForm1::UpdateFrame(QObject* control) {
  if (control == rm_beamSB || control == rm_beamE) FModel->SetBeamLength(rm_beamSB->value());
  if (control == rm_columnSB || control == rm_columnE) FModel->SetColumnLength(rm_columnSB->value());
  if (control == rm_heightSB || control == rm_heightE) FModel->SetHeight(rm_heightSB->value());
  if (control == rm_widthSB || control == rm_widthE) FModel->SetWidth(rm_widthSB->value());

  FModel->DrawFrame(*FBitmap);
  WholeBitmapView();

  // Each real change runs the scroll bar's change handler, which brings the frame type's
  // derived dimensions back into the model through their own setters.
  SetScrollPos(rm_beamSB, FModel->GetBeamLength());
  SetScrollPos(rm_columnSB, FModel->GetColumnLength());
  SetScrollPos(rm_heightSB, FModel->GetHeight());
  SetScrollPos(rm_widthSB, FModel->GetWidth());

  rm_beamE->setText(Num(rm_beamSB->value()));
  rm_columnE->setText(Num(rm_columnSB->value()));
  rm_heightE->setText(Num(rm_heightSB->value()));
  rm_widthE->setText(Num(rm_widthSB->value()));
}

// ---- frame type and members ----------------------------------------------------------

void TForm1::rm_kouCBChange(QObject*) {
  const int index = rm_kouCB->currentIndex();
  if (index == kPortalFrame || index == kGableFrame) {
    FModel.reset();
    FModel = CreateFrame(index);
  }
  rm_heightE->setText(Num(FModel->GetHeight()));
  rm_widthE->setText(Num(FModel->GetWidth()));
  rm_beamE->setText(Num(FModel->GetBeamLength()));
  rm_columnE->setText(Num(FModel->GetColumnLength()));
  UpdateFrame(nullptr);

  bc_beamE->setText(U(kNoSection));
  bc_columnE->setText(U(kNoSection));

  ld_nameE->clear();
  ld_sizeE->setText(QStringLiteral("0"));
  SetScrollPos(ld_sizeSB, 0);
  ld_lengthE->setText(QStringLiteral("0"));
  SetScrollPos(ld_lengthSB, 0);
  ld_lengthE2->setText(QStringLiteral("0"));
  SetScrollPos(ld_lengthSB2, 0);
  SetTonText(QStringLiteral("0ton"));
  FLengthLimit = 100;
  Label11->hide();
  ld_lengthE2->hide();
  ld_lengthSB2->hide();
  FFillingLoadList = true;
  ld_listLB->clear();
  FFillingLoadList = false;
}

// A table replaces the listed one only once it has read completely; otherwise the table,
// its list and the choice shown stay as they were.
void TForm1::bc_selectCBChange(QObject*) {
  const int index = bc_selectCB->currentIndex();
  if (index < 0) return;
  try {
    auto table = std::make_unique<TkouzaiList>();
    table->LoadFromFile((FDataFolder + QStringLiteral("/") + bc_selectCB->itemText(index)).toStdString());
    ShowLoadedTable(std::move(table));
    FLoadedTableIndex = index;
  } catch (...) {
    const QSignalBlocker block(bc_selectCB);
    bc_selectCB->setCurrentIndex(FLoadedTableIndex);
    throw;
  }
}

void TForm1::bc_columnBClick(QObject* Sender) {
  const int row = SelectedRow(bc_listLB);
  if (row < 0) return;
  const Tkouzai& section = FSectionTable->GetItems(row);
  if (Sender == bc_columnB) {
    FModel->SetColumn(section);
    bc_columnE->setText(U(section.getName()));
  }
  if (Sender == bc_beamB) {
    FModel->SetBeam(section);
    bc_beamE->setText(U(section.getName()));
  }
}

// ---- loads -----------------------------------------------------------------------------

void TForm1::ld_kindRGClick(QObject*) {
  if (ld_kindRG->ItemIndex() == TLoadObject::kConcentrated) {
    Label11->hide();
    ld_lengthE2->hide();
    ld_lengthSB2->hide();
  }
  if (ld_kindRG->ItemIndex() == TLoadObject::kDistributed) {
    Label11->show();
    ld_lengthE2->show();
    ld_lengthSB2->show();
    ld_lengthE->setText(QStringLiteral("0"));
    SetScrollPos(ld_lengthSB, 0);
    ld_lengthE2->setText(Num(ld_lengthSB2->maximum()));
    SetScrollPos(ld_lengthSB2, ld_lengthSB2->maximum());
  }
  ld_positionRGClick(ld_kindRG);
}

void TForm1::ld_positionRGClick(QObject*) {
  const int member = ld_positionRG->ItemIndex();
  const bool column = member == TLoadObject::kRightColumn || member == TLoadObject::kLeftColumn;
  const int length = column ? FModel->GetHeight() : FModel->GetWidth();
  SetScrollMax(ld_lengthSB, length);
  SetScrollMax(ld_lengthSB2, length);
  SetScrollPos(ld_lengthSB2, length);
  ld_lengthE2->setText(Num(length));
  FLengthLimit = length;
}

// A load name must survive the load text form (fields split at commas), the report (which
// marks its formula lines with "@") and the design file (code page 932).
void TForm1::CheckLoadName(const QString& name) const {
  if (name.contains(QChar(','))) {
    throw CommandAborted("荷重名に「,」(半角カンマ) は使えません。別の文字に置き換えてください。");
  }
  if (name.contains(QChar('@'))) {
    throw CommandAborted("荷重名に「@」(半角アットマーク) は使えません。別の文字に置き換えてください。");
  }
  if (!IsCp932Representable(name.toStdString())) {
    for (qsizetype i = 0; i < name.size();) {
      const char32_t cp = name.at(i).isHighSurrogate() && i + 1 < name.size()
                              ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1))
                              : name.at(i).unicode();
      const qsizetype width = cp > 0xFFFF ? 2 : 1;
      const QString ch = name.mid(i, width);
      if (!IsCp932Representable(ch.toStdString())) {
        throw CommandAborted("荷重名の「" + ch.toStdString() +
                             "」は設計書ファイルに保存できない文字です。別の文字に置き換えてください。");
      }
      i += width;
    }
    throw CommandAborted("荷重名に設計書ファイルに保存できない文字が含まれています。");
  }
}

void TForm1::ld_addBClick(QObject*) {
  // The typed name is checked before anything changes.
  CheckLoadName(ld_nameE->text());
  FitLoadSpan();

  const int kind = ld_kindRG->ItemIndex();
  const int member = ld_positionRG->ItemIndex();
  QString name = ld_nameE->text();
  if (name.isEmpty()) {
    name = ld_kindRG->ItemCaption(kind) + QStringLiteral("/") + ld_positionRG->ItemCaption(member) +
           QStringLiteral("/") + ld_sizeE->text() + QStringLiteral("kN/") + ld_lengthE->text() +
           QStringLiteral("cm");
    CheckLoadName(name);
  }

  const std::vector<int> sizes = {ld_sizeSB->value() * 1000};
  std::vector<int> points = {ld_lengthSB->value()};
  if (kind == TLoadObject::kDistributed) points.push_back(ld_lengthSB2->value());
  std::string line;
  MakeLoadLine(name.toStdString(), static_cast<std::uint8_t>(kind), sizes, points,
               static_cast<std::uint8_t>(member), line);
  FScratchLoad->SetStrings(line);
  if (FModel->AddLoad(*FScratchLoad)) ld_listLB->addItem(name);
}

void TForm1::FitLoadSpan() {
  if (ld_kindRG->ItemIndex() != TLoadObject::kDistributed) return;
  const int member = ld_positionRG->ItemIndex();
  const bool column = member == TLoadObject::kRightColumn || member == TLoadObject::kLeftColumn;
  if (dynamic_cast<const Tyamagata_pin*>(FModel.get()) != nullptr) {
    const int start = ld_lengthSB->value();
    int first = 0;
    int second = 0;
    if (column) {
      const int columnLength = FModel->GetColumnLength();
      if (start > columnLength) {
        first = columnLength;  // the roof side above the eave
        second = FModel->GetHeight();
      } else {
        first = 0;
        second = columnLength;
      }
    } else {
      const int half = FModel->GetWidth() / 2;
      if (start > half) {
        first = half;  // the right rafter
        second = FModel->GetWidth();
      } else if (start > 0) {
        first = 0;  // the left rafter
        second = half;
      } else {
        first = 0;  // the whole span
        second = FModel->GetWidth();
      }
    }
    ld_lengthE->setText(Num(first));
    ld_lengthE2->setText(Num(second));
    SetScrollPos(ld_lengthSB, first);
    SetScrollPos(ld_lengthSB2, second);
  } else {
    SetScrollPos(ld_lengthSB, 0);
    SetScrollPos(ld_lengthSB2, column ? FModel->GetHeight() : FModel->GetWidth());
  }
}

void TForm1::ld_deleteBClick(QObject*) {
  const int row = SelectedRow(ld_listLB);
  if (row < 0) return;
  FModel->DeleteLoad(row);
  FFillingLoadList = true;
  delete ld_listLB->takeItem(row);
  ld_listLB->setCurrentRow(-1);
  ld_listLB->clearSelection();
  FFillingLoadList = false;
}

void TForm1::ld_listLBClick(QObject*) {
  const int row = SelectedRow(ld_listLB);
  if (row < 0) return;
  FModel->DrawLoad(*FBitmap, row);
  WholeBitmapView();
}

// ---- calculation, views, output, help ----------------------------------------------

void TForm1::Calculate(bool withValues) {
  FModel->DrawMoments(*FBitmap);
  WholeBitmapView();
  std::string text;
  FModel->BuildReport(withValues, text);
  Memo1->setPlainText(ToPaneText(text));
}

void TForm1::Button1Click(QObject*) { Calculate(true); }
void TForm1::Button2Click(QObject*) { Calculate(false); }

void TForm1::Button5Click(QObject*) {
  const int w = FBitmap->Width();
  const int h = FBitmap->Height();
  FSourceRect = {0, 0, w, h};
  RefreshPicture();
}

void TForm1::Button3Click(QObject*) {
  const int w = FBitmap->Width();
  const int h = FBitmap->Height();
  FSourceRect = {w / 6, h / 3, w - w / 6, h};
  RefreshPicture();
}

void TForm1::Button4Click(QObject*) {
  const int w = FBitmap->Width();
  const int h = FBitmap->Height();
  FSourceRect = {w / 4, h / 2, w - w / 4, h};
  RefreshPicture();
}

void TForm1::base_RG1Click(QObject*) {
  FBitmap->SetPenWidth(base_RG1->ItemIndex() + 1);
  FModel->DrawFrame(*FBitmap);
  WholeBitmapView();
}

void TForm1::Button6Click(QObject*) {
  const QString report = Memo1->toPlainText();
  if (report.isEmpty()) return;
  SetDialogFilter(sd1_, kCsvFilter, "csv");
  // The design-file settings come back whatever happens below.
  struct RestoreSaveDialog {
    QFileDialog* dialog;
    ~RestoreSaveDialog() { SetDialogFilter(dialog, kDesignSaveFilter, "rfd"); }
  } restore{sd1_};
  const QString path = ExecFileDialog(*sd1_);
  if (path.isEmpty()) return;
  WriteReportCsv(path.toStdString(), report.toStdString());
}

void TForm1::KCVS1Click(QObject*) { Button6Click(Button6); }

void TForm1::Print1Click(QObject*) {
  if (Memo1->toPlainText().isEmpty()) return;
  if (!FPrinter) FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  bool print = false;
  if (FHooks.execPrintDialog) {
    print = FHooks.execPrintDialog(*FPrinter);
  } else {
    QPrintDialog PD1(FPrinter.get(), this);
    PD1.setObjectName(QStringLiteral("PD1"));
    print = PD1.exec() == QDialog::Accepted;
  }
  if (!print) return;
  PrintReport(*FPrinter);
}

void TForm1::PrintReport(QPrinter& printer) {
  const QStringList lines = Memo1->toPlainText().split(QChar('\n'));
  QPainter painter;
  if (!painter.begin(&printer)) throw FileError("印刷を始められませんでした。プリンターの設定を確かめてください。");
  // The pane's font at the same physical size on paper.
  QFont font = Memo1->font();
  if (font.pixelSize() > 0) {
    const int dpi = Memo1->logicalDpiY() > 0 ? Memo1->logicalDpiY() : 96;
    font.setPointSizeF(font.pixelSize() * 72.0 / dpi);
  }
  painter.setFont(QFont(font, &printer));
  const QFontMetrics metrics = painter.fontMetrics();
  const int pageHeight = painter.viewport().height();
  int y = 0;
  int count = static_cast<int>(lines.size());
  // A break after the last line adds no empty line.
  if (count > 0 && lines.back().isEmpty()) --count;
  for (int i = 0; i < count; ++i) {
    if (y > 0 && y + metrics.height() > pageHeight) {
      if (!printer.newPage()) {
        painter.end();
        throw FileError("印刷中にページを送れませんでした。");
      }
      y = 0;
    }
    painter.drawText(0, y + metrics.ascent(), lines[i]);
    y += metrics.lineSpacing();
  }
  painter.end();
  if (printer.printerState() == QPrinter::Error) throw FileError("印刷できませんでした。");
}

void TForm1::Contents1Click(QObject*) {
  QString path = QDir::currentPath() + QStringLiteral("/manual/index.html");
  // Started outside the project or install folder, the manual is the one that stands
  // beside the steel tables in use.
  if (!QFileInfo::exists(path) && !FDataFolder.isEmpty()) {
    const QString besideData = QDir::cleanPath(FDataFolder + QStringLiteral("/../manual/index.html"));
    if (QFileInfo::exists(besideData)) path = besideData;
  }
  const QUrl url = QUrl::fromLocalFile(path);
  // Whether the page exists is not checked and a failure is not reported.
  if (FHooks.openUrl) {
    FHooks.openUrl(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

void TForm1::K1Click(QObject*) { ShowMessage(U(kNoticeText)); }

void TForm1::About1Click(QObject*) { ShowMessage(U(kAboutText)); }

void TForm1::Exit1Click(QObject*) { close(); }

// ---- design files --------------------------------------------------------------------

void TForm1::New1Click(QObject*) { rm_kouCBChange(this); }

void TForm1::Open1Click(QObject*) { base_loadB1Click(this); }

void TForm1::SaveAs1Click(QObject*) { base_saveB1Click(this); }

void TForm1::base_saveB1Click(QObject*) {
  const QString path = ExecFileDialog(*sd1_);
  if (path.isEmpty()) return;
  FModel->SaveToFile(path.toStdString());
}

// The file is read into a fresh model of its own type first, checked and fitted as every
// way of opening a design does it; only a file that has read completely replaces the
// design, so a file that fails leaves the window as it was. What the fitting changed is
// shown once.
void TForm1::base_loadB1Click(QObject*) {
  const QString path = ExecFileDialog(*od1_);
  if (path.isEmpty()) return;
  const std::vector<std::string> lines = ReadLineFile(path.toStdString());
  const int type = lines.empty() ? -1 : FrameTypeOfKindLine(lines.front());
  if (type < 0) throw CommandAborted(kNotDesignFile);
  OpenedDesign opened = OpenDesignLines(lines);
  std::string columnName;
  std::string beamName;
  opened.model->GetColumnName(columnName);
  opened.model->GetBeamName(beamName);

  {
    const QSignalBlocker block(rm_kouCB);
    rm_kouCB->setCurrentIndex(type);
  }
  rm_kouCBChange(this);
  FModel = std::move(opened.model);

  // The controls show the opened model; no setter runs again, so nothing is refitted.
  const std::pair<QScrollBar*, int> shown[] = {{rm_beamSB, FModel->GetBeamLength()},
                                              {rm_columnSB, FModel->GetColumnLength()},
                                              {rm_heightSB, FModel->GetHeight()},
                                              {rm_widthSB, FModel->GetWidth()}};
  for (const auto& [bar, value] : shown) {
    const QSignalBlocker block(bar);
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
  }
  rm_beamE->setText(Num(FModel->GetBeamLength()));
  rm_columnE->setText(Num(FModel->GetColumnLength()));
  rm_heightE->setText(Num(FModel->GetHeight()));
  rm_widthE->setText(Num(FModel->GetWidth()));
  FModel->DrawFrame(*FBitmap);
  WholeBitmapView();

  bc_columnE->setText(U(columnName));
  bc_beamE->setText(U(beamName));

  FFillingLoadList = true;
  ld_listLB->clear();
  for (int i = 0; i < FModel->GetLoadCount(); ++i) {
    std::string name;
    FModel->GetLoadName(i, name);
    ld_listLB->addItem(U(name));
  }
  FFillingLoadList = false;
  if (!opened.notice.empty()) ShowMessage(U(opened.notice));
}

}  // namespace fremoa
