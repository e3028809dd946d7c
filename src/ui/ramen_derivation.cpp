// The load derivation's page (荷重の算定): the building's figures from which the snow, wind
// and earthquake loads are derived, and the derived loads' rows of the load list.
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/derived_loads.h"
#include "report/report.h"
#include "ui/ramen_f_parts.h"

namespace fremoa {

using namespace ui_detail;

namespace {

// The typed figures, in the order of TForm1::FFigureEdits.
constexpr derive::Figure kEditFigures[TForm1::kFigureEdits] = {
    derive::Figure::Spacing,   derive::Figure::SnowDepth, derive::Figure::SnowUnit,
    derive::Figure::WindSpeed, derive::Figure::SeismicZ,  derive::Figure::SeismicC0};
// Typed with at most three decimals.
constexpr int kFigureDecimals = 3;
constexpr double kFigureScale = 1000.0;

long long Scaled(double v) { return std::llround(v * kFigureScale); }

const char* const kClassItems[] = {"－", "I", "II", "III", "IV"};
const char* const kSoilItems[] = {"－", "第1種地盤", "第2種地盤", "第3種地盤"};

QLabel* PageLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont* font = nullptr) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (font) label->setFont(*font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLineEdit* PageEdit(QWidget* parent, const char* name, int x, int y, int w, const QString& tip) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(x, y, w, 20);
  edit->setProperty("hint", tip);
  edit->setToolTip(tip);
  return edit;
}

QComboBox* PageChoice(QWidget* parent, const char* name, int x, int y, int w, const char* const* items, int count,
                      const QString& tip) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setGeometry(x, y, w, 20);
  for (int i = 0; i < count; ++i) combo->addItem(U(items[i]));
  combo->setToolTip(tip);
  return combo;
}

void Group(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setGeometry(x, y, w, h);
}

QString Tip(derive::Figure figure, const char* what) {
  return U(what) + U("。") + U(FigureRangeText(figure)) + U("、空欄は算定しません。");
}

}  // namespace

void TForm1::BuildDerivationPage() {
  TabSheet5 = new QWidget;
  TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
  PageControl1->addTab(TabSheet5, U("荷重の算定"));
  QWidget* p = TabSheet5;
  const QFont bold = BoldFont(font(), 13);

  PageLabel(p, "dv_spacingL", U("骨組の間隔 (負担幅) [cm]"), 16, 14, &bold);
  dv_spacingE = PageEdit(p, "dv_spacingE", 196, 12, 70,
                         Tip(derive::Figure::Spacing, "骨組 1 つが受け持つ建物の幅 (積雪と風の算定に使います)"));
  PageLabel(p, "dv_noteL", U("数値を入れた荷重を算定し、荷重の一覧に「(算定)」として加えます。"), 280, 15);

  // Snow, wind, earthquake side by side.
  Group(p, "dv_snowB", 8, 42, 210, 132);
  PageLabel(p, "dv_snowL", U("■積雪 (令86条)"), 16, 50, &bold);
  PageLabel(p, "dv_snowDepthL", U("垂直積雪量 d [cm]"), 16, 78);
  dv_snowDepthE = PageEdit(p, "dv_snowDepthE", 150, 76, 60, Tip(derive::Figure::SnowDepth, "垂直積雪量"));
  PageLabel(p, "dv_snowUnitL", U("単位荷重 [N/m2/cm]"), 16, 106);
  dv_snowUnitE = PageEdit(p, "dv_snowUnitE", 150, 104, 60,
                          Tip(derive::Figure::SnowUnit, "積雪 1 cm あたりの単位荷重 (一般の区域は 20、多雪区域は特定行政庁の定める値)"));
  dv_snowGuardsCK = new QCheckBox(U("雪止めあり (μb＝1)"), p);
  dv_snowGuardsCK->setObjectName(QStringLiteral("dv_snowGuardsCK"));
  dv_snowGuardsCK->setGeometry(16, 134, 190, 20);
  dv_snowGuardsCK->setToolTip(U("屋根に雪止めがあり、勾配によらず積雪を屋根に留めるとき"));

  Group(p, "dv_windB", 224, 42, 200, 132);
  PageLabel(p, "dv_windL", U("■風 (令87条)"), 232, 50, &bold);
  PageLabel(p, "dv_windSpeedL", U("基準風速 V0 [m/s]"), 232, 78);
  dv_windSpeedE = PageEdit(p, "dv_windSpeedE", 352, 76, 62, Tip(derive::Figure::WindSpeed, "基準風速 V0"));
  PageLabel(p, "dv_windClassL", U("地表面粗度区分"), 232, 106);
  dv_windClassCB = PageChoice(p, "dv_windClassCB", 352, 104, 62, kClassItems, 5,
                              U("地表面粗度区分 I〜IV。「－」は算定しません。"));
  PageLabel(p, "dv_windNoteL", U("閉鎖型の建物・左からの風"), 232, 136);

  Group(p, "dv_seismicB", 430, 42, 229, 132);
  PageLabel(p, "dv_seismicL", U("■地震 (令88条)"), 438, 50, &bold);
  PageLabel(p, "dv_seismicZL", U("地震地域係数 Z"), 438, 78);
  dv_seismicZE = PageEdit(p, "dv_seismicZE", 568, 76, 60, Tip(derive::Figure::SeismicZ, "地震地域係数 Z"));
  PageLabel(p, "dv_seismicC0L", U("標準せん断力係数 C0"), 438, 106);
  dv_seismicC0E = PageEdit(p, "dv_seismicC0E", 568, 104, 60, Tip(derive::Figure::SeismicC0, "標準せん断力係数 C0"));
  PageLabel(p, "dv_soilL", U("地盤種別"), 438, 134);
  dv_soilCB = PageChoice(p, "dv_soilCB", 568, 132, 85, kSoilItems, 4, U("地盤種別 (Tc を決めます)。「－」は算定しません。"));

  dv_summaryL = new QLabel(p);
  dv_summaryL->setObjectName(QStringLiteral("dv_summaryL"));
  dv_summaryL->setGeometry(8, 180, 651, 62);
  dv_summaryL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dv_summaryL->setWordWrap(true);

  FFigureEdits = {dv_spacingE, dv_snowDepthE, dv_snowUnitE, dv_windSpeedE, dv_seismicZE, dv_seismicC0E};
}

void TForm1::ConnectDerivationPage() {
  for (QLineEdit* edit : FFigureEdits) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] { Run([=, this] { dv_figureEExit(edit); }); });
  }
  connect(dv_snowGuardsCK, &QCheckBox::clicked, this, [this] { RunCommand([this] { ApplyFigures(); }); });
  for (QComboBox* combo : {dv_windClassCB, dv_soilCB}) {
    connect(combo, &QComboBox::activated, this, [this](int) { RunCommand([this] { ApplyFigures(); }); });
  }
}

int TForm1::FigureEditIndex(const QObject* control) const {
  for (int i = 0; i < kFigureEdits; ++i) {
    if (control != nullptr && FFigureEdits[static_cast<std::size_t>(i)] == control) return i;
  }
  return -1;
}

QString TForm1::AppliedFigureText(int index) const {
  const std::optional<double>& v = FFigureValues[static_cast<std::size_t>(index)];
  return v ? U(FormatGeneral15(*v)) : QString();
}

// The page shows the model's figures as they are; nothing goes back to the model.
void TForm1::ShowFigures() {
  if (!FModel) return;
  const derive::Figures& f = FModel->GetFigures();
  FFigureValues = {f.spacing_cm,
                   f.snow ? std::optional<double>(f.snow->d_cm) : std::nullopt,
                   f.snow ? std::optional<double>(f.snow->unit_N_per_m2_cm) : std::nullopt,
                   f.wind ? std::optional<double>(f.wind->V0) : std::nullopt,
                   f.seismic ? std::optional<double>(f.seismic->Z) : std::nullopt,
                   f.seismic ? std::optional<double>(f.seismic->C0) : std::nullopt};
  for (int i = 0; i < kFigureEdits; ++i) {
    QLineEdit* edit = FFigureEdits[static_cast<std::size_t>(i)];
    AcceptInput(edit);
    edit->setText(AppliedFigureText(i));
  }
  {
    const QSignalBlocker block(dv_snowGuardsCK);
    dv_snowGuardsCK->setChecked(f.snow && f.snow->guards);
  }
  {
    const QSignalBlocker block(dv_windClassCB);
    dv_windClassCB->setCurrentIndex(f.wind ? std::clamp(f.wind->class_, 0, 4) : 0);
  }
  {
    const QSignalBlocker block(dv_soilCB);
    dv_soilCB->setCurrentIndex(f.seismic ? std::clamp(f.seismic->soil, 0, 3) : 0);
  }
  ShowDerivationSummary();
}

// A generator is given when all its figures are; snow and wind also need the spacing, so
// that a design never holds figures its file could not hold.
void TForm1::ApplyFigures() {
  const auto& v = FFigureValues;
  derive::Figures f;
  f.spacing_cm = v[0];
  if (v[0] && v[1] && v[2]) f.snow = derive::SnowFigures{*v[1], *v[2], dv_snowGuardsCK->isChecked()};
  if (v[0] && v[3] && dv_windClassCB->currentIndex() > 0) f.wind = derive::WindFigures{*v[3], dv_windClassCB->currentIndex()};
  if (v[4] && v[5] && dv_soilCB->currentIndex() > 0) f.seismic = derive::SeismicFigures{*v[4], *v[5], dv_soilCB->currentIndex()};
  if (f == FModel->GetFigures()) {
    ShowDerivationSummary();
    return;
  }
  FModel->SetFigures(std::move(f));
  DesignChanged();
  FillLoadList();
  Redraw();
}

// A typed figure is read with full-width forms taken as half-width ones; a blank field
// takes the figure away, a number in range is taken, anything else is refused and the value
// in use stays.
void TForm1::dv_figureEExit(QObject* Sender) {
  const int index = FigureEditIndex(Sender);
  if (index < 0) return;
  QLineEdit* edit = FFigureEdits[static_cast<std::size_t>(index)];
  if (edit->text() == AppliedFigureText(index)) {
    AcceptInput(edit);
    return;
  }
  const derive::Figure figure = kEditFigures[index];
  const derive::Range range = derive::RangeOf(figure);
  const std::string text = NormalizeNumberText(edit->text().toStdString());
  std::optional<double> value;
  if (!text.empty()) {
    const std::optional<long long> scaled =
        ReadScaledDecimal(text, kFigureDecimals, Scaled(range.min), Scaled(range.max));
    if (!scaled) {
      RefuseInput(edit, U(FigureName(figure)),
                  U(DecimalRangeText(Scaled(range.min), Scaled(range.max), kFigureDecimals, FigureUnit(figure))) +
                      U("、または空欄 (算定しない)"),
                  AppliedFigureText(index).isEmpty() ? U("空欄") : AppliedFigureText(index));
      return;
    }
    value = static_cast<double>(*scaled) / kFigureScale;
  }
  AcceptInput(edit);
  FFigureValues[static_cast<std::size_t>(index)] = value;
  edit->setText(AppliedFigureText(index));
  ApplyFigures();
}

void TForm1::ApplyPendingFigureEdits() {
  for (int i = 0; i < kFigureEdits; ++i) {
    QLineEdit* edit = FFigureEdits[static_cast<std::size_t>(i)];
    if (edit->text() == AppliedFigureText(i)) continue;
    dv_figureEExit(edit);
    if (edit->text() != AppliedFigureText(i)) {
      throw CommandAborted("「" + FigureName(kEditFigures[i]) + "」の値が正しくないため、操作を中止しました。\n" +
                           statusBar()->currentMessage().toStdString() +
                           "\n正しい値に直すか、空欄にするか、Esc キーで元の値に戻してください。");
    }
  }
}

bool TForm1::FigureEditEvent(QObject* watched, QEvent* event) {
  const int index = FigureEditIndex(watched);
  if (index < 0 || !FModel) return false;
  QLineEdit* edit = FFigureEdits[static_cast<std::size_t>(index)];
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      edit->text() != AppliedFigureText(index)) {
    edit->setText(AppliedFigureText(index));
    AcceptInput(edit);
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      Run([=, this] { dv_figureEExit(edit); });
    }
  }
  return false;
}

// The derived rows follow the entered ones, greyed: they change with the figures and the
// frame, never in the list.
void TForm1::RefreshDerivedLoads() {
  if (!FModel || !ld_listLB) return;
  FFillingLoadList = true;
  for (int row = ld_listLB->count() - 1; row >= 0; --row) {
    if (ld_listLB->item(row)->data(Qt::UserRole).toBool()) delete ld_listLB->takeItem(row);
  }
  for (int i = FModel->GetLoadCount(); i < FModel->GetAllLoadCount(); ++i) {
    const std::string letter = LoadCaseMark(FModel->GetAnyLoadCase(i), FModel->GetAnyLoadPattern(i));
    const QString label = QStringLiteral("[") + U(letter) + QStringLiteral("] ") + U(LoadListLabel(*FModel, i));
    auto* item = new QListWidgetItem(label, ld_listLB);
    item->setData(Qt::UserRole, true);
    item->setForeground(QBrush(Qt::gray));
    item->setToolTip(label + QChar('\n') + U(LoadListDetail(*FModel, i)) + QChar('\n') +
                     U("「荷重の算定」のページの数値から算定した荷重です。ここでは変更・削除できません。"));
  }
  FFillingLoadList = false;
  ShowDerivationSummary();
  ShowCombinations();
}

void TForm1::ShowDerivationSummary() {
  if (!FModel || !dv_summaryL) return;
  const derive::Figures& f = FModel->GetFigures();
  const std::shared_ptr<const DerivedLoads> derived = FModel->Derived();
  const derive::Derivation& d = derived->derivation;
  const auto count = [&](derive::Generator g) {
    int n = 0;
    for (const DerivedLoad& l : derived->loads) n += l.source.generator == g ? 1 : 0;
    return QString::number(n);
  };
  const auto& v = FFigureValues;
  QStringList lines;
  if (d.snow) {
    lines << U("積雪: μb＝") + U(Fmt4(d.snow->mu_b)) + U("、w＝") + U(FormatFixed(d.snow->w_N_per_m, 1)) + U(" N/m、荷重 ") +
                 count(derive::Generator::Snow) + U(" 個");
  } else if (v[1] || v[2]) {
    lines << U(v[0] ? "積雪: 垂直積雪量と単位荷重の両方を入れると算定します。" : "積雪: 骨組の間隔を入れると算定します。");
  }
  if (d.wind) {
    const QString patterns = d.wind->patterns.empty() ? QString()
                                                       : U(d.wind->patterns.front().name) + U("〜") +
                                                             U(d.wind->patterns.back().name) + U("、");
    lines << U("風: q＝") + U(FormatFixed(d.wind->q_N_per_m2, 1)) + U(" N/m2、") + patterns + U("荷重 ") +
                 count(derive::Generator::Wind) + U(" 個");
  } else if (v[3] || dv_windClassCB->currentIndex() > 0) {
    lines << U(v[0] ? "風: 基準風速と地表面粗度区分の両方を入れると算定します。" : "風: 骨組の間隔を入れると算定します。");
  }
  if (d.earthquake) {
    lines << U("地震: Ci＝") + U(Fmt4(d.earthquake->Ci)) + U("、W＝") + U(Fmt3(d.earthquake->W_kN)) + U(" kN、Q＝") +
                 U(Fmt3(d.earthquake->Q_kN)) + U(" kN、荷重 ") + count(derive::Generator::Earthquake) + U(" 個");
  } else if (v[4] || v[5] || dv_soilCB->currentIndex() > 0) {
    lines << U("地震: Z、C0 と地盤種別のすべてを入れると算定します。");
  }
  if (lines.isEmpty()) {
    lines << U(f.Empty() ? "数値を入れると、その荷重を算定します。" : "算定する荷重はありません。");
  }
  dv_summaryL->setText(lines.join(QChar('\n')));
}

}  // namespace fremoa
