// The window's sheet pane: a sheet of every block kind typeset (its lines as the reader
// sees them, numbers flush right under heads with their units, formulas with the numbers put
// in and the value of the form chosen, moment lists ten a row, texts never read as markup),
// plain text on the clipboard from both views, the place kept by heading, and テキスト表示
// in the window.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "report/sheet.h"
#include "ui/sheet_view.h"
#include "window_fixture.h"

namespace fremoa::test {
namespace {

using sheet::Cell;
using sheet::Column;
using sheet::UnitForm;

Column Words(const char* head) { return Column{head, "", UnitForm::None, false, ""}; }
Column Numbers(const char* head, const char* unit, UnitForm form, const char* label = "") {
  return Column{head, unit, form, true, label};
}

// A sheet with one of every kind of block, as the sheet's builder makes them.
sheet::Document EveryBlock() {
  sheet::Document doc;
  doc.AddHeading("▼建物の大きさ", sheet::Part::Dimensions);
  doc.AddLine({"6", "m×3.5", "m"});
  doc.AddLine({"鋼種", "SS400", "F＝235 [N/mm2]"});
  doc.AddLine("荷重名：<b>屋根</b> & 雪 >>梁の等分布荷重", sheet::Text::Style::Title);
  doc.AddBlank(3);
  doc.Add(sheet::Blank{});
  doc.Add(sheet::Separator{});
  sheet::Formula load;
  load.text = "▼Ｖa＝Ｖd＝w･l/2 [kN]";
  load.evaluated = true;
  load.expression = "6*6/2";
  load.value = "18";
  doc.Add(load);
  sheet::Formula k;
  k.text = "k=(Ib/Ic)*(h/s)";
  k.evaluated = true;
  k.expression = "7209.26/4715.63*(350/600)";
  k.value = "0.892";
  doc.Add(k);
  sheet::Formula check;
  check.text = "▼λ＝max(lk_x/ix, lk_y/iy)";
  check.worked = {"max(10276.43/146.5, 2000/39.6)＝70.15", "細長比,λ＝70.15 ≦ 200,OK"};
  doc.Add(check);
  doc.AddHeading("▼軸方向力・せん断力", sheet::Part::Forces);
  sheet::Table forces;
  forces.columns = {Words("部材"), Words("節点"), Numbers("Ｎ", "kN", UnitForm::Column), Numbers("Ｑ", "kN", UnitForm::Column)};
  forces.rows = {{"左柱", "A", "5", "-11.03"}, {"左梁", "B", "-69.94", "61.25"}};
  doc.Add(forces);
  sheet::Table deflection;
  deflection.columns = {Words("項目"), Numbers("値", "mm", UnitForm::Column), Numbers("位置", "m", UnitForm::Cell, "位置")};
  deflection.rows = {{"スパン", Cell("12", "m")}, {"左梁", "-24.72", Cell("4.8", "", "(左の軒から)")}};
  doc.Add(deflection);
  doc.AddHeading("▼左柱のモーメント一覧(pt/5cm)", sheet::Part::MomentList);
  sheet::MomentList list;
  for (int i = 0; i < 12; ++i) list.values.push_back(std::to_string(i) + ".5");
  list.from = "柱頭";
  doc.Add(list);
  doc.Add(sheet::Picture{sheet::Picture::Kind::Moments, "全荷重"});
  doc.AddLine("断面検定: すべて OK", sheet::Text::Style::Summary);
  return doc;
}

QStringList TypesetLines(const sheet::Document& doc, sheet::Form form, qreal width = 0) {
  QTextDocument typeset;
  TypesetSheet(typeset, doc, form, width);
  return typeset.toPlainText().split(QChar('\n'));
}

TEST(SheetPane, EveryBlockIsSetAsTheReaderSeesIt) {
  const QStringList lines = TypesetLines(EveryBlock(), sheet::Form::Values);
  const QStringList expected = {
      U("▼建物の大きさ"),
      U("6 m×3.5 m"),  // a unit or a word close to what it follows, other cells apart
      U("鋼種 SS400 F＝235 [N/mm2]"),
      U("荷重名：<b>屋根</b> & 雪 >>梁の等分布荷重"),  // as typed, not read as markup
      QString(),                                        // the blank lines, one gap
      QString(),                                        // the separator's rule
      U("Ｖa＝Ｖd＝w･l/2\t＝ 6×6/2\t＝ 18\t[kN]"),
      U("k=(Ib/Ic)*(h/s)\t＝ 7209.26/4715.63×(350/600)\t＝ 0.892\t"),
      U("λ＝max(lk_x/ix, lk_y/iy)"),
      U("max(10276.43/146.5, 2000/39.6)＝70.15"),  // a comma in brackets stays
      U("細長比　λ＝70.15 ≦ 200 OK"),
      U("▼軸方向力・せん断力"),
      U("部材\t節点\tＮ [kN]\tＱ [kN]"),
      U("左柱\tA\t5\t-11.03"),
      U("左梁\tB\t-69.94\t61.25"),
      U("項目\t値 [mm]\t位置 [m]\t"),  // the notes of a number column beside it
      U("スパン\t12 [m]"),
      U("左梁\t-24.72\t4.8\t(左の軒から)"),
      U("▼左柱のモーメント一覧(pt/5cm)"),
      U("位置は柱頭から"),
      U("位置 [m]\t+0.00\t+0.05\t+0.10\t+0.15\t+0.20\t+0.25\t+0.30\t+0.35\t+0.40\t+0.45"),
      U("0.00\t0.5\t1.5\t2.5\t3.5\t4.5\t5.5\t6.5\t7.5\t8.5\t9.5"),
      U("0.50\t10.5\t11.5"),
      U("断面検定: すべて OK"),  // the picture is not set: the picture beside the pane shows it
  };
  EXPECT_EQ(lines, expected);

  // The E sheet: the numbers put in, no value.
  const QStringList e = TypesetLines(EveryBlock(), sheet::Form::Expressions);
  EXPECT_TRUE(e.contains(U("Ｖa＝Ｖd＝w･l/2\t＝ 6×6/2\t[kN]"))) << e.join('|').toStdString();
  // Too narrow for the formulas' columns: the numbers and value beneath each formula.
  const QStringList narrow = TypesetLines(EveryBlock(), sheet::Form::Values, 120);
  const qsizetype at = narrow.indexOf(U("Ｖa＝Ｖd＝w･l/2"));
  ASSERT_GE(at, 0) << narrow.join('|').toStdString();
  EXPECT_EQ(narrow[at + 1], U("＝ 6×6/2 ＝ 18 [kN]"));
}

// Where the text of a row's cell `cell` (0 first) begins and ends, in the laid-out line.
std::pair<qreal, qreal> CellSpan(const QTextBlock& block, int cell) {
  const QString text = block.text();
  int start = 0;
  for (int i = 0; i < cell; ++i) start = static_cast<int>(text.indexOf(QChar('\t'), start)) + 1;
  int end = static_cast<int>(text.indexOf(QChar('\t'), start));
  if (end < 0) end = static_cast<int>(text.size());
  const QTextLine line = block.layout()->lineAt(0);
  return {line.cursorToX(start), line.cursorToX(end)};
}

TEST(SheetPane, NumbersStandFlushRightInTheirColumnAndTextsFlushLeft) {
  QTextDocument typeset;
  TypesetSheet(typeset, EveryBlock(), sheet::Form::Values);
  typeset.setTextWidth(2000);
  typeset.documentLayout()->documentSize();  // laid out
  std::vector<QTextBlock> rows;
  for (QTextBlock b = typeset.begin(); b.isValid(); b = b.next()) {
    if (b.text().startsWith(U("左柱\t")) || b.text().startsWith(U("左梁\tB"))) rows.push_back(b);
  }
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].layout()->lineCount(), 1);
  // "5" and "-69.94" end where the other ends; "A" and "B" begin where the other begins.
  EXPECT_NEAR(CellSpan(rows[0], 2).second, CellSpan(rows[1], 2).second, 0.5);
  EXPECT_LT(CellSpan(rows[1], 2).first, CellSpan(rows[0], 2).first - 10);
  EXPECT_NEAR(CellSpan(rows[0], 3).second, CellSpan(rows[1], 3).second, 0.5);
  EXPECT_NEAR(CellSpan(rows[0], 1).first, CellSpan(rows[1], 1).first, 0.5);
  // The columns keep apart: each cell ends before the next begins.
  for (const QTextBlock& row : rows) {
    for (int c = 0; c < 3; ++c) EXPECT_LT(CellSpan(row, c).second + 4, CellSpan(row, c + 1).first) << c;
  }
  // Headings are marked as such (the pane keeps its place by them).
  int headings = 0;
  for (QTextBlock b = typeset.begin(); b.isValid(); b = b.next()) headings += b.blockFormat().headingLevel() > 0;
  EXPECT_EQ(headings, 3);
}

class SheetPaneWidget : public ::testing::Test {
 protected:
  void SetUp() override {
    pane_.resize(300, 160);
    pane_.show();
    QApplication::processEvents();
  }
  TSheetPane pane_;
};

TEST_F(SheetPaneWidget, CopyingGivesPlainTextOnlyFromBothViews) {
  const QString comma = QString::fromStdString(sheet::CommaText(EveryBlock(), sheet::Form::Values)).replace("\r\n", "\n");
  pane_.ShowSheet(EveryBlock(), sheet::Form::Values, comma);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  pane_.Typeset()->selectAll();
  pane_.Typeset()->copy();
  ASSERT_NE(clipboard->mimeData(), nullptr);
  EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
  EXPECT_EQ(clipboard->text(), pane_.Typeset()->toPlainText());
  EXPECT_TRUE(clipboard->text().contains(U("\n左梁\tB\t-69.94\t61.25\n")));  // a row as tab-separated cells

  pane_.SetTextView(true);
  clipboard->clear();
  pane_.TextEdit()->selectAll();
  pane_.TextEdit()->copy();
  ASSERT_NE(clipboard->mimeData(), nullptr);
  EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
  EXPECT_EQ(clipboard->text(), comma);
}

TEST_F(SheetPaneWidget, TheTypesetViewKeepsTheHeadingItShowedAndTheOtherViewIsFilledWhenShown) {
  sheet::Document doc = EveryBlock();
  pane_.ShowSheet(doc, sheet::Form::Values, QStringLiteral("C\n"));
  QTextEdit* view = pane_.Typeset();
  const auto top = [view](const QString& heading) {
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
      if (b.text() == heading) return static_cast<int>(view->document()->documentLayout()->blockBoundingRect(b).top());
    }
    return -1;
  };
  const QString heading = U("▼軸方向力・せん断力");
  view->verticalScrollBar()->setValue(top(heading) + 2);
  // Lines above it added: the view follows the heading down.
  const int before = top(heading);
  for (int i = 0; i < 5; ++i) doc.blocks.insert(doc.blocks.begin() + 1, sheet::Text{{"行"}});
  pane_.ShowSheet(doc, sheet::Form::Values, QStringLiteral("C\n"));
  EXPECT_GT(top(heading), before);
  EXPECT_EQ(view->verticalScrollBar()->value(), top(heading) + 2);

  // The text view holds the comma text shown last once it is shown; the typeset view too.
  pane_.SetTextView(true);
  EXPECT_EQ(pane_.TextEdit()->toPlainText(), QStringLiteral("C\n"));
  pane_.ShowSheet(sheet::Document{}, sheet::Form::Expressions, QStringLiteral("E\n"));
  EXPECT_EQ(pane_.TextEdit()->toPlainText(), QStringLiteral("E\n"));
  EXPECT_EQ(pane_.Text(), QStringLiteral("E\n"));
  pane_.SetTextView(false);
  EXPECT_TRUE(view->toPlainText().isEmpty());
  pane_.SetStale(true);
  EXPECT_EQ(view->palette().color(QPalette::Text), QColor(Qt::gray));
  EXPECT_EQ(pane_.TextEdit()->palette().color(QPalette::Text), QColor(Qt::gray));
  EXPECT_NE(view->viewport()->graphicsEffect(), nullptr);  // its own colours faded too
  pane_.ShowSheet(EveryBlock(), sheet::Form::Values, QStringLiteral("C\n"));
  EXPECT_FALSE(pane_.IsStale());
  EXPECT_EQ(view->viewport()->graphicsEffect(), nullptr);
  EXPECT_NE(view->palette().color(QPalette::Text), QColor(Qt::gray));
  pane_.Clear();
  EXPECT_FALSE(pane_.IsStale());
  EXPECT_TRUE(pane_.Text().isEmpty());
}

TEST_F(SheetPaneWidget, AWiderPaneSetsTheFormulasInColumnsOnceItsWidthSettles) {
  pane_.ShowSheet(EveryBlock(), sheet::Form::Values, QStringLiteral("C\n"));
  const QString beneath = U("Ｖa＝Ｖd＝w･l/2\n＝ 6×6/2 ＝ 18 [kN]");
  const QString columns = U("Ｖa＝Ｖd＝w･l/2\t＝ 6×6/2\t＝ 18\t[kN]");
  ASSERT_TRUE(pane_.Typeset()->toPlainText().contains(beneath));
  pane_.resize(900, 160);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pane_.Typeset()->toPlainText().contains(columns); }, 2000));
  pane_.resize(300, 160);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pane_.Typeset()->toPlainText().contains(beneath); }, 2000));
}

class SheetPaneWindowTest : public WindowTest {};

// テキスト表示 shows the comma text of the sheet last chosen; the choice is the user's, kept
// for the next start, and the typeset sheet follows the C and E buttons too.
TEST_F(SheetPaneWindowTest, TextViewShowsTheCommaTextAndIsRemembered) {
  OpenDesign(SourceDir() + "/examples/portal.rfd");
  form_->Button1->click();
  ASSERT_TRUE(form_->ReportIsCurrent());
  EXPECT_FALSE(form_->SheetPane1->TextView());
  // In columns or beneath the formula, as the pane's width allows.
  const QRegularExpression value(U("＝ 6×6/2\\s＝ 18\\s\\[kN\\]"));
  const QRegularExpression numbers(U("＝ 6×6/2\\s\\[kN\\]"));
  const QString c = form_->SheetPane1->Typeset()->toPlainText();
  EXPECT_TRUE(c.contains(value)) << c.left(800).toStdString();
  form_->Button2->click();
  const QString e = form_->SheetPane1->Typeset()->toPlainText();
  EXPECT_FALSE(e.contains(value));
  EXPECT_TRUE(e.contains(numbers));

  form_->base_textCK->click();
  EXPECT_TRUE(form_->SheetPane1->TextView());
  EXPECT_EQ(form_->Memo1->toPlainText(), form_->ReportText());
  EXPECT_TRUE(form_->Memo1->toPlainText().contains(U("=6*6/2")));
  Open(true);
  EXPECT_TRUE(form_->base_textCK->isChecked());
  EXPECT_TRUE(form_->SheetPane1->TextView());
  form_->base_textCK->click();
  Open(true);
  EXPECT_FALSE(form_->SheetPane1->TextView());
}

}  // namespace
}  // namespace fremoa::test
