// The building's figures in the design file's extension block: written after the check's
// lines and read back, a file with them read and saved to the same lines, a file without
// them as before, and every figure out of range or line out of form refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "model/design_extension.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "temp_dir.h"
#include "test_frame.h"

namespace fremoa {
namespace {

using Lines = std::vector<std::string>;

const derive::Figures kAll{600, derive::SnowFigures{30, 20, true}, derive::WindFigures{34, 3},
                           derive::SeismicFigures{1.0, 0.2, 2}};

TEST(FiguresExtension, WrittenAfterTheCheckAndReadBack) {
  test::TestFrame m;
  m.SetFigures(kAll);
  CheckSettings s;
  s.selfWeight = true;
  s.lengths["beam"].lb = 200;
  m.SetCheckSettings(s);
  // Lines of a later version stay behind this version's own; figure lines among the kept
  // ones are the model's to say.
  const Lines block = WriteDesignExtension(m, {"FremoaExtension,1", "bracing,on", "spacing,300"});
  EXPECT_EQ(block, (Lines{"FremoaExtension,1", "self_weight,1", "lb,beam,200", "spacing,600", "snow,30,20,1", "wind,34,3",
                          "seismic,1,0.2,2", "bracing,on"}));
  const DesignExtension back = ParseDesignExtension(block, 0, 20);
  EXPECT_EQ(back.figures, kAll);
  EXPECT_EQ(back.others, Lines{"bracing,on"});

  // Figures alone make a block; none make none.
  test::TestFrame only;
  only.SetFigures({std::nullopt, std::nullopt, std::nullopt, derive::SeismicFigures{0.8, 0.25, 3}});
  EXPECT_EQ(WriteDesignExtension(only, {}), (Lines{"FremoaExtension,1", "seismic,0.8,0.25,3"}));
  only.ResetDefaults();
  EXPECT_TRUE(only.GetFigures().Empty());
  EXPECT_EQ(WriteDesignExtension(only, {}), Lines{});
}

// A design file with the lines reads them and saves the same lines; the examples, which
// have none, read without figures and save byte for byte.
TEST(FiguresExtension, DesignFilesRoundTrip) {
  test::TempDir dir;
  for (const char* example : {"portal.rfd", "gable.rfd", "gable20.rfd"}) {
    SCOPED_TRACE(example);
    const std::string path = std::string(FREMOA_SOURCE_DIR) + "/examples/" + example;
    const Lines original = ReadLineFile(path);
    const auto model = LoadDesignFile(path);
    EXPECT_TRUE(model->GetFigures().Empty());
    EXPECT_EQ(model->SaveToLines(), original);

    model->SetFigures(kAll);
    const std::string saved = dir.File(std::string("with_") + example);
    model->SaveToFile(saved);
    const Lines lines = ReadLineFile(saved);
    const auto read = LoadDesignFile(saved);
    EXPECT_EQ(read->GetFigures(), kAll);
    EXPECT_EQ(read->SaveToLines(), lines);
    // The derived loads are no load lines: the file has the entered loads only.
    EXPECT_EQ(read->GetLoadCount(), model->GetLoadCount());
    EXPECT_GT(read->GetDerivedCount(), 0);
  }
}

TEST(FiguresExtension, RefusesNamingTheLine) {
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"spacing,9.99", "骨組の間隔「9.99」が 10〜5000 cm の範囲にありません。"},
      {"spacing,5000.5", "骨組の間隔「5000.5」が 10〜5000 cm の範囲にありません。"},
      {"spacing,", "骨組の間隔「」は数ではありません。"},
      {"spacing", "項目名"},
      {"spacing,600,1", "骨組の間隔の行は「spacing,間隔 [cm]」です。"},
      {"snow,0,20", "垂直積雪量「0」が 1〜1000 cm の範囲にありません。"},
      {"snow,1001,20", "垂直積雪量「1001」が 1〜1000 cm の範囲にありません。"},
      {"snow,30,19", "積雪の単位荷重「19」が 20〜50 N/m2/cm の範囲にありません。"},
      {"snow,30,51", "積雪の単位荷重「51」が 20〜50 N/m2/cm の範囲にありません。"},
      {"snow,30,20,2", "雪止め「2」は 1 (雪止めあり) か 0 です。"},
      {"snow,30", "積雪の行は「snow,垂直積雪量 [cm],単位荷重 [N/m2/cm]」"},
      {"wind,29.9,3", "基準風速 V0「29.9」が 30〜46 m/s の範囲にありません。"},
      {"wind,46.1,3", "基準風速 V0「46.1」が 30〜46 m/s の範囲にありません。"},
      {"wind,34,0", "地表面粗度区分「0」が 1〜4 の範囲にありません。"},
      {"wind,34,5", "地表面粗度区分「5」が 1〜4 の範囲にありません。"},
      {"wind,34,2.5", "地表面粗度区分「2.5」は整数ではありません。"},
      {"wind,34", "風の行は「wind,基準風速 V0 [m/s],地表面粗度区分 (1〜4)」です。"},
      {"seismic,0.69,0.2,2", "地震地域係数 Z「0.69」が 0.7〜1 の範囲にありません。"},
      {"seismic,1.1,0.2,2", "地震地域係数 Z「1.1」が 0.7〜1 の範囲にありません。"},
      {"seismic,1,0.1,2", "標準せん断力係数 C0「0.1」が 0.2〜1 の範囲にありません。"},
      {"seismic,1,1.5,2", "標準せん断力係数 C0「1.5」が 0.2〜1 の範囲にありません。"},
      {"seismic,1,0.2,0", "地盤種別「0」が 1〜3 の範囲にありません。"},
      {"seismic,1,0.2,4", "地盤種別「4」が 1〜3 の範囲にありません。"},
      {"seismic,nan,0.2,2", "地震地域係数 Z「nan」は数ではありません。"},
      {"seismic,1,0.2", "地震の行は「seismic,地震地域係数 Z,標準せん断力係数 C0,地盤種別 (1〜3)」です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // After the spacing the snow and wind need, on the block's last line.
    Lines block = {"FremoaExtension,1"};
    if (!std::string(c.line).starts_with("spacing")) block.push_back("spacing,600");
    block.push_back(c.line);
    try {
      ParseDesignExtension(block, 0, 10);
      ADD_FAILURE() << "accepted";
    } catch (const FileFormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(std::to_string(9 + block.size()) + " 行目を読めません"), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  // Each key once.
  for (const char* again : {"spacing,500", "snow,30,20", "wind,30,1", "seismic,1,0.2,1"}) {
    SCOPED_TRACE(again);
    const Lines block = {"FremoaExtension,1", "spacing,600", "snow,30,20", "wind,34,3", "seismic,1,0.2,2", again};
    EXPECT_THROW(ParseDesignExtension(block, 0, 1), FileFormatError);
  }
  // Snow and wind need the spacing; the earthquake does not. The snow or wind line is named.
  for (const Lines& lacking : {Lines{"FremoaExtension,1", "seismic,1,0.2,2", "snow,30,20"},
                               Lines{"FremoaExtension,1", "wind,34,3"}}) {
    try {
      ParseDesignExtension(lacking, 0, 30);
      ADD_FAILURE() << lacking.back();
    } catch (const FileFormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(std::to_string(29 + static_cast<int>(lacking.size())) + " 行目を読めません"), std::string::npos)
          << message;
      EXPECT_NE(message.find("骨組の間隔が要ります"), std::string::npos) << message;
    }
  }
  EXPECT_NO_THROW(ParseDesignExtension({"FremoaExtension,1", "seismic,0.7,1,3"}, 0, 1));
  // Both ends of every range.
  const DesignExtension ends = ParseDesignExtension(
      {"FremoaExtension,1", "spacing,10", "snow,1000,50,0", "wind,46,4", "seismic,0.7,1.0,1"}, 0, 1);
  EXPECT_EQ(ends.figures, (derive::Figures{10, derive::SnowFigures{1000, 50, false}, derive::WindFigures{46, 4},
                                           derive::SeismicFigures{0.7, 1.0, 1}}));
}

// A refused file names itself and changes nothing, as every refusal of a design file does.
TEST(FiguresExtension, RefusedFileChangesNothing) {
  test::TempDir dir;
  Lines lines = ReadLineFile(std::string(FREMOA_SOURCE_DIR) + "/examples/portal.rfd");
  lines.push_back("wind,50,3");
  const std::string path = dir.File("bad.rfd");
  WriteLineFile(path, lines);
  const auto model = LoadDesignFile(std::string(FREMOA_SOURCE_DIR) + "/examples/portal.rfd");
  model->SetFigures(kAll);
  try {
    model->LoadFromFile(path);
    ADD_FAILURE() << "accepted";
  } catch (const FileFormatError& e) {
    EXPECT_EQ(std::string(e.what()), path + ": " + std::to_string(lines.size()) +
                                         " 行目を読めません: 基準風速 V0「50」が 30〜46 m/s の範囲にありません。");
  }
  EXPECT_EQ(model->GetFigures(), kAll);
}

}  // namespace
}  // namespace fremoa
