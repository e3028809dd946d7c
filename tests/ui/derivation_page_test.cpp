// The load derivation's page 荷重の算定: its fields reach the model and the sheet at once, a
// figure out of range is refused and changes nothing, a generator is on when all its
// figures are given, the derived loads stand greyed after the entered ones in the load list
// and are never changed or deleted there, and a design file brings its figures with it.
#include <QCheckBox>
#include <QFile>

#include "model/derived_loads.h"
#include "platform/linefile.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class DerivationPageTest : public WindowTest {
 protected:
  // The portal example through ファイル › 開く: its sections and its four loads.
  // With 自動計算 on, as the window starts for its users.
  void OpenExample() {
    if (!form_->base_autoCK->isChecked()) form_->base_autoCK->click();
    OpenDesign(SourceDir() + "/examples/portal.rfd");
  }
  void AllFigures() {
    Type(form_->dv_spacingE, "600");
    Type(form_->dv_snowDepthE, "30");
    Type(form_->dv_snowUnitE, "20");
    Type(form_->dv_windSpeedE, "34");
    Choose(form_->dv_windClassCB, 3);
    Type(form_->dv_seismicZE, "1.0");
    Type(form_->dv_seismicC0E, "0.2");
    Choose(form_->dv_soilCB, 2);
  }
  const derive::Figures& Figures() const { return form_->Model()->GetFigures(); }
  QStringList DerivedRows() const {
    QStringList rows;
    for (int i = 0; i < form_->ld_listLB->count(); ++i) {
      if (form_->ld_listLB->item(i)->data(Qt::UserRole).toBool()) rows << form_->ld_listLB->item(i)->text();
    }
    return rows;
  }
};

// The page stands among the others with its fields clear of each other.
TEST_F(DerivationPageTest, ThePageAndItsFields) {
  EXPECT_EQ(form_->PageControl1->tabText(form_->PageControl1->indexOf(form_->TabSheet5)), U("荷重の算定"));
  form_->PageControl1->setCurrentWidget(form_->TabSheet5);
  const QList<QWidget*> all = form_->TabSheet5->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : all) {
    if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w)) continue;  // the groups' frames hold the fields
    EXPECT_TRUE(form_->TabSheet5->rect().contains(w->geometry())) << w->objectName().toStdString();
    for (QWidget* other : all) {
      if (other == w || (qobject_cast<QFrame*>(other) && !qobject_cast<QLabel*>(other))) continue;
      EXPECT_FALSE(w->geometry().intersects(other->geometry()))
          << w->objectName().toStdString() << " / " << other->objectName().toStdString();
    }
  }
  EXPECT_EQ(form_->dv_windClassCB->count(), 5);
  EXPECT_EQ(form_->dv_soilCB->itemText(2), U("第2種地盤"));
  EXPECT_TRUE(form_->dv_spacingE->toolTip().contains(U("10〜5000 cm の数")));
  EXPECT_TRUE(Figures().Empty());
}

// Figures typed on the page reach the model; the derived loads follow the entered ones in
// the load list, greyed, and the sheet shows their derivation at once (自動計算).
TEST_F(DerivationPageTest, FiguresReachTheModelTheListAndTheSheet) {
  OpenExample();
  ASSERT_TRUE(form_->ReportIsCurrent());
  EXPECT_FALSE(form_->ReportText().contains(U("▼荷重の算定")));
  AllFigures();
  EXPECT_EQ(Figures(), (derive::Figures{600, derive::SnowFigures{30, 20, false}, derive::WindFigures{34, 3},
                                        derive::SeismicFigures{1.0, 0.2, 2}}));
  EXPECT_TRUE(rec_.messages.empty());
  EXPECT_TRUE(form_->ReportIsCurrent());
  const QString sheet = form_->ReportText();
  EXPECT_TRUE(sheet.contains(U("▼荷重の算定")));
  EXPECT_TRUE(sheet.contains(U("0.2×51＝10.2 [kN]")));
  EXPECT_TRUE(sheet.contains(U("荷重名：風上壁面 W2(算定) >>左柱の等分布荷重")));

  ASSERT_EQ(form_->ld_listLB->count(), 4 + 10);
  const QStringList derived = DerivedRows();
  ASSERT_EQ(derived.size(), 10);
  EXPECT_EQ(derived.front(), U("[S] 積雪(算定)  3.6 kN/m  梁 0–6 m"));
  EXPECT_EQ(derived.back(), U("[K] 地震力(算定)  −10.2 kN  左柱 3.5 m"));
  EXPECT_EQ(form_->ld_listLB->item(4)->foreground().color(), QColor(Qt::gray));
  EXPECT_TRUE(form_->ld_listLB->item(4)->toolTip().contains(U("ここでは変更・削除できません")));
  EXPECT_TRUE(form_->dv_summaryL->text().contains(U("地震: Ci＝0.2、W＝51 kN、Q＝10.2 kN、荷重 1 個")));
  // The combinations to show follow the wind's patterns.
  EXPECT_GE(form_->base_showCB->findText(U("短期 暴風時 W2 右から")), 0);

  // A frame of another span: the derived loads follow (the snow over 8 m, W = 63 kN).
  Type(form_->rm_widthE, "800");
  EXPECT_EQ(DerivedRows().front(), U("[S] 積雪(算定)  3.6 kN/m  梁 0–8 m"));
  EXPECT_TRUE(form_->ReportText().contains(U("0.2×63＝12.6 [kN]")));
  // And the self-weight on: W takes the beam's and the columns' upper halves.
  form_->base_selfWeightCK->click();
  EXPECT_TRUE(form_->ReportIsCurrent());
  EXPECT_FALSE(DerivedRows().back().contains(U("12.6 kN")));

  // Blank fields take a generator away.
  Type(form_->dv_windSpeedE, "");
  EXPECT_FALSE(Figures().wind);
  EXPECT_EQ(DerivedRows().size(), 2);
  EXPECT_TRUE(form_->dv_summaryL->text().contains(U("風: 基準風速と地表面粗度区分の両方を入れると算定します。")));
  // Without the spacing, neither the snow nor the wind is the model's, whatever is typed.
  Type(form_->dv_windSpeedE, "34");
  Type(form_->dv_spacingE, "");
  EXPECT_FALSE(Figures().snow);
  EXPECT_FALSE(Figures().wind);
  EXPECT_TRUE(Figures().seismic);
  EXPECT_TRUE(form_->dv_summaryL->text().contains(U("積雪: 骨組の間隔を入れると算定します。")));
  Type(form_->dv_spacingE, "600");
  EXPECT_TRUE(Figures().snow && Figures().wind);
  // The snow guards and the classes are choices of their own.
  form_->dv_snowGuardsCK->click();
  EXPECT_TRUE(Figures().snow->guards);
  Choose(form_->dv_soilCB, 0);
  EXPECT_FALSE(Figures().seismic);
  EXPECT_TRUE(rec_.messages.empty());
}

// A figure out of range, or no number, is refused as the other pages refuse a value: the
// field turns red, the status bar says what it takes, the value in use stays, and the next
// command stops until it is put right or Esc brings the value back.
TEST_F(DerivationPageTest, AFigureOutOfRangeIsRefusedAndChangesNothing) {
  OpenExample();
  AllFigures();
  const derive::Figures before = Figures();
  const QString sheet = form_->ReportText();
  const struct {
    QLineEdit* edit;
    const char* text;
    const char* message;
  } cases[] = {
      {form_->dv_spacingE, "9.9", "「骨組の間隔」に入力できるのは 10〜5000 cm の数 (小数点以下 3 桁まで)、または空欄 (算定しない) です。値は 600 のままです。"},
      {form_->dv_spacingE, "5000.001", "10〜5000 cm"},
      {form_->dv_snowDepthE, "0.9", "「垂直積雪量」に入力できるのは 1〜1000 cm の数"},
      {form_->dv_snowDepthE, "1001", "値は 30 のままです。"},
      {form_->dv_snowUnitE, "19.99", "「積雪の単位荷重」に入力できるのは 20〜50 N/m2/cm の数"},
      {form_->dv_snowUnitE, "50.5", "20〜50 N/m2/cm"},
      {form_->dv_windSpeedE, "29.9", "「基準風速 V0」に入力できるのは 30〜46 m/s の数"},
      {form_->dv_windSpeedE, "46.1", "値は 34 のままです。"},
      {form_->dv_seismicZE, "0.69", "「地震地域係数 Z」に入力できるのは 0.7〜1 の数"},
      {form_->dv_seismicZE, "1.01", "値は 1 のままです。"},
      {form_->dv_seismicC0E, "0.19", "「標準せん断力係数 C0」に入力できるのは 0.2〜1 の数"},
      {form_->dv_seismicC0E, "1.5", "値は 0.2 のままです。"},
      {form_->dv_seismicC0E, "abc", "0.2〜1 の数"},
      {form_->dv_seismicC0E, "0.2.1", "0.2〜1 の数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString shown = c.edit->text();
    Type(c.edit, U(c.text));
    EXPECT_TRUE(c.edit->property("refused").toBool());
    EXPECT_FALSE(c.edit->styleSheet().isEmpty());
    EXPECT_TRUE(form_->statusBar()->currentMessage().contains(U(c.message))) << form_->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(Figures(), before);
    QTest::keyClick(c.edit, Qt::Key_Escape);
    EXPECT_EQ(c.edit->text(), shown);
    EXPECT_TRUE(c.edit->styleSheet().isEmpty());
  }
  EXPECT_EQ(form_->ReportText(), sheet);
  // Full-width digits are taken as the window takes them everywhere.
  Type(form_->dv_windSpeedE, U("３８"));
  EXPECT_EQ(Figures().wind->V0, 38);
  // A refused figure stops the next command.
  Type(form_->dv_seismicZE, "2");
  form_->Button1->click();
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.startsWith(U("「地震地域係数 Z」の値が正しくないため、操作を中止しました。")));
}

// Derived rows are shown when chosen but never put into the form, changed or deleted.
TEST_F(DerivationPageTest, DerivedRowsAreNeitherChangedNorDeleted) {
  OpenExample();
  AllFigures();
  const QString name = form_->ld_nameE->text();
  Select(form_->ld_listLB, 7, true);  // 風上屋根面 W1(算定)
  EXPECT_EQ(form_->CurrentView(), TForm1::View::Load);
  EXPECT_EQ(form_->LoadShown(), 7);
  EXPECT_EQ(form_->ld_nameE->text(), name);  // the form keeps what it had
  form_->ld_changeB->click();
  form_->ld_deleteB->click();
  ASSERT_EQ(rec_.messages.size(), 2u);
  EXPECT_EQ(rec_.messages[0].second, U("「風上屋根面 W1(算定)」は算定した荷重なので変更できません。\n「荷重の算定」のページで数値を変えてください。"));
  EXPECT_EQ(rec_.messages[1].second, U("「風上屋根面 W1(算定)」は算定した荷重なので削除できません。\n「荷重の算定」のページで数値を変えてください。"));
  EXPECT_TRUE(rec_.questions.isEmpty());  // no 削除しますか？
  EXPECT_EQ(form_->Model()->GetLoadCount(), 4);
  EXPECT_EQ(form_->Model()->GetDerivedCount(), 10);
  // The derived loads are not among the 20 the design may enter.
  for (int i = 0; i < 16; ++i) AddLoad(U("追加"), 0, 0, 1, 100);
  EXPECT_EQ(form_->Model()->GetLoadCount(), 20);
  EXPECT_EQ(form_->ld_listLB->count(), 30);
}

// Saved, the figures are lines of the design file; opened, they are the page's again.
TEST_F(DerivationPageTest, DesignFilesBringTheirFigures) {
  OpenExample();
  AllFigures();
  Type(form_->dv_spacingE, "455.5");
  const std::string path = SaveDesign("figures.rfd");
  const std::vector<std::string> lines = ReadLineFile(path);
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"spacing,455.5", "snow,30,20", "wind,34,3", "seismic,1,0.2,2"}));
  // A new design clears the page; the file fills it again.
  form_->New1->trigger();
  EXPECT_TRUE(form_->dv_spacingE->text().isEmpty());
  EXPECT_EQ(form_->dv_soilCB->currentIndex(), 0);
  EXPECT_EQ(form_->ld_listLB->count(), 0);
  OpenDesign(path);
  EXPECT_EQ(form_->dv_spacingE->text(), "455.5");
  EXPECT_EQ(form_->dv_seismicZE->text(), "1");
  EXPECT_EQ(form_->dv_windClassCB->currentIndex(), 3);
  EXPECT_EQ(form_->dv_soilCB->currentIndex(), 2);
  EXPECT_EQ(form_->ld_listLB->count(), 14);
  EXPECT_FALSE(form_->IsModified());

  // A file with a figure out of range is refused as the command line refuses it, naming
  // the file and the line, and the window keeps its design.
  std::vector<std::string> bad = lines;
  bad.back() = "seismic,1.5,0.2,2";
  const std::string badPath = dir_.File("bad.rfd");
  WriteLineFile(badPath, bad);
  OpenDesign(badPath);
  ASSERT_FALSE(rec_.messages.empty());
  EXPECT_TRUE(rec_.messages.back().second.endsWith(
      QString::fromStdString(std::to_string(lines.size()) + " 行目を読めません: 地震地域係数 Z「1.5」が 0.7〜1 の範囲にありません。")))
      << rec_.messages.back().second.toStdString();
  EXPECT_EQ(form_->dv_spacingE->text(), "455.5");
}

}  // namespace
}  // namespace fremoa::test
