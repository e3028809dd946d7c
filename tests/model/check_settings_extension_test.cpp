// The section check's settings in the design file's extension block: grades, lengths and
// the self-weight flag written, read back, and refused when malformed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design_extension.h"
#include "platform/errors.h"
#include "test_frame.h"

namespace fremoa {
namespace {

using test::TestFrame;
using Lines = std::vector<std::string>;

TEST(CheckSettingsExtension, WritesInAFixedOrderAndReadsBack) {
  TestFrame m;
  CheckSettings s;
  s.selfWeight = true;
  s.beamGrade = "SN400B";
  s.columnGrade = "STKR400";
  s.lengths["right_column"].lky = 150;
  s.lengths["beam"].lb = 200;
  s.lengths["left_column"].lb = 300;
  s.lengths["left_column"].lkx = 612.5;
  m.SetCheckSettings(s);
  m.SetHeavySnow(true);
  // A kept line of a later version goes last; a kept line of a key written here is the
  // model's to say, so it is dropped.
  const Lines block = WriteDesignExtension(m, {"FremoaExtension,1", "bracing,on", "lb,beam,999"});
  const Lines expected = {"FremoaExtension,1",  "heavy_snow,1",        "self_weight,1",
                          "grade,beam,SN400B",  "grade,column,STKR400", "lb,left_column,300",
                          "lkx,left_column,612.5", "lb,beam,200",       "lky,right_column,150",
                          "bracing,on"};
  EXPECT_EQ(block, expected);

  const DesignExtension ext = ParseDesignExtension(block, 0, 20);
  EXPECT_EQ(ext.check, s);
  EXPECT_EQ(ext.others, Lines{"bracing,on"});
  TestFrame back;
  ApplyDesignExtension(ext, back);
  EXPECT_EQ(back.GetCheckSettings(), s);
  EXPECT_EQ(WriteDesignExtension(back, ext.others), block);
}

// The bottom flange's own spacing: written right after the member's lb line (or where it
// would stand), read back; a file without the line keeps lb for both flanges.
TEST(CheckSettingsExtension, BottomFlangeSpacingRoundTrip) {
  TestFrame m;
  CheckSettings s;
  s.lengths["left_rafter"].lb = 155;
  s.lengths["left_rafter"].lbBottom = 310.5;
  s.lengths["left_rafter"].lky = 155;
  s.lengths["right_rafter"].lbBottom = 600;  // without an lb of its own
  m.SetCheckSettings(s);
  const Lines block = WriteDesignExtension(m, {});
  const Lines expected = {"FremoaExtension,1", "lb,left_rafter,155", "lb_bottom,left_rafter,310.5",
                          "lky,left_rafter,155", "lb_bottom,right_rafter,600"};
  EXPECT_EQ(block, expected);
  const DesignExtension ext = ParseDesignExtension(block, 0, 1);
  EXPECT_EQ(ext.check, s);
  EXPECT_TRUE(ext.others.empty());
  EXPECT_FALSE(ParseDesignExtension({"FremoaExtension,1", "lb,beam,200"}, 0, 1)
                   .check.lengths.at("beam")
                   .lbBottom.has_value());
}

TEST(CheckSettingsExtension, DefaultsWithoutLinesAndNoBlockForDefaults) {
  // Settings all at their defaults write no block; a block without the lines (a design
  // of an earlier version) reads as the defaults, self-weight off, and resets a model's
  // settings to them.
  TestFrame m;
  EXPECT_EQ(WriteDesignExtension(m, {}), Lines{});
  const DesignExtension ext = ParseDesignExtension({"FremoaExtension,1", "heavy_snow,1"}, 0, 1);
  EXPECT_EQ(ext.check, CheckSettings{});
  CheckSettings s;
  s.selfWeight = true;
  s.beamGrade = "SS400";
  m.SetCheckSettings(s);
  ApplyDesignExtension(ext, m);
  EXPECT_EQ(m.GetCheckSettings(), CheckSettings{});
  // self_weight,0 is read; the block written again leaves it out.
  const DesignExtension off = ParseDesignExtension({"FremoaExtension,1", "self_weight,0"}, 0, 1);
  EXPECT_FALSE(off.check.selfWeight);
  // A grade this version does not list is kept for the check to report, not refused.
  EXPECT_EQ(ParseDesignExtension({"FremoaExtension,1", "grade,beam,SM520B"}, 0, 1).check.beamGrade,
            "SM520B");
  // ResetDefaults (a new design, or a file read) clears them.
  m.SetCheckSettings(s);
  m.ResetDefaults();
  EXPECT_EQ(m.GetCheckSettings(), CheckSettings{});
}

TEST(CheckSettingsExtension, RefusesNamingTheLine) {
  struct Case {
    std::string line;
    std::string reason;
  } cases[] = {
      {"self_weight,yes", "self_weight,1"},
      {"self_weight", "項目名"},
      {"grade,rafter,SS400", "grade,beam,鋼種"},
      {"grade,beam", "grade,beam,鋼種"},
      {"grade,beam,SS 400", "英数字ではありません"},
      {"grade,column,", "英数字ではありません"},
      {"lb,left_column", "lb,部材,長さ [cm]"},
      {"lkx,middle_column,300", "部材「middle_column」はありません"},
      {"lky,beam,abc", "正しい"},
      {"lb,beam,0", "正の数ではありません"},
      {"lb,beam,-300", "正の数ではありません"},
      {"lb,beam,1e999", "正の数ではありません"},
      {"lb_bottom,beam,0", "正の数ではありません"},
      {"lb_bottom,beam,-1", "正の数ではありません"},
      {"lb_bottom,beam,nan", "正"},
      {"lb_bottom,beam", "lb_bottom,部材,長さ [cm]"},
      {"lb_bottom,left_column,300", "梁だけに指定できます"},
      {"lb_bottom,ridge,300", "部材「ridge」はありません"},
      // The window's range: runaway segment counts and members silently left out of
      // the check come from beyond it.
      {"lb,beam,0.0001", "長さ「0.0001」が 0.01〜100000 cm の範囲にありません"},
      {"lkx,left_column,1e20", "長さ「1e20」が 0.01〜100000 cm の範囲にありません"},
      {"lb,right_rafter,1e308", "範囲にありません"},
      {"lb,beam,100000.01", "範囲にありません"},
      {"lb," + std::string(100, 'x') + ",1", "部材「" + std::string(60, 'x') + "…」はありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      ParseDesignExtension({"FremoaExtension,1", c.line}, 0, 10);
      ADD_FAILURE() << "accepted";
    } catch (const FileFormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("11 行目"), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  // Each fact once.
  for (const Lines& twice : {Lines{"self_weight,1", "self_weight,0"},
                             Lines{"grade,beam,SS400", "grade,beam,SS400"},
                             Lines{"lb,beam,300", "lb,beam,200"},
                             Lines{"lb_bottom,beam,300", "lb_bottom,beam,300"}}) {
    Lines block = {"FremoaExtension,1"};
    block.insert(block.end(), twice.begin(), twice.end());
    EXPECT_THROW(ParseDesignExtension(block, 0, 1), FileFormatError) << twice.front();
  }
  // Different lengths of one member, and one length of different members, are no repeats.
  EXPECT_NO_THROW(ParseDesignExtension(
      {"FremoaExtension,1", "lb,beam,300", "lky,beam,300", "lb,left_column,300", "lb_bottom,beam,300"}, 0, 1));
  // Both ends of the range.
  const DesignExtension ends =
      ParseDesignExtension({"FremoaExtension,1", "lb,beam,0.01", "lkx,beam,100000"}, 0, 1);
  EXPECT_EQ(ends.check.lengths.at("beam").lb, 0.01);
  EXPECT_EQ(ends.check.lengths.at("beam").lkx, 100000.0);
}

}  // namespace
}  // namespace fremoa
