// The gable design file under tests/gable/fixtures, used by the command-line tests: it
// is exactly what SaveToFile writes for the model built here. Run with
// FREMOA_WRITE_GABLE_FIXTURE=1 to write it afresh after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frames/frametypes.h"
#include "gable_support.h"
#include "platform/linefile.h"
#include "temp_dir.h"

namespace fremoa::test {
namespace {

using L = TLoadObject;

// A 12 m warehouse frame: eaves 4.5 m, ridge 6 m, H-300 rafters on H-200 columns, with a
// load of most kinds, calculated.
std::unique_ptr<Tyamagata_pin> WarehouseFrame() {
  auto g = std::make_unique<Tyamagata_pin>();
  g->SetWidth(1200);
  g->SetHeight(600);
  g->SetColumnLength(450);
  Tkouzai beam, column;
  beam.SetString("3,H-300×150×6.5×9,46.78,36.72,7209.26,507.53,12.41,3.29,480.62,67.67,300,150,6.5,9,13");
  column.SetString("3,H-200×200×8×12,63.53,49.87,4715.63,1601.53,8.62,5.02,471.56,160.15,200,200,8,12,13");
  g->SetBeam(beam);
  g->SetColumn(column);
  AddLoad(*g, "固定荷重", L::kDistributed, 6000, 0, 1200, L::kBeam);
  AddLoad(*g, "積雪(右)", L::kDistributed, 3000, 600, 1200, L::kBeam);
  AddLoad(*g, "ホイスト", L::kConcentrated, 20000, 400, 400, L::kBeam);
  AddLoad(*g, "風(左柱)", L::kDistributed, -1500, 0, 450, L::kLeftColumn);
  AddLoad(*g, "風(左屋根)", L::kDistributed, -1500, 451, 600, L::kLeftColumn);
  AddLoad(*g, "クレーン水平", L::kConcentrated, 5000, 300, 300, L::kRightColumn);
  g->Calculate();
  return g;
}

std::string FixturePath() { return SourceDir() + "/tests/gable/fixtures/gable.rfd"; }

TEST(GableFixture, DesignFileIsWhatTheModelSaves) {
  auto g = WarehouseFrame();
  if (const char* w = std::getenv("FREMOA_WRITE_GABLE_FIXTURE"); w && std::string(w) == "1") {
    g->SaveToFile(FixturePath());
  }
  TempDir dir;
  g->SaveToFile(dir.File("saved.rfd"));
  EXPECT_EQ(ReadFileBytes(dir.File("saved.rfd")), ReadFileBytes(FixturePath()));

  // It opens as a gable frame with its six loads, and recalculates to the same lists.
  auto opened = LoadDesignFile(FixturePath());
  ASSERT_EQ(opened->GetKindName(), "yamagata_pin");
  ASSERT_EQ(opened->GetLoadCount(), 6);
  opened->Calculate();
  for (int j = 0; j < g->GetBeamPoints(); ++j) {
    ASSERT_EQ(opened->LeftBeamMoments()[j], g->LeftBeamMoments()[j]) << j;
    ASSERT_EQ(opened->BeamMoments()[j], g->BeamMoments()[j]) << j;
  }
}

}  // namespace
}  // namespace fremoa::test
