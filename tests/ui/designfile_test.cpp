// New, save and open.
#include <QFile>

#include "frames/yamagata_pin.h"
#include "platform/linefile.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

class DesignFileTest : public WindowTest {
 protected:
  // The names of the loads, as the list and the model give them (the list with the case).
  QStringList LoadList() const {
    QStringList out;
    for (int i = 0; i < form_->ld_listLB->count(); ++i) {
      std::string name;
      form_->Model()->GetLoadName(i, name);
      // A load with a case shows its letter first, e.g. "[G] ".
      const std::string letter = LoadCaseLetter(form_->Model()->GetLoadCase(i));
      const QString prefix = letter.empty() ? QString() : "[" + QString::fromStdString(letter) + "] ";
      EXPECT_TRUE(form_->ld_listLB->item(i)->text().startsWith(prefix + QString::fromStdString(name) + "  "));
      out << QString::fromStdString(name);
    }
    return out;
  }
};

TEST_F(DesignFileTest, SaveNewOpenGivesTheSameDesignBack) {
  Type(form_->rm_widthE, "800");
  Type(form_->rm_heightE, "420");
  AssignMembers(1, 2);
  AddLoad("P1", 0, 0, 12, 300);
  AddLoad("", 1, 1, -3, 0);
  form_->Button1->click();
  const std::string path = SaveDesign("frame.rfd");
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(rec_.dialogs.back().first, U("設計書ファイル　(*.rfd)|*.rfd"));
  const QStringList loads = LoadList();
  const QString report = form_->ReportText();

  form_->New1->trigger();
  EXPECT_EQ(form_->Model()->GetLoadCount(), 0);
  EXPECT_EQ(form_->ld_listLB->count(), 0);
  EXPECT_EQ(form_->rm_widthE->text(), "100");

  OpenDesign(path);
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(rec_.dialogs.back().first, U("設計書ファイル (*.rfd)|*.rfd"));
  EXPECT_EQ(form_->Model()->GetWidth(), 800);
  EXPECT_EQ(form_->Model()->GetHeight(), 420);
  for (QLineEdit* e : {form_->rm_widthE, form_->rm_beamE}) EXPECT_EQ(e->text(), "800");
  for (QLineEdit* e : {form_->rm_heightE, form_->rm_columnE}) EXPECT_EQ(e->text(), "420");
  EXPECT_EQ(form_->rm_widthSB->value(), 800);
  EXPECT_EQ(form_->bc_columnE->text(), U("H-250×125×6×9"));
  EXPECT_EQ(form_->bc_beamE->text(), U("H-300×150×6.5×9"));
  EXPECT_EQ(LoadList(), loads);
  EXPECT_EQ(form_->Model()->GetLoadCount(), 2);
  EXPECT_TRUE(form_->ReportText().isEmpty());  // the report of another design goes
  EXPECT_FALSE(report.isEmpty());
  // The stored results come back with the file: the report needs no new calculation.
  std::string again;
  form_->Model()->BuildReport(true, again);
  EXPECT_FALSE(again.empty());
}

TEST_F(DesignFileTest, OpeningAGableFileSwitchesTheFrameType) {
  Choose(form_->rm_kouCB, 1);
  Type(form_->rm_widthE, "1000");
  Type(form_->rm_columnE, "300");
  Type(form_->rm_heightE, "400");
  AssignMembers();
  AddLoad("S", 1, 0, 2, 0);
  const std::string path = SaveDesign("gable.rfd");
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();

  Choose(form_->rm_kouCB, 0);
  OpenDesign(path);
  ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->rm_kouCB->currentIndex(), 1);
  ASSERT_NE(dynamic_cast<Tyamagata_pin*>(form_->Model()), nullptr);
  EXPECT_EQ(form_->Model()->GetHeight(), 400);
  EXPECT_EQ(form_->Model()->GetColumnLength(), 300);
  EXPECT_EQ(form_->rm_columnE->text(), "300");
  EXPECT_EQ(LoadList(), QStringList{"S"});
}

// A file that cannot be read completely leaves the window and the design as they were.
TEST_F(DesignFileTest, AFileThatFailsLeavesTheDesignAlone) {
  Type(form_->rm_widthE, "700");
  AssignMembers();
  AddLoad("P1", 0, 0, 5, 100);
  const std::string good = SaveDesign("good.rfd");
  std::vector<std::string> lines = ReadLineFile(good);
  // 18 lines, one load, and the extension block of a new design: "self_weight,1".
  ASSERT_EQ(lines.size(), 21u);

  WriteLineFile(dir_.File("short.rfd"), {lines.begin(), lines.begin() + 12});
  std::vector<std::string> badNumber = lines;
  badNumber[1] = "abc";
  WriteLineFile(dir_.File("badnumber.rfd"), badNumber);
  std::vector<std::string> noSection = lines;
  noSection[5] = "";
  WriteLineFile(dir_.File("nosection.rfd"), noSection);
  std::vector<std::string> upliftingBeam = lines;
  upliftingBeam[5].replace(upliftingBeam[5].find(",29.02,"), 7, ",-29.02,");
  WriteLineFile(dir_.File("uplift.rfd"), upliftingBeam);
  // The refusals name the file and the line as the command line's do.
  const std::string badNumberText =
      QDir::toNativeSeparators(QString::fromStdString(dir_.File("badnumber.rfd"))).toStdString() +
      ": 2 行目を読めません: 'abc' は正しい整数値ではありません。";
  const std::string upliftText =
      QDir::toNativeSeparators(QString::fromStdString(dir_.File("uplift.rfd"))).toStdString() +
      ": 6 行目を読めません: 梁の鋼材「H-250×125×6×9」の単位重量 W「-29.02」は正の数ではありません。";

  struct Case {
    std::string path;
    MessageKind kind;
    const char* message;  // exact text, or nullptr
  };
  const Case cases[] = {
      {dir_.File("data/") + kHTableName, MessageKind::Message, "このファイルは設計書ファイルではありません。"},
      {dir_.File("short.rfd"), MessageKind::Error, nullptr},
      {dir_.File("badnumber.rfd"), MessageKind::Error, badNumberText.c_str()},
      {dir_.File("uplift.rfd"), MessageKind::Error, upliftText.c_str()},
      {dir_.File("nosection.rfd"), MessageKind::Error, nullptr},
      {dir_.File("missing.rfd"), MessageKind::Error, nullptr},
  };
  TBaseRamen* model = form_->Model();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    rec_.messages.clear();
    OpenDesign(c.path);
    ASSERT_EQ(rec_.messages.size(), 1u);
    EXPECT_EQ(rec_.messages[0].first, c.kind) << rec_.messages[0].second.toStdString();
    if (c.message) {
      EXPECT_TRUE(rec_.messages[0].second.contains(U(c.message))) << rec_.messages[0].second.toStdString();
    }
    EXPECT_FALSE(rec_.messages[0].second.contains(U("設計書ファイルの "))) << rec_.messages[0].second.toStdString();
    EXPECT_EQ(form_->Model(), model);
    EXPECT_EQ(model->GetWidth(), 700);
    EXPECT_EQ(model->GetLoadCount(), 1);
    EXPECT_EQ(form_->rm_widthE->text(), "700");
    EXPECT_EQ(form_->bc_columnE->text(), U("H-200×100×5.5×8"));
    EXPECT_EQ(LoadList(), QStringList{"P1"});
  }
}

// A file whose values the core fitted to the frame opens with the fitted values and says
// so once; the next commands and a file that needed no fitting say nothing.
TEST_F(DesignFileTest, AFittedFileSaysWhatChangedOnce) {
  Type(form_->rm_widthE, "700");
  AssignMembers();
  AddLoad("P1", 0, 0, 5, 100);
  const std::string good = SaveDesign("good.rfd");
  std::vector<std::string> lines = ReadLineFile(good);
  ASSERT_EQ(lines.size(), 21u);
  lines[18] = "LoadObject,P1,0,5000,5000,1100,1100,0,";  // beyond the 7 m span
  WriteLineFile(dir_.File("beyond.rfd"), lines);

  OpenDesign(dir_.File("beyond.rfd"));
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_EQ(rec_.messages[0].first, MessageKind::Message);
  EXPECT_TRUE(rec_.messages[0].second.startsWith(U("設計書の値を骨組に合わせました: 荷重「P1」")))
      << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->Model()->GetLoad(0).Getpoint(0), 700);
  EXPECT_EQ(form_->ld_listLB->item(0)->text(), U("P1  5 kN  梁 7 m"));
  EXPECT_EQ(form_->ld_listLB->item(0)->toolTip(), U("P1  5 kN  梁 7 m\n集中荷重・下向き・未分類"));
  form_->Button1->click();
  Select(form_->ld_listLB, 0, true);
  EXPECT_EQ(rec_.messages.size(), 1u);
  // The fitted values are not the file's: the design counts as changed, and leaving it
  // asks whether to save them.
  EXPECT_EQ(form_->windowTitle(), U("beyond.rfd* - フレモア　varβ"));

  rec_.messages.clear();
  rec_.questions.clear();
  OpenDesign(good);
  EXPECT_EQ(rec_.questions.size(), 1);
  EXPECT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
  EXPECT_EQ(form_->Model()->GetLoad(0).Getpoint(0), 100);
  EXPECT_EQ(form_->windowTitle(), U("good.rfd - フレモア　varβ"));
}

TEST_F(DesignFileTest, TheBundledExamplesOpenAndCalculate) {
  for (const char* name : {"portal.rfd", "gable.rfd"}) {
    SCOPED_TRACE(name);
    const std::string path = SourceDir() + "/examples/" + name;
    if (!QFile::exists(QString::fromStdString(path))) GTEST_SKIP() << "no example " << name;
    OpenDesign(path);
    form_->Button1->click();
    ASSERT_TRUE(rec_.messages.empty()) << rec_.messages[0].second.toStdString();
    EXPECT_GT(form_->ld_listLB->count(), 0);
    EXPECT_NE(form_->bc_beamE->text(), U("選択なし"));
    EXPECT_TRUE(form_->ReportText().contains(LoadList().front()));
  }
}

TEST_F(DesignFileTest, SavingNeedsBothMembersAndACancelDoesNothing) {
  form_->SaveAs1->trigger();  // cancelled
  EXPECT_TRUE(rec_.messages.empty());
  const std::string path = SaveDesign("nomembers.rfd");
  ASSERT_EQ(rec_.messages.size(), 1u);
  EXPECT_EQ(rec_.messages[0].second, U("鋼材がセットされていません。"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  form_->base_loadB1->click();  // cancelled
  EXPECT_EQ(rec_.messages.size(), 1u);
}

}  // namespace
}  // namespace fremoa::test
