#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "platform/errors.h"
#include "sections/kouzailist.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

const std::string kHeader =
    "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3],H[mm],t1[mm]";

std::string Section(int i) {
  return "1,FB-" + std::to_string(i) + ",1,2,3,4,5,6,7,8,100," + std::to_string(i + 1);
}

// A table file of the header and `count` sections, in code page 932 with CR LF.
std::string TableBytes(int count, const std::string& extraLine = "") {
  std::string text = kHeader + "\r\n";
  for (int i = 0; i < count; ++i) text += Section(i) + "\r\n";
  if (!extraLine.empty()) text += extraLine + "\r\n";
  return Utf8ToCp932(text);
}

class TableFile : public ::testing::Test {
 protected:
  // Loads a table of three sections; every refusal below must leave it exactly so.
  void SetUp() override {
    test::WriteBytes(dir_.File("good.dat"), TableBytes(3));
    table_.LoadFromFile(dir_.File("good.dat"));
    goodText_ = table_.GetStrings();
  }

  // Refusing `bytes` raises `Err` whose message contains `message`; the table stays.
  template <class Err>
  void ExpectRefused(const std::string& bytes, const std::string& message) {
    test::WriteBytes(dir_.File("bad.dat"), bytes);
    try {
      table_.LoadFromFile(dir_.File("bad.dat"));
      ADD_FAILURE() << "not refused: " << message;
    } catch (const Err& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
    EXPECT_EQ(table_.Count(), 3);
    EXPECT_EQ(table_.GetStrings(), goodText_);
    EXPECT_EQ(table_.GetItems(2).getName(), "FB-2");
  }

  test::TempDir dir_;
  TkouzaiList table_;
  std::string goodText_;
};

TEST_F(TableFile, LoadsEverySectionAndKeepsTheText) {
  ASSERT_EQ(table_.Count(), 3);
  EXPECT_EQ(goodText_, kHeader + "\r\n" + Section(0) + "\r\n" + Section(1) + "\r\n" + Section(2) + "\r\n");
  EXPECT_EQ(table_.GetItems(0).GetString(), Section(0));
  EXPECT_EQ(table_.GetItems(2).getName(), "FB-2");
  try {
    table_.GetItems(3);
    ADD_FAILURE();
  } catch (const CommandAborted& e) {
    EXPECT_STREQ(e.what(), "インデックスが範囲を超えました。");
  }
  EXPECT_THROW(table_.SetItems(3, table_.GetItems(0)), CommandAborted);

  // A file with lone LF line ends and 260 sections fills the table exactly.
  std::string text = kHeader + "\n";
  for (int i = 0; i < 260; ++i) text += Section(i) + "\n";
  test::WriteBytes(dir_.File("full.dat"), text);
  table_.LoadFromFile(dir_.File("full.dat"));
  EXPECT_EQ(table_.Count(), 260);
  EXPECT_EQ(table_.GetItems(259).getName(), "FB-259");
}

TEST_F(TableFile, RefusedFilesLeaveTheTableAsItWas) {
  // Columns named in another order: not a table file.
  ExpectRefused<CommandAborted>("name,kind,A[cm^2],W[kg/m]\r\n" + Section(0) + "\r\n",
                                "このファイルは鋼材ファイルではない可能性があります。");
  ExpectRefused<FileFormatError>("", dir_.File("bad.dat") + ": 鋼材ファイルが空です。");
  // A line that cannot be read is refused naming the file and the line: an empty line
  // between sections, a bad kind, a bad number, a short line.
  const std::string bad = dir_.File("bad.dat") + ": ";
  ExpectRefused<FileFormatError>(TableBytes(0) + Section(0) + "\r\n\r\n" + Section(1) + "\r\n",
                                 bad + "3 行目を読めません: カンマが見当たりません。");
  ExpectRefused<FileFormatError>(TableBytes(2, "0,X,1,1,1,1,1,1,1,1,1,1"),
                                 bad + "4 行目を読めません: 鋼材の種類が不明です。:0");
  ExpectRefused<FileFormatError>(TableBytes(1, "1,X,1,1,1,1,1,1,1,1,1,t"), bad + "3 行目を読めません: 't' は");
  ExpectRefused<FileFormatError>(TableBytes(1, "3,H,1,1,1,1,1,1,1,1,200,100,5,8"),
                                 bad + "3 行目を読めません: 鋼材の行の値が足りません（14 個。種類 3 の鋼材は 15 個です）");
  // One section too many.
  ExpectRefused<FileFormatError>(TableBytes(261), bad + "262 行目を読めません: 鋼材ファイルに読み込める鋼材は 260 個までです。");
  EXPECT_THROW(table_.LoadFromFile(dir_.File("missing.dat")), FileError);
  EXPECT_EQ(table_.Count(), 3);
}

// Sections whose values a calculation cannot use are left out of the table and its text,
// and one notice names the file and every such line; the rows after them keep their place.
TEST_F(TableFile, SectionsWithUnfitValuesAreLeftOutWithOneNotice) {
  const std::string path = dir_.File("some.dat");
  test::WriteBytes(path, TableBytes(1, "1,ZERO-IX,1,2,0,4,5,6,7,8,100,9") +
                             Utf8ToCp932("1,TINY,1,2,0.004,4,5,6,7,8,100,9\r\n" + Section(5) +
                                         "\r\n1,NEG-W,1,-36.72,3,4,5,6,7,8,100,9\r\n"));
  table_.LoadFromFile(path);
  ASSERT_EQ(table_.Count(), 2);
  EXPECT_EQ(table_.GetItems(1).getName(), "FB-5");
  EXPECT_EQ(table_.GetStrings(), kHeader + "\r\n" + Section(0) + "\r\n" + Section(5) + "\r\n");
  EXPECT_EQ(table_.Notice(), path + ": 3, 4, 6 行目の鋼材は値が計算に使えないので一覧から外しました（3 行目: "
                                    "鋼材「ZERO-IX」の断面二次モーメント Ix「0」は正の数ではありません。）");

  // A table without such lines has nothing to say.
  table_.LoadFromFile(dir_.File("good.dat"));
  EXPECT_EQ(table_.Notice(), "");
}

TEST(Table, HeaderOnlyLoadsButCannotBeShown) {
  test::TempDir dir;
  test::WriteBytes(dir.File("h.dat"), TableBytes(0));
  TkouzaiList table;
  table.LoadFromFile(dir.File("h.dat"));
  EXPECT_EQ(table.Count(), 0);
  try {
    table.GetStrings();
    ADD_FAILURE();
  } catch (const CommandAborted& e) {
    EXPECT_STREQ(e.what(), "管理されている鋼材オブジェクトはありません。");
  }
}

TEST(Table, SetStringsStopsAtAnEmptyLine) {
  TkouzaiList table;
  const std::string text = "any header\r\n" + Section(0) + "\r\n\r\n" + Section(1) + "\r\n";
  table.SetStrings(text);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.GetItems(0).getName(), "FB-0");
  EXPECT_EQ(table.GetStrings(), text);

  // Sections added from text are copies through the text form: values rounded.
  table.SetStrings("h\n1,R,1,1,1234.567,1,1,1,1,1,1,1");
  EXPECT_FLOAT_EQ(table.GetItems(0).getState("Ix"), 1234.57f);
}

TEST(Table, SetStringsRefusalKeepsTheTable) {
  TkouzaiList table;
  const std::string good = "h\n" + Section(7);
  table.SetStrings(good);

  std::string tooMany = "h\n";
  for (int i = 0; i < 261; ++i) tooMany += Section(i) + "\n";
  EXPECT_THROW(table.SetStrings(tooMany), FileFormatError);
  EXPECT_THROW(table.SetStrings("h\n" + Section(1) + "\n1,X"), FileFormatError);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.GetItems(0).getName(), "FB-7");
  EXPECT_EQ(table.GetStrings(), good);
}

TEST(Table, AddSetAndClear) {
  TkouzaiList table;
  Tkouzai k;
  EXPECT_THROW(table.Add(k), CommandAborted);  // an unset section cannot be copied
  EXPECT_EQ(table.Count(), 0);
  k.SetString(Section(1));
  for (int i = 0; i < TkouzaiList::kMaxItems; ++i) table.Add(k);
  EXPECT_THROW(table.Add(k), IndexError);
  EXPECT_EQ(table.Count(), 260);

  // Copies, never shared.
  k.SetString(Section(5));
  EXPECT_EQ(table.GetItems(0).getName(), "FB-1");
  table.SetItems(0, k);
  EXPECT_EQ(table.GetItems(0).getName(), "FB-5");

  table.SetStrings("h\n" + Section(2));
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_THROW(table.GetItems(0), CommandAborted);
}

}  // namespace
}  // namespace fremoa
