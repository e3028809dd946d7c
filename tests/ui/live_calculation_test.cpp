// 自動計算: an accepted change shows the new sheet and picture without a button; a refused
// one changes nothing; with the box off the buttons calculate. The window's space: the
// line between the picture and the sheet is remembered, the section table grows.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QSplitter>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include "gfx/qimage_canvas.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class LiveCalculationTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenDesign(SourceDir() + "/examples/portal.rfd");
    ASSERT_TRUE(rec_.Texts(MessageKind::Error).isEmpty());
  }
  void SetAuto(bool on) {
    if (form_->base_autoCK->isChecked() != on) form_->base_autoCK->click();
  }
  // Types into the edit and leaves it with Tab, as the user does.
  void TypeAndTab(QLineEdit* edit, const QString& text) {
    QApplication::setActiveWindow(form_.get());
    form_->PageControl1->setCurrentWidget(form_->TabSheet1);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  QImage Picture() const { return form_->Bitmap()->Image().copy(); }
  // What the typeset sheet shows, as plain text.
  QString Typeset() const { return form_->SheetPane1->Typeset()->toPlainText(); }
};

TEST_F(LiveCalculationTest, AnAcceptedChangeShowsTheNewSheetAndPictureAtOnce) {
  SetAuto(true);
  ASSERT_TRUE(form_->ReportIsCurrent()) << rec_.messages.size();  // turned on: calculated at once
  ASSERT_TRUE(form_->ReportText().contains(U("6,m×3.5,m")));
  ASSERT_TRUE(Typeset().contains(U("6 m×3.5 m")));
  const QImage before = Picture();

  TypeAndTab(form_->rm_widthE, "1000");
  EXPECT_EQ(form_->Model()->GetWidth(), 1000);
  EXPECT_TRUE(form_->ReportIsCurrent());
  EXPECT_TRUE(form_->ReportText().contains(U("10,m×3.5,m")));
  EXPECT_TRUE(Typeset().contains(U("10 m×3.5 m")));
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Moments);
  EXPECT_NE(Picture(), before);
  EXPECT_TRUE(rec_.Texts(MessageKind::Error).isEmpty());

  // A refused value changes neither the sheet nor the picture.
  const QString sheet = form_->ReportText();
  const QString typeset = Typeset();
  const QImage shown = Picture();
  TypeAndTab(form_->rm_widthE, "abc");
  EXPECT_EQ(form_->Model()->GetWidth(), 1000);
  EXPECT_EQ(form_->ReportText(), sheet);
  EXPECT_EQ(Typeset(), typeset);
  EXPECT_EQ(Picture(), shown);
  EXPECT_TRUE(form_->ReportIsCurrent());
}

// The pane stays where the user had scrolled it: the typeset sheet at the heading it showed
// (the moment lists above it grow with the span), the comma text at its line.
TEST_F(LiveCalculationTest, ThePaneKeepsItsPlaceAcrossARecalculation) {
  SetAuto(true);
  QTextEdit* view = form_->SheetPane1->Typeset();
  const auto headingTop = [view](const QString& heading) {
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
      if (b.text() == heading) return static_cast<int>(view->document()->documentLayout()->blockBoundingRect(b).top());
    }
    return -1;
  };
  const QString heading = U("▼節点モーメント");
  const int top = headingTop(heading);
  ASSERT_GT(top, 0);
  view->verticalScrollBar()->setValue(top + 3);
  TypeAndTab(form_->rm_widthE, "1000");
  ASSERT_TRUE(Typeset().contains(U("10 m×3.5 m")));
  EXPECT_GT(headingTop(heading), top);  // a longer beam's list above it
  EXPECT_EQ(view->verticalScrollBar()->value(), headingTop(heading) + 3);

  form_->base_textCK->click();
  form_->Memo1->verticalScrollBar()->setValue(40);
  TypeAndTab(form_->rm_widthE, "800");
  EXPECT_TRUE(form_->Memo1->toPlainText().contains(U("8,m×3.5,m")));
  EXPECT_EQ(form_->Memo1->verticalScrollBar()->value(), 40);
}

TEST_F(LiveCalculationTest, TheSheetLastChosenIsTheOneShown) {
  SetAuto(true);
  form_->Button2->click();  // E: the formulas without their values
  const QString formulas = form_->ReportText();
  form_->PageControl1->setCurrentWidget(form_->TabSheet3);
  Select(form_->ld_listLB, 1, true);
  Type(form_->ld_sizeE, "20");
  form_->ld_changeB->click();
  EXPECT_TRUE(form_->ReportIsCurrent());
  std::string expected;
  form_->Model()->BuildReport(false, expected);
  EXPECT_EQ(form_->ReportText().toStdString(), QString::fromStdString(expected).replace("\r\n", "\n").toStdString());
  EXPECT_NE(form_->ReportText(), formulas);
}

TEST_F(LiveCalculationTest, OffTheButtonsCalculateAndTheChoiceIsRemembered) {
  SetAuto(true);
  SetAuto(false);
  const QString sheet = form_->ReportText();
  TypeAndTab(form_->rm_widthE, "1000");
  EXPECT_FALSE(form_->ReportIsCurrent());
  EXPECT_FALSE(form_->ReportText().contains(U("10,m×")));
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Frame);
  form_->Button1->click();
  EXPECT_TRUE(form_->ReportText().contains(U("10,m×3.5,m")));

  // The box is the user's, kept for the next start; the design file does not hold it.
  SetAuto(true);
  const std::string saved = SaveDesign("live.rfd");
  Open(true);
  EXPECT_TRUE(form_->base_autoCK->isChecked());
  SetAuto(false);
  Open(true);
  EXPECT_FALSE(form_->base_autoCK->isChecked());
  OpenDesign(saved);
  EXPECT_FALSE(form_->ReportIsCurrent());
}

TEST_F(LiveCalculationTest, TheLoadListFollowsTheFrame) {
  // The distributed beam load runs over the whole 6 m span; a shorter span ends it there.
  TypeAndTab(form_->rm_widthE, "500");
  EXPECT_TRUE(LoadRows().join("|").contains(U("梁 0–5 m"))) << LoadRows().join("|").toStdString();
}

TEST_F(LiveCalculationTest, ThePictureAndTheSheetShareTheSpaceAndTheLineIsRemembered) {
  // As large as a 1600 x 1000 screen, the design calculated.
  form_->resize(1600, 960);
  form_->Button1->click();
  QApplication::processEvents();
  // To look at the window: FREMOA_WINDOW_SHOT=folder keeps a picture of it there.
  if (const QString folder = qEnvironmentVariable("FREMOA_WINDOW_SHOT"); !folder.isEmpty()) {
    form_->grab().save(folder + "/window_1600.png");
  }
  const int picture = form_->Image1->width(), sheet = form_->SheetPane1->width();
  EXPECT_GT(picture, 600);
  EXPECT_GT(sheet, 400);
  // Every column of the section table is in view at this width.
  QTableView* table = form_->bc_listLB;
  form_->PageControl1->setCurrentWidget(form_->TabSheet2);
  QApplication::processEvents();
  int columns = 0;
  for (int c = 0; c < table->model()->columnCount(); ++c) {
    if (!table->isColumnHidden(c)) columns += table->columnWidth(c);
  }
  EXPECT_LE(columns, table->viewport()->width());

  form_->Splitter1->setSizes({300, picture + sheet - 300});
  emit form_->Splitter1->splitterMoved(300, 1);
  Open(true);
  form_->resize(1600, 960);
  QApplication::processEvents();
  EXPECT_EQ(form_->Image1->width(), 300);
}

}  // namespace
}  // namespace fremoa::test
