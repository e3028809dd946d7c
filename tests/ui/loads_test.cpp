// The load page: kinds, members, adding with FitLoadSpan, the refused names, delete, select.
#include "gfx/qimage_canvas.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

TEST_F(WindowTest, AnUnnamedLoadIsNamedFromItsInputs) {
  Type(form_->rm_heightE, "300");
  AddLoad("", 0, 1, -5, 120);
  ASSERT_EQ(form_->ld_listLB->count(), 1);
  EXPECT_EQ(form_->ld_listLB->item(0)->text(), U("集中荷重/右柱/-5kN/120cm  −5 kN  右柱 1.2 m"));
  const TLoadObject& load = form_->Model()->GetLoad(0);
  EXPECT_EQ(load.Getname(), "集中荷重/右柱/-5kN/120cm");
  EXPECT_EQ(load.GetKind(), 0);
  EXPECT_EQ(load.GetPosition(), 1);
  EXPECT_EQ(load.GetSize(0), -5000);
  EXPECT_EQ(load.Getpoint(0), 120);
}

TEST_F(WindowTest, SwitchingTheKindShowsAndHidesTheSecondLength) {
  Type(form_->rm_widthE, "600");
  Type(form_->ld_lengthE, "80");
  form_->ld_kindRG->ClickItem(1);
  EXPECT_FALSE(form_->Label11->isHidden());
  EXPECT_FALSE(form_->ld_lengthE2->isHidden());
  EXPECT_EQ(form_->ld_lengthE->text(), "0");
  EXPECT_EQ(form_->ld_lengthSB->value(), 0);
  EXPECT_EQ(form_->ld_lengthE2->text(), "600");
  EXPECT_EQ(form_->ld_lengthSB2->value(), 600);
  EXPECT_EQ(form_->LengthLimit(), 600);
  form_->ld_kindRG->ClickItem(0);
  EXPECT_TRUE(form_->Label11->isHidden());
  EXPECT_TRUE(form_->ld_lengthE2->isHidden());
  EXPECT_TRUE(form_->ld_lengthSB2->isHidden());
}

TEST_F(WindowTest, ADistributedPortalLoadCoversItsWholeMember) {
  Type(form_->rm_widthE, "600");
  Type(form_->rm_heightE, "350");
  AddLoad("w1", 1, 0, 3, 100, 200);
  AddLoad("w2", 1, 2, 3, 100, 200);
  ASSERT_EQ(form_->Model()->GetLoadCount(), 2);
  EXPECT_EQ(form_->Model()->GetLoad(0).Getpoint(0), 0);
  EXPECT_EQ(form_->Model()->GetLoad(0).Getpoint(1), 600);
  EXPECT_EQ(form_->Model()->GetLoad(1).Getpoint(0), 0);
  EXPECT_EQ(form_->Model()->GetLoad(1).Getpoint(1), 350);
  EXPECT_EQ(form_->ld_lengthSB2->value(), 350);
}

TEST_F(WindowTest, FitLoadSpanOnTheGableFrame) {
  Choose(form_->rm_kouCB, 1);
  Type(form_->rm_widthE, "1000");
  Type(form_->rm_columnE, "300");
  Type(form_->rm_heightE, "450");
  form_->ld_kindRG->ClickItem(1);
  Type(form_->ld_sizeE, "2");
  struct Case {
    int member, typedFirst, first, second;
  };
  const Case cases[] = {
      {0, 700, 500, 1000},  // beyond mid-span: the right rafter
      {0, 300, 0, 500},     // in the left half: the left rafter
      {0, 0, 0, 1000},      // from 0: the whole span
      {1, 350, 300, 450},   // above the eave: the roof side
      {2, 200, 0, 300},     // the column
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index);
    form_->ld_positionRG->ClickItem(c.member);
    Type(form_->ld_lengthE, QString::number(c.typedFirst));
    form_->ld_addB->click();
    EXPECT_EQ(form_->ld_lengthE->text(), QString::number(c.first));
    EXPECT_EQ(form_->ld_lengthE2->text(), QString::number(c.second));
    ASSERT_EQ(form_->Model()->GetLoadCount(), index + 1);
    const TLoadObject& load = form_->Model()->GetLoad(index);
    EXPECT_EQ(load.GetPosition(), c.member);
    if (c.member == 0) {  // the gable frame keeps beam spans as given
      EXPECT_EQ(load.Getpoint(0), c.first);
      EXPECT_EQ(load.Getpoint(1), c.second);
    }
    ++index;
  }
  EXPECT_TRUE(rec_.messages.empty());
}

TEST_F(WindowTest, TheTwentyFirstLoadIsNotAdded) {
  for (int i = 0; i < 21; ++i) AddLoad(QString("P%1").arg(i), 0, 0, 1, 50);
  EXPECT_EQ(form_->Model()->GetLoadCount(), 20);
  EXPECT_EQ(form_->ld_listLB->count(), 20);
  EXPECT_TRUE(form_->ld_listLB->item(19)->text().startsWith("P19  "));
  ASSERT_EQ(rec_.messages.size(), 1u);  // the twenty-first is refused aloud
  EXPECT_TRUE(rec_.messages[0].second.contains(U("20 個まで"))) << rec_.messages[0].second.toStdString();
}

// Names the load text form, the report or the design file cannot carry are refused with
// a message, and nothing changes: no load, no list line, no input moved.
TEST_F(WindowTest, LoadNamesThatCannotBeKeptAreRefused) {
  Type(form_->rm_widthE, "800");
  form_->ld_kindRG->ClickItem(1);
  Type(form_->ld_lengthE, "40");
  Type(form_->ld_lengthE2, "300");
  Type(form_->ld_sizeE, "1");
  struct Case {
    const char* name;
    const char* inMessage;
  };
  for (const Case& c : {Case{"梁,積雪", ","}, Case{"P@1", "@"}, Case{"雪😀", "😀"}, Case{"€", "€"}}) {
    SCOPED_TRACE(c.name);
    rec_.messages.clear();
    form_->ld_nameE->setText(U(c.name));
    form_->ld_addB->click();
    ASSERT_EQ(rec_.messages.size(), 1u);
    EXPECT_EQ(rec_.messages[0].first, MessageKind::Message);
    EXPECT_TRUE(rec_.messages[0].second.contains(U(c.inMessage))) << rec_.messages[0].second.toStdString();
    EXPECT_EQ(form_->Model()->GetLoadCount(), 0);
    EXPECT_EQ(form_->ld_listLB->count(), 0);
    EXPECT_EQ(form_->ld_lengthSB->value(), 40);
    EXPECT_EQ(form_->ld_lengthSB2->value(), 300);
    EXPECT_EQ(form_->ld_nameE->text(), U(c.name));  // the typed name stays for correction
  }
  // Characters the files can hold are taken.
  form_->ld_nameE->setText(U("積雪荷重（Ａ）①"));
  form_->ld_addB->click();
  EXPECT_EQ(form_->Model()->GetLoadCount(), 1);
}

TEST_F(WindowTest, DeletingAndSelectingLoads) {
  Type(form_->rm_widthE, "600");
  AddLoad("A", 0, 0, 10, 100);
  AddLoad("B", 0, 0, 20, 300);
  AddLoad("C", 0, 0, 30, 500);
  form_->ld_deleteB->click();  // nothing selected
  EXPECT_EQ(form_->Model()->GetLoadCount(), 3);

  Select(form_->ld_listLB, 1, true);
  form_->ld_deleteB->click();
  ASSERT_EQ(form_->ld_listLB->count(), 2);
  EXPECT_TRUE(form_->ld_listLB->item(1)->text().startsWith("C  "));
  EXPECT_EQ(form_->Model()->GetLoad(1).Getname(), "C");
  form_->ld_deleteB->click();  // the selection went with the deleted line
  EXPECT_EQ(form_->Model()->GetLoadCount(), 2);

  // Clicking the former third line draws the former third load, in the zoom chosen.
  form_->Button4->click();
  Select(form_->ld_listLB, 1, true);
  EXPECT_EQ(form_->SourceRect(), (TRectI{200, 300, 600, 600}));
  const QImage third = form_->Bitmap()->Image();
  QImageCanvas expected;
  DrawLoadPicture(*form_->Model(), expected, 1, form_->CurrentDiagramScale());
  EXPECT_EQ(third, expected.Image());
  Select(form_->ld_listLB, 0, true);
  EXPECT_NE(form_->Bitmap()->Image(), third);
}

}  // namespace
}  // namespace fremoa::test
