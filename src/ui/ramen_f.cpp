// The main window itself: its controls and menu, how commands run, start and close.
#include "ui/ramen_f_parts.h"

namespace fremoa {

using namespace ui_detail;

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

  // The client area is 687 x 622 at the default size; the picture and the report pane
  // take what the window grows beyond it, the pages keep their layout below them.
  auto* client = Named(new QWidget(this), "Client");
  client->setMinimumSize(687, 622);
  client->installEventFilter(this);
  setCentralWidget(client);
  Client = client;

  // The picture and the report pane side by side; the user moves the line between them.
  Splitter1 = Named(new QSplitter(Qt::Horizontal, client), "Splitter1");
  Splitter1->setGeometry(8, 8, 673, 300);
  Splitter1->setHandleWidth(8);
  Splitter1->setChildrenCollapsible(false);
  Image1 = Named(new TImage(400, 300, Splitter1), "Image1");
  Image1->setMinimumSize(200, 150);

  SheetPane1 = Named(new TSheetPane(Splitter1), "SheetPane1");
  SheetPane1->setMinimumWidth(120);
  Memo1 = SheetPane1->TextEdit();
  Splitter1->addWidget(Image1);
  Splitter1->addWidget(SheetPane1);
  Splitter1->setSizes({400, 265});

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
  base_scaleRG = Named(new TRadioGroup(U("図の倍率"), {U("自動"), U("固定")}, 1, p), "base_scaleRG");
  base_scaleRG->setGeometry(296, 8, 73, 129);
  base_scaleRG->SetItemIndex(0);
  base_scaleRG->setToolTip(U("自動: モーメント図を図の大きさに合わせ、値と寸法を書き込みます。\n"
                             "固定: 1 kN･m を 0.1 画素として描きます。"));
  base_diagramRG = Named(new TRadioGroup(U("図の種類"), {QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("Q"), U("変形")},
                                         1, p),
                         "base_diagramRG");
  base_diagramRG->setGeometry(376, 144, 65, 105);
  base_diagramRG->SetItemIndex(0);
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
  base_snowCK = Named(new QCheckBox(U("多雪区域"), p), "base_snowCK");
  base_snowCK->setGeometry(16, 232, 89, 20);
  base_snowCK->setToolTip(U("多雪区域の荷重の組合せ (長期 積雪時 0.7S、短期の 0.35S) を使います。"));
  base_selfWeightCK = Named(new QCheckBox(U("部材の自重を含める"), p), "base_selfWeightCK");
  base_selfWeightCK->setGeometry(16, 208, 161, 20);
  base_selfWeightCK->setToolTip(U("鋼材表の単位重量から求めた梁と柱の自重を固定荷重 G として、"
                                  "応力の計算と断面検定に加えます。"));
  MakeLabel(p, "base_showL", "表示", 120, 236);
  base_showCB = Named(new QComboBox(p), "base_showCB");
  base_showCB->setGeometry(152, 232, 209, 20);
  base_showCB->setToolTip(U("計算の図に描く荷重の組合せ"));
  base_autoCK = Named(new QCheckBox(U("自動計算"), p), "base_autoCK");
  base_autoCK->setGeometry(16, 120, 121, 20);
  base_autoCK->setChecked(true);
  base_autoCK->setToolTip(U("入力を変えるたびに計算し直し、最後に選んだ計算書 (C または E) と図を表示します。"));
  base_textCK = Named(new QCheckBox(U("テキスト表示"), p), "base_textCK");
  base_textCK->setGeometry(16, 144, 121, 20);
  base_textCK->setToolTip(U("計算書を表の形ではなく、CSV 出力と同じカンマ区切りの文字で表示します。"));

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
  MakeLabel(p, "Label6", "柱の部材", 16, 32);
  bc_columnE = MakeEdit(p, "bc_columnE", 16, 56, 141, 20);
  bc_columnE->setReadOnly(true);
  MakeLabel(p, "Label7", "梁の部材", 16, 88);
  bc_beamE = MakeEdit(p, "bc_beamE", 16, 112, 141, 20);
  bc_beamE->setReadOnly(true);
  // The steel grade of each section, beside it.
  MakeLabel(p, "bc_columnGradeL", "柱の鋼種", 164, 32);
  bc_columnGradeCB = Named(new QComboBox(p), "bc_columnGradeCB");
  bc_columnGradeCB->setGeometry(164, 56, 124, 20);
  bc_columnGradeCB->setToolTip(U("左右の柱の鋼種。既定は鋼材表の種類で決まります (H形鋼は SS400、角パイプは STKR400 など)。"));
  MakeLabel(p, "bc_beamGradeL", "梁の鋼種", 164, 88);
  bc_beamGradeCB = Named(new QComboBox(p), "bc_beamGradeCB");
  bc_beamGradeCB->setGeometry(164, 112, 124, 20);
  bc_beamGradeCB->setToolTip(U("梁 (山形では左右の登り梁) の鋼種。既定は鋼材表の種類で決まります。"));
  // The lengths of the section check, a row per member: a caption over each column, the
  // member's name before each row. The bottom flange's lb stands beside lb.
  MakeLabel(p, "bc_lengthMemberL", "部材", 16, 158);
  const char* const lengthCaptions[kLengthKinds] = {"横補剛間隔\nlb [cm]", "座屈長さ\nlk_x [cm]", "座屈長さ\nlk_y [cm]",
                                                    "下フランジ\nlb [cm]"};
  const char* const lengthCaptionNames[kLengthKinds] = {"bc_lbL", "bc_lkxL", "bc_lkyL", "bc_lbBottomL"};
  const char* const lengthTips[kLengthKinds] = {
      "圧縮フランジの横補剛間隔 lb。空欄は部材の長さです。下フランジ lb があるときは上フランジの間隔です。",
      "構面内の座屈長さ lk_x。空欄は、柱は K･h、梁は部材の長さです。",
      "構面外の座屈長さ lk_y。空欄は、柱は柱の高さ、梁は lb です。",
      "梁の下フランジの横補剛間隔。下フランジが圧縮となる区間 (梁の上側が引張り) に使います。"
      "空欄は lb と同じです。"};
  const char* const lengthEditNames[kLengthKinds] = {"bc_lbE", "bc_lkxE", "bc_lkyE", "bc_lbBottomE"};
  // Left to right: lb, the bottom flange's lb, lk_x, lk_y; four columns in the room of
  // the grid, in a slightly smaller type so that a four-digit default fits its field.
  constexpr int kColumnOf[kLengthKinds] = {0, 2, 3, 1};
  const auto columnX = [&](int which) { return 44 + 61 * kColumnOf[which]; };
  QFont gridFont = p->font();
  if (gridFont.pointSizeF() > 0) {
    gridFont.setPointSizeF(gridFont.pointSizeF() * 0.85);
  } else {
    gridFont.setPixelSize(std::max(1, gridFont.pixelSize() * 85 / 100));
  }
  for (int which = 0; which < kLengthKinds; ++which) {
    QLabel* caption = MakeLabel(p, lengthCaptionNames[which], lengthCaptions[which], columnX(which), 140, &gridFont);
    caption->setToolTip(U(lengthTips[which]));
  }
  for (int row = 0; row < kLengthRows; ++row) {
    const int y = 172 + 22 * row;
    const QByteArray labelName = "bc_memberL" + QByteArray::number(row + 1);
    QLabel* label = Named(new QLabel(p), labelName.constData());
    label->setGeometry(16, y, 26, 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bc_memberL[static_cast<std::size_t>(row)] = label;
    for (int which = 0; which < kLengthKinds; ++which) {
      const QByteArray editName = lengthEditNames[which] + QByteArray::number(row + 1);
      QLineEdit* edit = MakeEdit(p, editName.constData(), columnX(which), y, 58, 20);
      edit->setFont(gridFont);
      edit->setPlaceholderText(U("既定"));
      bc_lengthE[static_cast<std::size_t>(row)][static_cast<std::size_t>(which)] = edit;
    }
  }
  bc_columnB = MakeButton(p, "bc_columnB", "▼柱の部材にする", 296, 16, 107, 25);
  bc_beamB = MakeButton(p, "bc_beamB", "▼梁の部材にする", 416, 16, 113, 25);
  bc_selectCB = Named(new QComboBox(p), "bc_selectCB");
  bc_selectCB->setGeometry(296, 56, 249, 20);
  bc_selectCB->addItems({U("鋼管"), U("角パイプ"), U("H型鋼"), U("L型鋼"), U("みぞ型鋼")});
  bc_filterE = MakeEdit(p, "bc_filterE", 553, 56, 96, 20);
  bc_filterE->setPlaceholderText(U("絞り込み"));
  bc_filterE->setClearButtonEnabled(true);
  bc_filterE->setToolTip(U("部材名の一部 (例: 200×100) を入力すると、その部材だけを表示します。"));
  FSectionModel = new QStandardItemModel(this);
  FSectionFilter = new QSortFilterProxyModel(this);
  FSectionFilter->setSourceModel(FSectionModel);
  FSectionFilter->setFilterKeyColumn(1);  // the name
  FSectionFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
  bc_listLB = Named(new QTableView(p), "bc_listLB");
  bc_listLB->setGeometry(296, 88, 353, 169);
  bc_listLB->setModel(FSectionFilter);
  bc_listLB->setSelectionBehavior(QAbstractItemView::SelectRows);
  bc_listLB->setSelectionMode(QAbstractItemView::SingleSelection);
  bc_listLB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bc_listLB->setSortingEnabled(false);
  bc_listLB->verticalHeader()->hide();
  bc_listLB->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
  bc_listLB->horizontalHeader()->setHighlightSections(false);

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
  MakeLabel(p, "ld_caseL", "荷重の種別", 200, 154);
  ld_caseCB = Named(new QComboBox(p), "ld_caseCB");
  ld_caseCB->setGeometry(272, 150, 97, 20);
  for (const LoadCase c : kLoadCaseItems) {
    const std::string letter = LoadCaseLetter(c);
    ld_caseCB->addItem(U(LoadCaseName(c)) + (letter.empty() ? QString() : QStringLiteral(" ") + U(letter)));
  }
  MakeLabel(p, "ld_patternL", "パターン", 373, 154);
  ld_patternSB = Named(new QSpinBox(p), "ld_patternSB");
  ld_patternSB->setGeometry(421, 150, 38, 20);
  ld_patternSB->setRange(1, kMaxLoadPattern);
  ld_patternSB->setEnabled(false);  // 未分類 is chosen first
  ld_patternSB->setToolTip(U("同じ種別の荷重の配置の違い（全面の積雪、片側の積雪など）を番号で分けます。"
                             "番号が 2 つ以上ある種別は、番号ごとに組合せを作ります。"));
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
  ld_changeB = MakeButton(p, "ld_changeB", "変更", 472, 244, 75, 25);
  ld_changeB->setToolTip(U("一覧で選んだ荷重を、入力欄の内容に置き換えます。"));

  BuildDerivationPage();

  FTagEdits = {rm_heightE, rm_widthE, rm_beamE, rm_columnE, ld_sizeE, ld_lengthE, ld_lengthE2};
  FTagBars = {rm_heightSB, rm_widthSB, rm_beamSB, rm_columnSB, ld_sizeSB, ld_lengthSB, ld_lengthSB2};

  // The file dialogs; the comma-text export borrows sd1 and sets it back.
  od1_ = Named(new QFileDialog(this), "od1");
  od1_->setAcceptMode(QFileDialog::AcceptOpen);
  od1_->setFileMode(QFileDialog::ExistingFile);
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
  PrintPreview1 = Named(file->addAction(U("印刷プレビュー(&V)...")), "PrintPreview1");
  Print1 = Named(file->addAction(U("印刷(&P)...")), "Print1");
  Named(file->addSeparator(), "N1");
  Exit1 = Named(file->addAction(U("終了(&X)")), "Exit1");
  QMenu* help = bar->addMenu(U("ﾍﾙﾌﾟ(&H)"));
  help->setObjectName(QStringLiteral("Help1"));
  Contents1 = Named(help->addAction(U("目次(&C)")), "Contents1");
  K1 = Named(help->addAction(U("著作権及び免責事項")), "K1");
  About1 = Named(help->addAction(U("ﾊﾞｰｼﾞｮﾝ情報(&A)...")), "About1");

  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->setSizeGripEnabled(true);
  const int menuHeight = bar->sizeHint().height();
  const int statusHeight = statusBar()->sizeHint().height();
  setMinimumSize(687, 622 + menuHeight + statusHeight);
  resize(687, 622 + menuHeight + statusHeight);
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
    connect(button, &QPushButton::clicked, this,
            [=, this] { RunCommand([=, this] { (this->*handler)(button); }); });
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
  click(ld_changeB, &TForm1::ld_changeBClick);

  connect(base_RG1, &TRadioGroup::clicked, this, [this] { RunCommand([this] { base_RG1Click(base_RG1); }); });
  connect(base_scaleRG, &TRadioGroup::clicked, this,
          [this] { RunCommand([this] { base_scaleRGClick(base_scaleRG); }); });
  connect(base_diagramRG, &TRadioGroup::clicked, this,
          [this] { RunCommand([this] { base_diagramRGClick(base_diagramRG); }); });
  connect(base_autoCK, &QCheckBox::clicked, this, [this] { RunCommand([this] { base_autoCKClick(base_autoCK); }); });
  connect(base_textCK, &QCheckBox::clicked, this, [this] { Run([this] { base_textCKClick(base_textCK); }); });
  // The picture's share of the width, as the user left it, for every size and the next run.
  connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = Splitter1->sizes();
    if (sizes.size() != 2 || sizes[0] + sizes[1] <= 0) return;
    FPictureShare = double(sizes[0]) / (sizes[0] + sizes[1]);
    if (FSettings) FSettings->setValue(QStringLiteral("PictureShare"), FPictureShare);
  });
  connect(base_snowCK, &QCheckBox::clicked, this,
          [this] { RunCommand([this] { base_snowCKClick(base_snowCK); }); });
  // The check's choices show the model afterwards, also when a pending value stopped the command.
  connect(base_selfWeightCK, &QCheckBox::clicked, this, [this] {
    RunCommand([this] { base_selfWeightCKClick(base_selfWeightCK); });
    Run([this] { ShowCheckChoices(); });
  });
  for (QComboBox* combo : {bc_columnGradeCB, bc_beamGradeCB}) {
    connect(combo, &QComboBox::activated, this, [this, combo](int) {
      RunCommand([this, combo] { bc_gradeCBChange(combo); });
      Run([this] { ShowCheckChoices(); });
    });
  }
  for (const auto& row : bc_lengthE) {
    for (QLineEdit* edit : row) {
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::returnPressed, this, [this, edit] { Run([=, this] { bc_lengthEExit(edit); }); });
    }
  }
  connect(base_showCB, &QComboBox::activated, this,
          [this](int) { RunCommand([this] { base_showCBChange(base_showCB); }); });
  connect(ld_caseCB, &QComboBox::currentIndexChanged, this, [this](int) { ShowPatternChoice(); });
  connect(ld_kindRG, &TRadioGroup::clicked, this, [this] { RunCommand([this] { ld_kindRGClick(ld_kindRG); }); });
  connect(ld_positionRG, &TRadioGroup::clicked, this,
          [this] { RunCommand([this] { ld_positionRGClick(ld_positionRG); }); });
  // A choice by the user (also of the item already shown) runs the handler; a choice
  // made by program code does not. Another frame type starts a new design, so unsaved
  // changes are asked about first.
  connect(rm_kouCB, &QComboBox::activated, this, [this](int index) {
    RunCommand([this, index] {
      const int shown = dynamic_cast<const Tyamagata_pin*>(FModel.get()) ? kGableFrame : kPortalFrame;
      if (index != shown && !MaybeSave()) {
        const QSignalBlocker block(rm_kouCB);
        rm_kouCB->setCurrentIndex(shown);
        return;
      }
      rm_kouCBChange(rm_kouCB);
    });
  });
  connect(bc_selectCB, &QComboBox::activated, this,
          [this](int) { RunCommand([this] { bc_selectCBChange(bc_selectCB); }); });
  connect(bc_filterE, &QLineEdit::textChanged, this, [this](const QString& text) {
    // "x" and "*" stand for the "×" of the section names.
    QString key = text.trimmed();
    key.replace(QChar('x'), QChar(0xD7)).replace(QChar('X'), QChar(0xD7)).replace(QChar('*'), QChar(0xD7));
    key.replace(QChar(0xFF58), QChar(0xD7)).replace(QChar(0xFF0A), QChar(0xD7));
    FSectionFilter->setFilterFixedString(key);
  });
  connect(ld_listLB, &QListWidget::itemClicked, this,
          [this] { RunCommand([this] { ld_listLBClick(ld_listLB); }); });
  connect(ld_listLB, &QListWidget::currentRowChanged, this, [this](int) {
    // Moving through the list with the keyboard draws the load as a click does.
    if (!FFillingLoadList && ld_listLB->hasFocus() && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      RunCommand([this] { ld_listLBClick(ld_listLB); });
    }
  });
  connect(Image1, &TImage::resized, this, [this] { Run([this] { RefreshPicture(); }); });
  ConnectDerivationPage();

  auto item = [this](QAction* action, void (TForm1::*handler)(QObject*)) {
    connect(action, &QAction::triggered, this,
            [=, this] { RunCommand([=, this] { (this->*handler)(action); }); });
  };
  item(New1, &TForm1::New1Click);
  item(Open1, &TForm1::Open1Click);
  item(SaveAs1, &TForm1::SaveAs1Click);
  item(KCVS1, &TForm1::KCVS1Click);
  item(PrintPreview1, &TForm1::PrintPreview1Click);
  item(Print1, &TForm1::Print1Click);
  item(Exit1, &TForm1::Exit1Click);
  item(Contents1, &TForm1::Contents1Click);
  item(K1, &TForm1::K1Click);
  item(About1, &TForm1::About1Click);
}

// Leaving a Tagged edit box runs its exit handler, as the Return key does; focus that
// only moves to another window or to a popup is not a leave.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Client && event->type() == QEvent::Resize) LayoutClient();
  if (FigureEditEvent(watched, event)) return true;
  // Esc in a refused edit brings back the value in use.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const int tag = TagOf(edit);
    if (edit && tag >= 0 && tag < 7 && edit->text() != AppliedText(tag)) {
      edit->setText(AppliedText(tag));
      AcceptInput(edit);
      return true;
    }
    int row = 0, which = 0;
    if (FModel && FindLengthEdit(watched, row, which) && edit->text() != AppliedLengthText(row, which)) {
      edit->setText(AppliedLengthText(row, which));
      AcceptInput(edit);
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (edit && TagOf(edit) >= 0 && TagOf(edit) < 10 && leaves) {
      Run([=, this] { rm_heightEExit(edit); });
    }
    int row = 0, which = 0;
    if (edit && leaves && FindLengthEdit(watched, row, which)) Run([=, this] { bc_lengthEExit(edit); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!FClosed) {
    bool close = false;
    RunCommand([&] { close = MaybeSave(); });
    if (!close) {
      event->ignore();
      return;
    }
  }
  Run([this] { FormClose(); });
  event->accept();
}

// The client area at any size: the picture and the report pane share what lies beyond
// the default size (in the share the user left between them, else 400 to 265); the pages move
// down and widen.
void TForm1::LayoutClient() {
  const int extraWidth = std::max(0, Client->width() - 687);
  const int extraHeight = std::max(0, Client->height() - 622);
  Splitter1->setGeometry(8, 8, 673 + extraWidth, 300 + extraHeight);
  const int panes = Splitter1->width() - Splitter1->handleWidth();
  const int picture = static_cast<int>(std::lround(panes * FPictureShare));
  Splitter1->setSizes({picture, panes - picture});
  // The pages widen with the window; the section table takes the width, for its columns.
  PageControl1->setGeometry(8, 312 + extraHeight, 673 + extraWidth, 297);
  bc_listLB->setGeometry(296, 88, 353 + extraWidth, 169);
}

// ---- running handlers, messages, dialogs ------------------------------------------

void TForm1::Run(const std::function<void()>& handler) {
  if (FClosed) return;  // the window has released what it owned
  // The outermost handler calculates once after everything a change set off (a length
  // fitting the others, the load list following) has run.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  };
  try {
    const Depth depth(FRunDepth);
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
  if (FRunDepth == 0 && FChangedInRun && !FClosed) {
    FChangedInRun = false;
    Run([this] { CalculateAfterChange(); });
  }
}

void TForm1::RunCommand(const std::function<void()>& handler) {
  Run([&] {
    ApplyPendingEdits();
    handler();
  });
}

QString TForm1::Ask(const QString& text, const QStringList& buttons) {
  if (FHooks.ask) return FHooks.ask(text, buttons);
  QMessageBox box(QMessageBox::Question, U(kAppTitle), text, QMessageBox::NoButton, this);
  std::vector<QAbstractButton*> added;
  for (const QString& caption : buttons) {
    const bool cancel = caption == U("キャンセル");
    added.push_back(box.addButton(caption, cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    if (cancel) box.setEscapeButton(added.back());
  }
  if (!added.empty()) box.setDefaultButton(qobject_cast<QPushButton*>(added.front()));
  box.exec();
  for (std::size_t i = 0; i < added.size(); ++i) {
    if (box.clickedButton() == added[i]) return buttons[static_cast<qsizetype>(i)];
  }
  return QString();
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


// ---- start and close ---------------------------------------------------------------

void TForm1::FormCreate() {
  FProgramFolder = QDir::currentPath();
  FModel = CreateNewDesign(kPortalFrame);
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

  FSettings = FHooks.settingsFile.isEmpty()
                  ? std::make_unique<QSettings>(QStringLiteral("fremoa"), QStringLiteral("fremoa"))
                  : std::make_unique<QSettings>(FHooks.settingsFile, QSettings::IniFormat);
  RestoreFolder(*od1_);
  RestoreFolder(*sd1_);
  base_autoCK->setChecked(FSettings->value(QStringLiteral("AutoCalculate"), true).toBool());
  base_textCK->setChecked(FSettings->value(QStringLiteral("TextView"), false).toBool());
  SheetPane1->SetTextView(base_textCK->isChecked());
  const double share = FSettings->value(QStringLiteral("PictureShare"), FPictureShare).toDouble();
  if (share >= 0.1 && share <= 0.9) FPictureShare = share;
  LayoutClient();

  {
    const QSignalBlocker block(rm_kouCB);
    rm_kouCB->setCurrentIndex(0);
  }
  for (QLineEdit* edit : {rm_heightE, rm_widthE, rm_beamE, rm_columnE}) edit->setText(QStringLiteral("100"));
  UpdateFrame(nullptr);

  bc_beamE->setText(U(kNoSection));
  bc_columnE->setText(U(kNoSection));
  ShowCheckSettings();
  ShowFigures();

  LoadTableList();
  LoadFirstTable();

  ld_nameE->clear();
  ld_sizeE->setText(QStringLiteral("0"));
  ld_lengthE->setText(QStringLiteral("0"));
  ld_lengthE2->setText(QStringLiteral("0"));
  FLoadSizeN = 0;
  ShowLoadKind();
  ShowCombinations();
  SetModified(false);
}

void TForm1::FormClose() {
  if (FSettings) FSettings->sync();
  FScratchLoad.reset();
  FModel.reset();
  FSectionTable.reset();
  FBitmap.reset();
  FClosed = true;
}

}  // namespace fremoa
