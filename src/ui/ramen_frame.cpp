// The frame page: frame type, the four lengths, and the Tagged edit/scroll-bar pairs.
#include "ui/ramen_f_parts.h"

#include <cmath>
#include <optional>

namespace fremoa {

using namespace ui_detail;

// ---- the Tagged inputs -------------------------------------------------------------

int TForm1::TagOf(QObject* control) const {
  // A null or untagged control gives -1, which both handlers below turn away by their range check.
  if (!control) return -1;
  const QVariant tag = control->property("Tag");
  return tag.isValid() ? tag.toInt() : -1;
}

QLineEdit* TForm1::EditOfTag(int tag) const {
  // An edit's tag n and its scroll bar's tag 10 + n share the last digit, so either tag finds the
  // edit: 3 and 13 both give index 3. A tag of -1 keeps its sign under % and yields null.
  const int n = tag % 10;
  return (n >= 0 && n < 7) ? FTagEdits[static_cast<std::size_t>(n)] : nullptr;
}

QScrollBar* TForm1::BarOfTag(int tag) const {
  const int n = tag % 10;
  return (n >= 0 && n < 7) ? FTagBars[static_cast<std::size_t>(n)] : nullptr;
}

// Moves a bar from code and runs the change handler once, directly, with Qt's own signal blocked.
// The early return for an unchanged position also ends the recursion between this method,
// rm_heightSBChange and UpdateFrame.
void TForm1::SetScrollPos(QScrollBar* bar, int position) {
  const int clamped = std::clamp(position, bar->minimum(), bar->maximum());
  if (clamped == bar->value()) return;
  {
    const QSignalBlocker block(bar);
    bar->setValue(clamped);
  }
  rm_heightSBChange(bar);
}

// Lowering the maximum below the bar's position makes Qt pull the value down. With the bar at 600,
// a new maximum of 500 leaves 500, and the handler then brings the edit into line. A maximum that
// leaves the value alone runs nothing.
void TForm1::SetScrollMax(QScrollBar* bar, int maximum) {
  const int old = bar->value();
  {
    const QSignalBlocker block(bar);
    bar->setMaximum(maximum);
  }
  if (bar->value() != old) rm_heightSBChange(bar);
}


// The names of the Tagged fields, as their labels give them.
namespace {
const char* const kTagFieldNames[7] = {"高さ", "間口", "梁の長さ", "柱の長さ", "荷重の大きさ", "左からの長さ",
                                       "左からの長さ②"};
}  // namespace

// The text of a Tagged edit that matches the value in use.
QString TForm1::AppliedText(int tag) const {
  // The load size is kept in N because its bar holds whole kN only; the other six values are
  // exactly what their bars show.
  if (tag == 4) return U(ScaledToText(FLoadSizeN, 3));
  return Num(BarOfTag(tag)->value());
}

// Leaves the typed text in place, so it still differs from AppliedText; ApplyPendingEdits relies
// on that difference and on the status bar message set here.
void TForm1::RefuseInput(QLineEdit* edit, const QString& field, const QString& allowed, const QString& kept) {
  edit->setProperty("refused", true);
  edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffc8c8; }"));
  const QString message = U("「") + field + U("」に入力できるのは ") + allowed + U(" です。") + U("値は ") + kept +
                          U(" のままです。");
  edit->setToolTip(message);
  statusBar()->showMessage(message);
}

void TForm1::RefuseInput(QLineEdit* edit, const QString& allowed) {
  // The edit must carry a tag from 0 to 6, as the tag indexes the field names directly.
  const int tag = TagOf(edit);
  RefuseInput(edit, U(kTagFieldNames[tag]), allowed, AppliedText(tag));
}

void TForm1::AcceptInput(QLineEdit* edit) {
  // Without this return, accepting a field that was never refused would wipe an unrelated status
  // bar message.
  if (!edit->property("refused").toBool()) return;
  edit->setProperty("refused", false);
  edit->setStyleSheet(QString());
  edit->setToolTip(edit->property("hint").toString());
  statusBar()->clearMessage();
}

// Commits text that was typed but not yet applied, by running each field's exit handler. A
// full-width "３００" is rewritten as "300" and then matches; a text that still differs afterwards
// was refused, and the exception stops the command.
void TForm1::ApplyPendingEdits() {
  for (int tag = 0; tag < 7; ++tag) {
    QLineEdit* edit = EditOfTag(tag);
    // Disabled edits are passed over, such as the second length while the load is concentrated.
    if (!edit->isEnabled() || edit->text() == AppliedText(tag)) continue;
    rm_heightEExit(edit);
    if (edit->text() != AppliedText(tag)) {
      throw CommandAborted("「" + std::string(kTagFieldNames[tag]) + "」の値が正しくないため、操作を中止しました。\n" +
                           statusBar()->currentMessage().toStdString() +
                           "\n正しい値に直すか、Esc キーで元の値に戻してください。");
    }
  }
  for (int row = 0; row < kLengthRows; ++row) {
    if (CheckMemberOfRow(row).empty()) continue;
    for (int which = 0; which < kLengthKinds; ++which) {
      QLineEdit* edit = bc_lengthE[static_cast<std::size_t>(row)][static_cast<std::size_t>(which)];
      if (edit->text() == AppliedLengthText(row, which)) continue;
      bc_lengthEExit(edit);
      if (edit->text() != AppliedLengthText(row, which)) {
        throw CommandAborted("「" + LengthFieldName(row, which).toStdString() +
                             "」の値が正しくないため、操作を中止しました。\n" +
                             statusBar()->currentMessage().toStdString() +
                             "\n正しい値に直すか、空欄にするか、Esc キーで元の値に戻してください。");
      }
    }
  }
  ApplyPendingFigureEdits();
}

// A typed value is read with full-width forms taken as half-width ones. A text that is
// not a number in the field's range is refused: the field turns red, the status bar says
// what is allowed, and the value in use stays.
void TForm1::rm_heightEExit(QObject* Sender) {
  const int tag = TagOf(Sender);
  if (tag < 0 || tag > 6) return;
  QLineEdit* edit = EditOfTag(tag);
  QScrollBar* bar = BarOfTag(tag);
  const std::string text = edit->text().toStdString();
  if (tag == 4) {
    // Limits are in thousandths of a kN, so -100 to 100 becomes -100000 to 100000, the same unit
    // as FLoadSizeN.
    const long long low = kTagLow[tag] * 1000LL;
    const long long high = kTagHigh[tag] * 1000LL;
    const std::optional<long long> size = ReadScaledDecimal(text, 3, low, high);
    if (!size) {
      RefuseInput(edit, U(DecimalRangeText(low, high, 3, "kN")));
      return;
    }
    AcceptInput(edit);
    FLoadSizeN = *size;
    edit->setText(U(ScaledToText(*size, 3)));
    {
      // The bar shows the nearest whole kN; the typed value stays as it is.
      const QSignalBlocker block(bar);
      // For 12.345 kN the bar goes to 12. Unblocked, its handler would overwrite the stored 12345
      // N with 12000 and replace the typed text.
      bar->setValue(static_cast<int>(std::lround(static_cast<double>(*size) / 1000.0)));
    }
    SetTonLabel();
    return;
  }
  const int low = kTagLow[tag];
  // A negative upper end in the table stands for the current length of the loaded member.
  const int high = kTagHigh[tag] < 0 ? LengthLimit() : kTagHigh[tag];
  const std::optional<int> number = ReadWholeNumber(text, low, high);
  if (!number) {
    RefuseInput(edit, U(WholeRangeText(low, high, "cm")));
    return;
  }
  AcceptInput(edit);
  edit->setText(Num(*number));
  // The bar must move first, since UpdateFrame reads the new dimension from the bar and not from
  // the edit.
  SetScrollPos(bar, *number);
  if (tag <= 3) UpdateFrame(Sender);
}

void TForm1::rm_heightSBChange(QObject* Sender) {
  const int tag = TagOf(Sender);
  if (tag < 10 || tag > 16) return;
  QScrollBar* bar = BarOfTag(tag);
  QLineEdit* edit = EditOfTag(tag);
  AcceptInput(edit);
  edit->setText(Num(bar->value()));
  if (Sender == ld_sizeSB) {
    // Moving the bar replaces a typed fraction with whole kN: position 12 stores 12000 N.
    FLoadSizeN = bar->value() * 1000LL;
    SetTonLabel();
  }
  // Only tags 10 to 13 are frame dimensions; the load inputs stay in the form until a load is
  // added or changed.
  if (tag <= 13) UpdateFrame(Sender);
}

// Passes one changed dimension to the model, then shows all four as the model holds them, since
// one setter may alter others. With a null control no setter matches here, and the controls just
// follow the model.
void TForm1::UpdateFrame(QObject* control) {
  const std::array<int, 4> before = {FModel->GetHeight(), FModel->GetWidth(), FModel->GetBeamLength(),
                                     FModel->GetColumnLength()};
  if (control == rm_beamSB || control == rm_beamE) FModel->SetBeamLength(rm_beamSB->value());
  if (control == rm_columnSB || control == rm_columnE) FModel->SetColumnLength(rm_columnSB->value());
  if (control == rm_heightSB || control == rm_heightE) FModel->SetHeight(rm_heightSB->value());
  if (control == rm_widthSB || control == rm_widthE) FModel->SetWidth(rm_widthSB->value());
  const std::array<int, 4> after = {FModel->GetHeight(), FModel->GetWidth(), FModel->GetBeamLength(),
                                    FModel->GetColumnLength()};
  // Comparing before and after keeps the result and report valid when a setter changed nothing.
  if (after != before) DesignChanged();

  Redraw();

  // Each real change runs the scroll bar's change handler, which brings the frame type's
  // derived dimensions back into the model through their own setters.
  SetScrollPos(rm_beamSB, FModel->GetBeamLength());
  SetScrollPos(rm_columnSB, FModel->GetColumnLength());
  SetScrollPos(rm_heightSB, FModel->GetHeight());
  SetScrollPos(rm_widthSB, FModel->GetWidth());

  for (QLineEdit* edit : {rm_beamE, rm_columnE, rm_heightE, rm_widthE}) AcceptInput(edit);
  rm_beamE->setText(Num(rm_beamSB->value()));
  rm_columnE->setText(Num(rm_columnSB->value()));
  rm_heightE->setText(Num(rm_heightSB->value()));
  rm_widthE->setText(Num(rm_widthSB->value()));
  // Load positions are limited by the frame's height or width, which may just have changed.
  UpdateLoadLimits();
  // The loads' rows give positions along the members as the fitting left them.
  if (after != before) {
    // The row is noted first because FillLoadList clears the selection.
    const int row = SelectedRow(ld_listLB);
    FillLoadList();
    if (row >= 0 && row < ld_listLB->count()) {
      FFillingLoadList = true;
      ld_listLB->setCurrentRow(row);
      FFillingLoadList = false;
    }
  }
}

// ---- frame type ----------------------------------------------------------------------

void TForm1::rm_kouCBChange(QObject*) {
  const int index = rm_kouCB->currentIndex();
  // With any other index, such as -1 for no choice, the present model stays and only the form is
  // reset.
  if (index == kPortalFrame || index == kGableFrame) {
    FModel.reset();
    FModel = CreateNewDesign(index);
  }
  FShowChosen = false;  // a new or opened design: 表示 follows the check again
  rm_heightE->setText(Num(FModel->GetHeight()));
  rm_widthE->setText(Num(FModel->GetWidth()));
  rm_beamE->setText(Num(FModel->GetBeamLength()));
  rm_columnE->setText(Num(FModel->GetColumnLength()));
  UpdateFrame(nullptr);

  bc_beamE->setText(U(kNoSection));
  bc_columnE->setText(U(kNoSection));
  ShowCheckSettings();
  ShowFigures();

  ld_nameE->clear();
  ld_caseCB->setCurrentIndex(0);
  ld_patternSB->setValue(1);
  // The text is set separately because SetScrollPos does nothing when the bar is already at 0,
  // which would leave old text standing.
  ld_sizeE->setText(QStringLiteral("0"));
  SetScrollPos(ld_sizeSB, 0);
  ld_lengthE->setText(QStringLiteral("0"));
  SetScrollPos(ld_lengthSB, 0);
  ld_lengthE2->setText(QStringLiteral("0"));
  SetScrollPos(ld_lengthSB2, 0);
  // Needed even after the bar is reset: a typed 0.4 kN stores 400 N but leaves the bar at 0, so
  // the handler would not run to clear it.
  FLoadSizeN = 0;
  SetTonLabel();
  for (QLineEdit* edit : FTagEdits) AcceptInput(edit);
  ShowLoadKind();
  FillLoadList();
  ClearReport();
  FView = View::Frame;
  Redraw();
}

}  // namespace fremoa
