// Daily use: limits that follow the design, edits applied before commands, the save
// question and title, outdated reports, load editing, the section filter, the picture
// that keeps its view, the toolkit's Japanese texts and the remembered folder.
#include <QFile>
#include <QMessageBox>

#include "frames/frametypes.h"
#include "gfx/qimage_canvas.h"
#include "ui/app.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class DailyWorkTest : public WindowTest {
 protected:
  std::string SaveAs(const std::string& file) {
    rec_.paths.push_back(QString::fromStdString(dir_.File(file)));
    form_->SaveAs1->trigger();
    return dir_.File(file);
  }
};

TEST_F(DailyWorkTest, LoadPositionLimitsFollowTheSpanAndAnOpenedFile) {
  Type(form_->rm_widthE, "600");
  Type(form_->ld_lengthE, "300");
  EXPECT_EQ(form_->ld_lengthSB->value(), 300);
  EXPECT_EQ(form_->ld_lengthE->text(), "300");

  Type(form_->rm_widthE, "700");
  AssignMembers();
  const std::string path = SaveAs("wide.rfd");
  form_->New1->trigger();
  EXPECT_EQ(form_->LengthLimit(), 100);
  OpenDesign(path);
  Type(form_->ld_lengthE, "450");
  EXPECT_EQ(form_->ld_lengthSB->value(), 450);
  // A column load runs along the height.
  form_->ld_positionRG->ClickItem(1);
  EXPECT_EQ(form_->LengthLimit(), 100);
  EXPECT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
}

// A value typed but not yet confirmed is applied by any command; one that cannot be
// applied stops the command.
TEST_F(DailyWorkTest, PendingEditIsAppliedBeforeAMenuCommand) {
  AssignMembers();
  Type(form_->rm_heightE, "400");
  form_->rm_heightE->selectAll();
  QTest::keyClicks(form_->rm_heightE, "450");  // no Return, no Tab
  const std::string path = SaveAs("typed.rfd");
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->Model()->GetHeight(), 450);
  std::unique_ptr<TBaseRamen> stored = CreateFrame(kPortalFrame);
  stored->LoadFromFile(path);
  EXPECT_EQ(stored->GetHeight(), 450);

  form_->rm_heightE->setText("4x0");
  const std::size_t dialogs = rec_.dialogs.size();
  rec_.paths.push_back(QString::fromStdString(dir_.File("never.rfd")));
  form_->SaveAs1->trigger();
  EXPECT_EQ(rec_.dialogs.size(), dialogs);  // no dialog: the command stopped
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.contains(U("高さ"))) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->Model()->GetHeight(), 450);
}

TEST_F(DailyWorkTest, TitleShowsTheFileAndTheModifiedMark) {
  EXPECT_EQ(form_->windowTitle(), U("フレモア　varβ"));
  EXPECT_FALSE(form_->IsModified());
  Type(form_->rm_widthE, "500");
  EXPECT_TRUE(form_->IsModified());
  EXPECT_EQ(form_->windowTitle(), U("フレモア　varβ"));  // no name before the first save
  AssignMembers();
  SaveAs("gable.rfd");
  EXPECT_EQ(form_->windowTitle(), U("gable.rfd - フレモア　varβ"));
  EXPECT_FALSE(form_->IsModified());
  Type(form_->rm_widthE, "500");  // the same value: no change
  EXPECT_FALSE(form_->IsModified());
  AddLoad("P", 0, 0, 3, 100);
  EXPECT_EQ(form_->windowTitle(), U("gable.rfd* - フレモア　varβ"));
}

// 終了, 新規作成 and ロード ask before unsaved changes go; each answer does what it says.
TEST_F(DailyWorkTest, TheSaveQuestionOnExitNewAndOpen) {
  AssignMembers();
  const std::string other = SaveAs("other.rfd");
  struct Step {
    const char* command;
    const char* answer;
    bool designKept;  // the modified design is still in the window
    bool saved;       // and was written to "mine.rfd"
  };
  const Step steps[] = {
      {"New1", "キャンセル", true, false},    {"New1", "保存しない", false, false}, {"New1", "保存", false, true},
      {"Open1", "キャンセル", true, false},   {"Open1", "保存しない", false, false}, {"Open1", "保存", false, true},
      {"Exit1", "キャンセル", true, false},   {"Exit1", "保存", false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.command) + " / " + s.answer);
    Open(true);
    AssignMembers();
    Type(form_->rm_widthE, "900");
    QFile::remove(QString::fromStdString(dir_.File("mine.rfd")));
    rec_.questions.clear();
    rec_.answers = {U(s.answer)};
    if (s.saved) rec_.paths.push_back(QString::fromStdString(dir_.File("mine.rfd")));
    if (std::string(s.command) == "Open1") rec_.paths.push_back(QString::fromStdString(other));
    form_->findChild<QAction*>(s.command)->trigger();
    ASSERT_EQ(rec_.questions.size(), 1);
    EXPECT_EQ(rec_.questions[0], U("変更を保存しますか？"));
    const bool closed = std::string(s.command) == "Exit1" && !s.designKept;
    if (!closed) {
      EXPECT_EQ(form_->Model()->GetWidth() == 900, s.designKept);
    }
    EXPECT_EQ(form_->isVisible(), !closed);
    EXPECT_EQ(QFile::exists(QString::fromStdString(dir_.File("mine.rfd"))), s.saved);
    rec_.paths.clear();
  }
  // Nothing changed: no question.
  Open(true);
  rec_.questions.clear();
  form_->Exit1->trigger();
  EXPECT_TRUE(rec_.questions.isEmpty());
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(DailyWorkTest, AnOutdatedOrEmptyReportIsNotWrittenOrPrinted) {
  Type(form_->rm_widthE, "600");
  AssignMembers();
  AddLoad("P1", 0, 0, 10, 250);
  form_->Button1->click();
  ASSERT_TRUE(form_->ReportIsCurrent());
  Type(form_->rm_heightE, "300");
  EXPECT_FALSE(form_->ReportIsCurrent());
  EXPECT_FALSE(form_->ReportText().isEmpty());  // still readable, greyed
  EXPECT_TRUE(form_->SheetPane1->IsStale());
  rec_.paths.push_back(QString::fromStdString(dir_.File("old.csv")));
  form_->Button6->click();
  form_->Print1->trigger();
  EXPECT_EQ(rec_.printDialogs, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir_.File("old.csv"))));
  ASSERT_EQ(rec_.messages.size(), 2u);
  for (const auto& m : rec_.messages) EXPECT_TRUE(m.second.contains(U("もう一度計算"))) << m.second.toStdString();
  // 新規作成 takes the report away.
  form_->Button1->click();
  form_->New1->trigger();
  EXPECT_TRUE(form_->ReportText().isEmpty());
  EXPECT_FALSE(form_->ReportIsCurrent());
}

TEST_F(DailyWorkTest, ALoadIsChangedInPlaceAndDeletedAfterAsking) {
  Type(form_->rm_widthE, "1000");
  AddLoad("A", 0, 0, 10, 100);
  AddLoad("B", 1, 0, 2, 0, 1000);
  AddLoad("C", 0, 1, 3, 50);
  Select(form_->ld_listLB, 1, true);
  EXPECT_EQ(form_->ld_nameE->text(), "B");  // the form shows the load
  EXPECT_EQ(form_->ld_kindRG->ItemIndex(), 1);
  EXPECT_EQ(form_->ld_sizeE->text(), "2");
  EXPECT_EQ(form_->ld_lengthE2->text(), "1000");
  form_->ld_nameE->setText(U("屋根荷重"));
  Type(form_->ld_sizeE, "-2.5");
  form_->ld_changeB->click();
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  ASSERT_EQ(LoadRows().size(), 3);
  EXPECT_EQ(LoadRows()[1], U("屋根荷重  −2.5 kN/m  梁 0–10 m"));
  EXPECT_EQ(form_->Model()->GetLoad(1).GetSize(0), -2500);
  EXPECT_EQ(form_->Model()->GetLoad(2).Getname(), "C");

  form_->ld_changeB->click();  // the selection stays on the changed line
  EXPECT_TRUE(rec_.messages.empty());
  rec_.answers = {U("キャンセル")};
  form_->ld_deleteB->click();
  EXPECT_EQ(form_->Model()->GetLoadCount(), 3);
  EXPECT_EQ(rec_.questions.back(), U("荷重「屋根荷重」を削除しますか？"));
  // Deleting the load shown takes its arrow away.
  ASSERT_EQ(form_->CurrentView(), TForm1::View::Load);
  rec_.answers = {U("削除")};
  form_->ld_deleteB->click();
  EXPECT_EQ(form_->Model()->GetLoadCount(), 2);
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Frame);
  QImageCanvas frame;
  DrawFramePicture(*form_->Model(), frame, form_->CurrentDiagramScale());
  EXPECT_EQ(form_->Bitmap()->Image(), frame.Image());
  form_->ld_changeB->click();  // nothing selected
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.contains(U("選んで")));
}

TEST_F(DailyWorkTest, TheSectionTableHasHeadersAndAFilter) {
  QAbstractItemModel* model = form_->SectionFilter();
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "name");
  EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "Ix[cm^4]");
  EXPECT_TRUE(form_->bc_listLB->isColumnHidden(0));
  QTest::keyClicks(form_->bc_filterE, "250x125");
  ASSERT_EQ(SectionRows(), 1);
  EXPECT_EQ(model->index(0, 1).data().toString(), U("H-250×125×6×9"));
  form_->bc_listLB->selectRow(0);
  form_->bc_beamB->click();
  EXPECT_EQ(form_->Model()->GetBeam().getName(), "H-250×125×6×9");  // the table's row 1
  form_->bc_filterE->setText(U("200×100"));
  EXPECT_EQ(SectionRows(), 1);
  form_->bc_filterE->clear();
  ASSERT_EQ(SectionRows(), 4);
  EXPECT_EQ(model->index(3, 1).data().toString(), "H-HEAVY");  // the table's order
}

TEST_F(DailyWorkTest, HelpWithoutABrowserSaysWhereTheManualIs) {
  const QString shown = QDir::toNativeSeparators(QDir::currentPath() + "/manual/index.html");
  form_->Contents1->trigger();  // no manual here
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.contains(shown)) << rec_.messages[0].second.toStdString();

  QDir().mkpath("manual");
  QFile page("manual/index.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  rec_.browserWorks = false;
  form_->Contents1->trigger();
  ASSERT_EQ(rec_.messages.size(), 2u);
  EXPECT_TRUE(rec_.messages[1].second.contains(U("開けませんでした"))) << rec_.messages[1].second.toStdString();
  EXPECT_TRUE(rec_.messages[1].second.contains(shown));
}

TEST_F(DailyWorkTest, FoldersAreRememberedBetweenRunsAndOpenTakesExistingFilesOnly) {
  EXPECT_EQ(form_->od1()->fileMode(), QFileDialog::ExistingFile);
  QDir().mkpath(QString::fromStdString(dir_.File("projects")));
  AssignMembers();
  SaveAs("projects/a.rfd");
  Open(true);  // a new run
  EXPECT_EQ(QDir(form_->od1()->directory()).absolutePath(), QString::fromStdString(dir_.File("projects")));
  EXPECT_EQ(QDir(form_->sd1()->directory()).absolutePath(), QString::fromStdString(dir_.File("projects")));
}

TEST_F(DailyWorkTest, TheToolkitSpeaksJapanese) {
  ASSERT_TRUE(InstallToolkitTranslation(*QCoreApplication::instance()));
  QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Cancel | QMessageBox::Yes);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), U("キャンセル"));
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(dialog.labelText(QFileDialog::Reject), U("キャンセル"));
}

TEST_F(DailyWorkTest, ThePictureGrowsWithTheWindowAndKeepsItsView) {
  Type(form_->rm_widthE, "600");
  AssignMembers();
  AddLoad("P1", 0, 0, 10, 250);
  form_->Button3->click();
  form_->Button1->click();
  const QSize before = form_->Image1->size();
  form_->resize(form_->width() + 300, form_->height() + 200);
  QApplication::processEvents();
  EXPECT_EQ(form_->Image1->size().height(), before.height() + 200);
  EXPECT_GT(form_->Image1->size().width(), before.width());
  EXPECT_EQ(form_->Image1->Picture().size(), form_->Image1->size());
  EXPECT_EQ(form_->PageControl1->size(), QSize(673 + 300, 297));  // the pages widen, as high as before
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Moments);
  EXPECT_EQ(form_->SourceRect(), (TRectI{133, 200, 667, 600}));
}

}  // namespace
}  // namespace fremoa::test
