// The sheet as data: the comma text each unit form writes, and the examples' documents
// holding their tables whole (every row within its columns, every number in a number
// column) with the parts the typeset forms place by.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "frames/frametypes.h"
#include "model/baseramen.h"
#include "platform/numfmt.h"
#include "report/design_result.h"
#include "report/sheet.h"
#include "report/sheet_builder.h"

namespace fremoa {
namespace {

using sheet::Cell;
using sheet::Column;
using sheet::UnitForm;

// Table, Formula and Picture convert implicitly to Block, so the tests pass them in directly.
// `out` starts empty, which lets a caller compare the whole vector and so catch an extra line as
// well as a wrong one.
std::vector<std::string> Lines(const sheet::Block& b, sheet::Form form = sheet::Form::Values) {
  std::vector<std::string> out;
  sheet::CommaLines(b, form, out);
  return out;
}

TEST(SheetDocument, EachUnitFormWritesTheCommaTextsOwnForm) {
  struct Case {
    Column column;
    Cell cell;
    const char* head;
    const char* body;
  };
  // A cell's own unit wins over its column's: "12" with "m" under a column in mm writes "12,m",
  // while the head still says mm. UnitForm::Column puts the unit in a comma field of its own, in
  // head and body alike.
  const Case cases[] = {
      {{"始点", "m", UnitForm::Head, true}, Cell("2"), "始点 [m]", "2"},
      {{"A", "cm^2", UnitForm::HeadTight, true}, Cell("46.78"), "A[cm^2]", "46.78"},
      {{"大きさ", "", UnitForm::Cell, true}, Cell("6", "kN/m"), "大きさ", "6 [kN/m]"},
      {{"Ｍ", "kN･m", UnitForm::Cell, true}, Cell("-1.5"), "Ｍ", "-1.5 [kN･m]"},
      {{"Ｎ", "kN", UnitForm::Column, true}, Cell("-69.94"), "Ｎ,kN", "-69.94,kN"},
      {{"値", "mm", UnitForm::Column, true}, Cell("12", "m"), "値,mm", "12,m"},  // the row's own unit
      {{"位置", "m", UnitForm::Cell, true, "位置"}, Cell("0", "", "(柱頭から)"), "位置", "位置,0 [m] (柱頭から)"},
      {{"荷重名"}, Cell("=x,y"), "荷重名", "=x,y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    sheet::Table t;
    // One column and one row, so the text is exactly two lines: the head, then the body.
    t.columns = {c.column};
    t.rows = {{c.cell}};
    EXPECT_EQ(Lines(t), (std::vector<std::string>{c.head, c.body}));
    // Without the head in the text the body line must come out unchanged.
    t.headInText = false;
    EXPECT_EQ(Lines(t), (std::vector<std::string>{c.body}));
  }
}

TEST(SheetDocument, FormulasWriteTheirValueOrExpressionOrWorkedLines) {
  sheet::Formula load;
  load.text = "▼Ｖa＝w･l/2 [kN]";
  load.evaluated = true;
  load.expression = "6*6/2";
  load.value = "18";
  EXPECT_EQ(Lines(load), (std::vector<std::string>{"▼Ｖa＝w･l/2 [kN]", "18"}));
  // The expression gets a leading "=", where the other form writes the 18 that 6*6/2 comes to.
  EXPECT_EQ(Lines(load, sheet::Form::Expressions), (std::vector<std::string>{"▼Ｖa＝w･l/2 [kN]", "=6*6/2"}));

  sheet::Formula worked;
  worked.text = "▼ft＝F/1.5";
  worked.worked = {"235/1.5＝156.67 [N/mm2]"};
  // Worked lines are finished text, so both forms must give the same lines.
  for (sheet::Form form : {sheet::Form::Values, sheet::Form::Expressions}) {
    EXPECT_EQ(Lines(worked, form), (std::vector<std::string>{"▼ft＝F/1.5", "235/1.5＝156.67 [N/mm2]"}));
  }

  // A value the evaluator refused stops the C sheet, not the E sheet.
  load.valueError = std::make_exception_ptr(std::runtime_error("refused"));
  // `load` still holds the value "18" from above: the stored error must win over it.
  EXPECT_THROW(Lines(load), std::runtime_error);
  EXPECT_EQ(Lines(load, sheet::Form::Expressions).back(), "=6*6/2");
  // Pictures are only drawn.
  EXPECT_TRUE(Lines(sheet::Picture{sheet::Picture::Kind::Moments, "長期"}).empty());
}

// Any exception counts as "not a number", so a bad cell is reported with its column's head instead
// of ending the test.
bool IsNumberText(const std::string& s) {
  try {
    ParseFloat(s);
    return true;
  } catch (...) {
    return false;
  }
}

TEST(SheetDocument, TheExamplesTablesHoldTheirRowsWhole) {
  for (const char* path : {"examples/portal.rfd", "examples/gable.rfd", "examples/gable20.rfd"}) {
    SCOPED_TRACE(path);
    OpenedDesign d = OpenDesign(path);
    // One result feeds both the document and the report, so the two texts compared below come from
    // the same calculation.
    const DesignResult result = CalculateDesign(*d.model);
    const sheet::Document doc = BuildSheet(*d.model, &result);

    std::string text;
    d.model->BuildReport(true, text, &result);
    EXPECT_EQ(sheet::CommaText(doc, sheet::Form::Values), text);

    // A set, since a part may have several headings; only its presence is checked.
    std::set<sheet::Part> parts;
    int pictures = 0, tables = 0;
    for (const sheet::Block& b : doc.blocks) {
      if (const auto* h = std::get_if<sheet::Heading>(&b)) parts.insert(h->part);
      if (std::holds_alternative<sheet::Picture>(b)) ++pictures;
      const auto* t = std::get_if<sheet::Table>(&b);
      if (!t) continue;
      ++tables;
      for (const auto& row : t->rows) {
        // An assertion that stops the test, because the loop below indexes the columns by the
        // cell's position. A row may be shorter than the columns, never longer.
        ASSERT_LE(row.size(), t->columns.size());
        for (std::size_t c = 0; c < row.size(); ++c) {
          // A number column holds numbers (or the ratio "1/485" and "―"), and nothing else
          // holds a column's unit inside its text.
          if (t->columns[c].number && !t->columns[c].head.empty() && row[c].text.find('/') == std::string::npos &&
              row[c].text != "―") {
            EXPECT_TRUE(IsNumberText(row[c].text)) << t->columns[c].head << ": " << row[c].text;
          }
        }
      }
    }
    EXPECT_EQ(pictures, 2);
    for (sheet::Part p : {sheet::Part::Dimensions, sheet::Part::Loads, sheet::Part::LoadList, sheet::Part::NodeMoments,
                          sheet::Part::Forces, sheet::Part::Deflection, sheet::Part::Reactions, sheet::Part::Check}) {
      // The part is printed as its number, since a scoped enum has no stream output of its own.
      EXPECT_TRUE(parts.count(p)) << static_cast<int>(p);
    }
    EXPECT_GE(tables, 8);
  }
}

}  // namespace
}  // namespace fremoa
