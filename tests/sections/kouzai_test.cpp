#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/linefile.h"
#include "sections/kouzai.h"
#include "temp_dir.h"
#include "test_frame.h"

namespace fremoa {
namespace {

constexpr const char* kNotSet = "鋼材がセットされていません。";

// Runs `f` and gives the message of the CommandAborted it raises ("" if none).
template <class F>
std::string AbortMessage(F f) {
  try {
    f();
  } catch (const CommandAborted& e) {
    return e.what();
  }
  return "";
}

TEST(CommaFields, CountAndFieldChecksInOrder) {
  EXPECT_EQ(CountCommaFields("a,,b,"), 4);
  EXPECT_EQ(GetCommaField("a,,b,", 0), "a");
  EXPECT_EQ(GetCommaField("a,,b,", 1), "");
  EXPECT_EQ(GetCommaField("a,,b,", 2), "b");
  EXPECT_EQ(GetCommaField("a,,b,", 3), "");
  EXPECT_EQ(GetCommaField(" x , y", 1), " y");  // untrimmed

  EXPECT_EQ(AbortMessage([] { CountCommaFields("abc"); }), "カンマが見当たりません。");
  // The comma check comes before the index checks.
  EXPECT_EQ(AbortMessage([] { GetCommaField("abc", -1); }), "カンマが見当たりません。");
  EXPECT_EQ(AbortMessage([] { GetCommaField("a,b", 2); }), "インデックスが大き過ぎます。:2\na,b");
  EXPECT_EQ(AbortMessage([] { GetCommaField("a,b", -1); }), "インデックスが0以下です。");
  // A long line is quoted by its beginning.
  const std::string longLine = "1," + std::string(100, '9');
  EXPECT_EQ(AbortMessage([&] { GetCommaField(longLine, 5); }),
            "インデックスが大き過ぎます。:5\n" + longLine.substr(0, 60) + "…");
}

TEST(Kouzai, KindOneLineIsItsOwnTextForm) {
  Tkouzai k;
  k.SetString(test::kSectionLine);
  EXPECT_EQ(k.getKind(), 1);
  EXPECT_EQ(k.getName(), "FB-100x9");
  EXPECT_EQ(k.GetString(), test::kSectionLine);
  EXPECT_FLOAT_EQ(k.getState("H"), 100.0f);
  EXPECT_FLOAT_EQ(k.getState("t1"), 9.0f);
  EXPECT_FLOAT_EQ(k.getState("B"), -1.0f);
  EXPECT_EQ(k.GetStateString(),
            "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3],H[mm],t1[mm]");
}

TEST(Kouzai, KeysAreCaseInsensitiveAndRadiiNeedTheirOwnKeys) {
  Tkouzai k;
  k.SetString("2,C-100x50x5,11.92,9.36,187,26,3.96,1.48,37.4,7.52,100,50,5");
  EXPECT_FLOAT_EQ(k.getState("ix"), 187.0f);  // "ix" meets "Ix" first
  EXPECT_FLOAT_EQ(k.getState("IY"), 26.0f);
  EXPECT_FLOAT_EQ(k.getState("ixs"), 3.96f);
  EXPECT_FLOAT_EQ(k.getState("IYS"), 1.48f);
  EXPECT_FLOAT_EQ(k.getState("t"), 5.0f);  // kind 2 calls its third slot t
  EXPECT_FLOAT_EQ(k.getState("t1"), -1.0f);
  EXPECT_FLOAT_EQ(k.getState("nothing"), -1.0f);
}

TEST(Kouzai, TextFormRoundsToTwoDecimalsAndSkipsUnusedSlots) {
  Tkouzai k;
  k.SetString("3,H-200x100,26.67,20.9,1234.567,133.999,7.0049,2.22,181,26.8,200,100,5.5,8,8,99,99");
  EXPECT_EQ(k.GetString(), "3,H-200x100,26.67,20.9,1234.57,134,7,2.22,181,26.8,200,100,5.5,8,8");
  EXPECT_FLOAT_EQ(k.getState("Ix"), 1234.567f);  // the record itself keeps the value read
}

// A used slot whose value is -1, or rounds to it, stays in the text form: otherwise a copy
// drops the slot and shifts the next value into it (found by fuzzing; the fixture is the
// line the fuzzer made, with an H-shape dimension of -1.005).
TEST(Kouzai, UsedSlotsNearMinusOneSurviveCopies) {
  Tkouzai k;
  k.SetString("3,odd,1,2,3,4,5,6,7,8,200,-1,5.5,-1.004,8");
  EXPECT_EQ(k.GetString(), "3,odd,1,2,3,4,5,6,7,8,200,-1,5.5,-1,8");
  Tkouzai copy;
  copy.Assign(k);
  EXPECT_EQ(copy.GetString(), k.GetString());
  EXPECT_FLOAT_EQ(copy.getState("r1"), 8.0f);

  const std::string found =
      ReadFileBytes(test::SourceDir() + "/tests/sections/fixtures/dimension_near_minus_one.txt");
  Tkouzai fuzzed;
  fuzzed.SetString(found);
  Tkouzai again;
  again.Assign(fuzzed);
  EXPECT_EQ(again.GetString(), fuzzed.GetString());
}

TEST(Kouzai, HeaderLinesOfEveryKind) {
  const std::string head =
      "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3]";
  const char* suffixes[] = {
      ",H[mm],t1[mm]",
      ",H[mm],B[mm],t1[mm]",
      ",H[mm],B[mm],t1[mm],t2[mm],r1[mm]",
      ",H[mm],B[mm],t1[mm],t2[mm],r1[mm]",
      ",H[mm],B[mm],t1[mm],r1[mm],r2[mm]",
      ",H[mm],B[mm],t1[mm],t2[mm],r1[mm],r2[mm]",
      ",H[mm],As[mm],C[mm],t[mm]",
      ",H[mm],B[mm],t1[mm],t2[mm],r1[mm],r2[mm]",
  };
  for (int kind = 1; kind <= 8; ++kind) {
    EXPECT_EQ(Tkouzai::kou_GetStateString(kind), head + suffixes[kind - 1]) << kind;
  }
  EXPECT_EQ(Tkouzai::kou_GetStateString(0), "鋼材の種類が未指定です。");
}

TEST(Kouzai, SlotNamesOfKindsSixAndSeven) {
  Tkouzai six;
  six.SetString("6,L,1,1,1,1,1,1,1,1,10,20,30,40,50,60");
  EXPECT_FLOAT_EQ(six.getState("r1"), 40.0f);  // slot order H, B, t1, r1, r2, t2
  EXPECT_FLOAT_EQ(six.getState("t2"), 60.0f);
  Tkouzai seven;
  seven.SetString("7,C,1,1,1,1,1,1,1,1,10,20,30,40");
  EXPECT_FLOAT_EQ(seven.getState("as"), 20.0f);
  EXPECT_FLOAT_EQ(seven.getState("C"), 30.0f);
  EXPECT_EQ(seven.GetString(), "7,C,1,1,1,1,1,1,1,1,10,20,30,40");
}

TEST(Kouzai, KindNineCarriesItsSlotNamesThroughEveryCopy) {
  const std::string line = "9,Pipe,1.5,2,3,4,5,6,7,8,114.3,4.5,-1,0.125,1,2,D,t,unused,x,y,z";
  Tkouzai k;
  k.SetString(line);
  EXPECT_FLOAT_EQ(k.getState("d"), 114.3f);
  EXPECT_FLOAT_EQ(k.getState("Z"), 2.0f);
  EXPECT_EQ(k.GetStateString(),
            "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3],D,t,unused,x,y,z");
  // All six values (rounded as every text form is), then the six names.
  EXPECT_EQ(k.GetString(), "9,Pipe,1.5,2,3,4,5,6,7,8,114.3,4.5,-1,0.13,1,2,D,t,unused,x,y,z");

  Tkouzai copy;
  copy.Assign(k);
  EXPECT_EQ(copy.GetString(), k.GetString());
  EXPECT_EQ(copy.GetStateString(), k.GetStateString());
  EXPECT_FLOAT_EQ(copy.getState("unused"), -1.0f);
  EXPECT_FLOAT_EQ(copy.getState("y"), 1.0f);

  // Without its names the line is short.
  Tkouzai shortLine;
  EXPECT_EQ(AbortMessage([&] { shortLine.SetString("9,P,1,1,1,1,1,1,1,1,1,2,3,4,5,6"); }),
            "鋼材の行の値が足りません（16 個。種類 9 の鋼材は 22 個です）: 「9,P,1,1,1,1,1,1,1,1,1,2,3,4,5,6」");
}

TEST(Kouzai, RefusedLines) {
  Tkouzai k;
  k.SetString(test::kSectionLine);
  // An unknown kind leaves the record as it was.
  for (const char* kind : {"0", "10"}) {
    const std::string line = std::string(kind) + ",X,1,1,1,1,1,1,1,1,1,1";
    EXPECT_EQ(AbortMessage([&] { k.SetString(line); }), std::string("鋼材の種類が不明です。:") + kind);
    EXPECT_EQ(k.GetString(), test::kSectionLine);
  }
  EXPECT_THROW(k.SetString("x,X,1"), ConversionError);
  EXPECT_EQ(AbortMessage([&] { k.SetString("1"); }), "カンマが見当たりません。");
  EXPECT_EQ(k.GetString(), test::kSectionLine);

  // A kind-8 line with five dimensions is short by one, and changes nothing.
  const std::string kind8 = "8,H,1,1,1,1,1,1,1,1,200,100,5.5,8,8";
  EXPECT_EQ(AbortMessage([&] { k.SetString(kind8); }),
            "鋼材の行の値が足りません（15 個。種類 8 の鋼材は 16 個です）: 「" + kind8 + "」");
  EXPECT_EQ(k.GetString(), test::kSectionLine);
  // A designation or slot name with a control character would reach a terminal or a
  // sheet as it is.
  for (const std::string& line : {std::string("1,H\x1B]0;x\x07,1,1,1,1,1,1,1,1,1,1"), std::string("1,a\tb,1,1,1,1,1,1,1,1,1,1"),
                                 std::string("9,P,1,1,1,1,1,1,1,1,1,2,3,4,5,6,D,t\r,,,,")}) {
    EXPECT_THROW(k.SetString(line), ConversionError) << line;
    EXPECT_EQ(k.GetString(), test::kSectionLine);
  }
  try {
    k.SetString("1,H\x1B]0;x\x07,1,1,1,1,1,1,1,1,1,1");
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "鋼材名に制御文字は使えません: 「H\\x1B]0;x\\x07」");
  }

  Tkouzai bad;
  EXPECT_THROW(bad.SetString("1,X,1,1,abc,1,1,1,1,1,1,1"), ConversionError);
  EXPECT_THROW(bad.SetString("1,X,1,1,1e39,1,1,1,1,1,1,1"), FloatError);  // beyond a float
}

// The values a calculation can use: positive, at most 1e9, and not written as 0 by the
// two-decimal text form; a fillet radius may be 0; a free-form section's dimensions and
// unused slots are its own.
TEST(Kouzai, ValueProblems) {
  struct Case {
    const char* line;
    const char* problem;  // "" for none
  };
  const Case cases[] = {
      {"3,H-1,1,2,3,4,5,6,7,8,200,100,5.5,8,0", ""},
      {"3,H-1,0.01,2,3,4,5,6,7,8,200,100,5.5,8,13", ""},
      {"3,H-1,1,2,1000000000,4,5,6,7,8,200,100,5.5,8,13", ""},
      {"9,P,1,2,3,4,5,6,7,8,0,-1,-1,-1,-1,-1,D,,,,,", ""},
      {"3,H-1,0.004,2,3,4,5,6,7,8,200,100,5.5,8,13",
       "鋼材「H-1」の断面積 A「0.004」は小さ過ぎます（小数点以下 2 桁で 0 になります）。"},
      {"3,H-1,1,-36.72,3,4,5,6,7,8,200,100,5.5,8,13", "鋼材「H-1」の単位重量 W「-36.72」は正の数ではありません。"},
      {"3,H-1,1,2,1e30,4,5,6,7,8,200,100,5.5,8,13",
       "鋼材「H-1」の断面二次モーメント Ix「1e+30」は大き過ぎます（1000000000 まで）。"},
      {"3,H-1,1,2,3,0,5,6,7,8,200,100,5.5,8,13", "鋼材「H-1」の断面二次モーメント Iy「0」は正の数ではありません。"},
      {"3,H-1,1,2,3,4,5,6,7,8,200,100,5.5,0,13", "鋼材「H-1」の寸法 t2「0」は正の数ではありません。"},
      {"3,H-1,1,2,3,4,5,6,7,8,200,100,5.5,8,-1", "鋼材「H-1」の寸法 r1「-1」は 0 以上の数ではありません。"},
      {"9,P,1,2,3,4,5,6,7,0,1,1,1,1,1,1,D,t,a,b,c,d", "鋼材「P」の断面係数 Zy「0」は正の数ではありません。"},
  };
  for (const Case& c : cases) {
    Tkouzai k;
    k.SetString(c.line);
    EXPECT_EQ(k.ValueProblem(), c.problem) << c.line;
  }
  EXPECT_EQ(Tkouzai().ValueProblem(), "");
}

TEST(Kouzai, UnsetRecord) {
  Tkouzai k;
  EXPECT_EQ(AbortMessage([&] { k.GetString(); }), kNotSet);
  EXPECT_EQ(AbortMessage([&] { k.getName(); }), kNotSet);
  EXPECT_EQ(AbortMessage([&] { k.getState("Ix"); }), kNotSet);
  EXPECT_EQ(k.getKind(), 0);
  EXPECT_EQ(k.GetStateString(), "");
  Tkouzai target;
  target.SetString(test::kSectionLine);
  EXPECT_EQ(AbortMessage([&] { target.Assign(k); }), kNotSet);
  EXPECT_EQ(target.GetString(), test::kSectionLine);  // the refused copy changed nothing

  target.Clear();
  EXPECT_EQ(target.getKind(), 0);
  EXPECT_EQ(AbortMessage([&] { target.getName(); }), kNotSet);
}

TEST(Kouzai, NamesAreCutInCodePage932Bytes) {
  Tkouzai k;
  k.SetString("1," + std::string(60, 'N') + ",1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(k.getName(), std::string(51, 'N'));
  EXPECT_EQ(k.GetString(), "1," + std::string(51, 'N') + ",1,1,1,1,1,1,1,1,1,1");

  // 26 double-byte characters are 52 bytes: the 26th does not fit and is not halved.
  std::string kanji;
  for (int i = 0; i < 26; ++i) kanji += "鋼";
  k.SetString("1,A" + kanji + ",1,1,1,1,1,1,1,1,1,1");
  std::string expected = "A";
  for (int i = 0; i < 25; ++i) expected += "鋼";
  EXPECT_EQ(k.getName(), expected);  // 1 + 50 bytes

  k.SetString("9,P,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1234567890123456,鋼鋼鋼鋼鋼鋼鋼鋼,c,d,e,f");
  EXPECT_FLOAT_EQ(k.getState("123456789012345"), 1.0f);
  EXPECT_FLOAT_EQ(k.getState("鋼鋼鋼鋼鋼鋼鋼"), 1.0f);  // 14 of the 16 bytes

  // Text that code page 932 cannot hold is refused before anything changes.
  k.SetString(test::kSectionLine);
  EXPECT_THROW(k.SetString("1,FB\xF0\x9F\x98\x80,1,1,1,1,1,1,1,1,1,1"), ConversionError);
  EXPECT_EQ(k.GetString(), test::kSectionLine);
}

}  // namespace
}  // namespace fremoa
