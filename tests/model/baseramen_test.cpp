#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "test_frame.h"

namespace fremoa {
namespace {

using test::TestFrame;

TLoadObject Load(const std::string& line) {
  TLoadObject load;
  load.SetStrings(line);
  return load;
}

std::vector<std::string> LoadNames(const TBaseRamen& model) {
  std::vector<std::string> names;
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    std::string name;
    model.GetLoadName(i, name);
    names.push_back(name);
  }
  return names;
}

TEST(BaseRamen, Defaults) {
  TestFrame m;
  EXPECT_EQ(m.GetKindName(), "test_pin");
  EXPECT_EQ(m.GetNodeCount(), TestFrame::kNodes);
  EXPECT_EQ(m.GetBeamLength(), 100);
  EXPECT_EQ(m.GetColumnLength(), 100);
  EXPECT_EQ(m.GetHeight(), 100);
  EXPECT_EQ(m.GetWidth(), 100);
  EXPECT_EQ(m.GetBeamPoints(), 2);
  EXPECT_EQ(m.GetColumnPoints(), 2);
  EXPECT_EQ(m.GetLoadCount(), 0);
  EXPECT_EQ(m.GetBeam().getKind(), 0);
  std::string name;
  EXPECT_THROW(m.GetBeamName(name), CommandAborted);
  EXPECT_THROW(m.GetColumnName(name), CommandAborted);
  EXPECT_EQ(m.calls, std::vector<std::string>{});  // construction runs no hook

  // A kind tag is cut to 30 bytes without halving a double-byte character.
  std::string kind(29, 'k');
  TestFrame cut(kind + "山形");
  EXPECT_EQ(cut.GetKindName(), kind);
}

TEST(BaseRamen, SettersCheckLimitsThenFitLoadsThenCallTheirHook) {
  struct Case {
    void (TBaseRamen::*set)(int);
    int (TBaseRamen::*get)() const;
    const char* hook;
    int most;
  } cases[] = {
      {&TBaseRamen::SetHeight, &TBaseRamen::GetHeight, "HeightChanged", 1500},
      {&TBaseRamen::SetWidth, &TBaseRamen::GetWidth, "WidthChanged", 2000},
      {&TBaseRamen::SetBeamLength, &TBaseRamen::GetBeamLength, "BeamLengthChanged", 2000},
      {&TBaseRamen::SetColumnLength, &TBaseRamen::GetColumnLength, "ColumnLengthChanged", 1500},
  };
  for (const auto& c : cases) {
    TestFrame m;
    for (int v : {99, c.most + 1, 0, -100}) {
      (m.*c.set)(v);
      EXPECT_EQ((m.*c.get)(), 100) << c.hook << " " << v;
    }
    EXPECT_TRUE(m.calls.empty()) << c.hook;  // refused values call nothing at all

    (m.*c.set)(c.most);
    EXPECT_EQ((m.*c.get)(), c.most) << c.hook;
    EXPECT_EQ(m.calls, (std::vector<std::string>{"ClampLoads", c.hook}));
    (m.*c.set)(100);
    EXPECT_EQ((m.*c.get)(), 100) << c.hook;
  }

  // The fitting already sees the value just set.
  TestFrame m;
  m.SetWidth(700);
  EXPECT_EQ(m.lengthsAtClamp[3], 700);
  m.SetColumnLength(2000);  // above the column limit
  EXPECT_EQ(m.GetColumnLength(), 100);
}

TEST(BaseRamen, ClampLoadsFitsPointsToTheirMember) {
  TestFrame m;
  m.SetWidth(1500);
  m.SetHeight(400);
  TLoadObject beam = Load("LoadObject,b,1,1,1,-10,2500,0,");
  TLoadObject right = Load("LoadObject,r,0,1,1,-5,900,1,");
  TLoadObject left = Load("LoadObject,l,0,1,1,450,30,2,");
  TLoadObject odd = Load("LoadObject,o,0,1,1,3000,3000,7,");  // any other code counts as a column
  for (TLoadObject* l : {&beam, &right, &left, &odd}) ASSERT_TRUE(m.AddLoad(*l));

  EXPECT_EQ(m.GetLoad(0).Getpoint(0), 0);
  EXPECT_EQ(m.GetLoad(0).Getpoint(1), 1500);
  EXPECT_EQ(m.GetLoad(1).Getpoint(0), 0);
  EXPECT_EQ(m.GetLoad(1).Getpoint(1), 400);
  EXPECT_EQ(m.GetLoad(2).Getpoint(0), 400);
  EXPECT_EQ(m.GetLoad(2).Getpoint(1), 30);
  EXPECT_EQ(m.GetLoad(3).Getpoint(0), 400);

  // A smaller frame fits the loads again; the sources were copied, not shared.
  m.SetWidth(1000);
  EXPECT_EQ(m.GetLoad(0).Getpoint(1), 1000);
  EXPECT_EQ(beam.Getpoint(1), 2500);
}

TEST(BaseRamen, LoadList) {
  TestFrame m;
  TLoadObject load;
  for (int i = 0; i < TBaseRamen::kMaxLoads; ++i) {
    load.SetStrings("LoadObject,L" + std::to_string(i) + ",0,1000,1000,50,50,0,");
    m.ResetCounts();
    ASSERT_TRUE(m.AddLoad(load));
    EXPECT_EQ(m.clampLoads, 1);  // every added load is fitted
  }
  // AddLoad refreshes the source's text form.
  EXPECT_EQ(load.Text(), "LoadObject,L19,0,1000,1000,50,50,0,");
  m.ResetCounts();
  EXPECT_FALSE(m.AddLoad(load));
  EXPECT_EQ(m.GetLoadCount(), 20);
  EXPECT_EQ(m.clampLoads, 0);

  std::string name;
  m.GetLoadName(20, name);
  EXPECT_EQ(name, "none");
  m.GetLoadName(-1, name);
  EXPECT_EQ(name, "none");
  EXPECT_THROW(m.GetLoad(20), IndexError);
  EXPECT_THROW(m.GetLoad(-1), IndexError);

  m.DeleteLoad(20);
  m.DeleteLoad(-1);
  EXPECT_EQ(m.GetLoadCount(), 20);
  for (int i = 19; i >= 3; --i) m.DeleteLoad(i);
  m.DeleteLoad(0);
  EXPECT_EQ(LoadNames(m), (std::vector<std::string>{"L1", "L2"}));
  m.DeleteLoad(1);
  EXPECT_EQ(LoadNames(m), (std::vector<std::string>{"L1"}));
  // A freed place is used again.
  load.SetStrings("LoadObject,new,0,1,1,1,1,0,");
  ASSERT_TRUE(m.AddLoad(load));
  EXPECT_EQ(LoadNames(m), (std::vector<std::string>{"L1", "new"}));

  m.ClearLoads();
  EXPECT_EQ(m.GetLoadCount(), 0);
  EXPECT_TRUE(m.AddLoad(load));
}

TEST(BaseRamen, SectionsAreCopies) {
  TestFrame m;
  Tkouzai k;
  EXPECT_THROW(m.SetBeam(k), CommandAborted);  // an unset section cannot be chosen
  k.SetString(test::kSectionLine);
  m.SetBeam(k);
  m.SetColumn(k);
  k.SetString("2,C,1,1,1,1,1,1,1,1,1,1,1");
  std::string name;
  m.GetBeamName(name);
  EXPECT_EQ(name, "FB-100x9");
  m.GetColumnName(name);
  EXPECT_EQ(name, "FB-100x9");
  EXPECT_FLOAT_EQ(m.GetColumn().getState("Ix"), 75.0f);
}

TEST(BaseRamen, CalculateSetsPointCountsAndComputesFromZero) {
  struct Case {
    int length;
    int beamPoints;
  } cases[] = {{100, 20}, {101, 21}, {104, 21}, {105, 21}, {2000, 400}, {1999, 400}};
  for (const auto& c : cases) {
    TestFrame m;
    m.SetBeamLength(c.length);
    m.Calculate();
    EXPECT_EQ(m.GetBeamPoints(), c.beamPoints) << c.length;
  }

  TestFrame m;
  m.SetBeamLength(103);
  m.SetColumnLength(1500);
  m.Spare(2)[6] = 9.0f;
  m.Calculate();
  m.Calculate();  // the lists are zeroed first: the second run does not add up
  EXPECT_EQ(m.compute, 2);
  EXPECT_EQ(m.GetColumnPoints(), 300);
  EXPECT_FLOAT_EQ(m.BeamMoments()[20], 1.5f);
  EXPECT_FLOAT_EQ(m.BeamMoments()[21], 0.0f);
  EXPECT_FLOAT_EQ(m.LeftBeamMoments()[0], 3.0f);
  EXPECT_FLOAT_EQ(m.RightColumnMoments()[299], 4.5f);
  EXPECT_FLOAT_EQ(m.LeftColumnMoments()[299], 6.0f);
  EXPECT_FLOAT_EQ(m.Spare(2)[6], 0.0f);

  // Lengths that the setters never give (raw values of a file) still keep every point
  // count inside its list.
  m.SetRawLengths(2500, 1800, 100, 100);
  m.Calculate();
  EXPECT_EQ(m.GetBeamPoints(), 400);
  EXPECT_EQ(m.GetColumnPoints(), 300);
  m.SetRawLengths(-7, 0, 100, 100);
  m.Calculate();
  EXPECT_EQ(m.GetBeamPoints(), 0);
  EXPECT_EQ(m.GetColumnPoints(), 0);
}

TEST(BaseRamen, ResetDefaultsKeepsOnlyTheKindAndNodeCount) {
  TestFrame m;
  Tkouzai k;
  k.SetString(test::kSectionLine);
  m.SetBeam(k);
  m.SetColumn(k);
  m.SetRawLengths(300, 250, 400, 600);
  m.SetNodeCount(9);
  TLoadObject load = Load("LoadObject,P,0,1,1,1,1,0,");
  m.AddLoad(load);
  m.Calculate();
  m.ResetCounts();

  m.ResetDefaults();
  EXPECT_TRUE(m.calls.empty());  // lengths are stored directly
  EXPECT_EQ(m.GetBeamLength(), 100);
  EXPECT_EQ(m.GetColumnLength(), 100);
  EXPECT_EQ(m.GetHeight(), 100);
  EXPECT_EQ(m.GetWidth(), 100);
  EXPECT_EQ(m.GetBeam().getKind(), 0);
  EXPECT_EQ(m.GetColumn().getKind(), 0);
  EXPECT_EQ(m.GetLoadCount(), 0);
  EXPECT_EQ(m.GetBeamPoints(), 2);
  EXPECT_EQ(m.GetColumnPoints(), 2);
  EXPECT_FLOAT_EQ(m.BeamMoments()[0], 0.0f);
  EXPECT_FLOAT_EQ(m.LeftColumnMoments()[0], 0.0f);
  EXPECT_EQ(m.GetKindName(), "test_pin");
  EXPECT_EQ(m.GetNodeCount(), 9);
}

}  // namespace
}  // namespace fremoa
