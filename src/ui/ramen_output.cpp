// Output: calculation, the picture and its views, comma text, printing and help.
#include "report/force_diagram.h"
#include "ui/ramen_f_parts.h"

#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include "gfx/print_sheet.h"
#include "report/sheet_builder.h"
#include "report/frame_drawing.h"
#include "report/report.h"
#include "report/sheet.h"

namespace fremoa {

using namespace ui_detail;

// ---- the picture ------------------------------------------------------------------

// The picture shows the part of the bitmap the zoom chooses, stretched over the picture.
void TForm1::RefreshPicture() {
  if (!FBitmap) return;
  const int w = FBitmap->Width();
  const int h = FBitmap->Height();
  switch (FZoom) {
    case 1: FSourceRect = {w / 6, h / 3, w - w / 6, h}; break;
    case 2: FSourceRect = {w / 4, h / 2, w - w / 4, h}; break;
    default: FSourceRect = {0, 0, w, h}; break;
  }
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

// Draws what the picture shows now (the frame, a load or the moment diagram) at the
// current line width and zoom.
void TForm1::Redraw() {
  if (!FBitmap || !FModel) return;
  if (FView == View::Load && (FViewLoad < 0 || FViewLoad >= FModel->GetAllLoadCount())) FView = View::Frame;
  switch (FView) {
    case View::Frame: DrawFramePicture(*FModel, *FBitmap, FDiagramScale); break;
    case View::Load: DrawLoadPicture(*FModel, *FBitmap, FViewLoad, FDiagramScale); break;
    case View::Moments: DrawCalculationPicture(); break;
  }
  RefreshPicture();
}

// The report is of all loads; the picture shows the combination chosen in 表示.
// Another combination is drawn at once when the picture shows the diagram. A choice made
// here stays for later calculations of the design.
void TForm1::base_showCBChange(QObject*) {
  FShowChosen = true;
  if (FView == View::Moments) Redraw();
}

// Until a combination is chosen by hand, 表示 shows the one that governs the check.
void TForm1::ShowGoverningCombination() {
  if (FShowChosen) return;
  const int index = base_showCB->findText(U(FResult ? GoverningDiagram(*FResult) : GoverningDiagram(*FModel)));
  if (index < 0) return;
  const QSignalBlocker block(base_showCB);
  base_showCB->setCurrentIndex(index);
}

void TForm1::ClearReport() {
  FResult.reset();
  SheetPane1->Clear();
  FReportCurrent = false;
}

// ---- calculation, views, output, help ----------------------------------------------

void TForm1::Calculate(bool withValues) {
  if (!FModel->HasSections()) {
    throw CommandAborted("柱と梁の部材が選ばれていません。\n「梁と柱の部材」のページで柱と梁の部材を選んでから計算してください。");
  }
  FSheetWithValues = withValues;
  // One calculation for the picture, its labels, the sheet and its check; a change made
  // before it in the same command needs no other.
  FChangedInRun = false;
  FResult = CalculateDesign(*FModel);
  ShowGoverningCombination();
  DrawCalculationPicture();
  FView = View::Moments;
  RefreshPicture();
  // The sheet as data, typeset in the pane; its comma text for the text view and the output.
  sheet::Document sheet = BuildSheet(*FModel, &*FResult);
  const sheet::Form form = withValues ? sheet::Form::Values : sheet::Form::Expressions;
  const std::string text = sheet.blocks.empty() ? std::string() : sheet::CommaText(sheet, form);
  // The pane stays where the user had scrolled it.
  SheetPane1->ShowSheet(std::move(sheet), form, ToPaneText(text));
  FReportCurrent = !text.empty();
  statusBar()->clearMessage();
  // Loads left out of every combination are said at once, not only on the sheet.
  const std::vector<std::string> notice = UnclassifiedNotice(*FModel);
  if (!notice.empty()) {
    std::string joined = "注意: ";
    for (const std::string& n : notice) joined += n;
    statusBar()->showMessage(U(joined));
  }
}

bool TForm1::AutoCalculate() const { return base_autoCK->isChecked(); }

const QString& TForm1::ReportText() const { return SheetPane1->Text(); }

void TForm1::base_textCKClick(QObject*) {
  FSettings->setValue(QStringLiteral("TextView"), base_textCK->isChecked());
  FSettings->sync();
  SheetPane1->SetTextView(base_textCK->isChecked());
}

void TForm1::CalculateAfterChange() {
  if (!AutoCalculate() || !FModel || !FModel->HasSections()) return;
  Calculate(FSheetWithValues);
}

// The choice is the user's, not the design's: it is kept for the next start. Turned on,
// the design as it stands is calculated at once.
void TForm1::base_autoCKClick(QObject*) {
  FSettings->setValue(QStringLiteral("AutoCalculate"), base_autoCK->isChecked());
  FSettings->sync();
  if (AutoCalculate() && !FReportCurrent) CalculateAfterChange();
}

void TForm1::DrawCalculationPicture() {
  static constexpr DiagramKind kKinds[] = {DiagramKind::Moment, DiagramKind::Axial, DiagramKind::Shear,
                                           DiagramKind::Deformation};
  const int chosen = base_diagramRG->ItemIndex();
  const DiagramKind kind = kKinds[chosen > 0 && chosen < 4 ? chosen : 0];
  // The calculation shown, made once; a picture asked for without one calculates it.
  if (!FResult) FResult = CalculateDesign(*FModel);
  DrawDiagram(*FModel, *FResult, *FBitmap, kind, FDiagramScale);
  // The moment diagram of the combination chosen under 表示 (the other kinds show all loads).
  // A design just opened or made may not have the combination the list still shows until
  // the list is filled again: its picture is then that of all loads.
  const std::string shown = base_showCB->currentText().toStdString();
  if (kind != DiagramKind::Moment || shown.empty() || shown == kAllLoadsDiagram) return;
  for (const LoadCombination& c : MakeCombinations(*FModel)) {
    if (c.name == shown) {
      DrawCombinationDiagram(*FModel, *FResult, shown, *FBitmap, FDiagramScale);
      return;
    }
  }
}

// Another diagram is shown at once when the picture shows the calculation, else at the
// next calculation.
void TForm1::base_diagramRGClick(QObject*) {
  if (FView == View::Moments) Redraw();
}

void TForm1::Button1Click(QObject*) { Calculate(true); }
void TForm1::Button2Click(QObject*) { Calculate(false); }

// The zoom stays for every later drawing until another is chosen.
void TForm1::Button5Click(QObject*) {
  FZoom = 0;
  RefreshPicture();
}

void TForm1::Button3Click(QObject*) {
  FZoom = 1;
  RefreshPicture();
}

void TForm1::Button4Click(QObject*) {
  FZoom = 2;
  RefreshPicture();
}

// The line width is used for the drawing shown now and every later one.
void TForm1::base_RG1Click(QObject*) {
  FBitmap->SetPenWidth(base_RG1->ItemIndex() + 1);
  Redraw();
}

// 自動 sizes the diagram to the picture with its values written on it; 固定 draws it at
// 0.1 px per kN m. The picture shown now is drawn again.
void TForm1::base_scaleRGClick(QObject*) {
  FDiagramScale = base_scaleRG->ItemIndex() == 1 ? DiagramScale::Fixed : DiagramScale::Auto;
  Redraw();
}

// Output of the report is refused, with the reason, when there is none or when the design
// has changed since it was made.
static void CheckReportForOutput(bool current, const QString& text) {
  if (text.isEmpty()) {
    throw CommandAborted("出力する計算書がありません。\n「荷重描画及び計算」で計算してから出力してください。");
  }
  if (!current) {
    throw CommandAborted("計算書は計算した後に変わった入力に合っていません。\n"
                         "「荷重描画及び計算」でもう一度計算してから出力してください。");
  }
}

void TForm1::Button6Click(QObject*) {
  const QString report = ReportText();
  CheckReportForOutput(FReportCurrent, report);
  const QString path = AskOutputPath(kCsvFilter, "csv");
  if (path.isEmpty()) return;
  WriteReportCsv(path.toStdString(), report.toStdString(), SheetNames(*FModel));
  statusBar()->showMessage(U("計算書を ") + QDir::toNativeSeparators(path) + U(" に書き出しました。"), 5000);
}

void TForm1::KCVS1Click(QObject*) { Button6Click(Button6); }

// The header of the printed sheet names the design file, "無題" before the first save.
SheetHeader TForm1::SheetHeaderNow() const {
  SheetHeader header;
  header.fileName = FFileName.isEmpty() ? std::string("無題") : QFileInfo(FFileName).fileName().toStdString();
  return header;
}

// The calculation sheet, the same pages as `fremoa pdf`, on the printer the user chooses;
// a machine without a printer can keep the sheet as a PDF file instead.
void TForm1::Print1Click(QObject*) {
  CheckReportForOutput(FReportCurrent, ReportText());
  const bool hasPrinter = FHooks.hasPrinter ? FHooks.hasPrinter() : !QPrinterInfo::availablePrinterNames().isEmpty();
  if (!hasPrinter) {
    const QString answer = Ask(U("このコンピューターには使えるプリンターがありません。\n計算書を PDF ファイルに保存しますか？"),
                               {U("PDF に保存"), U("キャンセル")});
    if (answer == U("PDF に保存")) SaveSheetPdf();
    return;
  }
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
  PrintSheetOn(*FPrinter);
  statusBar()->showMessage(U("計算書を印刷しました。"), 5000);
}

// The printed pages of the calculation the pane shows (the caller has made sure it is current).
int TForm1::PrintShownSheet(QPagedPaintDevice& device) {
  if (!FResult) FResult = CalculateDesign(*FModel);
  return PrintSheet(device, *FModel, *FResult, BuildSheet(*FModel, &*FResult),
                    FSheetWithValues ? sheet::Form::Values : sheet::Form::Expressions, SheetHeaderNow());
}

void TForm1::PrintSheetOn(QPrinter& printer) {
  if (PrintShownSheet(printer) <= 0 || printer.printerState() == QPrinter::Error) {
    throw FileError("印刷できませんでした。プリンターの設定を確かめてください。");
  }
}

QString TForm1::AskOutputPath(const char* filter, const char* extension) {
  SetDialogFilter(sd1_, filter, extension);
  // The open design's name with the output's extension; none before the first save.
  sd1_->selectFile(FFileName.isEmpty() ? QString()
                                       : QFileInfo(FFileName).completeBaseName() + QChar('.') + U(extension));
  // The design-file settings come back whatever happens below.
  struct RestoreSaveDialog {
    QFileDialog* dialog;
    ~RestoreSaveDialog() { SetDialogFilter(dialog, kDesignSaveFilter, "rfd"); }
  } restore{sd1_};
  const QString path = ExecFileDialog(*sd1_);
  if (!path.isEmpty()) CheckWritable(path);
  return path;
}

// The sheet as a PDF file, through a save dialog for *.pdf.
void TForm1::SaveSheetPdf() {
  const QString path = AskOutputPath(kPdfFilter, "pdf");
  if (path.isEmpty()) return;
  if (!FResult) FResult = CalculateDesign(*FModel);
  const QByteArray pdf = SheetPdf(*FModel, *FResult, BuildSheet(*FModel, &*FResult),
                                  FSheetWithValues ? sheet::Form::Values : sheet::Form::Expressions, SheetHeaderNow());
  if (pdf.isEmpty()) throw FileError("PDF を作れませんでした。");
  WriteFileAtomic(path.toStdString(), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  statusBar()->showMessage(U("計算書を ") + QDir::toNativeSeparators(path) + U(" に保存しました。"), 5000);
}

// The pages as they will be printed, in Qt's preview window.
void TForm1::PrintPreview1Click(QObject*) {
  CheckReportForOutput(FReportCurrent, ReportText());
  if (!FPrinter) FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintPreviewDialog preview(FPrinter.get(), this);
  preview.setObjectName(QStringLiteral("PreviewDialog"));
  preview.setWindowTitle(U("印刷プレビュー"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
    Run([&] { PrintShownSheet(*printer); });
  });
  preview.resize(800, 900);
  preview.exec();
}

void TForm1::Contents1Click(QObject*) {
  QString path = QDir::currentPath() + QStringLiteral("/manual/index.html");
  // Started outside the project or install folder, the manual is the one that stands
  // beside the steel tables in use.
  if (!QFileInfo::exists(path) && !FDataFolder.isEmpty()) {
    const QString besideData = QDir::cleanPath(FDataFolder + QStringLiteral("/../manual/index.html"));
    if (QFileInfo::exists(besideData)) path = besideData;
  }
  const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  if (!QFileInfo::exists(path)) {
    throw CommandAborted("操作説明書が見つかりません。\n探した場所: " + shown.toStdString());
  }
  const QUrl url = QUrl::fromLocalFile(path);
  const bool opened = FHooks.openUrl ? FHooks.openUrl(url) : QDesktopServices::openUrl(url);
  if (!opened) {
    throw CommandAborted("操作説明書をブラウザーで開けませんでした。\n"
                         "次のファイルをブラウザーで開いてください。\n" + shown.toStdString());
  }
}

void TForm1::K1Click(QObject*) { ShowMessage(U(kNoticeText)); }

void TForm1::About1Click(QObject*) { ShowMessage(U(kAboutText)); }

void TForm1::Exit1Click(QObject*) { close(); }

}  // namespace fremoa
