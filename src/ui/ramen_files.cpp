// Design files: new, open and save, the modified mark and the question before it is lost.
#include <algorithm>
#include <utility>

#include "ui/ramen_f_parts.h"

namespace fremoa {

using namespace ui_detail;

// ---- the modified state ------------------------------------------------------------

void TForm1::DesignChanged() {
  SetModified(true);
  FResult.reset();
  FChangedInRun = true;
  if (FReportCurrent) {
    // The report stays readable, greyed, until the next calculation.
    FReportCurrent = false;
    SheetPane1->SetStale(true);
    statusBar()->showMessage(U("入力が変わったため、計算書は古くなりました。もう一度計算してください。"));
  }
  FView = View::Frame;
  ShowLengthDefaults();
  RefreshDerivedLoads();  // the derived loads follow every change of the design
}

void TForm1::SetModified(bool modified) {
  FModified = modified;
  UpdateTitle();
}

// "gable.rfd* - フレモア　varβ" while modified; the product name alone before the first save.
void TForm1::UpdateTitle() {
  if (FFileName.isEmpty()) {
    setWindowTitle(U(kCaption));
    return;
  }
  setWindowTitle(QFileInfo(FFileName).fileName() + (FModified ? QStringLiteral("*") : QString()) +
                 QStringLiteral(" - ") + U(kCaption));
}

bool TForm1::MaybeSave() {
  if (!FModified) return true;
  const QString answer = Ask(U("変更を保存しますか？"), {U("保存"), U("保存しない"), U("キャンセル")});
  if (answer == U("保存しない")) return true;
  if (answer != U("保存")) return false;
  base_saveB1Click(this);
  return !FModified;
}

// ---- folders -----------------------------------------------------------------------

void TForm1::RememberFolder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  FSettings->setValue(QStringLiteral("LastFolder"), folder);
  FSettings->sync();
  od1_->setDirectory(folder);
  sd1_->setDirectory(folder);
}

void TForm1::RestoreFolder(QFileDialog& dialog) {
  const QString folder = FSettings->value(QStringLiteral("LastFolder")).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
}

// ---- design files --------------------------------------------------------------------

void TForm1::New1Click(QObject*) {
  if (!MaybeSave()) return;
  rm_kouCBChange(this);  // a new design of the frame type shown
  FFileName.clear();
  SetModified(false);
}

void TForm1::Open1Click(QObject*) { base_loadB1Click(this); }

void TForm1::SaveAs1Click(QObject*) { base_saveB1Click(this); }

void TForm1::base_saveB1Click(QObject*) {
  if (!FFileName.isEmpty()) sd1_->selectFile(QFileInfo(FFileName).fileName());
  const QString path = ExecFileDialog(*sd1_);
  if (path.isEmpty()) return;
  RememberFolder(path);
  SaveDesignTo(path);
}

void TForm1::SaveDesignTo(const QString& path) {
  CheckWritable(path);
  FModel->SaveToFile(path.toStdString());
  FFileName = path;
  SetModified(false);
  statusBar()->showMessage(U("設計書を ") + QDir::toNativeSeparators(path) + U(" に保存しました。"), 5000);
}

// The file is read into a fresh model of its own type first, checked and fitted as every
// way of opening a design does it (the command line too); only a file that has read
// completely replaces the design, so a file that fails leaves the window as it was. What
// the fitting changed is shown once.
void TForm1::base_loadB1Click(QObject*) {
  if (!MaybeSave()) return;
  const QString path = ExecFileDialog(*od1_);
  if (path.isEmpty()) return;
  RememberFolder(path);
  CheckReadable(path);
  const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
  std::vector<std::string> lines;
  try {
    lines = ReadLineFile(path.toStdString());
  } catch (const ConversionError& e) {
    throw FileFormatError(shownPath + ": 設計書ファイルを読めません: " + e.what());
  }
  const int type = lines.empty() ? -1 : FrameTypeOfKindLine(lines.front());
  if (type < 0) {
    throw CommandAborted("「" + shownPath + "」は開けません。\n" + kNotDesignFile);
  }
  OpenedDesign opened;
  try {
    opened = OpenDesignLines(lines);
  } catch (const FileFormatError& e) {
    throw e.InFile(shownPath);  // the same words as the command line's, without "fremoa: "
  }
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
  for (QLineEdit* edit : {rm_beamE, rm_columnE, rm_heightE, rm_widthE}) AcceptInput(edit);
  UpdateLoadLimits();

  bc_columnE->setText(U(columnName));
  bc_beamE->setText(U(beamName));
  ShowCheckSettings();  // the grades, lengths and self-weight flag the file holds
  ShowFigures();        // and the building's figures

  UpdateLoadLimits();  // the load positions run along the opened frame's members
  FillLoadList();
  ClearReport();
  FView = View::Frame;
  Redraw();
  FChangedInRun = true;  // with 自動計算 the opened design is shown calculated
  FFileName = path;
  // Values fitted on opening are not those of the file: closing asks to save them.
  SetModified(!opened.notice.empty());
  if (!opened.notice.empty()) ShowMessage(U(opened.notice));
}

}  // namespace fremoa
