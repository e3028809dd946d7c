// The extension block of a design file: what it writes for a model, reading it back, the
// lines of later versions it keeps, and the lines it refuses.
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

// A model of `count` loads with the given cases (letters, "-" for 未分類).
void Fill(TBaseRamen& m, const std::string& cases) {
  m.ClearLoads();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TLoadObject load;
    load.SetStrings("LoadObject,L" + std::to_string(i + 1) + ",0,1000,1000,50,50,0,");
    const auto c = LoadCaseFromLetter(std::string(1, cases[i]));
    ASSERT_TRUE(m.AddLoad(load, c ? *c : LoadCase::None));
  }
}

std::string Cases(const TBaseRamen& m) {
  std::string out;
  for (int i = 0; i < m.GetLoadCount(); ++i) {
    const std::string letter = LoadCaseLetter(m.GetLoadCase(i));
    out += letter.empty() ? "-" : letter;
  }
  return out;
}

TEST(DesignExtension, NoBlockWithoutCasesFlagOrKeptLines) {
  TestFrame m;
  EXPECT_EQ(WriteDesignExtension(m, {}), Lines{});
  Fill(m, "---");
  EXPECT_EQ(WriteDesignExtension(m, {}), Lines{});
  // Lines the model now says itself are not kept lines: a block whose cases were all
  // taken back (or whose loads were deleted) goes away.
  EXPECT_EQ(WriteDesignExtension(m, {"FremoaExtension,1", "case,2,W", "heavy_snow,1"}), Lines{});
}

TEST(DesignExtension, RoundTrip) {
  struct Case {
    std::string cases;
    bool heavySnow;
    Lines kept;
    Lines block;
  } cases[] = {
      {"G-WSK", false, {},
       {"FremoaExtension,1", "case,1,G", "case,3,W", "case,4,S", "case,5,K"}},
      {"", true, {}, {"FremoaExtension,1", "heavy_snow,1"}},
      {"-P", true, {},
       {"FremoaExtension,1", "heavy_snow,1", "case,2,P"}},
      // A later version's lines pass through in their order, after this version's own.
      {"-G", false, {"FremoaExtension,1", "steel,1,SS400", "case,2,G", "bracing,on"},
       {"FremoaExtension,1", "case,2,G", "steel,1,SS400", "bracing,on"}},
      {"--", false, {"length_2,a,,b"}, {"FremoaExtension,1", "length_2,a,,b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cases);
    TestFrame m;
    Fill(m, c.cases);
    m.SetHeavySnow(c.heavySnow);
    const Lines block = WriteDesignExtension(m, c.kept);
    EXPECT_EQ(block, c.block);

    // Read back into a model with the same loads, all 未分類, and the flag the other way.
    TestFrame back;
    Fill(back, std::string(c.cases.size(), '-'));
    back.SetHeavySnow(!c.heavySnow);
    const DesignExtension ext = ParseDesignExtension(block, back.GetLoadCount(), 40);
    ApplyDesignExtension(ext, back);
    EXPECT_EQ(Cases(back), Cases(m));
    EXPECT_EQ(back.GetHeavySnow(), c.heavySnow);
    EXPECT_EQ(WriteDesignExtension(back, ext.others), block);
  }
}

// A pattern number is written after the letter when it is not 1, and read back with the
// case; "S1" reads as "S" and is written as "S".
TEST(DesignExtension, PatternsRoundTrip) {
  TestFrame m;
  Fill(m, "GSSWK-P");
  m.SetLoadPattern(1, 1);
  m.SetLoadPattern(2, 2);
  m.SetLoadPattern(3, 9);
  m.SetLoadPattern(5, 3);  // 未分類: no pattern, no line
  m.SetLoadPattern(6, 2);
  const Lines block = WriteDesignExtension(m, {});
  EXPECT_EQ(block, (Lines{"FremoaExtension,1", "case,1,G", "case,2,S", "case,3,S2", "case,4,W9", "case,5,K",
                          "case,7,P2"}));
  TestFrame back;
  Fill(back, "-------");
  ApplyDesignExtension(ParseDesignExtension(block, 7, 40), back);
  EXPECT_EQ(Cases(back), "GSSWK-P");
  std::string patterns;
  for (int i = 0; i < back.GetLoadCount(); ++i) patterns += std::to_string(back.GetLoadPattern(i));
  EXPECT_EQ(patterns, "1129112");
  EXPECT_EQ(WriteDesignExtension(back, {}), block);

  const DesignExtension one = ParseDesignExtension({"FremoaExtension,1", "case,2,S1"}, 2, 40);
  EXPECT_EQ(one.patterns, (std::vector<int>{1, 1}));
  ApplyDesignExtension(one, back);
  EXPECT_EQ(WriteDesignExtension(back, {}), (Lines{"FremoaExtension,1", "case,2,S"}));
}

TEST(DesignExtension, ReadsWhatItDoesNotWrite) {
  // heavy_snow,0 and cases in any order are read; the block written again is the tidy one.
  const Lines block = {"FremoaExtension,1", "case,3,K", "heavy_snow,0", "case,1,P"};
  const DesignExtension ext = ParseDesignExtension(block, 3, 1);
  EXPECT_FALSE(ext.heavySnow);
  TestFrame m;
  Fill(m, "GGG");
  m.SetHeavySnow(true);
  ApplyDesignExtension(ext, m);
  EXPECT_EQ(Cases(m), "P-K");
  EXPECT_FALSE(m.GetHeavySnow());
  EXPECT_EQ(WriteDesignExtension(m, ext.others), (Lines{"FremoaExtension,1", "case,1,P", "case,3,K"}));
}

TEST(DesignExtension, RefusesNamingTheLine) {
  struct Case {
    Lines block;
    int line;            // in the file, the header on line 30
    const char* reason;  // part of the message
  } cases[] = {
      {{}, 30, "FremoaExtension,1"},
      {{"FremoaExtension,2"}, 30, "FremoaExtension,1"},
      {{"FremoaExtension,1", ""}, 31, "空の行"},
      {{"FremoaExtension,1", "heavy_snow,1", "no comma"}, 32, "項目名"},
      {{"FremoaExtension,1", "Case,1,G"}, 31, "項目名"},
      {{"FremoaExtension,1", ",1,G"}, 31, "項目名"},
      {{"FremoaExtension,1", "case,1"}, 31, "case,荷重番号,種別"},
      {{"FremoaExtension,1", "case,1,G,"}, 31, "case,荷重番号,種別"},
      {{"FremoaExtension,1", "case,x,G"}, 31, "正しい整数値ではありません"},
      {{"FremoaExtension,1", "case,0,G"}, 31, "荷重 0 はありません（荷重は 3 個）"},
      {{"FremoaExtension,1", "case,4,G"}, 31, "荷重 4 はありません"},
      {{"FremoaExtension,1", "case,2,g"}, 31, "種別「g」はありません"},
      {{"FremoaExtension,1", "case,2,"}, 31, "種別「」はありません"},
      {{"FremoaExtension,1", "case,2,G", "case,2,G"}, 32, "荷重 2 の種別が 2 度あります"},
      {{"FremoaExtension,1", "heavy_snow,yes"}, 31, "heavy_snow,1"},
      {{"FremoaExtension,1", "heavy_snow"}, 31, "項目名"},
      {{"FremoaExtension,1", "heavy_snow,1", "heavy_snow,1"}, 32, "多雪区域の行が 2 度"},
      // Pattern numbers: one digit 1 to 9 after P, S, W or K; G has none.
      {{"FremoaExtension,1", "case,2,G2"}, 31, "固定荷重 G にはパターン番号を付けられません（「G2」）"},
      {{"FremoaExtension,1", "case,2,G1"}, 31, "固定荷重 G にはパターン番号"},
      {{"FremoaExtension,1", "case,2,S0"}, 31, "種別「S0」のパターン番号は 1 から 9 までの数字 1 文字です"},
      {{"FremoaExtension,1", "case,2,S10"}, 31, "「S10」のパターン番号は 1 から 9"},
      {{"FremoaExtension,1", "case,2,S02"}, 31, "「S02」のパターン番号は 1 から 9"},
      {{"FremoaExtension,1", "case,2,Wx"}, 31, "「Wx」のパターン番号は 1 から 9"},
      {{"FremoaExtension,1", "case,2,K-1"}, 31, "「K-1」のパターン番号は 1 から 9"},
      {{"FremoaExtension,1", "case,2,2S"}, 31, "種別「2S」はありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block.empty() ? std::string("(nothing)") : c.block.back());
    try {
      ParseDesignExtension(c.block, 3, 30);
      ADD_FAILURE() << "accepted";
    } catch (const FileFormatError& e) {
      const std::string message = e.what();
      const std::string where = "設計書ファイルの " + std::to_string(c.line) + " 行目を読めません: ";
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_EQ(message.rfind(where, 0), 0u) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace fremoa
