// Load cases in the window: the case choice of the load form and the list, the 多雪区域
// box, the 表示 choice of combinations, and both kept in the design file.
#include <QCheckBox>
#include <QSpinBox>
#include <QStatusBar>

#include <utility>

#include "gfx/qimage_canvas.h"
#include "model/combinations.h"
#include "report/frame_drawing.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

// Items of the 荷重の種別 choice.
constexpr int kNone = 0, kG = 1, kP = 2, kW = 4;

class LoadCasesTest : public WindowTest {
 protected:
  void AddCaseLoad(const QString& name, int loadCase, int kind, int member, int kN, int first) {
    form_->ld_caseCB->setCurrentIndex(loadCase);
    AddLoad(name, kind, member, kN, first);
  }
  // A portal with sections, a G load on the beam, a W load on the left column and one
  // left 未分類.
  void MakeDesign() {
    Type(form_->rm_widthE, "600");
    Type(form_->rm_heightE, "300");
    AssignMembers();
    AddCaseLoad("g", kG, 1, 0, -2, 0);
    AddCaseLoad("w", kW, 0, 2, 3, 150);
    AddCaseLoad("x", kNone, 0, 0, -1, 300);
  }
  QStringList Shown() const {
    QStringList items;
    for (int i = 0; i < form_->base_showCB->count(); ++i) items << form_->base_showCB->itemText(i);
    return items;
  }
  QStringList Expected() const {
    QStringList names = {U("全荷重")};
    for (const LoadCombination& c : MakeCombinations(*form_->Model())) names << QString::fromStdString(c.name);
    return names;
  }
};

TEST_F(LoadCasesTest, CasesAndTheHeavySnowFlagAreSavedAndRestored) {
  MakeDesign();
  ASSERT_EQ(form_->Model()->GetLoadCount(), 3);
  const QStringList rows = LoadRows();
  EXPECT_TRUE(rows[0].startsWith(U("[G] g  "))) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith(U("[W] w  "))) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith(U("x  "))) << rows[2].toStdString();

  // Selecting a load shows its case; 変更 sets the one chosen, outdating the report.
  Select(form_->ld_listLB, 1, true);
  EXPECT_EQ(form_->ld_caseCB->currentIndex(), kW);
  Select(form_->ld_listLB, 2, true);
  EXPECT_EQ(form_->ld_caseCB->currentIndex(), kNone);
  form_->Button1->click();
  ASSERT_TRUE(form_->ReportIsCurrent());
  form_->ld_caseCB->setCurrentIndex(kP);
  form_->ld_changeB->click();
  EXPECT_EQ(form_->Model()->GetLoadCase(2), LoadCase::P);
  EXPECT_EQ(form_->Model()->GetLoadCase(1), LoadCase::W);  // the others keep theirs
  EXPECT_FALSE(form_->ReportIsCurrent());
  EXPECT_TRUE(LoadRows()[2].startsWith(U("[P] x  ")));

  form_->base_snowCK->click();
  EXPECT_TRUE(form_->Model()->GetHeavySnow());
  rec_.paths.push_back(QString::fromStdString(dir_.File("cases.rfd")));
  form_->SaveAs1->trigger();
  EXPECT_FALSE(form_->IsModified());
  form_->base_snowCK->click();  // the flag alone marks the design modified
  EXPECT_TRUE(form_->IsModified());
  form_->base_snowCK->click();

  form_->New1->trigger();
  EXPECT_EQ(form_->Model()->GetLoadCount(), 0);
  EXPECT_FALSE(form_->base_snowCK->isChecked());
  EXPECT_EQ(form_->ld_caseCB->currentIndex(), kNone);
  EXPECT_EQ(Shown(), QStringList{U("全荷重")});

  OpenDesign(dir_.File("cases.rfd"));
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  ASSERT_EQ(form_->Model()->GetLoadCount(), 3);
  EXPECT_EQ(form_->Model()->GetLoadCase(0), LoadCase::G);
  EXPECT_EQ(form_->Model()->GetLoadCase(1), LoadCase::W);
  EXPECT_EQ(form_->Model()->GetLoadCase(2), LoadCase::P);
  EXPECT_TRUE(form_->Model()->GetHeavySnow());
  EXPECT_TRUE(form_->base_snowCK->isChecked());
  EXPECT_TRUE(LoadRows()[1].startsWith(U("[W] w  ")));
  EXPECT_EQ(Shown(), Expected());
  EXPECT_FALSE(form_->IsModified());
}

TEST_F(LoadCasesTest, TheShowChoiceListsTheCombinationsAndDrawsTheChosenOne) {
  MakeDesign();
  const QStringList general = {U("全荷重"), U("長期"), U("短期 暴風時 左から"), U("短期 暴風時 右から")};
  EXPECT_EQ(Shown(), general);

  // The calculation shows the combination that governs the check, named under 表示.
  const QString governing = QString::fromStdString(GoverningDiagram(*form_->Model()));
  EXPECT_NE(governing, U("全荷重"));
  form_->Button1->click();
  ASSERT_EQ(form_->CurrentView(), TForm1::View::Moments);
  EXPECT_EQ(form_->base_showCB->currentText(), governing);
  QImageCanvas expected;
  expected.SetPenWidth(form_->Bitmap()->PenWidth());
  DrawCombinationDiagram(*form_->Model(), governing.toStdString(), expected, DiagramScale::Auto);
  EXPECT_EQ(form_->Bitmap()->Image(), expected.Image());

  // The picture of the calculation follows the choice, at once.
  Choose(form_->base_showCB, 0);
  const QImage all = form_->Bitmap()->Image().copy();
  Choose(form_->base_showCB, 3);
  const QImage fromRight = form_->Bitmap()->Image().copy();
  EXPECT_NE(fromRight, all);
  EXPECT_TRUE(form_->ReportIsCurrent());  // choosing changes nothing
  Choose(form_->base_showCB, 2);
  EXPECT_NE(form_->Bitmap()->Image(), fromRight);
  Choose(form_->base_showCB, 0);
  EXPECT_EQ(form_->Bitmap()->Image(), all);
  // A choice made by hand stays for the next calculation.
  form_->Button1->click();
  EXPECT_EQ(form_->base_showCB->currentText(), U("全荷重"));

  // The list follows the flag and the loads; a choice stays while its combination exists.
  Choose(form_->base_showCB, 3);
  form_->base_snowCK->click();
  EXPECT_EQ(Shown(), Expected());
  EXPECT_TRUE(Shown().contains(U("長期 常時")));
  EXPECT_EQ(form_->base_showCB->currentText(), U("短期 暴風時 右から"));
  Select(form_->ld_listLB, 1, true);
  form_->ld_deleteB->click();
  EXPECT_EQ(Shown(), (QStringList{U("全荷重"), U("長期 常時")}));
  EXPECT_EQ(form_->base_showCB->currentText(), U("全荷重"));
}

// The pattern choice beside the case: enabled only for a case that has patterns, kept with
// the load through the list and the file, and splitting the combinations; the notice on
// a load left 未分類 appears after the calculation and goes when the load has a case.
TEST_F(LoadCasesTest, PatternsAndTheUnclassifiedNotice) {
  MakeDesign();
  for (const auto& [item, enabled] : {std::pair{kNone, false}, {kG, false}, {kP, true}, {kW, true}}) {
    form_->ld_caseCB->setCurrentIndex(item);
    EXPECT_EQ(form_->ld_patternSB->isEnabled(), enabled) << item;
  }
  form_->ld_patternSB->setValue(2);
  AddCaseLoad("w2", kW, 0, 2, 4, 100);
  ASSERT_EQ(form_->Model()->GetLoadCount(), 4);
  EXPECT_EQ(form_->Model()->GetLoadPattern(3), 2);
  EXPECT_EQ(form_->Model()->GetLoadPattern(1), 1);
  EXPECT_TRUE(LoadRows()[3].startsWith(U("[W2] w2  "))) << LoadRows()[3].toStdString();
  EXPECT_TRUE(Shown().contains(U("短期 暴風時 W2 右から")));
  EXPECT_TRUE(Shown().contains(U("短期 暴風時 W1 左から")));
  Select(form_->ld_listLB, 1, true);
  EXPECT_EQ(form_->ld_patternSB->value(), 1);
  Select(form_->ld_listLB, 3, true);
  EXPECT_EQ(form_->ld_patternSB->value(), 2);

  form_->Button1->click();
  const QString notice = form_->statusBar()->currentMessage();
  EXPECT_TRUE(notice.contains(U("荷重 3「x」は未分類です。どの荷重の組合せにも断面検定にも入りません"))) << notice.toStdString();

  rec_.paths.push_back(QString::fromStdString(dir_.File("patterns.rfd")));
  form_->SaveAs1->trigger();
  form_->New1->trigger();
  EXPECT_EQ(form_->ld_patternSB->value(), 1);
  OpenDesign(dir_.File("patterns.rfd"));
  ASSERT_EQ(form_->Model()->GetLoadCount(), 4);
  EXPECT_EQ(form_->Model()->GetLoadPattern(3), 2);
  EXPECT_EQ(Shown(), Expected());

  // The 未分類 load given a case: no notice after the next calculation.
  Select(form_->ld_listLB, 2, true);
  form_->ld_caseCB->setCurrentIndex(kP);
  form_->ld_changeB->click();
  EXPECT_EQ(form_->Model()->GetLoadPattern(3), 2);  // the others keep their patterns
  form_->Button1->click();
  EXPECT_FALSE(form_->statusBar()->currentMessage().contains(U("未分類")));
}

}  // namespace
}  // namespace fremoa::test
