// The loads page: the load form, the load list, adding, changing and deleting loads.
#include "ui/ramen_f_parts.h"

#include <algorithm>

#include "report/report.h"

#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <initializer_list>

namespace fremoa {

using namespace ui_detail;

namespace {

// The case chosen in the form.
LoadCase ChosenCase(const QComboBox* choice) {
  const int item = choice->currentIndex();
  return item >= 0 && item < static_cast<int>(std::size(kLoadCaseItems)) ? kLoadCaseItems[item] : LoadCase::None;
}

// The pattern chosen in the form; 1 for a case without patterns.
int ChosenPattern(const QComboBox* choice, const QSpinBox* pattern) {
  return HasPatterns(ChosenCase(choice)) ? pattern->value() : 1;
}

}  // namespace

// The pattern number belongs to the cases that have patterns (not G, not 未分類).
void TForm1::ShowPatternChoice() {
  ld_patternSB->setEnabled(HasPatterns(ChosenCase(ld_caseCB)));
}

void TForm1::SetTonLabel() {
  const bool distributed = ld_kindRG->ItemIndex() == TLoadObject::kDistributed;
  SetTonText(U(Fmt3(static_cast<double>(FLoadSizeN) / 1000.0 * kTonPerKn)) +
             (distributed ? QStringLiteral("ton/m") : QStringLiteral("ton")));
}

void TForm1::SetTonText(const QString& text) {
  ld_tonL->setText(text);
  ld_tonL->adjustSize();  // wide enough for "-10.204ton/m"
}

// The second length belongs to a distributed load only; for a concentrated load it is
// hidden and disabled. The size is per metre for a distributed load.
void TForm1::ShowLoadKind() {
  const bool distributed = ld_kindRG->ItemIndex() == TLoadObject::kDistributed;
  for (QWidget* w : std::initializer_list<QWidget*>{Label11, ld_lengthE2, ld_lengthSB2}) {
    w->setVisible(distributed);
    w->setEnabled(distributed);
  }
  if (QLabel* sizeLabel = TabSheet3->findChild<QLabel*>(QStringLiteral("Label9"))) {
    sizeLabel->setText(distributed ? U("荷重の大きさ(ｋN/m)") : U("荷重の大きさ(ｋN)"));
    sizeLabel->adjustSize();
  }
  SetTonLabel();
}

// The load positions run along the member chosen for the load, as long as it is now.
int TForm1::LengthLimit() const {
  if (!FModel) return 100;
  const int member = ld_positionRG->ItemIndex();
  const bool column = member == TLoadObject::kRightColumn || member == TLoadObject::kLeftColumn;
  return column ? FModel->GetHeight() : FModel->GetWidth();
}

void TForm1::UpdateLoadLimits() {
  const int limit = LengthLimit();
  SetScrollMax(ld_lengthSB, limit);
  SetScrollMax(ld_lengthSB2, limit);
}

// ---- loads -----------------------------------------------------------------------------

void TForm1::ld_kindRGClick(QObject*) {
  ShowLoadKind();
  if (ld_kindRG->ItemIndex() == TLoadObject::kDistributed) {
    ld_lengthE->setText(QStringLiteral("0"));
    SetScrollPos(ld_lengthSB, 0);
  }
  ld_positionRGClick(ld_kindRG);
}

void TForm1::ld_positionRGClick(QObject*) {
  const int length = LengthLimit();
  UpdateLoadLimits();
  SetScrollPos(ld_lengthSB2, length);
  ld_lengthE2->setText(Num(ld_lengthSB2->value()));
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

void TForm1::LoadFromForm(TLoadObject& load, QString& name) {
  // The typed name is checked before anything changes.
  CheckLoadName(ld_nameE->text());
  FitLoadSpan();

  const int kind = ld_kindRG->ItemIndex();
  const int member = ld_positionRG->ItemIndex();
  name = ld_nameE->text();
  if (name.isEmpty()) {
    name = ld_kindRG->ItemCaption(kind) + QStringLiteral("/") + ld_positionRG->ItemCaption(member) +
           QStringLiteral("/") + ld_sizeE->text() + QStringLiteral("kN/") + ld_lengthE->text() +
           QStringLiteral("cm");
    CheckLoadName(name);
  }

  const std::vector<int> sizes = {static_cast<int>(FLoadSizeN)};
  std::vector<int> points = {ld_lengthSB->value()};
  if (kind == TLoadObject::kDistributed) points.push_back(ld_lengthSB2->value());
  std::string line;
  MakeLoadLine(name.toStdString(), static_cast<std::uint8_t>(kind), sizes, points,
               static_cast<std::uint8_t>(member), line);
  load.SetStrings(line);
}

void TForm1::ld_addBClick(QObject*) {
  if (FModel->GetLoadCount() >= TBaseRamen::kMaxLoads) {
    throw CommandAborted("荷重は " + std::to_string(TBaseRamen::kMaxLoads) +
                         " 個までです。この荷重は追加していません。\n"
                         "不要な荷重を削除するか、一覧で選んだ荷重を「変更」で置き換えてください。");
  }
  if (FLoadSizeN == 0) {
    throw CommandAborted("荷重の大きさが 0 です。大きさを入力してから追加してください。");
  }
  QString name;
  LoadFromForm(*FScratchLoad, name);
  if (!FModel->AddLoad(*FScratchLoad, ChosenCase(ld_caseCB), ChosenPattern(ld_caseCB, ld_patternSB))) {
    throw CommandAborted("荷重を追加できませんでした。");
  }
  DesignChanged();
  FillLoadList();
  Redraw();
}

// The selected load is replaced by the form's load at the same place of the list.
namespace {

// The list's derived rows are not the model's loads: they change only with the figures.
void RefuseDerived(const TBaseRamen& model, int row, const char* action) {
  if (!model.IsDerivedLoad(row)) return;
  throw CommandAborted("「" + model.GetAnyLoad(row).Getname() + "」は算定した荷重なので" + action +
                       "できません。\n「荷重の算定」のページで数値を変えてください。");
}

}  // namespace

void TForm1::ld_changeBClick(QObject*) {
  const int row = SelectedRow(ld_listLB);
  if (row < 0) throw CommandAborted("変更する荷重を一覧から選んでください。");
  RefuseDerived(*FModel, row, "変更");
  if (FLoadSizeN == 0) {
    throw CommandAborted("荷重の大きさが 0 です。大きさを入力してから変更してください。");
  }
  QString name;
  LoadFromForm(*FScratchLoad, name);
  std::vector<std::tuple<TLoadObject, LoadCase, int>> loads;
  for (int i = 0; i < FModel->GetLoadCount(); ++i) {
    loads.emplace_back(i == row ? *FScratchLoad : FModel->GetLoad(i),
                       i == row ? ChosenCase(ld_caseCB) : FModel->GetLoadCase(i),
                       i == row ? ChosenPattern(ld_caseCB, ld_patternSB) : FModel->GetLoadPattern(i));
  }
  FModel->ClearLoads();
  for (auto& [load, loadCase, pattern] : loads) FModel->AddLoad(load, loadCase, pattern);
  DesignChanged();
  FillLoadList();
  FFillingLoadList = true;
  ld_listLB->setCurrentRow(row);
  FFillingLoadList = false;
  FView = View::Load;
  FViewLoad = row;
  Redraw();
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
  if (row < 0) throw CommandAborted("削除する荷重を一覧から選んでください。");
  RefuseDerived(*FModel, row, "削除");
  std::string name;
  FModel->GetLoadName(row, name);
  if (Ask(U("荷重「") + U(name) + U("」を削除しますか？"), {U("削除"), U("キャンセル")}) != U("削除")) return;
  FModel->DeleteLoad(row);
  DesignChanged();
  FillLoadList();
  Redraw();
}

void TForm1::FillLoadList() {
  FFillingLoadList = true;
  ld_listLB->clear();
  // A load with a case starts with its letter, e.g. "[W] 風圧力  …". The list is narrow:
  // the tool tip has the whole row, with the kind, the direction and the case in words.
  for (int i = 0; i < FModel->GetLoadCount(); ++i) {
    const std::string letter = LoadCaseMark(FModel->GetLoadCase(i), FModel->GetLoadPattern(i));
    const QString label = (letter.empty() ? QString() : QStringLiteral("[") + U(letter) + QStringLiteral("] ")) +
                          U(LoadListLabel(*FModel, i));
    auto* item = new QListWidgetItem(label, ld_listLB);
    item->setToolTip(label + QChar('\n') + U(LoadListDetail(*FModel, i)));
  }
  ld_listLB->setCurrentRow(-1);
  ld_listLB->clearSelection();
  FFillingLoadList = false;
  RefreshDerivedLoads();  // the derived loads after the entered ones, and the combinations
}

void TForm1::ShowCombinations() {
  {
    const QSignalBlocker block(base_snowCK);
    base_snowCK->setChecked(FModel->GetHeavySnow());
  }
  const QString chosen = base_showCB->currentText();
  QStringList names = {U(kAllLoadsDiagram)};
  for (const LoadCombination& c : MakeCombinations(*FModel)) names << U(c.name);
  const QSignalBlocker block(base_showCB);
  base_showCB->clear();
  base_showCB->addItems(names);
  base_showCB->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(chosen))));
}

// The 多雪区域 flag changes the combinations, not the loads.
void TForm1::base_snowCKClick(QObject*) {
  if (base_snowCK->isChecked() == FModel->GetHeavySnow()) return;
  FModel->SetHeavySnow(base_snowCK->isChecked());
  DesignChanged();
  ShowCombinations();
  Redraw();
}

// The form shows the load as it is stored, ready to be changed.
void TForm1::FillLoadForm(int index) {
  const TLoadObject& load = FModel->GetLoad(index);
  ld_nameE->setText(U(load.Getname()));
  const auto item = std::find(std::begin(kLoadCaseItems), std::end(kLoadCaseItems), FModel->GetLoadCase(index));
  ld_caseCB->setCurrentIndex(item == std::end(kLoadCaseItems) ? 0 : static_cast<int>(item - std::begin(kLoadCaseItems)));
  ld_patternSB->setValue(FModel->GetLoadPattern(index));
  ld_kindRG->SetItemIndex(load.GetKind());
  ld_positionRG->SetItemIndex(load.GetPosition());
  ShowLoadKind();
  UpdateLoadLimits();
  FLoadSizeN = load.GetSize(0);
  AcceptInput(ld_sizeE);
  ld_sizeE->setText(U(ScaledToText(FLoadSizeN, 3)));
  {
    const QSignalBlocker block(ld_sizeSB);
    ld_sizeSB->setValue(static_cast<int>(std::lround(static_cast<double>(FLoadSizeN) / 1000.0)));
  }
  SetTonLabel();
  SetScrollPos(ld_lengthSB, load.Getpoint(0));
  ld_lengthE->setText(Num(ld_lengthSB->value()));
  AcceptInput(ld_lengthE);
  if (load.GetKind() == TLoadObject::kDistributed) {
    SetScrollPos(ld_lengthSB2, load.Getpoint(1));
    ld_lengthE2->setText(Num(ld_lengthSB2->value()));
    AcceptInput(ld_lengthE2);
  }
}

void TForm1::ld_listLBClick(QObject*) {
  const int row = SelectedRow(ld_listLB);
  if (row < 0) return;
  // A derived load is shown, not put into the form.
  if (!FModel->IsDerivedLoad(row)) FillLoadForm(row);
  FView = View::Load;
  FViewLoad = row;
  Redraw();
}

}  // namespace fremoa
