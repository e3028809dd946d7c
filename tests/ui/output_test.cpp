// Calculation buttons, views, line width, comma-text export, print and the help entries.
#include <QFile>

#include "gfx/qimage_canvas.h"
#include "report/frame_drawing.h"
#include "platform/cp932.h"
#include "platform/linefile.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class OutputTest : public WindowTest {
 protected:
  // A 6 m x 3.5 m portal frame with both members and three loads.
  void PrepareDesign() {
    Type(form_->rm_widthE, "600");
    Type(form_->rm_heightE, "350");
    AssignMembers(0, 1);
    AddLoad("P1", 0, 0, 10, 250);
    AddLoad("w1", 1, 0, 5, 0);
    AddLoad("H1", 0, 2, 8, 200);
  }
  void SaveAndKeep() { SaveDesign("design.rfd"); }
  QString ExportCsv(const std::string& file) {
    rec_.paths.push_back(QString::fromStdString(dir_.File(file)));
    form_->Button6->click();
    return QString::fromStdString(dir_.File(file));
  }
};

TEST_F(OutputTest, BothCalculationButtonsDrawTheDiagramAndWriteTheReport) {
  PrepareDesign();
  form_->Button3->click();
  form_->Button1->click();
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->SourceRect(), (TRectI{133, 200, 667, 600}));  // the zoom chosen stays
  EXPECT_TRUE(form_->ReportIsCurrent());
  const QString values = form_->ReportText();
  EXPECT_TRUE(values.contains(U("P1")));
  EXPECT_FALSE(values.contains(QChar('\r')));
  QImageCanvas expected;
  DrawMomentDiagram(*form_->Model(), expected, DiagramScale::Auto);
  EXPECT_EQ(form_->Bitmap()->Image(), expected.Image());

  // The same report in expressions differs only in the expression lines.
  const QString csvC = ExportCsv("c.csv");
  form_->Button2->click();
  const QString csvE = ExportCsv("e.csv");
  const auto linesC = ReadLineFile(csvC.toStdString());
  const auto linesE = ReadLineFile(csvE.toStdString());
  ASSERT_EQ(linesC.size(), linesE.size());
  int formulas = 0;
  for (std::size_t i = 0; i < linesC.size(); ++i) {
    if (linesC[i] == linesE[i]) continue;
    ++formulas;
    EXPECT_EQ(linesE[i].rfind('=', 0), 0u) << linesE[i];
    EXPECT_NE(linesC[i].rfind('=', 0), 0u) << linesC[i];
  }
  EXPECT_GT(formulas, 3);
}

TEST_F(OutputTest, WithoutMembersTheCalculationSaysSoAndWithoutLoadsItDrawsNoMoments) {
  Type(form_->rm_widthE, "600");
  AddLoad("P1", 0, 0, 10, 250);
  const QImage before = form_->Bitmap()->Image();
  form_->Button4->click();
  form_->Button1->click();  // no members
  EXPECT_EQ(form_->Bitmap()->Image(), before);
  EXPECT_EQ(form_->SourceRect(), (TRectI{200, 300, 600, 600}));
  EXPECT_TRUE(form_->ReportText().isEmpty());
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_EQ(rec_.messages[0].first, MessageKind::Message);
  EXPECT_TRUE(rec_.messages[0].second.contains(U("部材が選ばれていません"))) << rec_.messages[0].second.toStdString();

  // Members but no load: nothing drawn, a report without loads.
  rec_.messages.clear();
  form_->New1->trigger();
  AssignMembers();
  const QImage frame = form_->Bitmap()->Image();
  form_->Button1->click();
  EXPECT_EQ(form_->Bitmap()->Image(), frame);
  EXPECT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
}

TEST_F(OutputTest, AFailedCalculationKeepsThePreviousReportAndSaysWhy) {
  PrepareDesign();
  form_->Button1->click();
  const QString report = form_->ReportText();
  ASSERT_FALSE(report.isEmpty());
  form_->SelectSection(3);  // a section whose ratios go beyond every meaning
  form_->bc_columnB->click();
  form_->Button2->click();
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_EQ(rec_.messages[0].first, MessageKind::Error);
  EXPECT_EQ(form_->ReportText(), report);
}

TEST_F(OutputTest, ViewsShowPartsOfTheBitmap) {
  PrepareDesign();
  form_->Button1->click();
  const QImage bitmap = form_->Bitmap()->Image();
  form_->Button3->click();
  EXPECT_EQ(form_->SourceRect(), (TRectI{133, 200, 667, 600}));
  form_->Button4->click();
  EXPECT_EQ(form_->SourceRect(), (TRectI{200, 300, 600, 600}));
  EXPECT_EQ(form_->Image1->Picture(), bitmap.copy(200, 300, 400, 300));  // at its own size
  form_->Button5->click();
  EXPECT_EQ(form_->SourceRect(), (TRectI{0, 0, 800, 600}));
  EXPECT_EQ(form_->Bitmap()->Image(), bitmap);  // views redraw nothing
}

TEST_F(OutputTest, LineWidthStaysForLaterDrawings) {
  PrepareDesign();
  form_->Button1->click();
  const QImage thin = form_->Bitmap()->Image();
  form_->base_RG1->ClickItem(2);
  EXPECT_EQ(form_->Bitmap()->PenWidth(), 3);
  // The moment diagram shown is drawn again at the new width, not replaced by the frame.
  QImageCanvas expected;
  expected.SetPenWidth(3);
  DrawMomentDiagram(*form_->Model(), expected, DiagramScale::Auto);
  EXPECT_EQ(form_->Bitmap()->Image(), expected.Image());
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Moments);
  form_->Button1->click();
  EXPECT_EQ(form_->Bitmap()->PenWidth(), 3);
  DrawMomentDiagram(*form_->Model(), expected, DiagramScale::Auto);
  EXPECT_EQ(form_->Bitmap()->Image(), expected.Image());
  EXPECT_NE(form_->Bitmap()->Image(), thin);
}

// 図の倍率 redraws the diagram shown at the same zoom and line width, stays for the next
// calculation and leaves the design alone; a load's picture follows it too.
TEST_F(OutputTest, TheDiagramScaleRedrawsTheDiagramShown) {
  PrepareDesign();
  SaveAndKeep();
  form_->base_RG1->ClickItem(1);
  form_->Button4->click();
  form_->Button1->click();
  const auto drawn = [&](DiagramScale scale) {
    QImageCanvas canvas;
    canvas.SetPenWidth(2);
    DrawMomentDiagram(*form_->Model(), canvas, scale);
    return canvas.Image();
  };
  const QImage autoScaled = drawn(DiagramScale::Auto);
  EXPECT_EQ(form_->Bitmap()->Image(), autoScaled);
  form_->base_scaleRG->ClickItem(1);
  EXPECT_EQ(form_->CurrentDiagramScale(), DiagramScale::Fixed);
  EXPECT_EQ(form_->Bitmap()->Image(), drawn(DiagramScale::Fixed));
  EXPECT_NE(form_->Bitmap()->Image(), autoScaled);
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Moments);
  EXPECT_EQ(form_->SourceRect(), (TRectI{200, 300, 600, 600}));
  EXPECT_EQ(form_->Bitmap()->PenWidth(), 2);
  EXPECT_TRUE(form_->ReportIsCurrent());
  EXPECT_FALSE(form_->IsModified());
  form_->Button2->click();
  EXPECT_EQ(form_->Bitmap()->Image(), drawn(DiagramScale::Fixed));

  // A load's picture is drawn again at the scale chosen: fitted, with its arrows and value.
  Select(form_->ld_listLB, 0, true);
  const QImage load = form_->Bitmap()->Image();
  form_->base_scaleRG->ClickItem(0);
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Load);
  QImageCanvas fitted;
  fitted.SetPenWidth(2);
  DrawLoadPicture(*form_->Model(), fitted, 0, DiagramScale::Auto);
  EXPECT_EQ(form_->Bitmap()->Image(), fitted.Image());
  EXPECT_NE(form_->Bitmap()->Image(), load);
  EXPECT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
}

TEST_F(OutputTest, CsvExportWritesThePaneInCodePage932AndSetsTheSaveDialogBack) {
  form_->Button6->click();  // empty pane: no dialog
  form_->KCVS1->trigger();
  EXPECT_TRUE(rec_.dialogs.empty());

  PrepareDesign();
  form_->Button1->click();
  const QString path = ExportCsv("report.csv");
  ASSERT_EQ(rec_.dialogs.size(), 1u);
  EXPECT_EQ(rec_.dialogs[0].first, U("カンマテキスト　(*.csv)|*.csv"));
  EXPECT_EQ(rec_.dialogs[0].second, "csv");
  EXPECT_EQ(form_->sd1()->defaultSuffix(), "rfd");
  EXPECT_EQ(form_->sd1()->property("Filter").toString(), U("設計書ファイル　(*.rfd)|*.rfd"));

  const std::string bytes = ReadFileBytes(path.toStdString());
  const std::string text = Cp932ToUtf8(bytes);
  QString expected = form_->ReportText();
  if (!expected.endsWith('\n')) expected += '\n';
  expected.replace("\n", "\r\n");
  EXPECT_EQ(QString::fromStdString(text), expected);

  // Cancelled from the menu: nothing written, the design-file filter is back.
  form_->KCVS1->trigger();
  ASSERT_EQ(rec_.dialogs.size(), 2u);
  EXPECT_EQ(form_->sd1()->defaultSuffix(), "rfd");
  EXPECT_EQ(form_->sd1()->property("Filter").toString(), U("設計書ファイル　(*.rfd)|*.rfd"));
  EXPECT_EQ(form_->od1()->property("Filter").toString(), U("設計書ファイル (*.rfd)|*.rfd"));
  EXPECT_EQ(form_->od1()->nameFilters(), QStringList{U("設計書ファイル (*.rfd)")});
  EXPECT_FALSE(form_->sd1()->testOption(QFileDialog::DontConfirmOverwrite));
}

int PdfPages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>") +
                          pdf.count("/Type /Page "));
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 印刷 puts the calculation sheet (the pages `fremoa pdf` makes) on the chosen printer;
// without a printer it offers to save the sheet as a PDF file.
TEST_F(OutputTest, PrintsTheSheetOrSavesItAsPdfWithoutAPrinter) {
  form_->Print1->trigger();  // empty pane: no dialog, a message
  EXPECT_EQ(rec_.printDialogs, 0);
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.contains(U("出力する計算書がありません")));
  rec_.messages.clear();

  PrepareDesign();
  form_->Button1->click();
  rec_.print = [](QPrinter&) { return false; };  // cancelled
  form_->Print1->trigger();
  EXPECT_EQ(rec_.printDialogs, 1);

  const QString printed = QString::fromStdString(dir_.File("printed.pdf"));
  rec_.print = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    return true;
  };
  form_->Print1->trigger();
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  const QByteArray paper = FileBytes(printed);
  EXPECT_TRUE(paper.startsWith("%PDF"));
  // Page 1 the pictures, then the report with its moment lists.
  EXPECT_GT(PdfPages(paper), 1);

  // No printer: the question, then the save dialog for a PDF; cancelling either writes nothing.
  rec_.hasPrinter = false;
  const int dialogsBefore = static_cast<int>(rec_.dialogs.size());
  rec_.answers = {U("キャンセル")};
  form_->Print1->trigger();
  ASSERT_EQ(rec_.questions.size(), 1);
  EXPECT_TRUE(rec_.questions[0].contains(U("プリンターがありません"))) << rec_.questions[0].toStdString();
  EXPECT_EQ(static_cast<int>(rec_.dialogs.size()), dialogsBefore);
  rec_.answers = {U("PDF に保存")};
  form_->Print1->trigger();  // no path: the dialog was cancelled
  ASSERT_EQ(static_cast<int>(rec_.dialogs.size()), dialogsBefore + 1);
  EXPECT_EQ(rec_.dialogs.back(), std::make_pair(U("PDF ファイル　(*.pdf)|*.pdf"), QString("pdf")));

  const QString saved = QString::fromStdString(dir_.File("sheet.pdf"));
  rec_.answers = {U("PDF に保存")};
  rec_.paths = {saved};
  form_->Print1->trigger();
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  const QByteArray pdf = FileBytes(saved);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(PdfPages(pdf), PdfPages(paper));
  EXPECT_TRUE(form_->statusBar()->currentMessage().contains("sheet.pdf"));
  EXPECT_EQ(form_->sd1()->property("Filter").toString(), U("設計書ファイル　(*.rfd)|*.rfd"));
  EXPECT_EQ(form_->sd1()->defaultSuffix(), "rfd");

  // An outdated report is refused before anything is asked.
  Type(form_->rm_widthE, "700");
  form_->Print1->trigger();
  EXPECT_EQ(rec_.questions.size(), 3);
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.contains(U("もう一度計算")));
}

TEST_F(OutputTest, HelpEntries) {
  QDir().mkpath("manual");
  QFile page("manual/index.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  form_->Contents1->trigger();
  ASSERT_EQ(rec_.urls.size(), 1u);
  EXPECT_EQ(rec_.urls[0], QUrl::fromLocalFile(QDir::currentPath() + "/manual/index.html"));
  form_->About1->trigger();
  form_->K1->trigger();
  ASSERT_EQ(rec_.messages.size(), 2u);
  EXPECT_EQ(rec_.messages[0].second, U("フレモア　varβ\r\nフレモア開発チーム"));
  EXPECT_TRUE(rec_.messages[1].second.contains(U("責任")));
  EXPECT_TRUE(rec_.messages[1].second.contains(U("保証")));
  form_->Exit1->trigger();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(form_->Model(), nullptr);
  form_->Button1->click();  // a closed window runs nothing
  EXPECT_EQ(rec_.messages.size(), 2u);
}

}  // namespace
}  // namespace fremoa::test
