#include <gtest/gtest.h>

#include <string>

#include "model/loadobject.h"
#include "platform/errors.h"

namespace fremoa {
namespace {

TEST(LoadObject, NewRecordTextForm) {
  TLoadObject load;
  EXPECT_EQ(load.GetStrings(), "LoadObject,,0,0,0,0,0,0,");
  EXPECT_EQ(load.Text(), "LoadObject,,0,0,0,0,0,0,");
}

TEST(LoadObject, TextFormRoundTrip) {
  TLoadObject load;
  load.SetStrings("LoadObject,w1,1,-2000,-2000,0,300,2,");
  EXPECT_EQ(load.Getname(), "w1");
  EXPECT_EQ(load.GetKind(), TLoadObject::kDistributed);
  EXPECT_EQ(load.GetSize(0), -2000);
  EXPECT_EQ(load.Getpoint(0), 0);
  EXPECT_EQ(load.Getpoint(1), 300);
  EXPECT_EQ(load.GetPosition(), TLoadObject::kLeftColumn);
  EXPECT_EQ(load.GetStrings(), "LoadObject,w1,1,-2000,-2000,0,300,2,");

  // The tag may stand anywhere; anything after the eighth comma is ignored.
  load.SetStrings("xLoadObjectx,P,0,1,2,3,4,1,tail,more");
  EXPECT_EQ(load.GetStrings(), "LoadObject,P,0,1,2,3,4,1,");
  EXPECT_EQ(load.GetSize(1), 2);
}

TEST(LoadObject, CodesKeepTheirLowEightBits) {
  TLoadObject load;
  load.SetStrings("LoadObject,A,257,0,0,0,0,258,");
  EXPECT_EQ(load.GetKind(), 1);
  EXPECT_EQ(load.GetPosition(), 2);
  load.SetStrings("LoadObject,A,-1,0,0,0,0,0,");
  EXPECT_EQ(load.GetKind(), 255);
}

TEST(LoadObject, TextWithoutTagChangesNothing) {
  TLoadObject load;
  load.SetStrings("LoadObject,P1,0,10000,10000,250,250,0,");
  load.SetStrings("Load,Q,1,1,1,1,1,1,");
  EXPECT_EQ(load.Getname(), "P1");
  EXPECT_EQ(load.Text(), "LoadObject,P1,0,10000,10000,250,250,0,");
}

TEST(LoadObject, RefusedTextChangesNothing) {
  // Without its final comma the member code is empty: the last field fails, after every
  // other one has been read.
  for (const char* bad : {"LoadObject,A,0,1000,1000,50,50,0", "LoadObject,A,x,0,0,0,0,0,",
                          "LoadObject,A,0,1.5,0,0,0,0,", "LoadObject,A,0,0,0,,0,0,",
                          "LoadObject"}) {
    TLoadObject load;
    load.SetStrings("LoadObject,old,1,5,6,7,8,1,");
    EXPECT_THROW(load.SetStrings(bad), ConversionError) << bad;
    EXPECT_EQ(load.Getname(), "old") << bad;
    EXPECT_EQ(load.Text(), "LoadObject,old,1,5,6,7,8,1,") << bad;
    EXPECT_EQ(load.GetStrings(), "LoadObject,old,1,5,6,7,8,1,") << bad;
  }
}

TEST(LoadObject, NameIsCutInCodePage932Bytes) {
  TLoadObject load;
  load.SetStrings("LoadObject," + std::string(60, 'n') + ",0,1,1,2,2,0,");
  EXPECT_EQ(load.Getname(), std::string(50, 'n'));
  EXPECT_EQ(load.GetStrings(), "LoadObject," + std::string(50, 'n') + ",0,1,1,2,2,0,");

  // "a" and 25 double-byte characters are 51 bytes: the last character does not fit.
  std::string name = "a";
  for (int i = 0; i < 25; ++i) name += "荷";
  load.SetStrings("LoadObject," + name + ",0,1,1,2,2,0,");
  EXPECT_EQ(load.Getname(), name.substr(0, name.size() - std::string("荷").size()));

  // A name that code page 932 cannot hold is refused before anything changes.
  load.SetStrings("LoadObject,P1,0,1,1,2,2,0,");
  EXPECT_THROW(load.SetStrings("LoadObject,P\xF0\x9F\x98\x80,1,9,9,9,9,1,"), ConversionError);
  EXPECT_EQ(load.GetStrings(), "LoadObject,P1,0,1,1,2,2,0,");
}

TEST(LoadObject, PointIndices) {
  TLoadObject load;
  load.SetStrings("LoadObject,P,0,1,1,10,20,0,");
  load.SetPoint(2, 100);
  load.SetPoint(-1, 100);
  EXPECT_EQ(load.GetStrings(), "LoadObject,P,0,1,1,10,20,0,");
  load.SetPoint(1, 30);
  EXPECT_EQ(load.Getpoint(1), 30);
  EXPECT_EQ(load.Getpoint(2), 0);
  EXPECT_EQ(load.GetSize(-1), 0);
}

TEST(MakeLoadLine, OneOrTwoValuesPerList) {
  std::string line;
  MakeLoadLine("P1", 0, {10000}, {250}, 0, line);
  EXPECT_EQ(line, "LoadObject,P1,0,10000,10000,250,250,0,");
  MakeLoadLine("P1", 0, {10000}, {0, 300}, 0, line);
  EXPECT_EQ(line, "LoadObject,P1,0,10000,10000,0,300,0,");
  MakeLoadLine("w", 1, {-5, 7}, {1}, 2, line);
  EXPECT_EQ(line, "LoadObject,w,1,-5,7,1,1,2,");
  // The name is written as given, without cutting.
  MakeLoadLine(std::string(60, 'n'), 0, {1}, {1}, 0, line);
  EXPECT_EQ(line, "LoadObject," + std::string(60, 'n') + ",0,1,1,1,1,0,");

  line = "unchanged";
  try {
    MakeLoadLine("P", 0, {1, 2, 3}, {1}, 0, line);
    ADD_FAILURE();
  } catch (const CommandAborted& e) {
    EXPECT_STREQ(e.what(), "配列が多すぎます。");
  }
  EXPECT_THROW(MakeLoadLine("P", 0, {1}, {1, 2, 3}, 0, line), CommandAborted);
  EXPECT_THROW(MakeLoadLine("P", 0, {}, {1}, 0, line), IndexError);
  EXPECT_EQ(line, "unchanged");
}

// Control characters never enter a load name, whether it is typed (the window builds the
// line with MakeLoadLine) or read from a file; the load stays as it was.
TEST(LoadObject, ControlCharactersInNamesRefused) {
  TLoadObject load;
  load.SetStrings("LoadObject,P1,0,10,10,1,1,0,");
  for (const char* name : {"a\x1b[31m", "\x01", "a\tb", "a\nb", "a\x1f", "del\x7f"}) {
    std::string line;
    MakeLoadLine(name, 0, {5}, {2}, 0, line);
    EXPECT_THROW(load.SetStrings(line), ConversionError) << line;
    EXPECT_EQ(load.Getname(), "P1");
    EXPECT_EQ(load.GetSize(0), 10);
  }
  load.SetStrings("LoadObject,雪 荷重 ~,0,10,10,1,1,0,");  // blanks and tildes are fine
  EXPECT_EQ(load.Getname(), "雪 荷重 ~");
}

}  // namespace
}  // namespace fremoa
