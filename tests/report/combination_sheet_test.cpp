// The sheet's blocks of the load combinations, the case column of the load list, and a
// design without cases keeping its sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frames/mongata_pin.h"
#include "model/loadcase.h"
#include "model/loadobject.h"
#include "sections/kouzai.h"

namespace fremoa {
namespace {

using L = TLoadObject;

Tkouzai IxSection(double ix) {
  char line[128];
  std::snprintf(line, sizeof line, "1,T-%g,9,7.07,%.9g,0.61,2.89,0.26,15,1.35,100,9", ix, ix);
  Tkouzai k;
  k.SetString(line);
  return k;
}

void Add(TBaseRamen& m, int kind, int sizeN, int p0, int p1, int member, const std::string& name,
         LoadCase c) {
  std::string line;
  MakeLoadLine(name, static_cast<std::uint8_t>(kind), {sizeN, sizeN}, {p0, p1},
               static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  ASSERT_TRUE(m.AddLoad(load, c));
}

// The portal worked by hand: span 6 m, height 3 m, Ib = 2 Ic (k = Ib h / (Ic L) = 1).
// G, 2 kN/m on the beam: V = 6 kN, thrust H = w L² / (4 h (2k + 3)) = 1.2 kN, knees 3.6
// kN·m (upper fibre in tension), mid-span -5.4. W, 10 kN toward +x at the left knee:
// each base takes 5 kN, V ∓5 kN, knees ±15 kN·m whatever the stiffnesses.
std::unique_ptr<Tmongata_pin> HandPortal() {
  auto p = std::make_unique<Tmongata_pin>();
  p->SetWidth(600);
  p->SetHeight(300);
  p->SetBeam(IxSection(8000));
  p->SetColumn(IxSection(4000));
  Add(*p, L::kDistributed, 2000, 0, 600, L::kBeam, "屋根", LoadCase::G);
  Add(*p, L::kConcentrated, -10000, 300, 300, L::kLeftColumn, "風", LoadCase::W);
  return p;
}

std::string Sheet(TBaseRamen& m) {
  m.Calculate();
  std::string text;
  m.BuildReport(true, text);
  return text;
}

// The lines of the block under `heading`, up to the empty line that ends it.
std::vector<std::string> Block(const std::string& sheet, const std::string& heading) {
  std::vector<std::string> lines;
  std::size_t at = sheet.find("\r\n" + heading + "\r\n");
  if (at == std::string::npos) return lines;
  at += heading.size() + 4;
  for (;;) {
    const std::size_t end = sheet.find("\r\n", at);
    if (end == std::string::npos || end == at) break;
    lines.push_back(sheet.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(CombinationSheet, HandPortalRows) {
  auto p = HandPortal();
  const std::string sheet = Sheet(*p);
  const std::vector<std::string> table = Block(sheet, "▼荷重の組合せ");
  ASSERT_EQ(table.size(), 5u) << sheet;
  EXPECT_EQ(table[1],
            "組合せ,左の隅 [kN･m],右の隅 [kN･m],左柱の最大 [kN･m],梁の最大 [kN･m],右柱の最大 [kN･m],"
            "左の支点 V [kN],左の支点 H [kN],右の支点 V [kN],右の支点 H [kN],"
            "梁の最大鉛直たわみ [mm],柱頭の最大水平変位 [mm]");
  // Name, knees, member maxima, reactions; the deflections follow.
  const std::string rows[] = {
      "長期,3.6,3.6,-3.6,-5.4,3.6,6,1.2,6,-1.2,",
      "短期 暴風時 左から,-11.4,18.6,11.4,18.6,18.6,1,-3.8,11,-6.2,",
      "短期 暴風時 右から,18.6,-11.4,-18.6,18.6,-11.4,11,6.2,1,3.8,",
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(table[i + 2].rfind(rows[i], 0), 0u) << table[i + 2];
    EXPECT_EQ(std::count(table[i + 2].begin(), table[i + 2].end(), ','), 11) << table[i + 2];
  }
  // Under G alone nothing sways; the wind sways both knees alike, the mirror the other way.
  EXPECT_EQ(table[2].substr(table[2].rfind(',')), ",0");
  const std::string left = table[3].substr(table[3].rfind(',') + 1);
  const std::string right = table[4].substr(table[4].rfind(',') + 1);
  EXPECT_EQ("-" + left, right);

  // The design values: 長期 and 短期 apart, each extreme with its combination.
  const std::vector<std::string> values = Block(sheet, "▼設計用の値");
  ASSERT_EQ(values.size(), 2u + 3 * 2 * 3) << sheet;  // 3 members, 長期 and 短期, M N Q
  EXPECT_EQ(values[1], "部材,期間,力,最大,組合せ,最小,組合せ");
  const std::string expected[] = {
      "左柱,長期,Ｎ [kN],-6,長期,-6,長期",
      "左柱,短期,Ｍ [kN･m],11.4,短期 暴風時 左から,-18.6,短期 暴風時 右から",
      "左柱,短期,Ｎ [kN],-1,短期 暴風時 左から,-11,短期 暴風時 右から",
      "右柱,短期,Ｍ [kN･m],18.6,短期 暴風時 左から,-11.4,短期 暴風時 右から",
      "右柱,短期,Ｎ [kN],-1,短期 暴風時 右から,-11,短期 暴風時 左から",
  };
  for (const std::string& row : expected) {
    EXPECT_NE(std::find(values.begin(), values.end(), row), values.end()) << row << "\n" << sheet;
  }

  // The load list names each load's case.
  const std::vector<std::string> loads = Block(sheet, "▼荷重一覧");
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].substr(loads[0].rfind(',')), ",荷重の種別");
  EXPECT_EQ(loads[1].substr(loads[1].rfind(',')), ",固定荷重 G");
  EXPECT_EQ(loads[2].substr(loads[2].rfind(',')), ",風荷重 W");

  // Each load's block ends with the load alone in the lists' sign and the reactions' sense:
  // the rows above are their sums (長期 = G; 左から = G + W).
  const std::string closing[] = {
      "節点モーメント (一覧の符号),左の軒,3.6,右の軒,3.6,[kN･m]\r\n支点反力,左 V,6,左 H,1.2,右 V,6,右 H,-1.2,[kN]\r\n---",
      "節点モーメント (一覧の符号),左の軒,-15,右の軒,15,[kN･m]\r\n支点反力,左 V,-5,左 H,-5,右 V,5,右 H,-5,[kN]\r\n---",
  };
  std::size_t at = 0;
  for (const std::string& c : closing) {
    at = sheet.find(c, at);
    EXPECT_NE(at, std::string::npos) << c;
  }
  // The sums are the totals.
  const std::vector<std::string> nodes = Block(sheet, "▼節点モーメント");
  ASSERT_GE(nodes.size(), 2u);
  EXPECT_EQ(nodes[0], "左の隅 (梁の左端),-11.4 [kN･m]");
  EXPECT_EQ(nodes[1], "右の隅 (梁の右端),18.6 [kN･m]");
}

// Without cases the sheet is the one every earlier version wrote: no combination blocks
// and no case column, even with the 多雪区域 flag on; one load left 未分類 among others
// with cases shows as such and stays out of the combinations.
TEST(CombinationSheet, OnlyWithCases) {
  auto p = HandPortal();
  p->SetLoadCase(0, LoadCase::None);
  p->SetLoadCase(1, LoadCase::None);
  const std::string plain = Sheet(*p);
  EXPECT_EQ(plain.find("▼荷重の組合せ"), std::string::npos);
  EXPECT_EQ(plain.find("▼設計用の値"), std::string::npos);
  EXPECT_EQ(Block(plain, "▼荷重一覧")[0], "荷重名,種類,部材,大きさ,始点 [m],終点 [m],向き");
  p->SetHeavySnow(true);
  EXPECT_EQ(Sheet(*p), plain);

  p->SetHeavySnow(false);
  p->SetLoadCase(0, LoadCase::G);
  const std::string sheet = Sheet(*p);
  const std::vector<std::string> loads = Block(sheet, "▼荷重一覧");
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[2].substr(loads[2].rfind(',')), ",未分類");
  const std::vector<std::string> table = Block(sheet, "▼荷重の組合せ");
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[2].rfind("長期,3.6,3.6,", 0), 0u) << table[2];
  // Everything before the load list, and the force blocks of all loads, stay as they were,
  // behind the notice on the load left out that now begins the sheet.
  const std::string notice =
      "▼注意\r\n荷重 2「風」は未分類です。どの荷重の組合せにも断面検定にも入りません（全荷重にだけ入ります）。\r\n\r\n";
  EXPECT_EQ(sheet.substr(0, sheet.find("▼荷重一覧")), notice + plain.substr(0, plain.find("▼荷重一覧")));
  EXPECT_EQ(Block(sheet, "▼軸方向力・せん断力"), Block(plain, "▼軸方向力・せん断力"));
  // The deflections of all loads keep their values; with cases their limits go to the
  // combinations (here the 長期 one).
  const std::vector<std::string> withCases = Block(sheet, "▼たわみ"), without = Block(plain, "▼たわみ");
  ASSERT_EQ(withCases.size(), without.size() + 2);
  EXPECT_TRUE(std::equal(without.begin() + 1, without.end(), withCases.begin() + 1));
  EXPECT_EQ(withCases.back(), "長期,梁の最大鉛直たわみ,-1.07,mm,1/5606,OK");
}

}  // namespace
}  // namespace fremoa
