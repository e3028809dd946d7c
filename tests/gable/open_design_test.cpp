// One way to open a design: the window, report, csv and draw all take a file through
// OpenDesign, which fits it as the setters would, says what it changed, and refuses
// codes the frame type does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "gable_support.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "temp_dir.h"

namespace fremoa::test {
namespace {

// A saved design with one load, as lines.
std::vector<std::string> Saved(TBaseRamen& m, const std::string& loadLine) {
  TLoadObject load;
  load.SetStrings(loadLine);
  std::vector<std::string> lines = m.SaveToLines();
  lines[17] = "1";
  lines.push_back(loadLine);
  return lines;
}

std::unique_ptr<TBaseRamen> Portal600() {
  auto m = CreateFrame(kPortalFrame);
  m->SetWidth(600);
  m->SetHeight(300);
  m->SetBeam(SectionWithIx(1810));
  m->SetColumn(SectionWithIx(1810));
  return m;
}

TEST(OpenDesign, LoadsAreFittedAsTheWindowFitsThemAndTheChangeIsNamed) {
  struct Case {
    const char* what;
    bool gable;
    const char* load;
    int p0, p1;
  };
  const Case cases[] = {
      {"beam load beyond the span", false, "LoadObject,P,0,10000,10000,1100,1100,0,", 600, 600},
      {"portal column point load at the base", false, "LoadObject,P,0,1000,1000,0,0,2,", 1, 0},
      {"gable beam load on 100-200 is the left half", true, "LoadObject,w,1,1000,1000,100,200,0,", 0, 500},
      {"gable column point load at the base", true, "LoadObject,P,0,1000,1000,0,0,2,", 1, 0},
      {"gable column point load above the eave", true, "LoadObject,P,0,1000,1000,350,350,1,", 300, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TBaseRamen> m;
    if (c.gable) {
      m = MakeGable(1000, 300, 400);
    } else {
      m = Portal600();
    }
    const OpenedDesign opened = OpenDesignLines(Saved(*m, c.load));
    EXPECT_EQ(opened.model->GetLoad(0).Getpoint(0), c.p0);
    EXPECT_EQ(opened.model->GetLoad(0).Getpoint(1), c.p1);
    EXPECT_EQ(opened.notice.rfind("設計書の値を骨組に合わせました: 荷重「", 0), 0u) << opened.notice;
    opened.model->Calculate();  // no division by a load at the base
  }
}

TEST(OpenDesign, AFittedFileOpensWithoutNotice) {
  auto g = MakeGable(1000, 300, 400);
  const OpenedDesign opened = OpenDesignLines(Saved(*g, "LoadObject,w,1,1000,1000,0,1000,0,"));
  EXPECT_EQ(opened.notice, "");
  EXPECT_EQ(opened.model->GetBeamLength(), g->GetBeamLength());
}

TEST(OpenDesign, GeometryRuleRunsOnAFileThatBreaksIt) {
  auto m = Portal600();
  std::vector<std::string> lines = Saved(*m, "LoadObject,P,0,1000,1000,300,300,0,");
  lines[1] = "500";  // a beam length that is not the span
  const OpenedDesign opened = OpenDesignLines(lines);
  EXPECT_EQ(opened.model->GetBeamLength(), 600);
  EXPECT_NE(opened.notice.find("梁の長さ 500→600 cm"), std::string::npos) << opened.notice;
}

TEST(OpenDesign, UnknownCodesAndSectionsWithoutIxAreRefusedNamingTheLine) {
  auto m = Portal600();
  for (const char* load : {"LoadObject,P,5,1000,1000,300,300,0,", "LoadObject,P,256,1000,1000,300,300,0,",
                           "LoadObject,P,0,1000,1000,300,300,3,", "LoadObject,P,0,1000,1000,300,300,-1,"}) {
    SCOPED_TRACE(load);
    try {
      OpenDesignLines(Saved(*m, load));
      ADD_FAILURE() << "accepted";
    } catch (const FileFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("19 行目"), std::string::npos) << e.what();
    }
  }
  m->SetColumn(SectionWithIx(-5));
  try {
    OpenDesignLines(Saved(*m, "LoadObject,P,0,1000,1000,300,300,0,"));
    ADD_FAILURE() << "accepted";
  } catch (const FileFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("7 行目"), std::string::npos) << e.what();
  }
}

// A design written before cases had patterns (its case lines are letters alone) reads and
// saves again to the same bytes, its cases unchanged and every pattern 1.
TEST(OpenDesign, ADesignWithoutPatternNumbersSavesUnchanged) {
  const std::string path = SourceDir() + "/examples/portal.rfd";
  const std::string bytes = ReadFileBytes(path);
  ASSERT_NE(bytes.find("\r\ncase,3,W\r\n"), std::string::npos);
  auto m = LoadDesignFile(path);
  ASSERT_TRUE(m);
  for (int i = 0; i < m->GetLoadCount(); ++i) EXPECT_EQ(m->GetLoadPattern(i), 1) << i;
  EXPECT_EQ(m->GetLoadCase(2), LoadCase::W);
  TempDir dir;
  m->SaveToFile(dir.File("again.rfd"));
  EXPECT_EQ(ReadFileBytes(dir.File("again.rfd")), bytes);
}

}  // namespace
}  // namespace fremoa::test
