// The design files the command-line tests use, kept in step with the model that writes
// them. Run with FREMOA_WRITE_FIXTURES=1 to write them anew from the models below.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frames/frametypes.h"
#include "platform/linefile.h"
#include "portal_fixture.h"
#include "temp_dir.h"

namespace fremoa::test {
namespace {

std::string FixturePath(const std::string& name) {
  return SourceDir() + "/tests/portal/fixtures/" + name;
}

// The worked example: 600 x 300 cm, equal Ix, 10 kN at mid-span, and a wind load on the
// left column; not yet calculated.
std::unique_ptr<Tmongata_pin> Example() {
  auto m = MakePortal(600, 300, 1000, 1000);
  AddLoad(*m, 0, 10000, 300, 0, "P1");
  AddLoad(*m, 1, 2000, 0, 2, "風荷重");
  return m;
}

void CheckFixture(const std::string& name, Tmongata_pin& model) {
  const std::string path = FixturePath(name);
  if (std::getenv("FREMOA_WRITE_FIXTURES") != nullptr) model.SaveToFile(path);
  std::unique_ptr<TBaseRamen> read = LoadDesignFile(path);
  EXPECT_EQ(read->GetKindName(), "mongata_pin");
  EXPECT_EQ(read->SaveToLines(), model.SaveToLines()) << name << " is out of date";
}

TEST(PortalFixtures, DesignFilesMatchTheirModels) {
  CheckFixture("portal_600x300.rfd", *Example());
}

}  // namespace
}  // namespace fremoa::test
