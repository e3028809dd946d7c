// Small design files that each once showed a fault of the portal's sheet, opened the one
// way every command opens a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "portal_fixture.h"
#include "temp_dir.h"

namespace fremoa::test {
namespace {

std::string FixturePath(const std::string& name) {
  return SourceDir() + "/tests/portal/fixtures/" + name;
}

// The line after `heading` in the sheet.
std::string LineAfter(const std::vector<std::string>& lines, const std::string& heading) {
  const auto at = std::find(lines.begin(), lines.end(), heading);
  return at == lines.end() || at + 1 == lines.end() ? "(no " + heading + ")" : *(at + 1);
}

// Wind on the left column: the beam's largest moment is its right-end knee, one step past
// the last list point; it used to be reported 2.3 % low.
TEST(PortalRegressionFixtures, LargestBeamMomentIsTheKneeAtTheBeamsFarEnd) {
  OpenedDesign opened = OpenDesign(FixturePath("wind_left_column.rfd"));
  EXPECT_EQ(opened.notice, "");
  auto* m = dynamic_cast<Tmongata_pin*>(opened.model.get());
  ASSERT_NE(m, nullptr);
  m->Calculate();
  const PortalOracle o = OracleOf(*m);
  const double knee = o.frame.Moment(o.beam, 6.0);
  ASSERT_GT(std::fabs(knee) - std::fabs(m->BeamMoments()[119]), 0.05);
  std::string sheet;
  m->BuildReport(true, sheet);
  const std::vector<std::string> lines = SplitLines(sheet);
  EXPECT_EQ(LineAfter(lines, "▼梁（右）の最大モーメント"), Fmt3(std::fabs(knee)) + " [kN･m]");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "右の隅 (梁の右端)," + Fmt3(knee) + " [kN･m]"),
            lines.end());
}

// A beam load beyond the span stands at the beam's right end, as the window puts it: the
// left reaction is 0, not the -8.333 kN the file's point gave.
TEST(PortalRegressionFixtures, BeamLoadBeyondTheSpanIsFittedAndNamed) {
  OpenedDesign opened = OpenDesign(FixturePath("beam_load_beyond_span.rfd"));
  EXPECT_EQ(opened.notice, "設計書の値を骨組に合わせました: 荷重「集中」の位置 1100～1100→600～600 cm");
  opened.model->Calculate();
  std::string sheet;
  opened.model->BuildReport(true, sheet);
  const std::vector<std::string> lines = SplitLines(sheet);
  EXPECT_EQ(LineAfter(lines, "▼Ｖa＝P･b/l [kN]"), "0");
  EXPECT_EQ(LineAfter(lines, "▼Ｖd＝P･a/l [kN]"), "10");
}

// Codes the portal does not know (files under fixtures/refused, which the tests that read
// every fixture leave out) and a section without a positive Ix are refused, naming
// the line, instead of being dropped, wrapped or computed.
TEST(PortalRegressionFixtures, UnknownCodesAndNegativeIxAreRefused) {
  const struct {
    const char* file;
    const char* line;
  } cases[] = {
      {"unknown_load_kind.rfd", "20 行目"},
      {"unknown_member.rfd", "19 行目"},
      {"negative_ix.rfd", "7 行目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      OpenDesign(FixturePath(std::string("refused/") + c.file));
      ADD_FAILURE() << "accepted";
    } catch (const FileFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace fremoa::test
