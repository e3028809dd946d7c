// Start-up, the Tagged inputs, frame type and member selection.
#include <QMenuBar>
#include <QTabWidget>

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "gfx/qimage_canvas.h"
#include "sections/kouzailist.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

TEST_F(WindowTest, StartsWithThePortalFrameTheFirstTableAndDefaultInputs) {
  TForm1& f = *form_;
  EXPECT_EQ(f.windowTitle(), U("フレモア　varβ"));
  EXPECT_EQ(f.font().pixelSize(), 12);
  ASSERT_EQ(f.PageControl1->count(), 5);
  EXPECT_EQ(f.PageControl1->tabText(0), U("基本設定"));
  EXPECT_EQ(f.PageControl1->tabText(1), U("ラーメン構造"));
  EXPECT_EQ(f.PageControl1->tabText(2), U("梁と柱の部材"));
  EXPECT_EQ(f.PageControl1->tabText(3), U("荷重"));
  EXPECT_EQ(f.PageControl1->tabText(4), U("荷重の算定"));
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet4);

  ASSERT_NE(dynamic_cast<Tmongata_pin*>(f.Model()), nullptr);
  EXPECT_EQ(f.rm_kouCB->currentIndex(), 0);
  for (QLineEdit* e : {f.rm_heightE, f.rm_widthE, f.rm_beamE, f.rm_columnE}) EXPECT_EQ(e->text(), "100");
  for (QScrollBar* b : {f.rm_heightSB, f.rm_widthSB, f.rm_beamSB, f.rm_columnSB}) EXPECT_EQ(b->value(), 100);
  for (QLineEdit* e : {f.ld_sizeE, f.ld_lengthE, f.ld_lengthE2}) EXPECT_EQ(e->text(), "0");
  EXPECT_EQ(f.ld_tonL->text(), "0ton");
  EXPECT_TRUE(f.ld_nameE->text().isEmpty());
  EXPECT_TRUE(f.Label11->isHidden());
  EXPECT_TRUE(f.ld_lengthE2->isHidden());
  EXPECT_TRUE(f.ld_lengthSB2->isHidden());
  EXPECT_EQ(f.LengthLimit(), 100);
  EXPECT_EQ(f.bc_columnE->text(), U("選択なし"));
  EXPECT_EQ(f.bc_beamE->text(), U("選択なし"));

  // The table files in name order, the first one listed without its header.
  ASSERT_EQ(f.bc_selectCB->count(), 4);
  EXPECT_EQ(f.bc_selectCB->itemText(0), U(kHTableName));
  EXPECT_EQ(f.bc_selectCB->currentIndex(), 0);
  ASSERT_EQ(f.SectionFilter()->rowCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SectionRowText(i).toStdString(), kHTable[i + 1]);
  EXPECT_EQ(f.SectionTable()->Count(), 4);

  // The empty frame is drawn and shown at half size.
  EXPECT_EQ(f.SourceRect(), (TRectI{0, 0, 800, 600}));
  EXPECT_FALSE(AllWhite(f.Image1->Picture()));
  EXPECT_TRUE(f.StartupNotice().isEmpty());
  EXPECT_TRUE(rec_.messages.empty());
}

TEST_F(WindowTest, ControlsCarryTheirNamesCaptionsTagsAndRanges) {
  struct Bar {
    const char* name;
    int tag, min, max;
  };
  for (const Bar& b : {Bar{"rm_heightSB", 10, 100, 1500}, Bar{"rm_widthSB", 11, 100, 2000},
                       Bar{"rm_beamSB", 12, 100, 2000}, Bar{"rm_columnSB", 13, 100, 1500},
                       Bar{"ld_sizeSB", 14, -100, 100}, Bar{"ld_lengthSB", 15, 0, 100},
                       Bar{"ld_lengthSB2", 16, 0, 100}}) {  // the load lengths: the 100 cm span
    auto* bar = form_->findChild<QScrollBar*>(b.name);
    ASSERT_NE(bar, nullptr) << b.name;
    EXPECT_EQ(bar->property("Tag").toInt(), b.tag) << b.name;
    EXPECT_EQ(bar->minimum(), b.min) << b.name;
    EXPECT_EQ(bar->maximum(), b.max) << b.name;
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);
    auto* edit = form_->findChild<QLineEdit*>(QString::fromLatin1(b.name).replace("SB", "E"));
    ASSERT_NE(edit, nullptr) << b.name;
    EXPECT_EQ(edit->property("Tag").toInt(), b.tag - 10) << b.name;
  }
  struct Caption {
    const char* name;
    const char* text;
  };
  for (const Caption& c : {Caption{"Button1", "荷重描画及び計算C"}, Caption{"Button2", "荷重描画及び計算E"},
                           Caption{"Button3", "拡大①"}, Caption{"Button4", "拡大②"}, Caption{"Button5", "通常"},
                           Caption{"Button6", "CSV出力"}, Caption{"base_saveB1", "セーブ"},
                           Caption{"base_loadB1", "ロード"}, Caption{"bc_columnB", "▼柱の部材にする"},
                           Caption{"bc_beamB", "▼梁の部材にする"}, Caption{"ld_addB", "追加"},
                           Caption{"ld_deleteB", "削除"}}) {
    auto* button = form_->findChild<QPushButton*>(c.name);
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->text(), U(c.text));
  }
  EXPECT_EQ(form_->Image1->size(), QSize(400, 300));
  EXPECT_EQ(form_->Image1->mapTo(form_->Client, QPoint(0, 0)), QPoint(8, 8));
  // The report pane beside it, beyond the splitter's handle, as high as the picture.
  EXPECT_EQ(QRect(form_->SheetPane1->mapTo(form_->Client, QPoint(0, 0)), form_->SheetPane1->size()),
            QRect(416, 8, 265, 300));
  EXPECT_TRUE(form_->SheetPane1->Typeset()->isReadOnly());
  EXPECT_TRUE(form_->Memo1->isReadOnly());
  EXPECT_EQ(form_->ld_kindRG->ItemIndex(), 0);
  EXPECT_EQ(form_->ld_positionRG->ItemCaption(2), U("左柱"));
  EXPECT_EQ(form_->base_RG1->ItemIndex(), 0);
  EXPECT_EQ(form_->base_scaleRG->ItemIndex(), 0);
  EXPECT_EQ(form_->base_scaleRG->ItemCaption(1), U("固定"));
  // The scale choice stands beside the line width, clear of the other groups.
  for (const char* other : {"Bevel3", "base_RG1", "Bevel4", "Bevel2"}) {
    auto* widget = form_->TabSheet4->findChild<QWidget*>(other);
    ASSERT_NE(widget, nullptr) << other;
    EXPECT_FALSE(widget->geometry().intersects(form_->base_scaleRG->geometry())) << other;
  }
  EXPECT_TRUE(form_->TabSheet4->rect().contains(form_->base_scaleRG->geometry()));

  QStringList menu;
  for (QAction* top : form_->menuBar()->actions()) {
    menu << top->text();
    for (QAction* a : top->menu()->actions()) menu << (a->isSeparator() ? "-" : a->text());
  }
  EXPECT_EQ(menu, (QStringList{U("ﾌｧｲﾙ(&F)"), U("新規作成(&N)"), U("開く(&O)..."), U("保存(&A)..."), U("CVS出力（&S）"),
                               "-", U("印刷プレビュー(&V)..."), U("印刷(&P)..."), "-", U("終了(&X)"), U("ﾍﾙﾌﾟ(&H)"), U("目次(&C)"),
                               U("著作権及び免責事項"), U("ﾊﾞｰｼﾞｮﾝ情報(&A)...")}));
}

// Text typed into a Tagged edit: a number in range is taken (full-width forms too); any
// other text is refused aloud, and the value in use stays in the model and the scroll bar.
TEST_F(WindowTest, TypedValuesAreTakenOrRefusedVisibly) {
  struct Case {
    const char* edit;
    const char* typed;
    const char* shown;  // the edit's text afterwards
    int bar;            // the scroll bar afterwards
    const char* allowed;  // in the status bar when refused, else nullptr
  };
  const Case cases[] = {
      {"rm_widthE", "６００", "600", 600, nullptr},
      {"rm_widthE", " 2000 ", "2000", 2000, nullptr},
      {"rm_widthE", "250.7", "250.7", 100, "100〜2000 cm の整数"},
      {"rm_widthE", "3.5m", "3.5m", 100, "100〜2000 cm の整数"},
      {"rm_widthE", "abc", "abc", 100, "100〜2000 cm の整数"},
      {"rm_widthE", "", "", 100, "100〜2000 cm の整数"},
      {"rm_heightE", "1600", "1600", 100, "100〜1500 cm の整数"},
      {"rm_columnE", "50", "50", 100, "100〜1500 cm の整数"},
      {"ld_sizeE", "−2.5", "-2.5", -3, nullptr},
      {"ld_sizeE", "－２，５", "-2.5", -3, nullptr},
      {"ld_sizeE", "0.001", "0.001", 0, nullptr},
      {"ld_sizeE", "-150", "-150", 0, "-100〜100 kN の数 (小数点以下 3 桁まで)"},
      {"ld_sizeE", "1.0005", "1.0005", 0, "-100〜100 kN の数 (小数点以下 3 桁まで)"},
      {"ld_lengthE", "150", "150", 0, "0〜100 cm の整数"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " <- " + c.typed);
    Open(true);
    auto* edit = form_->findChild<QLineEdit*>(c.edit);
    auto* bar = form_->findChild<QScrollBar*>(QString::fromLatin1(c.edit).replace("E", "SB"));
    Type(edit, U(c.typed));
    EXPECT_EQ(edit->text(), U(c.shown));
    EXPECT_EQ(bar->value(), c.bar);
    EXPECT_EQ(edit->property("refused").toBool(), c.allowed != nullptr);
    EXPECT_EQ(edit->styleSheet().isEmpty(), c.allowed == nullptr);
    if (c.allowed) {
      EXPECT_TRUE(form_->statusBar()->currentMessage().contains(U(c.allowed)))
          << form_->statusBar()->currentMessage().toStdString();
      EXPECT_FALSE(form_->IsModified());
    }
    EXPECT_TRUE(rec_.messages.empty());
  }
  // The geometry in the model follows an accepted value only.
  Open(true);
  Type(form_->rm_widthE, U("６００"));
  EXPECT_EQ(form_->Model()->GetWidth(), 600);
  Type(form_->rm_widthE, U("250.7"));
  EXPECT_EQ(form_->Model()->GetWidth(), 600);
  // A refused field comes back to the value in use with Esc, and a good value clears it.
  QTest::keyClick(form_->rm_widthE, Qt::Key_Escape);
  EXPECT_EQ(form_->rm_widthE->text(), "600");
  EXPECT_TRUE(form_->rm_widthE->styleSheet().isEmpty());
  // The exact size reaches the load: -2.5 kN is -2500 N, in kN/m and t/m for a distributed load.
  Type(form_->ld_sizeE, U("−2.5"));
  EXPECT_EQ(form_->LoadSizeN(), -2500);
  EXPECT_EQ(form_->ld_tonL->text(), "-0.255ton");
  form_->ld_kindRG->ClickItem(1);
  EXPECT_EQ(form_->ld_tonL->text(), "-0.255ton/m");
  EXPECT_EQ(form_->findChild<QLabel*>("Label9")->text(), U("荷重の大きさ(ｋN/m)"));
  form_->ld_nameE->setText(U("屋根荷重"));
  form_->ld_addB->click();
  ASSERT_EQ(form_->Model()->GetLoadCount(), 1);
  EXPECT_EQ(form_->Model()->GetLoad(0).GetSize(0), -2500);
  EXPECT_EQ(form_->ld_listLB->item(0)->text(), U("屋根荷重  −2.5 kN/m  梁 0–6 m"));
  // A size of 0 is not a load.
  Type(form_->ld_sizeE, "0");
  form_->ld_addB->click();
  EXPECT_EQ(form_->Model()->GetLoadCount(), 1);
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_TRUE(rec_.messages[0].second.contains(U("0 です")));
}

TEST_F(WindowTest, SizeInTonnes) {
  for (const auto& [kN, shown] : {std::pair{10, "1.02ton"}, {49, "5ton"}, {-100, "-10.204ton"}, {0, "0ton"}}) {
    form_->ld_sizeSB->setValue(kN == 0 ? 1 : 0);
    form_->ld_sizeSB->setValue(kN);
    EXPECT_EQ(form_->ld_tonL->text(), shown) << kN;
    EXPECT_EQ(form_->ld_sizeE->text(), QString::number(kN));
  }
}

TEST_F(WindowTest, LoadLengthsAreHeldWithinTheMemberLength) {
  Type(form_->rm_widthE, "500");
  form_->ld_positionRG->ClickItem(0);  // the beam: 500 cm
  EXPECT_EQ(form_->LengthLimit(), 500);
  Type(form_->ld_lengthE, "500");
  Type(form_->ld_lengthE, "600");
  EXPECT_EQ(form_->ld_lengthSB->value(), 500);
  EXPECT_TRUE(form_->statusBar()->currentMessage().contains(U("0〜500 cm の整数")));
  Type(form_->ld_lengthE, "-5");
  EXPECT_EQ(form_->ld_lengthSB->value(), 500);
  QTest::keyClick(form_->ld_lengthE, Qt::Key_Escape);

  // A column on a frame 300 cm high pulls a first length of 450 down to 300.
  Type(form_->ld_lengthE, "450");
  Type(form_->rm_heightE, "300");
  form_->ld_positionRG->ClickItem(1);
  EXPECT_EQ(form_->LengthLimit(), 300);
  EXPECT_EQ(form_->ld_lengthSB->maximum(), 300);
  EXPECT_EQ(form_->ld_lengthSB2->maximum(), 300);
  EXPECT_EQ(form_->ld_lengthSB->value(), 300);
  EXPECT_EQ(form_->ld_lengthE->text(), "300");
}

TEST_F(WindowTest, MovingTheBeamScrollBarMovesWidthAndBeamOfThePortalFrame) {
  form_->rm_beamSB->setValue(700);
  EXPECT_EQ(form_->Model()->GetWidth(), 700);
  EXPECT_EQ(form_->Model()->GetBeamLength(), 700);
  EXPECT_EQ(form_->rm_widthSB->value(), 700);
  EXPECT_EQ(form_->rm_widthE->text(), "700");
  EXPECT_EQ(form_->rm_beamE->text(), "700");
  EXPECT_EQ(form_->rm_heightE->text(), "100");
}

TEST_F(WindowTest, GableGeometryRulesReachTheInputs) {
  Choose(form_->rm_kouCB, 1);
  ASSERT_NE(dynamic_cast<Tyamagata_pin*>(form_->Model()), nullptr);
  EXPECT_EQ(form_->rm_heightE->text(), "200");
  EXPECT_EQ(form_->rm_beamE->text(), "112");
  // Raising the eave to the ridge pushes the ridge up by a twentieth of the span.
  Type(form_->rm_widthE, "1000");
  Type(form_->rm_columnE, "300");
  EXPECT_EQ(form_->Model()->GetHeight(), 350);
  EXPECT_EQ(form_->rm_heightE->text(), "350");
  EXPECT_EQ(form_->rm_heightSB->value(), 350);
  EXPECT_EQ(form_->rm_beamE->text(), QString::number(form_->Model()->GetBeamLength()));
}

TEST_F(WindowTest, LeavingAnEditByFocusRunsItsExitHandler) {
  form_->PageControl1->setCurrentWidget(form_->TabSheet1);
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  form_->rm_heightE->setFocus(Qt::TabFocusReason);
  form_->rm_heightE->setText("250");
  form_->rm_widthE->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form_->Model()->GetHeight(), 250);
  EXPECT_EQ(form_->rm_heightSB->value(), 250);
}

TEST_F(WindowTest, FrameTypeChangeResetsEveryInputButKeepsTheTableAndRadioChoices) {
  AssignMembers();
  form_->ld_kindRG->ClickItem(1);
  AddLoad("w", 1, 0, 5, 0);
  form_->ld_nameE->setText("x");
  Type(form_->ld_sizeE, "30");
  ASSERT_EQ(form_->ld_listLB->count(), 1);
  ASSERT_FALSE(form_->ld_lengthE2->isHidden());

  Choose(form_->rm_kouCB, 1);
  EXPECT_NE(dynamic_cast<Tyamagata_pin*>(form_->Model()), nullptr);
  EXPECT_EQ(form_->Model()->GetLoadCount(), 0);
  EXPECT_EQ(form_->Model()->GetColumn().getKind(), 0);
  EXPECT_EQ(form_->bc_columnE->text(), U("選択なし"));
  EXPECT_EQ(form_->bc_beamE->text(), U("選択なし"));
  EXPECT_EQ(form_->ld_listLB->count(), 0);
  EXPECT_TRUE(form_->ld_nameE->text().isEmpty());
  EXPECT_EQ(form_->ld_sizeE->text(), "0");
  EXPECT_EQ(form_->ld_sizeSB->value(), 0);
  EXPECT_EQ(form_->ld_tonL->text(), "0ton/m");
  EXPECT_EQ(form_->LengthLimit(), 100);
  EXPECT_EQ(form_->ld_kindRG->ItemIndex(), 1);  // left as it was, with its second length
  EXPECT_FALSE(form_->ld_lengthE2->isHidden());
  EXPECT_EQ(SectionRows(), 4);      // rows can be assigned at once
  form_->SelectSection(2);
  form_->bc_beamB->click();
  EXPECT_EQ(form_->bc_beamE->text(), U("H-300×150×6.5×9"));
  form_->ld_kindRG->ClickItem(0);
  EXPECT_TRUE(form_->ld_lengthE2->isHidden());
  EXPECT_FALSE(form_->ld_lengthE2->isEnabled());

  // "新規作成" does the same with the type shown.
  form_->New1->trigger();
  EXPECT_NE(dynamic_cast<Tyamagata_pin*>(form_->Model()), nullptr);
  EXPECT_EQ(form_->bc_beamE->text(), U("選択なし"));
}

TEST_F(WindowTest, MemberButtonsCopyTheSelectedSection) {
  form_->bc_columnB->click();  // nothing selected: said so, nothing changes
  ASSERT_EQ(rec_.messages.size(), 1u);
  rec_.messages.clear();
  EXPECT_EQ(form_->bc_columnE->text(), U("選択なし"));
  EXPECT_EQ(form_->Model()->GetColumn().getKind(), 0);

  AssignMembers(0, 1);
  EXPECT_EQ(form_->bc_columnE->text(), U("H-200×100×5.5×8"));
  EXPECT_EQ(form_->bc_beamE->text(), U("H-250×125×6×9"));
  EXPECT_EQ(form_->Model()->GetColumn().GetString(), kHTable[1]);

  // Another table, another column; the beam stays.
  Choose(form_->bc_selectCB, 1);
  ASSERT_EQ(SectionRows(), 2);
  form_->SelectSection(1);
  form_->bc_columnB->click();
  EXPECT_EQ(form_->bc_columnE->text(), U("○-139.8×4"));
  EXPECT_EQ(form_->Model()->GetColumn().GetString(), kPipeTable[2]);
  EXPECT_EQ(form_->Model()->GetBeam().GetString(), kHTable[2]);
  EXPECT_TRUE(rec_.messages.empty());
}

// A table that cannot be shown leaves the listed table, its rows and the choice as they were.
TEST_F(WindowTest, ATableThatFailsToLoadChangesNothing) {
  Choose(form_->bc_selectCB, 1);
  ASSERT_EQ(form_->SectionTable()->Count(), 2);
  for (int bad : {2, 3}) {
    SCOPED_TRACE(bad);
    rec_.messages.clear();
    const TkouzaiList* table = form_->SectionTable();
    Choose(form_->bc_selectCB, bad);
    ASSERT_EQ(rec_.messages.size(), 1u);
    EXPECT_EQ(form_->SectionTable(), table);
    EXPECT_EQ(form_->SectionTable()->Count(), 2);
    EXPECT_EQ(form_->bc_selectCB->currentIndex(), 1);
    ASSERT_EQ(SectionRows(), 2);
    form_->SelectSection(0);
    form_->bc_beamB->click();
    EXPECT_EQ(form_->bc_beamE->text(), U("○-114.3×3.5"));
  }
  EXPECT_EQ(rec_.messages.back().second, U("管理されている鋼材オブジェクトはありません。"));
}

TEST_F(WindowTest, WithoutTablesTheWindowOpensAndSaysSoOnce) {
  TempDir empty;
  const QString keep = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(empty.path()));
  TForm1Hooks hooks;
  hooks.showMessage = [this](MessageKind kind, const QString& text) { rec_.messages.emplace_back(kind, text); };
  hooks.executableFolder = QString::fromStdString(empty.File("x"));
  hooks.shareFolder = QString::fromStdString(empty.File("y"));
  TForm1 form(hooks);
  QDir::setCurrent(keep);
  EXPECT_EQ(form.bc_selectCB->count(), 0);
  EXPECT_EQ(form.SectionFilter()->rowCount(), 0);
  EXPECT_FALSE(form.StartupNotice().isEmpty());
  EXPECT_TRUE(rec_.messages.empty());
  form.ShowStartupNotice();
  form.ShowStartupNotice();
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_EQ(rec_.messages[0].second, form.StartupNotice());
  // The rest of the window works.
  Type(form.rm_heightE, "300");
  EXPECT_EQ(form.Model()->GetHeight(), 300);
  form.bc_columnB->click();
  EXPECT_EQ(form.bc_columnE->text(), U("選択なし"));
}

TEST_F(WindowTest, AnUnreadableFirstTableGivesWayToTheNextOne) {
  TempDir other;
  const QString keep = QDir::currentPath();
  QDir().mkpath(QString::fromStdString(other.File("data")));
  WriteTable(other.File("data/a_bad.dat"), {"nonsense"});
  WriteTable(other.File("data/b_pipes.dat"), kPipeTable);
  QDir::setCurrent(QString::fromStdString(other.path()));
  TForm1Hooks hooks;
  hooks.showMessage = [this](MessageKind kind, const QString& text) { rec_.messages.emplace_back(kind, text); };
  TForm1 form(hooks);
  QDir::setCurrent(keep);
  EXPECT_EQ(form.bc_selectCB->currentIndex(), 1);
  EXPECT_EQ(form.SectionFilter()->rowCount(), 2);
  EXPECT_TRUE(form.StartupNotice().contains("a_bad.dat"));
}

// Sections whose values a calculation cannot use are not listed; one notice names the
// table and their lines, once a session, whichever way the table is loaded.
TEST_F(WindowTest, UnfitSectionsAreLeftOutOfTheListWithOneNotice) {
  TempDir other;
  const QString keep = QDir::currentPath();
  QDir().mkpath(QString::fromStdString(other.File("data")));
  std::vector<std::string> table = kHTable;
  table.insert(table.begin() + 2, "3,H-ZERO,1,1,0,0,0,0,0,0,100,100,5,5,5");
  table.push_back("3,H-TINY,1,1,0.004,1,1,1,1,1,100,100,5,5,5");
  WriteTable(other.File("data/a_h.dat"), table);
  WriteTable(other.File("data/b_pipes.dat"), kPipeTable);
  QDir::setCurrent(QString::fromStdString(other.path()));
  TForm1Hooks hooks;
  hooks.showMessage = [this](MessageKind kind, const QString& text) { rec_.messages.emplace_back(kind, text); };
  TForm1 form(hooks);
  QDir::setCurrent(keep);
  ASSERT_EQ(form.SectionFilter()->rowCount(), 4);
  EXPECT_EQ(form.SectionFilter()->index(1, 1).data().toString(), U("H-250×125×6×9"));
  const QString notice = U(other.File("data/a_h.dat").c_str()) +
                         U(": 3, 7 行目の鋼材は値が計算に使えないので一覧から外しました（3 行目: "
                           "鋼材「H-ZERO」の断面二次モーメント Ix「0」は正の数ではありません。）");
  EXPECT_EQ(form.StartupNotice(), notice);
  form.ShowStartupNotice();
  form.bc_selectCB->setCurrentIndex(1);
  form.bc_selectCB->setCurrentIndex(0);
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_EQ(rec_.messages[0].second, notice);
  EXPECT_EQ(form.SectionFilter()->rowCount(), 4);
}

}  // namespace
}  // namespace fremoa::test
