// The basic page's choice of diagram: M, N, Q or the deflected shape, drawn by the
// calculation and redrawn at once while the calculation's picture is shown.
#include "gfx/qimage_canvas.h"
#include "report/force_diagram.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class DiagramChoiceTest : public WindowTest {
 protected:
  void PrepareDesign() {
    Type(form_->rm_widthE, "600");
    Type(form_->rm_heightE, "350");
    AssignMembers(0, 1);
    AddLoad("P1", 0, 0, 10, 250);
    AddLoad("H1", 0, 2, 8, 200);
  }
  QImage Expected(DiagramKind kind) {
    QImageCanvas c;
    c.SetPenWidth(form_->Bitmap()->PenWidth());
    DrawDiagram(*form_->Model(), c, kind);
    return c.Image();
  }
};

TEST_F(DiagramChoiceTest, ChoosingADiagramDrawsIt) {
  const TRadioGroup* rg = form_->base_diagramRG;
  ASSERT_EQ(rg->Count(), 4);
  EXPECT_EQ(rg->ItemCaption(3), U("変形"));
  EXPECT_EQ(rg->ItemIndex(), 0);  // M, as before
  // On the basic page beside the others, over none of them.
  for (const QObject* o : form_->TabSheet4->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && w != rg && w->isVisibleTo(form_->TabSheet4)) {
      EXPECT_FALSE(w->geometry().intersects(rg->geometry())) << w->objectName().toStdString();
    }
  }
  EXPECT_LE(rg->geometry().bottom(), form_->TabSheet4->height());

  PrepareDesign();
  form_->Button1->click();
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  const QImage moments = form_->Bitmap()->Image();
  EXPECT_EQ(moments, Expected(DiagramKind::Moment));

  // Shown at once, in place of the moments; the report stays as it was.
  form_->base_diagramRG->ClickItem(2);
  EXPECT_EQ(form_->Bitmap()->Image(), Expected(DiagramKind::Shear));
  EXPECT_NE(form_->Bitmap()->Image(), moments);
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Moments);
  EXPECT_TRUE(form_->ReportIsCurrent());

  // The choice stays for the next calculations, and at another line width.
  form_->base_RG1->ClickItem(1);
  EXPECT_EQ(form_->Bitmap()->Image(), Expected(DiagramKind::Shear));
  form_->Button2->click();
  EXPECT_EQ(form_->Bitmap()->Image(), Expected(DiagramKind::Shear));

  // With the frame shown, a choice waits for the calculation.
  Type(form_->rm_heightE, "400");
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Frame);
  const QImage frame = form_->Bitmap()->Image();
  form_->base_diagramRG->ClickItem(3);
  EXPECT_EQ(form_->Bitmap()->Image(), frame);
  form_->Button1->click();
  EXPECT_EQ(form_->Bitmap()->Image(), Expected(DiagramKind::Deformation));
  EXPECT_NE(form_->Bitmap()->Image(), Expected(DiagramKind::Axial));
}

}  // namespace
}  // namespace fremoa::test
