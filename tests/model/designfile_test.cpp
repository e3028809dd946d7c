#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "model/loadcase.h"
#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "temp_dir.h"
#include "test_frame.h"

namespace fremoa {
namespace {

using test::TestFrame;

// A model with everything a design file carries set to something recognisable.
void Arrange(TestFrame& m) {
  Tkouzai beam;
  beam.SetString(test::kSectionLine);
  Tkouzai column;
  column.SetString("9,Pipe,1,2,3,4,5,6,7,8,114.3,4.5,-1,-1,-1,-1,D,t,,,,");
  m.SetBeam(beam);
  m.SetColumn(column);
  m.SetRawLengths(812, 305, 360, 800);
  TLoadObject load;
  load.SetStrings("LoadObject,P1,0,10000,10000,250,250,0,");
  m.AddLoad(load);
  load.SetStrings("LoadObject,荷重w,1,-2000,-2000,0,300,2,");
  m.AddLoad(load);
  m.computeValue = 1.23456f;
  m.Calculate();
  m.Spare(3)[6] = -0.5f;
}

std::string SplitField(const std::string& list, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = list.find(',', start) + 1;
  return list.substr(start, list.find(',', start) - start);
}

int Fields(const std::string& list) { return static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1; }

TEST(DesignFile, LinesOfASavedModel) {
  TestFrame m;
  Arrange(m);
  const std::vector<std::string> lines = m.SaveToLines();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "test_pin");
  EXPECT_EQ(lines[1], "812");
  EXPECT_EQ(lines[2], "305");
  EXPECT_EQ(lines[3], "360");
  EXPECT_EQ(lines[4], "800");
  EXPECT_EQ(lines[5], test::kSectionLine);
  EXPECT_EQ(lines[6], "9,Pipe,1,2,3,4,5,6,7,8,114.3,4.5,-1,-1,-1,-1,D,t,,,,");
  EXPECT_EQ(lines[7], "3");
  EXPECT_EQ(lines[8], "0,0,0,0,0,0,0");
  EXPECT_EQ(lines[10], "0,0,0,0,0,0,-0.5");
  EXPECT_EQ(lines[11], "163");
  EXPECT_EQ(lines[12], "61");
  // Beam, left beam, right column, left column; every entry, not only the used ones.
  EXPECT_EQ(Fields(lines[13]), 400);
  EXPECT_EQ(Fields(lines[14]), 400);
  EXPECT_EQ(Fields(lines[15]), 300);
  EXPECT_EQ(Fields(lines[16]), 300);
  EXPECT_EQ(SplitField(lines[13], 0), "1.2346");
  EXPECT_EQ(SplitField(lines[13], 162), "1.2346");
  EXPECT_EQ(SplitField(lines[13], 163), "0");
  EXPECT_EQ(SplitField(lines[14], 0), "2.4691");
  EXPECT_EQ(SplitField(lines[15], 60), "3.7037");
  EXPECT_EQ(SplitField(lines[16], 60), "4.9382");
  EXPECT_EQ(lines[17], "2");
  EXPECT_EQ(lines[18], "LoadObject,P1,0,10000,10000,250,250,0,");
  EXPECT_EQ(lines[19], "LoadObject,荷重w,1,-2000,-2000,0,300,2,");
}

TEST(DesignFile, SaveAndLoadRoundTrip) {
  test::TempDir dir;
  const std::string path = dir.File("a.rfd");
  TestFrame saved;
  Arrange(saved);
  saved.SaveToFile(path);

  // Code page 932 with CR LF, the last line too.
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes.substr(0, 15), "test_pin\r\n812\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_NE(bytes.find("\x89\xd7\x8f\x64w"), std::string::npos);  // 荷重 in Shift-JIS

  TestFrame loaded;
  loaded.LoadFromFile(path);
  EXPECT_TRUE(loaded.calls.empty());  // no fitting, no geometry rule
  EXPECT_EQ(loaded.SaveToLines(), saved.SaveToLines());
  EXPECT_EQ(loaded.GetBeamLength(), 812);
  EXPECT_EQ(loaded.GetBeamPoints(), 163);
  EXPECT_FLOAT_EQ(loaded.BeamMoments()[0], 1.2346f);  // rounded to four decimals
  EXPECT_FLOAT_EQ(loaded.LeftColumnMoments()[60], 4.9382f);
  EXPECT_EQ(loaded.GetLoadCount(), 2);
  EXPECT_EQ(loaded.GetLoad(1).Getname(), "荷重w");
  EXPECT_FLOAT_EQ(loaded.GetColumn().getState("d"), 114.3f);
  EXPECT_EQ(loaded.GetColumn().GetStateString(), saved.GetColumn().GetStateString());
}

// A load name typed with the other Unicode form of ～, －, ∥ or ￢ is saved as the code page
// 932 code both forms share, and reads back in the form files give; saved again, the file
// is the same.
TEST(DesignFile, NamesWithTwoFormCharactersReadBackInTheFilesForm) {
  test::TempDir dir;
  TestFrame typed;
  Arrange(typed);
  TLoadObject load;
  load.SetStrings("LoadObject,雪〜風−‖¬～,0,1000,1000,100,100,0,");
  typed.AddLoad(load);
  typed.SaveToFile(dir.File("typed.rfd"));
  const std::string bytes = ReadFileBytes(dir.File("typed.rfd"));
  EXPECT_NE(bytes.find("LoadObject," + Utf8ToCp932("雪") + "\x81\x60" + Utf8ToCp932("風") +
                       "\x81\x7C\x81\x61\x81\xCA\x81\x60,0,1000,"),
            std::string::npos);

  TestFrame read;
  read.LoadFromFile(dir.File("typed.rfd"));
  EXPECT_EQ(read.GetLoad(2).Getname(), "雪～風－∥￢～");
  read.SaveToFile(dir.File("again.rfd"));
  EXPECT_EQ(ReadFileBytes(dir.File("again.rfd")), bytes);
}

TEST(DesignFile, ReadingReplacesTheWholeModel) {
  TestFrame m;
  Arrange(m);
  std::vector<std::string> lines = m.SaveToLines();
  lines[1] = "150";
  lines[13] = "1.5,-2";  // fewer values than the list: the rest is zero
  lines[17] = "1";
  lines[18] = "LoadObject,far,0,1,1,5000,5000,0,";  // taken as it stands
  lines.resize(19);                                  // one load line only

  TestFrame loaded;
  for (int i = 0; i < 3; ++i) {
    TLoadObject extra;
    extra.SetStrings("LoadObject,old,0,1,1,1,1,0,");
    loaded.AddLoad(extra);
  }
  loaded.BeamList().fill(7.0f);
  loaded.ResetCounts();
  loaded.LoadFromLines(lines);
  EXPECT_TRUE(loaded.calls.empty());
  EXPECT_EQ(loaded.GetBeamLength(), 150);
  EXPECT_FLOAT_EQ(loaded.BeamMoments()[0], 1.5f);
  EXPECT_FLOAT_EQ(loaded.BeamMoments()[1], -2.0f);
  EXPECT_FLOAT_EQ(loaded.BeamMoments()[2], 0.0f);
  EXPECT_FLOAT_EQ(loaded.BeamMoments()[399], 0.0f);
  ASSERT_EQ(loaded.GetLoadCount(), 1);
  EXPECT_EQ(loaded.GetLoad(0).Getpoint(0), 5000);

  lines.resize(18);
  lines[17] = "0";
  loaded.LoadFromLines(lines);
  EXPECT_EQ(loaded.GetLoadCount(), 0);
}

// After the last load line only empty lines may follow, or the block this program writes
// there. The block is read into the model (cases, 多雪区域); lines of keys this version
// does not know are kept and saved back after its own.
TEST(DesignFile, ContentAfterTheLastLoad) {
  TestFrame source;
  Arrange(source);
  const std::vector<std::string> good = source.SaveToLines();  // 20 lines
  const std::string header = TBaseRamen::kExtensionHeader;
  using V = std::vector<std::string>;
  std::string nul;  // NUL bytes are shown escaped
  for (int i = 0; i < 60; ++i) nul += "\\x00";
  struct Case {
    V after;
    V saved;              // what the save writes after the last load line, when accepted
    std::string cases;    // the loads' case letters after the read ("." for 未分類)
    bool heavySnow = false;
    std::string refusal;  // the message, when refused
  } cases[] = {
      {{}, {}, "..", false, ""},
      {{""}, {}, "..", false, ""},
      {{"", ""}, {}, "..", false, ""},
      // A header with nothing to say is not written back.
      {{header}, {}, "..", false, ""},
      {{header, "case,2,W", "later_key,x,y", "case,1,G"},
       {header, "case,1,G", "case,2,W", "later_key,x,y"}, "GW", false, ""},
      {{"", header, "heavy_snow,1"}, {header, "heavy_snow,1"}, "..", true, ""},
      {{header, "heavy_snow,0", "case,1,S"}, {header, "case,1,S"}, "S.", false, ""},
      {{"x"}, {}, "", false, "設計書ファイルの 21 行目を読めません: 最後の荷重の行の後に余分な内容があります: 「x」"},
      {{"", " "}, {}, "", false, "22 行目を読めません: 最後の荷重の行の後に余分な内容があります: 「 」"},
      {{"LoadObject,extra,0,1,1,1,1,0,"}, {}, "", false, "21 行目"},
      {{"FremoaExtension,2", "a"}, {}, "", false, "21 行目"},
      {{std::string(100, '\0')}, {}, "", false, "21 行目を読めません: 最後の荷重の行の後に余分な内容があります: 「" + nul + "…」"},
      {{std::string(1000, 'z')}, {}, "", false, "「" + std::string(60, 'z') + "…」"},
      // The block's own refusals name the file's line (the header stands on line 22).
      {{"", header, "case,1,G", "case,3,W"}, {}, "", false, "設計書ファイルの 24 行目を読めません: 荷重 3 はありません"},
      {{"", header, "case,1,X"}, {}, "", false, "設計書ファイルの 23 行目"},
      {{header, "", "case,1,G"}, {}, "", false, "設計書ファイルの 22 行目"},
      {{header, "LoadCase,1,固定"}, {}, "", false, "設計書ファイルの 22 行目"},
      {{header, "heavy_snow,yes"}, {}, "", false, "設計書ファイルの 22 行目"},
  };
  for (const auto& c : cases) {
    V lines = good;
    lines.insert(lines.end(), c.after.begin(), c.after.end());
    TestFrame m;
    Arrange(m);
    m.SetLoadCase(1, LoadCase::K);
    m.SetHeavySnow(true);
    const V before = m.SaveToLines();
    if (!c.refusal.empty()) {
      try {
        m.LoadFromLines(lines);
        ADD_FAILURE() << "accepted: " << lines.back().substr(0, 40);
      } catch (const FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
      }
      EXPECT_EQ(m.SaveToLines(), before);
      continue;
    }
    m.LoadFromLines(lines);
    std::string letters;
    for (int i = 0; i < m.GetLoadCount(); ++i) {
      const std::string l = LoadCaseLetter(m.GetLoadCase(i));
      letters += l.empty() ? "." : l;
    }
    EXPECT_EQ(letters, c.cases) << c.after.size();
    EXPECT_EQ(m.GetHeavySnow(), c.heavySnow);
    V saved = good;
    saved.insert(saved.end(), c.saved.begin(), c.saved.end());
    EXPECT_EQ(m.SaveToLines(), saved);
  }

  // Through a real file: cases and the flag come back, the unknown line stays in place
  // behind them, and a second save writes the same bytes.
  test::TempDir dir;
  TestFrame m;
  Arrange(m);
  m.SetLoadCase(0, LoadCase::G);
  m.SetLoadCase(1, LoadCase::W);
  m.SetHeavySnow(true);
  m.SetExtensionLines({header, "bracing,on"});
  m.SaveToFile(dir.File("ext.rfd"));
  const V written = ReadLineFile(dir.File("ext.rfd"));
  EXPECT_EQ(V(written.begin() + 20, written.end()),
            (V{header, "heavy_snow,1", "case,1,G", "case,2,W", "bracing,on"}));
  TestFrame back;
  back.LoadFromFile(dir.File("ext.rfd"));
  EXPECT_EQ(back.GetLoadCase(0), LoadCase::G);
  EXPECT_EQ(back.GetLoadCase(1), LoadCase::W);
  EXPECT_TRUE(back.GetHeavySnow());
  back.SaveToFile(dir.File("again.rfd"));
  EXPECT_EQ(ReadFileBytes(dir.File("again.rfd")), ReadFileBytes(dir.File("ext.rfd")));
  EXPECT_THROW(m.SetExtensionLines({"grade,SS400"}), Error);

  // A design without cases has no block: its file is what it always was.
  back.SetLoadCase(0, LoadCase::None);
  back.SetLoadCase(1, LoadCase::None);
  back.SetHeavySnow(false);
  back.SetExtensionLines({});
  EXPECT_EQ(back.SaveToLines(), good);

  // A new design starts without one.
  back.ResetDefaults();
  EXPECT_TRUE(back.ExtensionLines().empty());
  EXPECT_FALSE(back.GetHeavySnow());
}

TEST(DesignFile, AcceptsWhatTheFrameTypesProduce) {
  // A gable frame's ridge may stand 1600 cm high and its rafter be only 50 cm long.
  TestFrame m;
  Arrange(m);
  std::vector<std::string> lines = m.SaveToLines();
  lines[1] = "50";
  lines[3] = "1600";
  lines[11] = "400";
  lines[12] = "300";
  TestFrame loaded;
  loaded.LoadFromLines(lines);
  EXPECT_EQ(loaded.GetBeamLength(), 50);
  EXPECT_EQ(loaded.GetHeight(), 1600);
  EXPECT_EQ(loaded.GetBeamPoints(), 400);
}

TEST(DesignFile, RefusedFilesChangeNothing) {
  TestFrame source;
  Arrange(source);
  const std::vector<std::string> good = source.SaveToLines();

  struct Case {
    int line;             // 1-based line to replace, or 0 to cut the file
    std::string text;     // the replacement, or the number of lines kept when cutting
    std::string message;  // part of the refusal
  } cases[] = {
      {2, "abc", "設計書ファイルの 2 行目を読めません: 'abc' は正しい整数値ではありません。"},
      {2, "49", "2 行目"},
      {2, "2001", "2 行目"},
      {3, "99", "3 行目"},
      {3, "1501", "3 行目"},
      {4, "2001", "4 行目"},
      {5, "99", "5 行目"},
      {5, "2001", "5 行目"},
      {5, "", "5 行目"},
      {6, "", "設計書ファイルの 6 行目を読めません: カンマが見当たりません。"},
      {7, "0,X,1,1,1,1,1,1,1,1,1,1", "7 行目を読めません: 鋼材の種類が不明です。:0"},
      {7, "8,H,1,1,1,1,1,1,1,1,1", "7 行目"},
      {8, "4.5", "8 行目"},
      {9, "0,0,0,0,0,0,0,0", "9 行目"},
      {10, "", "10 行目"},
      {11, "0,0,x", "11 行目"},
      {12, "401", "12 行目"},
      {12, "-1", "12 行目"},
      {13, "301", "13 行目"},
      {14, good[13] + ",0", "14 行目"},
      {15, "1e39", "15 行目"},
      {16, good[15] + ",1", "16 行目"},
      {17, "1,,2", "17 行目"},
      {18, "21", "18 行目"},
      {18, "-1", "18 行目"},
      {18, "3", "設計書ファイルの 21 行目を読めません: 行が足りません。"},
      {19, "P1,0,1,1,1,1,0,", "19 行目を読めません: 荷重の行ではありません。"},
      {20, "LoadObject,A,0,1000,1000,50,50,0", "20 行目"},
      {20, "LoadObject,A\xF0\x9F\x98\x80,0,1,1,1,1,0,", "20 行目"},
      {19, "LoadObject,P\x1b[2J,0,1,1,1,1,0,",
       "19 行目を読めません: 荷重名に制御文字は使えません: 「P\\x1B[2J」"},
      {20, "LoadObject,a\tb,0,1,1,1,1,0,", "20 行目を読めません: 荷重名に制御文字は使えません: 「a\\x09b」"},
      {2, std::string(10'000'000, '9') + "x", "2 行目を読めません: '" + std::string(60, '9') + "…' は"},
      {0, "17", "設計書ファイルの 18 行目を読めません: 行が足りません。"},
      {0, "1", "設計書ファイルの 2 行目"},
      {1, "yamagata_pin", "このファイルは設計書ファイルではありません。"},
      {0, "0", "このファイルは設計書ファイルではありません。"},
  };

  TestFrame m;
  Arrange(m);
  m.SetNodeCount(11);
  const std::vector<std::string> before = m.SaveToLines();
  for (const auto& c : cases) {
    std::vector<std::string> lines = good;
    if (c.line == 0) {
      lines.resize(static_cast<std::size_t>(ParseInt(c.text)));
    } else {
      lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    }
    m.ResetCounts();
    try {
      m.LoadFromLines(lines);
      ADD_FAILURE() << "line " << c.line << " '" << c.text << "' was accepted";
    } catch (const FileFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "line " << c.line << ": " << e.what();
    }
    EXPECT_EQ(m.SaveToLines(), before) << "line " << c.line << " '" << c.text << "'";
    EXPECT_TRUE(m.calls.empty());
  }
}

TEST(DesignFile, FileErrorsChangeNothing) {
  test::TempDir dir;
  TestFrame m;
  Arrange(m);
  const std::vector<std::string> before = m.SaveToLines();

  EXPECT_THROW(m.LoadFromFile(dir.File("missing.rfd")), FileError);
  EXPECT_THROW(m.LoadFromFile(dir.path()), FileError);  // a folder
  // More than 1 MB is refused before it is read, even a good design followed by NULs.
  test::WriteBytes(dir.File("big.rfd"), JoinLinesCrlf(before) + std::string(1024 * 1024, '\0'));
  try {
    m.LoadFromFile(dir.File("big.rfd"));
    ADD_FAILURE();
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "ファイル「" + dir.File("big.rfd") + "」は大き過ぎます（1 MB まで）。");
  }
  test::WriteBytes(dir.File("bytes.rfd"), "test_pin\r\n\x81\r\n");  // half a double-byte character
  EXPECT_THROW(m.LoadFromFile(dir.File("bytes.rfd")), FileFormatError);
  EXPECT_EQ(m.SaveToLines(), before);
}

TEST(DesignFile, SaveOfAnUnsetSectionLeavesTheFileAlone) {
  test::TempDir dir;
  const std::string path = dir.File("keep.rfd");
  test::WriteBytes(path, "old content");
  for (bool beamSet : {false, true}) {
    TestFrame m;
    Tkouzai k;
    k.SetString(test::kSectionLine);
    if (beamSet) m.SetBeam(k);
    else m.SetColumn(k);
    try {
      m.SaveToFile(path);
      ADD_FAILURE();
    } catch (const CommandAborted& e) {
      EXPECT_STREQ(e.what(), "鋼材がセットされていません。");
    }
    EXPECT_EQ(ReadFileBytes(path), "old content");
  }
  // A file that cannot be written is a file error, and the old file stays.
  TestFrame m;
  Arrange(m);
  EXPECT_THROW(m.SaveToFile(dir.File("no/such/folder.rfd")), FileError);
  EXPECT_EQ(ReadFileBytes(path), "old content");
}

TEST(DesignFile, ValueListTexts) {
  std::string text = "unchanged";
  TBaseRamen::FloatListToText(nullptr, 0, text);
  EXPECT_EQ(text, "");
  const float values[] = {1.23456f, -0.00004f, 100.0f, 0.5f};
  TBaseRamen::FloatListToText(values, 4, text);
  EXPECT_EQ(text, "1.2346,0,100,0.5");

  float list[4] = {9, 9, 9, 9};
  TBaseRamen::TextToFloatList("1.5,-2", list, 4);
  EXPECT_FLOAT_EQ(list[0], 1.5f);
  EXPECT_FLOAT_EQ(list[1], -2.0f);
  EXPECT_FLOAT_EQ(list[2], 9.0f);  // entries beyond the text keep their values

  // More values than the list holds are refused before anything is written.
  float small[2] = {7, 7};
  EXPECT_THROW(TBaseRamen::TextToFloatList("1,2,3", small, 2), IndexError);
  EXPECT_FLOAT_EQ(small[0], 7.0f);
  EXPECT_THROW(TBaseRamen::TextToFloatList("", small, 2), ConversionError);
  EXPECT_THROW(TBaseRamen::TextToFloatList("1,", small, 2), ConversionError);
}

}  // namespace
}  // namespace fremoa
