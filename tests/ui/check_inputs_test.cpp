// The section check's inputs: the steel grades and lengths on the member page and the
// self-weight box on the basic page, through the model, the sheet and the design file.
#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <QFile>

#include "platform/linefile.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class CheckInputsTest : public WindowTest {
 protected:
  // A portal of 600 x 300 cm with H sections and a load on the beam.
  void SmallPortal() {
    Type(form_->rm_widthE, "600");
    Type(form_->rm_heightE, "300");
    AssignMembers(0, 0);
    AddLoad("w", 1, 0, 10, 0, 600);
  }
  // The lines of the sheet's "▼断面検定" block for one member ("■梁" up to the next
  // separator), after a calculation.
  QStringList MemberBlock(const char* member) {
    form_->Button1->click();
    const QStringList lines = form_->ReportText().split('\n');
    const qsizetype check = lines.indexOf(U("▼断面検定"));
    EXPECT_GE(check, 0) << "no check block";
    const qsizetype start = lines.indexOf(U("■") + U(member), check);
    EXPECT_GE(start, 0) << member;
    QStringList block;
    for (qsizetype i = start; i >= 0 && i < lines.size() && !lines[i].startsWith("-----"); ++i) block << lines[i];
    return block;
  }
  QLineEdit* Length(int row, int which) const { return form_->bc_lengthE[row][which]; }
  static int GradeItem(QComboBox* combo, const char* name) { return combo->findText(U(name)); }
  const CheckSettings& Settings() const { return form_->Model()->GetCheckSettings(); }
  QStringList RowNames() const {
    QStringList names;
    for (QLabel* label : form_->bc_memberL) {
      if (!label->isHidden()) names << label->text();
    }
    return names;
  }
};

// The check's controls stand inside their pages, clear of every other control there.
TEST_F(CheckInputsTest, ControlsStandClearOfEachOtherOnTheirPages) {
  struct Page {
    QWidget* page;
    QStringList names;
  };
  QStringList memberPage = {"bc_columnGradeCB", "bc_beamGradeCB", "bc_columnGradeL", "bc_beamGradeL",
                            "bc_lengthMemberL", "bc_lbL", "bc_lkxL", "bc_lkyL"};
  for (int row = 1; row <= 4; ++row) {
    for (const char* prefix : {"bc_memberL", "bc_lbE", "bc_lkxE", "bc_lkyE"}) memberPage << prefix + QString::number(row);
  }
  // The bottom flange's lb on the rafters' rows (the gable's second and third).
  memberPage << "bc_lbBottomL" << "bc_lbBottomE2" << "bc_lbBottomE3";
  Choose(form_->rm_kouCB, 1);  // every row shown
  for (const Page& p : {Page{form_->TabSheet2, memberPage}, Page{form_->TabSheet4, {"base_selfWeightCK"}}}) {
    const QList<QWidget*> all = p.page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QString& name : p.names) {
      auto* widget = p.page->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
      ASSERT_NE(widget, nullptr) << name.toStdString();
      EXPECT_FALSE(widget->isHidden()) << name.toStdString();
      EXPECT_TRUE(p.page->rect().contains(widget->geometry())) << name.toStdString();
      for (QWidget* other : all) {
        if (other == widget || other->isHidden()) continue;
        EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
            << name.toStdString() << " / " << other->objectName().toStdString();
      }
    }
  }
  EXPECT_EQ(form_->base_selfWeightCK->text(), U("部材の自重を含める"));
  EXPECT_EQ(form_->findChild<QLabel*>("bc_lengthMemberL")->text(), U("部材"));
  EXPECT_EQ(form_->findChild<QLabel*>("bc_lbL")->text(), U("横補剛間隔\nlb [cm]"));
  EXPECT_EQ(Length(3, 2)->placeholderText(), U("既定"));
  EXPECT_TRUE(Length(3, 1)->toolTip().contains(U("右柱の構面内の座屈長さ lk_x [cm]。空欄は既定値 (K･h)")))
      << Length(3, 1)->toolTip().toStdString();
}

// Each grade choice starts with the default the section would get, then every grade;
// the rows of lengths are the frame type's members from the left base.
TEST_F(CheckInputsTest, ChoicesFollowTheSectionsAndTheFrameType) {
  QStringList grades;
  for (int i = 1; i < form_->bc_beamGradeCB->count(); ++i) grades << form_->bc_beamGradeCB->itemText(i);
  EXPECT_EQ(grades, (QStringList{"SS400", "SN400B", "STK400", "STKR400", "SSC400", "BCR295", "SM490A", "SN490B",
                                 "STK490", "STKR490"}));
  for (QComboBox* combo : {form_->bc_columnGradeCB, form_->bc_beamGradeCB}) {
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(0), U("既定"));  // no section yet
  }
  EXPECT_EQ(RowNames(), (QStringList{U("左柱"), U("梁"), U("右柱")}));

  AssignMembers(0, 1);
  EXPECT_EQ(form_->bc_columnGradeCB->itemText(0), U("既定 (SS400)"));
  EXPECT_EQ(form_->bc_beamGradeCB->itemText(0), U("既定 (SS400)"));
  Choose(form_->bc_selectCB, 1);  // a pipe column: its own default grade
  form_->SelectSection(0);
  form_->bc_columnB->click();
  EXPECT_EQ(form_->bc_columnGradeCB->itemText(0), U("既定 (STK400)"));
  EXPECT_EQ(form_->bc_columnGradeCB->currentIndex(), 0);

  Choose(form_->rm_kouCB, 1);
  EXPECT_EQ(RowNames(), (QStringList{U("左柱"), U("左梁"), U("右梁"), U("右柱")}));
  EXPECT_EQ(form_->bc_columnGradeCB->itemText(0), U("既定"));
  EXPECT_TRUE(rec_.messages.empty());
}

// A grade chosen reaches the model and the sheet; 既定 clears it again.
TEST_F(CheckInputsTest, AGradeChosenReachesTheModelAndTheSheet) {
  SmallPortal();
  form_->Button1->click();
  ASSERT_TRUE(form_->ReportIsCurrent());
  Choose(form_->bc_beamGradeCB, GradeItem(form_->bc_beamGradeCB, "SM490A"));
  EXPECT_EQ(Settings().beamGrade, "SM490A");
  EXPECT_EQ(Settings().columnGrade, "");
  EXPECT_TRUE(form_->IsModified());
  EXPECT_FALSE(form_->ReportIsCurrent());
  EXPECT_TRUE(MemberBlock("梁").contains(U("鋼種,SM490A,F＝325 [N/mm2]")));
  EXPECT_TRUE(MemberBlock("左柱").contains(U("鋼種,SS400 (既定値),F＝235 [N/mm2]")));

  Choose(form_->bc_columnGradeCB, GradeItem(form_->bc_columnGradeCB, "BCR295"));
  EXPECT_TRUE(MemberBlock("右柱").contains(U("鋼種,BCR295,F＝295 [N/mm2]")));
  Choose(form_->bc_beamGradeCB, 0);
  EXPECT_EQ(Settings().beamGrade, "");
  EXPECT_TRUE(MemberBlock("梁").contains(U("鋼種,SS400 (既定値),F＝235 [N/mm2]")));
  EXPECT_TRUE(rec_.messages.empty());
}

// A typed length is a positive number of cm (full-width forms too); a blank field is the
// default; anything else is refused visibly and the value in use stays.
TEST_F(CheckInputsTest, TypedLengthsAreTakenOrRefusedVisibly) {
  struct Case {
    const char* typed;
    std::optional<double> stored;  // the beam's lb afterwards
    const char* shown;             // the edit's text afterwards
    bool refused;
  };
  const Case cases[] = {
      {"300", 300.0, "300", false},
      {"２５０．５", 250.5, "250.5", false},
      {" 120,25 ", 120.25, "120.25", false},
      {"0", 300.0, "0", true},
      {"-50", 300.0, "-50", true},
      {"1.234", 300.0, "1.234", true},
      {"3m", 300.0, "3m", true},
      {"200000", 300.0, "200000", true},
      {"", std::nullopt, "", false},
      {"　", std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(true);
    if (c.refused) Type(Length(1, 0), "300");
    form_->SheetPane1->Clear();
    const bool modifiedBefore = form_->IsModified();
    Type(Length(1, 0), U(c.typed));
    EXPECT_EQ(Length(1, 0)->text(), U(c.shown));
    const auto beam = Settings().lengths.find("beam");
    EXPECT_EQ(beam == Settings().lengths.end() ? std::nullopt : beam->second.lb, c.stored);
    EXPECT_EQ(Length(1, 0)->property("refused").toBool(), c.refused);
    EXPECT_EQ(Length(1, 0)->styleSheet().isEmpty(), !c.refused);
    if (c.refused) {
      const QString message = form_->statusBar()->currentMessage();
      EXPECT_EQ(message, U("「梁の lb」に入力できるのは 0.01〜100000 cm の数 (小数点以下 2 桁まで)、または空欄 (既定値) "
                           "です。値は 300 のままです。"));
      EXPECT_EQ(Length(1, 0)->toolTip(), message);
      EXPECT_EQ(form_->IsModified(), modifiedBefore);
    } else {
      EXPECT_EQ(form_->IsModified(), c.stored.has_value());  // a blank new field changes nothing
    }
    EXPECT_TRUE(rec_.messages.empty());
  }
  // A refused default field says so; the other lengths of the member stay unset.
  Open(true);
  Type(Length(0, 2), "x");
  EXPECT_EQ(form_->statusBar()->currentMessage(),
            U("「左柱の lk_y」に入力できるのは 0.01〜100000 cm の数 (小数点以下 2 桁まで)、または空欄 (既定値) です。"
              "値は 既定値 のままです。"));
  EXPECT_TRUE(Settings().lengths.empty());
}

// Lengths typed reach the sheet; a blank field gives the default back.
TEST_F(CheckInputsTest, TypedLengthsReachTheSheet) {
  SmallPortal();
  EXPECT_TRUE(MemberBlock("梁").contains(U("600 [cm] (既定値：部材の長さ)、区間数 1")));
  // A blank field shows the length the check takes for it.
  EXPECT_EQ(Length(1, 0)->placeholderText(), U("既定 600"));
  EXPECT_EQ(Length(1, 2)->placeholderText(), U("既定 600"));
  EXPECT_EQ(Length(0, 2)->placeholderText(), U("既定 300"));
  // K·h, with K above 1 for a sway frame: whole cm in the field, the sheet's value in the
  // tool tip.
  const QString columnLkx = Length(0, 1)->placeholderText();
  ASSERT_TRUE(columnLkx.startsWith(U("既定 "))) << columnLkx.toStdString();
  EXPECT_GT(columnLkx.mid(3).toDouble(), 300.0);
  EXPECT_FALSE(columnLkx.contains('.'));
  const QString tip = Length(0, 1)->toolTip();
  const qsizetype at = tip.indexOf(U("今の既定値は "));
  ASSERT_GE(at, 0) << tip.toStdString();
  const double exact = tip.mid(at + 7).section(' ', 0, 0).toDouble();
  EXPECT_EQ(std::llround(exact), columnLkx.mid(3).toLongLong()) << tip.toStdString();
  Type(Length(1, 0), "150");
  Type(Length(2, 2), "200");
  EXPECT_EQ(Length(1, 2)->placeholderText(), U("既定 150"));  // the beam's lk_y follows lb
  Type(form_->rm_widthE, "700");
  EXPECT_EQ(Length(1, 1)->placeholderText(), U("既定 700"));
  Type(form_->rm_widthE, "600");
  EXPECT_EQ(Settings().lengths.at("beam").lb, 150.0);
  EXPECT_EQ(Settings().lengths.at("right_column").lky, 200.0);
  const QStringList beam = MemberBlock("梁");
  EXPECT_TRUE(beam.contains(U("150 [cm] (指定値)、区間数 4")));
  EXPECT_TRUE(beam.contains(U("150 [cm] (既定値：lb)")));  // the beam's lk_y follows lb
  EXPECT_TRUE(MemberBlock("右柱").contains(U("200 [cm] (指定値)")));
  EXPECT_TRUE(MemberBlock("左柱").contains(U("300 [cm] (既定値：柱の高さ、柱頭で構面外に支持)")));

  Type(Length(1, 0), "");
  Type(Length(2, 2), "");
  EXPECT_TRUE(Settings().lengths.empty());
  EXPECT_TRUE(MemberBlock("梁").contains(U("600 [cm] (既定値：部材の長さ)、区間数 1")));
  EXPECT_TRUE(rec_.messages.empty());
}

// The bottom flange's lb stands beside lb on the beam's row (not on the columns'); blank,
// it shows lb; typed, it reaches the model, the sheet and the file; a bad value is refused
// as the other lengths are.
TEST_F(CheckInputsTest, BottomFlangeLbBesideLb) {
  SmallPortal();
  constexpr int kBottom = 3;
  EXPECT_EQ(form_->findChild<QLabel*>("bc_lbBottomL")->text(), U("下フランジ\nlb [cm]"));
  EXPECT_TRUE(Length(0, kBottom)->isHidden());
  EXPECT_TRUE(Length(2, kBottom)->isHidden());
  ASSERT_FALSE(Length(1, kBottom)->isHidden());
  EXPECT_GT(Length(1, kBottom)->x(), Length(1, 0)->x());
  EXPECT_LT(Length(1, kBottom)->x(), Length(1, 1)->x());
  EXPECT_EQ(Length(1, kBottom)->placeholderText(), U("既定 600"));
  Type(Length(1, 0), "150");
  EXPECT_EQ(Length(1, kBottom)->placeholderText(), U("既定 150"));

  Type(Length(1, kBottom), "0");
  EXPECT_EQ(form_->statusBar()->currentMessage(),
            U("「梁の 下フランジ lb」に入力できるのは 0.01〜100000 cm の数 (小数点以下 2 桁まで)、または空欄 (既定値) "
              "です。値は 既定値 のままです。"));
  EXPECT_FALSE(Settings().lengths.at("beam").lbBottom.has_value());
  Type(Length(1, kBottom), "300");
  EXPECT_EQ(Settings().lengths.at("beam").lbBottom, 300.0);
  const QStringList beam = MemberBlock("梁");
  EXPECT_TRUE(beam.contains(U("▼lb (上フランジの横補剛間隔)")));
  EXPECT_TRUE(beam.contains(U("300 [cm] (指定値)、区間数 2")));

  const std::string path = SaveDesign("bottom.rfd");
  const std::vector<std::string> lines = ReadLineFile(path);
  const auto lb = std::find(lines.begin(), lines.end(), "lb,beam,150");
  ASSERT_NE(lb, lines.end());
  ASSERT_NE(lb + 1, lines.end());
  EXPECT_EQ(*(lb + 1), "lb_bottom,beam,300");
  form_->New1->trigger();
  EXPECT_TRUE(Length(1, kBottom)->text().isEmpty());
  OpenDesign(path);
  EXPECT_EQ(Length(1, kBottom)->text(), "300");
  EXPECT_TRUE(rec_.messages.empty());
}

// A refused length stops the next command until it is put right or Esc brings back the
// value in use; leaving the field by focus applies it as Return does.
TEST_F(CheckInputsTest, ARefusedLengthStopsTheNextCommand) {
  SmallPortal();
  Type(Length(1, 0), "300");
  Type(Length(1, 0), "3oo");
  form_->Button1->click();
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.startsWith(U("「梁の lb」の値が正しくないため、操作を中止しました。")))
      << rec_.messages[0].second.toStdString();
  EXPECT_FALSE(form_->ReportIsCurrent());
  // The grade choice is not taken either, and shows the model's grade again.
  Choose(form_->bc_beamGradeCB, GradeItem(form_->bc_beamGradeCB, "SM490A"));
  EXPECT_EQ(rec_.messages.size(), 2u);
  EXPECT_EQ(Settings().beamGrade, "");
  EXPECT_EQ(form_->bc_beamGradeCB->currentIndex(), 0);

  QTest::keyClick(Length(1, 0), Qt::Key_Escape);
  EXPECT_EQ(Length(1, 0)->text(), "300");
  EXPECT_TRUE(Length(1, 0)->styleSheet().isEmpty());
  EXPECT_FALSE(Length(1, 0)->toolTip().startsWith(U("「")));  // its own tip again

  // A value still being typed is applied before the command.
  Length(0, 1)->setText("450");
  form_->Button1->click();
  EXPECT_EQ(rec_.messages.size(), 2u);
  EXPECT_EQ(Settings().lengths.at("left_column").lkx, 450.0);
  EXPECT_TRUE(form_->ReportIsCurrent());

  form_->PageControl1->setCurrentWidget(form_->TabSheet2);
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  Length(2, 1)->setFocus(Qt::TabFocusReason);
  Length(2, 1)->setText("520");
  Length(2, 2)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Settings().lengths.at("right_column").lkx, 520.0);
}

// 部材の自重を含める: on for a new design, as saved for a file with the flag, off for a
// file without it; toggling it is a change of the design.
TEST_F(CheckInputsTest, SelfWeightIsOnForANewDesignAndAsTheFileSays) {
  QCheckBox* box = form_->base_selfWeightCK;
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(Settings().selfWeight);
  SmallPortal();
  form_->Button1->click();
  EXPECT_TRUE(form_->ReportText().contains(U("部材の自重を固定荷重として含みます。")));

  box->click();
  EXPECT_FALSE(Settings().selfWeight);
  EXPECT_TRUE(form_->IsModified());
  EXPECT_FALSE(form_->ReportIsCurrent());
  form_->Button1->click();
  EXPECT_FALSE(form_->ReportText().contains(U("部材の自重を固定荷重として含みます。")));
  const std::string off = SaveDesign("off.rfd");
  box->click();
  const std::string on = SaveDesign("on.rfd");
  EXPECT_EQ(ReadLineFile(on).back(), "self_weight,1");

  form_->New1->trigger();
  EXPECT_TRUE(box->isChecked());
  OpenDesign(off);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(Settings().selfWeight);
  EXPECT_FALSE(form_->IsModified());
  OpenDesign(on);
  EXPECT_TRUE(box->isChecked());
  // Another frame type is a new design.
  OpenDesign(off);
  Choose(form_->rm_kouCB, 1);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(Settings().selfWeight);

  // A file of an earlier version has no extension block: no self-weight.
  const std::string older = SourceDir() + "/examples/gable.rfd";
  ASSERT_TRUE(QFile::exists(QString::fromStdString(older)));
  ASSERT_EQ(ReadLineFile(older).back().rfind("LoadObject,", 0), 0u);
  OpenDesign(older);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(Settings().selfWeight);
  EXPECT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
}

// An opened file shows the grades and lengths it holds; they are saved and come back;
// another frame type or 新規作成 gives the defaults again.
TEST_F(CheckInputsTest, AFileShowsItsGradesAndLengths) {
  const std::string gable20 = SourceDir() + "/examples/gable20.rfd";
  ASSERT_TRUE(QFile::exists(QString::fromStdString(gable20)));
  OpenDesign(gable20);
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->bc_beamGradeCB->currentText(), "SN490B");
  EXPECT_EQ(form_->bc_columnGradeCB->currentText(), "SS400");
  EXPECT_EQ(RowNames(), (QStringList{U("左柱"), U("左梁"), U("右梁"), U("右柱")}));
  QStringList shown;
  for (int row = 0; row < 4; ++row) {
    for (int which = 0; which < 3; ++which) shown << Length(row, which)->text();
  }
  EXPECT_EQ(shown, (QStringList{"", "", "200", "155", "", "", "155", "", "", "", "", "200"}));
  EXPECT_FALSE(form_->IsModified());

  // Changed, saved and opened again.
  Choose(form_->bc_columnGradeCB, GradeItem(form_->bc_columnGradeCB, "STKR490"));
  Type(Length(1, 0), "");
  Type(Length(3, 1), "612.5");
  const CheckSettings changed = Settings();
  const std::string path = SaveDesign("changed.rfd");
  form_->New1->trigger();
  EXPECT_EQ(form_->bc_columnGradeCB->currentIndex(), 0);
  for (const auto& row : form_->bc_lengthE) {
    for (QLineEdit* edit : row) EXPECT_TRUE(edit->text().isEmpty());
  }
  OpenDesign(path);
  EXPECT_EQ(Settings(), changed);
  EXPECT_EQ(form_->bc_columnGradeCB->currentText(), "STKR490");
  EXPECT_TRUE(Length(1, 0)->text().isEmpty());
  EXPECT_EQ(Length(3, 1)->text(), "612.5");

  // A grade this version does not know is shown as it is, and kept until another is chosen.
  std::vector<std::string> lines = ReadLineFile(path);
  for (std::string& line : lines) {
    if (line == "grade,beam,SN490B") line = "grade,beam,SX999";
  }
  WriteLineFile(dir_.File("unknown.rfd"), lines);
  OpenDesign(dir_.File("unknown.rfd"));
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->bc_beamGradeCB->currentText(), U("SX999 (不明な鋼種)"));
  EXPECT_EQ(Settings().beamGrade, "SX999");
  Choose(form_->bc_beamGradeCB, 0);
  EXPECT_EQ(Settings().beamGrade, "");
  EXPECT_EQ(form_->bc_beamGradeCB->findText(U("SX999 (不明な鋼種)")), -1);

  // The portal: its own rows, the gable's settings gone.
  Choose(form_->rm_kouCB, 0);
  EXPECT_EQ(RowNames(), (QStringList{U("左柱"), U("梁"), U("右柱")}));
  CheckSettings fresh;
  fresh.selfWeight = true;
  EXPECT_EQ(Settings(), fresh);
  EXPECT_EQ(form_->bc_beamGradeCB->currentIndex(), 0);
  EXPECT_TRUE(Length(2, 1)->text().isEmpty());
}

}  // namespace
}  // namespace fremoa::test
